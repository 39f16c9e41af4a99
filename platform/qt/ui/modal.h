// What the files of the interactive part (menus, message boxes, dialogs) share
// among themselves; the window core never sees this header.
#pragma once

#include <functional>
#include <vector>

#include "platform/qt/internal.h"

namespace platform::interactive {

using BoxResponder = std::function<int(const testing::MessageBoxCall&)>;
using DialogResponder = std::function<void(HWND dialog)>;

BoxResponder& MessageBoxResponder();
DialogResponder& DialogBoxResponder();
std::vector<testing::MessageBoxCall>& RecordedBoxes();
int& Beeps();

// Resource names: integer identifiers (MAKEINTRESOURCEA) match by value, names
// regardless of case.
bool SameResourceName(const char* stored, LPCSTR wanted);

// Each file's share of ResetInteractiveState.
void ResetMenus();

// Runs a modal loop for a box or dialog (modal) owned by owner: the owner is
// disabled meanwhile, and the window that was active before the box or dialog
// appeared (else the owner) is activated again afterwards. Returns
// RunModalLoop's answer.
bool RunOwnedModalLoop(QWidget* modal, HWND owner, QWidget* previouslyActive,
                       const std::function<bool()>& done);

}  // namespace platform::interactive
