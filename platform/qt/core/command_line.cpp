// WinMain's command line, built from the arguments the application object left.
#include "platform/qt/core/command_line.h"

#include <cstring>

namespace platform::core {

// The arguments as the system gave them: a file name is bytes, and one that
// is not valid in any encoding must still open the file it names, which a
// trip through QString would not allow.
std::string CommandLine(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
    const std::string argument = argv[i];
    if (!line.empty()) line += ' ';
    const bool quoted = argument.empty() || argument.find(' ') != std::string::npos;
    line += quoted ? '"' + argument + '"' : argument;
  }
  return line;
}

}  // namespace platform::core
