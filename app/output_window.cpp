// The output window's procedure: paints the graph alone, ignores presses, and
// hides itself instead of closing, so a later run shows it where the user left it.
#include "app/globals.h"
#include "app/shell.h"
#include "draw/draw.h"
#include "platform/win32.h"

namespace {

void PaintOutputWindow(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  SetTextColor(dc, 0);
  Draw(dc, g_graph, g_annotation);
  EndPaint(window, &paint);
}

}  // namespace

LRESULT CALLBACK OutputWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintOutputWindow(window);
      return 0;
    case WM_CLOSE:
      ShowWindow(g_outputWindow, SW_HIDE);
      return 0;
    case WM_LBUTTONDOWN:
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
