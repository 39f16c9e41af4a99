// Window creation and destruction beyond the Win32 calls themselves.
//
// [X] top-level windows from classes, adopted widgets, one FIFO queue with
//     paints made up on demand, mouse input without capture, WM_CLOSE from the
//     window manager and from Alt+F4
// [X] backing images at the device-pixel ratio, GetDC/BeginPaint, pens,
//     brushes, ellipses, lines, Bézier curves, DrawTextA, memory DCs, BitBlt
// [ ] child windows (WS_CHILD), keyboard messages for our own windows,
//     bitmaps (a memory DC keeps its one-pixel default), raster operations
//     other than SRCCOPY, the underline of an '&' mnemonic in DrawTextA
#pragma once

#include "platform/win32.h"

namespace platform::core {

void ActivateNextAfter(HWND hidden);
// Notices native windows destroyed from outside, once the application exists.
void WatchForLostWindows();
void DestroyAllWindows();

}  // namespace platform::core
