// The one font the layer draws text with (the Windows-1252 conversions are in
// the bridge).
#pragma once

#include <QFont>

namespace platform::core {

const QFont& DefaultFont();

}  // namespace platform::core
