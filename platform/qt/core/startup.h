// Whether a window system can be reached, found out before the application
// object exists: Qt aborts the process when its platform cannot start.
#pragma once

#include <string>

namespace platform::core {

// Empty when a platform can start (choosing it through QT_QPA_PLATFORM when
// only one of X11 and Wayland answers and Qt might pick the other); otherwise
// the one line that says what is missing.
std::string CheckPlatform(int argc, char** argv);

}  // namespace platform::core
