// The output window's first place, beside the main window or both halving
// the work area, and the keys that bring the editor back.
#include "app/placement.h"

#include <algorithm>

#include "app/globals.h"
#include "app/view.h"
#include "platform/win32.h"

namespace {

// Narrower than this beside the main window, the output window would show too
// little of a graph drawn in the main window: the two halve the screen instead.
constexpr int kLeastBesideWidth = 480;

bool placed = false;

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

void PlaceOutputWindow() {
  RECT work{};
  RECT main{};
  RECT output{};
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) || !GetWindowRect(g_mainWindow, &main) ||
      !GetWindowRect(g_outputWindow, &output))
    return;
  const int height = std::min(Height(main), Height(work));
  const int top = std::clamp(static_cast<int>(main.top), static_cast<int>(work.top),
                             static_cast<int>(work.bottom) - height);
  const int right = work.right - main.right;
  const int left = main.left - work.left;
  if (right >= kLeastBesideWidth || left >= kLeastBesideWidth) {
    const int width = std::min(Width(output), std::max(right, left));
    const int x = right >= kLeastBesideWidth ? main.right : main.left - width;
    MoveWindow(g_outputWindow, x, top, width, height, FALSE);
    return;
  }
  const int half = Width(work) / 2;
  MoveWindow(g_mainWindow, work.left, work.top, half, Height(work), TRUE);
  MoveWindow(g_outputWindow, work.left + half, work.top, Width(work) - half, Height(work), FALSE);
  // The narrower editor still shows the whole graph, unless the user zoomed it.
  FitGraph(g_mainWindow, StatusBandBottom(), true);
}

}  // namespace

// Placed once shown: before, the window manager's frame is not known, and the
// frame would come out larger than the place.
void ShowOutputWindow() {
  const bool first = !placed && !IsWindowVisible(g_outputWindow);
  ShowWindow(g_outputWindow, SW_SHOW);
  if (first) {
    placed = true;
    PlaceOutputWindow();
  }
}

void ResetPlacement(bool placeFirstShowing) { placed = !placeFirstShowing; }

void PassMenuKeyToEditor(WPARAM letter) {
  if (letter < 'A' || letter > 'Z') return;
  SetForegroundWindow(g_mainWindow);
  PostMessageA(g_mainWindow, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(letter - 'A' + 'a'));
}

void ReturnToEditor() {
  if (GetActiveWindow() == g_outputWindow) SetForegroundWindow(g_mainWindow);
}
