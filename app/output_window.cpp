// The output window's procedure: paints the graph with its legend, or a search
// being played back (app/playback_window.cpp), whose keys and left presses
// (the answers of Prevedi) it passes on; it zooms and pans, passes Alt+letter
// on to the main window's menus, and hides itself instead of closing, so a
// later run shows it where the user left it.
#include "app/globals.h"
#include "app/placement.h"
#include "app/playback_window.h"
#include "app/shell.h"
#include "app/view.h"
#include "platform/win32.h"

LRESULT CALLBACK OutputWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintOutputWindow(window);
      return 0;
    case WM_CLOSE:
      ShowWindow(g_outputWindow, SW_HIDE);
      return 0;
    case WM_LBUTTONDOWN:
      OnOutputClick(window, lParam);
      return 0;
    case WM_MOUSEWHEEL:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MOUSEMOVE:
      OnViewMouse(window, message, wParam, lParam);
      return 0;
    case WM_SYSKEYDOWN:
      PassMenuKeyToEditor(wParam);
      return 0;
    case WM_TIMER:
      if (OnOutputTimer(wParam)) return 0;
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_KEYDOWN:
      if (OnOutputKey(wParam)) return 0;
      return DefWindowProcA(window, message, wParam, lParam);
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
