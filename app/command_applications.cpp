// The Applicationi menu: graph information, the breadth-first search
// placeholder (a test figure drawn through a memory device context, then a
// warning), and the four algorithm commands, whose drivers are in
// algorithm_commands.cpp. Each of those starts from clean results, so that a
// drawing shows one search's result and never a mix of two.
#include "app/algorithm_commands.h"
#include "app/globals.h"
#include "app/graph_changes.h"
#include "app/shell.h"
#include "platform/win32.h"
#include "resources/resource.h"

namespace {

void ShowGraphInfo(HWND window) {
  MessageBeep(0);
  char text[256];
  wsprintfA(text, "Orientato\t%s\nPesato\t%s\nVertici\t%2d\nArchi\t%2d",
            g_graph.IsDirected() ? "SI" : "NO", g_graph.IsWeighted() ? "SI" : "NO",
            g_graph.VertexCount(), g_graph.EdgeCount());
  MessageBoxA(window, text, g_graph.Name(), MB_ICONINFORMATION);
}

void ReportLastError() {
  char* text = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, GetLastError(), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
      reinterpret_cast<LPSTR>(&text), 0, nullptr);
  MessageBoxA(nullptr, length != 0 && text != nullptr ? text : "", "GetLastError",
              MB_ICONINFORMATION);
  LocalFree(text);
}

void DrawTestFigure() {
  HDC windowDc = GetDC(g_mainWindow);
  HDC memoryDc = CreateCompatibleDC(windowDc);
  HPEN pen = CreatePen(PS_SOLID, 6, 0x781EFF);
  HGDIOBJ previousPen = SelectObject(memoryDc, pen);
  Ellipse(memoryDc, 10, 10, 50, 50);

  HDC targetDc = GetDC(g_mainWindow);
  if (!BitBlt(targetDc, 1, 1, 100, 100, memoryDc, 1, 1, SRCCOPY)) ReportLastError();

  SelectObject(memoryDc, previousPen);
  DeleteObject(pen);
  DeleteDC(memoryDc);
  ReleaseDC(g_mainWindow, targetDc);
  ReleaseDC(g_mainWindow, windowDc);
}

void RunBfsPlaceholder(HWND window) {
  DrawTestFigure();
  RepaintMainWindow(TRUE);
  Warn(window, "No APPLICATIONS are currently implemented!");
}

}  // namespace

int OnApplicationCommand(HWND window, WPARAM command, LPARAM) {
  switch (command) {
    case IDM_GRAPH_INFO:
      ShowGraphInfo(window);
      return 1;
    case IDM_BFS:
      RunBfsPlaceholder(window);
      return 1;
    case IDM_DFS:
      StartFromCleanResults();
      RunDfsCommand(window);
      return 1;
    case IDM_BELLMAN_FORD:
      StartFromCleanResults();
      RunBellmanFordCommand(window);
      return 1;
    case IDM_COLORING:
      StartFromCleanResults();
      RunColoringCommand(window);
      return 1;
    case IDM_CLIQUE:
      StartFromCleanResults();
      RunCliqueCommand(window);
      return 1;
    default:
      return 0;
  }
}
