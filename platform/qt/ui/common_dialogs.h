// What the common dialogs (file names, printing) share: the error that
// CommDlgExtendedError reports, set by each call.
#pragma once

#include "platform/win32.h"

namespace platform::interactive {

void SetCommonDialogError(DWORD error);

}  // namespace platform::interactive
