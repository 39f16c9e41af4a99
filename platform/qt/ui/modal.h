// What the files of the interactive part (menus, message boxes, dialogs) share
// among themselves; the window core never sees this header.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "platform/qt/bridge.h"

namespace platform::interactive {

// Runs a modal loop for a box or dialog (modal) owned by owner: the owner is
// disabled meanwhile, and the window that was active before the box or dialog
// appeared (else the owner) is activated again afterwards. Returns
// RunModalLoop's answer.
bool RunOwnedModalLoop(QWidget* modal, HWND owner, QWidget* previouslyActive,
                       const std::function<bool()>& done);

// Shows one of Qt's own dialogs (file, print) modal to owner and runs it in an
// owned modal loop until it finishes, is destroyed, or the owner goes. Modal to
// the owner's window alone while that is shown, else to the whole program.
// Returns true when the user accepted it; the dialog is left to the caller,
// which may find it already gone.
bool ExecOwnedQtDialog(const QPointer<QDialog>& dialog, HWND owner, QWidget* previouslyActive);

}  // namespace platform::interactive
