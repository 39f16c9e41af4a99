// WinMain's command line, built from the arguments the application object kept.
#include "platform/qt/core/command_line.h"

#include <QCoreApplication>
#include <QStringList>

#include "platform/qt/bridge.h"

namespace platform::core {

std::string CommandLine() {
  const QStringList arguments = QCoreApplication::arguments();
  std::string line;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const std::string argument = ToCp1252(arguments[i]).toStdString();
    if (!line.empty()) line += ' ';
    const bool quoted = argument.empty() || argument.find(' ') != std::string::npos;
    line += quoted ? '"' + argument + '"' : argument;
  }
  return line;
}

}  // namespace platform::core
