// What the files of the interactive part (menus, message boxes, dialogs) share
// among themselves; the window core never sees this header.
#pragma once

#include <functional>

#include "platform/qt/bridge.h"

namespace platform::interactive {

// Runs a modal loop for a box or dialog (modal) owned by owner: the owner is
// disabled meanwhile, and the window that was active before the box or dialog
// appeared (else the owner) is activated again afterwards. Returns
// RunModalLoop's answer.
bool RunOwnedModalLoop(QWidget* modal, HWND owner, QWidget* previouslyActive,
                       const std::function<bool()>& done);

}  // namespace platform::interactive
