// What the common dialogs (file names, printing) share: the error that
// CommDlgExtendedError reports, set by each call.
#pragma once

#include "platform/win32.h"

namespace platform::interactive {

void SetCommonDialogError(DWORD error);

// Qt's file dialog settings are written only when what they hold changes:
// the first call before a file dialog is made, the second after it is gone.
void KeepDialogSettingsUnlessChanged();
void SaveDialogSettingsIfChanged();

}  // namespace platform::interactive
