// WinMain's command line from the process's arguments.
#pragma once

#include <string>

namespace platform::core {

// The arguments after the program's name (Qt's own options already taken
// out of argv by the application object), in the system's bytes, separated by
// spaces; one that holds a space, or none at all, in double quotes, as the
// system quotes them.
std::string CommandLine(int argc, char** argv);

}  // namespace platform::core
