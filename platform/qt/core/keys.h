// Qt keys as Win32 virtual-key codes, for WM_KEYDOWN.
#pragma once

#include <QKeyEvent>

#include "platform/win32.h"

namespace platform::core {

// The virtual key of a press, or 0 for a key the windows are not told about:
// modifiers alone, and anything held with Alt, which belongs to the menus and
// the frame (Alt+F4).
WPARAM VirtualKeyFor(const QKeyEvent& event);
// Repeat count 1; bit 30 set when the key was already down (auto-repeat).
LPARAM KeyDownFlags(const QKeyEvent& event);

}  // namespace platform::core
