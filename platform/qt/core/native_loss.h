// Top-level windows whose native window another client destroyed (an X11
// window manager or a tool can; Wayland leaves a client's surfaces alone).
#pragma once

class QWidget;

namespace platform::core {

// Watches the X connection once the application object exists (on other
// platforms nothing destroys our windows); calls onLoss(topLevel) from the
// event loop, after the event, for every top-level widget whose window is gone.
void WatchNativeWindows(void (*onLoss)(QWidget* topLevel));

// What the X connection's DestroyNotify leads to: the widget is marked lost and
// onLoss runs soon. The test seams use it on any platform.
void NoteNativeWindowLost(QWidget* topLevel);

}  // namespace platform::core
