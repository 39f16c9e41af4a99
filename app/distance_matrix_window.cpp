#include "app/distance_matrix_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/globals.h"
#include "platform/win32.h"

namespace {

constexpr char kMatrixClass[] = "winDistanceMatrix";
constexpr char kMatrixTitle[] = "Matrice delle distanze";
constexpr int kMargin = 8;
constexpr int kCellWidth = 44;
constexpr int kCellHeight = 18;
constexpr COLORREF kHighlight = 0x80FFFF;
constexpr COLORREF kWhite = 0xFFFFFF;

struct Shown {
  int n = 0;
  int64_t cell[kMaxVertices][kMaxVertices];
  int highlightRow = -1;
  int highlightColumn = -1;
};

HWND g_matrixWindow = nullptr;
Shown g_result;
const Playback* g_playing = nullptr;
int g_playingStep = 0;
// What the window shows now, so that a step repaints only the cells it
// changed: all 27 by 27 of them cost a millisecond, at every step of every
// playback while the window stays open.
Shown g_painted;

// The result, or while its playback runs the matrix after the current step.
Shown Current() {
  if (g_playing == nullptr || g_playing->texts != &kFloydWarshallTexts) return g_result;
  const Playback& playback = *g_playing;
  Shown shown;
  shown.n = playback.graph.VertexCount();
  DirectDistances(playback.graph, shown.cell);
  const int steps = std::min(g_playingStep, StepCount(playback));
  for (int i = 0; i < steps; ++i) {
    const Step& step = playback.trace[i];
    if (!LowersCell(step)) continue;
    shown.cell[step.other][step.vertex] = step.value;
    if (i == steps - 1) {
      shown.highlightRow = step.other;
      shown.highlightColumn = step.vertex;
    }
  }
  return shown;
}

void CellText(int64_t value, char* text, int size) {
  if (value == kUnreachable) {
    std::snprintf(text, size, "inf");
  } else if (Shown32(value) == kBeyond32Bits) {
    std::snprintf(text, size, "%s", kBeyond32BitsText);
  } else {
    std::snprintf(text, size, "%lld", static_cast<long long>(value));
  }
}

RECT CellBox(int row, int column) {
  const int left = kMargin + column * kCellWidth, top = kMargin + row * kCellHeight;
  return RECT{left, top, left + kCellWidth, top + kCellHeight};
}

void DrawCell(HDC dc, int row, int column, const char* text, COLORREF background) {
  RECT box = CellBox(row, column);
  if (background != kWhite) {
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc, &box, brush);
    DeleteObject(brush);
  }
  SetBkColor(dc, background);
  DrawTextA(dc, text, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SetBkColor(dc, kWhite);
}

bool Meets(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Headers with the letters, then a cell for each pair (those the paint is
// for), with a line under the header row and one beside the header column.
void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  const Shown shown = Current();
  g_painted = shown;
  for (int v = 0; v < shown.n; ++v) {
    const char name[2] = {Graph::VertexName(v), '\0'};
    DrawCell(dc, 0, v + 1, name, kWhite);
    DrawCell(dc, v + 1, 0, name, kWhite);
  }
  for (int i = 0; i < shown.n; ++i) {
    const RECT row = CellBox(i + 1, 0);
    if (row.bottom <= paint.rcPaint.top || row.top >= paint.rcPaint.bottom) continue;
    for (int j = 0; j < shown.n; ++j) {
      if (!Meets(CellBox(i + 1, j + 1), paint.rcPaint)) continue;
      char text[16];
      CellText(shown.cell[i][j], text, sizeof text);
      const bool lit = i == shown.highlightRow && j == shown.highlightColumn;
      DrawCell(dc, i + 1, j + 1, text, lit ? kHighlight : kWhite);
    }
  }
  const int right = kMargin + (shown.n + 1) * kCellWidth;
  const int bottom = kMargin + (shown.n + 1) * kCellHeight;
  MoveToEx(dc, kMargin, kMargin + kCellHeight, nullptr);
  LineTo(dc, right, kMargin + kCellHeight);
  MoveToEx(dc, kMargin + kCellWidth, kMargin, nullptr);
  LineTo(dc, kMargin + kCellWidth, bottom);
  EndPaint(window, &paint);
}

LRESULT CALLBACK MatrixWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_CLOSE:
      ShowWindow(window, SW_HIDE);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

// A class registered by an earlier window of the same process stays.
HWND MakeWindow() {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = MatrixWndProc;
  windowClass.hInstance = g_instance;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = kMatrixClass;
  RegisterClassA(&windowClass);
  return CreateWindowExA(0, kMatrixClass, kMatrixTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, g_instance,
                         nullptr);
}

// Big enough for the whole grid of n vertices, where it stands; made, it
// stands beside the output window, which the search's picture brings to the
// front, so that the two do not hide each other.
void FitTo(int n, bool beside) {
  RECT frame, client;
  GetWindowRect(g_matrixWindow, &frame);
  GetClientRect(g_matrixWindow, &client);
  const int width = 2 * kMargin + (n + 1) * kCellWidth + (frame.right - frame.left) - client.right;
  const int height =
      2 * kMargin + (n + 1) * kCellHeight + (frame.bottom - frame.top) - client.bottom;
  RECT output;
  if (beside && GetWindowRect(g_outputWindow, &output)) {
    frame.left = output.right + 8;
    frame.top = output.top;
    // Kept on the screen: over the output window's right side if need be.
    RECT work;
    if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) && frame.left + width > work.right)
      frame.left = std::max(work.left, work.right - width);
  }
  MoveWindow(g_matrixWindow, frame.left, frame.top, width, height, TRUE);
}

}  // namespace

void ShowDistanceMatrix(const Graph& graph, const AllPairs& pairs) {
  g_result = Shown{};
  g_result.n = graph.VertexCount();
  std::memcpy(g_result.cell, pairs.distance, sizeof g_result.cell);
  const bool made = !IsWindow(g_matrixWindow);
  if (made) g_matrixWindow = MakeWindow();
  if (g_matrixWindow == nullptr) return;
  FitTo(g_result.n, made);
  ShowWindow(g_matrixWindow, SW_SHOW);
  InvalidateRect(g_matrixWindow, nullptr, TRUE);
  UpdateWindow(g_matrixWindow);
}

// Only the cells whose number or highlight differs from what the window
// shows; nothing at all while another search plays back.
void DistanceMatrixFollows(const Playback* playback, int step) {
  g_playing = playback;
  g_playingStep = step;
  if (!IsWindow(g_matrixWindow) || !IsWindowVisible(g_matrixWindow)) return;
  const Shown shown = Current();
  if (shown.n != g_painted.n) {
    InvalidateRect(g_matrixWindow, nullptr, TRUE);
  } else {
    for (int i = 0; i < shown.n; ++i) {
      for (int j = 0; j < shown.n; ++j) {
        const bool lit = i == shown.highlightRow && j == shown.highlightColumn;
        const bool wasLit = i == g_painted.highlightRow && j == g_painted.highlightColumn;
        if (shown.cell[i][j] == g_painted.cell[i][j] && lit == wasLit) continue;
        const RECT box = CellBox(i + 1, j + 1);
        InvalidateRect(g_matrixWindow, &box, TRUE);
      }
    }
  }
  UpdateWindow(g_matrixWindow);
}

bool DistanceMatrixCell(int from, int to, char* text, int size) {
  const Shown shown = Current();
  CellText(shown.cell[from][to], text, size);
  return from == shown.highlightRow && to == shown.highlightColumn;
}

HWND DistanceMatrixWindow() { return g_matrixWindow; }

RECT DistanceMatrixCellBox(int from, int to) { return CellBox(from + 1, to + 1); }
