// Icons and cursors of the modules (the modules' tables are in the bridge).
#pragma once

#include <QCursor>
#include <QIcon>

#include "platform/win32.h"

namespace platform::core {

QIcon IconOf(HICON icon);
QCursor CursorOf(HCURSOR cursor);

}  // namespace platform::core
