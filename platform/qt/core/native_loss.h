// Top-level windows whose native window another client destroyed (an X11
// window manager or a tool can; Wayland leaves a client's surfaces alone).
#pragma once

class QWidget;

namespace platform::core {

// Watches the X connection once the application object exists; calls
// onLoss(topLevel) from the event loop, after the event, for every top-level
// widget whose window is gone. Does nothing on other platforms.
void WatchNativeWindows(void (*onLoss)(QWidget* topLevel));

}  // namespace platform::core
