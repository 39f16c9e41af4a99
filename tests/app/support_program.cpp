// The harness's side of the program: a clean start, WinMain with steps run from
// inside its loop, and the probes declared in support.h.
#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "app/file_commands.h"
#include "app/globals.h"
#include "app/graph_changes.h"
#include "app/help_window.h"
#include "app/placement.h"
#include "app/playback_window.h"
#include "app/source_vertex.h"
#include "app/view.h"
#include "platform/resource_types.h"
#include "platform/testing_files.h"
#include "tests/app/support.h"

namespace app_test {
namespace {

namespace pt = platform::testing;

// Bumped by every start, so a step scheduled by a program that has already
// ended (a step that chose E&xit leaves its successor pending) does nothing.
int currentRun = 0;

void ScheduleStep(std::shared_ptr<std::vector<Step>> steps, size_t next, int run) {
  pt::RunSoon([steps, next, run] {
    if (run != currentRun) return;
    if (next < steps->size() && !::testing::Test::HasFatalFailure()) {
      (*steps)[next]();
      ScheduleStep(steps, next + 1, run);
      return;
    }
    if (!IsWindow(g_mainWindow)) return;
    pt::RequestClose(g_mainWindow);
    // A close request that something swallowed (an open popup, a box left
    // open) would leave the loop running for ever: fail instead of hanging.
    pt::RunSoon([run] {
      if (run != currentRun || !IsWindow(g_mainWindow)) return;
      ADD_FAILURE() << "the main window did not close on request";
      DestroyWindow(g_mainWindow);
    });
  });
}

}  // namespace

void ResetProgram() {
  ++currentRun;
  pt::ResetPlatform();
  g_graph = Graph("K\xF6nisberg");
  g_annotation.Clear();
  g_history.Clear();
  g_editMode = kModeAddVertex;
  g_snapToGrid = 0;
  g_statusText[0] = '\0';
  g_appName[0] = '\0';
  g_edgeStart = ScreenPoint();
  g_lastDragPoint = ScreenPoint();
  g_pendingWeight = 0;
  g_mainWindow = nullptr;
  g_outputWindow = nullptr;
  g_instance = nullptr;
  ResetFileState();
  ResetPlayback();
  ResetViews();
  ResetHelpWindow();
  // The output window stays where the default placement puts it, which the
  // tests' pictures assume; the placement's own tests turn it back on.
  ResetPlacement(false);
  ResetSourceVertex();
  ResetTargetVertex();
  // A question whether to save is answered No, so a program with changes ends
  // when closed; file and print dialogs are cancelled.
  pt::SetMessageBoxResponder([](const pt::MessageBoxCall& call) {
    return (call.style & 0xF) == MB_YESNOCANCEL ? IDNO : IDOK;
  });
  pt::SetFileDialogResponder([](const pt::FileDialogCall&) { return std::string(); });
  pt::CancelPrintDialogs();
  pt::StartRecording();
}

HINSTANCE ProgramInstance() { return platform::RegisterModule(&g_moduleResources); }

int CallWinMain() {
  char commandLine[] = "";
  const int exitCode = WinMain(ProgramInstance(), nullptr, commandLine, SW_SHOWDEFAULT);
  ++currentRun;
  return exitCode;
}

void FailIfTheLoopRuns() {
  const int run = currentRun;
  pt::RunSoon([run] {
    if (run != currentRun) return;
    ADD_FAILURE() << "WinMain went on to its message loop";
    if (IsWindow(g_mainWindow)) DestroyWindow(g_mainWindow);
    PostQuitMessage(0);
  });
}

int RunProgram(std::vector<Step> steps) {
  ResetProgram();
  ScheduleStep(std::make_shared<std::vector<Step>>(std::move(steps)), 0, currentRun);
  return CallWinMain();
}

LRESULT Choose(UINT id) { return SendMessageA(g_mainWindow, WM_COMMAND, id, 0); }

bool IsChecked(UINT id) {
  HMENU menu = GetMenu(g_mainWindow);
  const DWORD previous = CheckMenuItem(menu, id, MF_CHECKED);
  CheckMenuItem(menu, id, previous == MF_CHECKED ? MF_CHECKED : MF_UNCHECKED);
  return previous == MF_CHECKED;
}

bool HasMenuItem(UINT id) {
  HMENU menu = GetMenu(g_mainWindow);
  const DWORD previous = CheckMenuItem(menu, id, MF_UNCHECKED);
  if (previous == 0xFFFFFFFF) return false;
  CheckMenuItem(menu, id, previous);
  return true;
}

namespace {

// The status line is drawn into the whole client rectangle, which starts at the
// origin; the only other text with its flags, a vertex label, has a 16 x 16 box.
bool IsStatusLine(const pt::GdiRecord& record) {
  return record.op == pt::GdiOp::DrawText && record.format == (DT_EXPANDTABS | DT_WORDBREAK) &&
         record.rect.left == 0 && record.rect.top == 0 &&
         (record.rect.right != 16 || record.rect.bottom != 16);
}

}  // namespace

int PaintCount() {
  int paints = 0;
  for (const pt::GdiRecord& record : pt::Recorded()) {
    if (IsStatusLine(record)) ++paints;
  }
  return paints;
}

std::string LastStatusPainted() {
  std::string text;
  for (const pt::GdiRecord& record : pt::Recorded()) {
    if (IsStatusLine(record)) text = record.text;
  }
  return text;
}

POINT MarkerSpot(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return POINT{client.right - 30, client.bottom - 12};
}

void DrawMarker(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  HPEN pen = CreatePen(PS_SOLID, 4, kMarkerColor);
  HGDIOBJ previous = SelectObject(dc, pen);
  MoveToEx(dc, x - 20, y, nullptr);
  LineTo(dc, x + 20, y);
  SelectObject(dc, previous);
  DeleteObject(pen);
  ReleaseDC(window, dc);
}

bool MarkerShown(HWND window, int x, int y) {
  return pt::ClientImage(window).Pixel(x, y) == kMarkerColor;
}

void DrawMarker(HWND window) {
  const POINT at = MarkerSpot(window);
  DrawMarker(window, at.x, at.y);
}

bool MarkerShown(HWND window) {
  const POINT at = MarkerSpot(window);
  return MarkerShown(window, at.x, at.y);
}

POINT VertexCentre(int index) { return POINT{120 * (index % 5) + 60, 120 * (index / 5) + 120}; }

void AddVertices(int count) {
  for (int i = 0; i < count; ++i) {
    const int index = g_graph.VertexCount();
    const POINT centre = VertexCentre(index);
    if (!g_graph.AddVertex(ScreenPoint::FromXY(centre.x, centre.y))) {
      ADD_FAILURE() << "the graph refused vertex " << index;
      return;
    }
  }
}

const std::vector<pt::MessageBoxCall>& Boxes() { return pt::MessageBoxes(); }

int InkIn(HWND window, RECT area) {
  const pt::Image image = pt::ClientImage(window);
  int ink = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (image.Pixel(x, y) != 0xFFFFFF) ++ink;
    }
  }
  return ink;
}

std::string WindowTitle(HWND window) {
  char title[256] = {};
  GetWindowTextA(window, title, sizeof title);
  return title;
}

}  // namespace app_test
