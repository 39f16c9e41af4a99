// Harness for the in-process tests of the whole program: runs the real WinMain
// and its message loop under the offscreen platform, with the test's steps run
// one by one from inside that loop, plus small probes of what the user would see.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/win32.h"

namespace app_test {

using Step = std::function<void()>;

// Starts the program as its own main() does and runs each step from inside the
// message loop, in order, each once the work left by the one before is done. A
// fatal failure in a step skips the rest. After the last step the main window is
// closed (the window manager's close request) unless a step already ended the
// program. Returns WinMain's exit code.
//
// Beforehand the platform and the application's globals are put back to their
// start values (a fresh, directed and unweighted g_graph), every message box is answered IDOK
// by default and GDI recording is on.
int RunProgram(std::vector<Step> steps);

// The same clean start without running anything: for tests that call WinMain
// themselves (start-up failures) or drive the windows without the loop.
void ResetProgram();
HINSTANCE ProgramInstance();
int CallWinMain();
// For a WinMain that must return before its message loop: should the loop run
// after all, this fails the test and ends the loop instead of hanging.
void FailIfTheLoopRuns();

// Chooses a menu command the way the menu delivers it: WM_COMMAND with the
// identifier in wParam and 0 in lParam, to the main window. Returns when the
// command, its boxes and its repaints are done, with MainWndProc's result.
LRESULT Choose(UINT id);

// The mark of a menu item of the main window (read without changing it).
bool IsChecked(UINT id);
// True when the main window's menu holds an item with this identifier.
bool HasMenuItem(UINT id);

// Main window paints recorded so far: each draws the status line into the whole
// client rectangle, which no other text does.
int PaintCount();
// The status text as the latest of those paints drew it ("" before the first).
std::string LastStatusPainted();

// A short thick red line drawn straight onto a window's client surface. A repaint
// with erase wipes it; one without erase leaves it (when nothing else is drawn
// there). MarkerShown tells which. Without a point it goes near the bottom-right
// corner of the client area, clear of the status line and of AddVertices' grid.
constexpr COLORREF kMarkerColor = 0x0000FF;
POINT MarkerSpot(HWND window);
void DrawMarker(HWND window, int x, int y);
bool MarkerShown(HWND window, int x, int y);
void DrawMarker(HWND window);
bool MarkerShown(HWND window);

// Puts vertices straight into g_graph, as clicks in add-vertex mode would, at
// grid points (120 * (i % 5) + 60, 120 * (i / 5) + 120) below the status line.
// Nothing is drawn until the next repaint.
void AddVertices(int count);
POINT VertexCentre(int index);

// Message boxes shown since the program started (answered by the responder).
const std::vector<platform::testing::MessageBoxCall>& Boxes();

// Non-white pixels of a window's client image inside the rectangle.
int InkIn(HWND window, RECT area);

std::string WindowTitle(HWND window);

}  // namespace app_test
