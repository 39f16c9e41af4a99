// The process entry point: makes the application object, registers the
// program's resources as its module and hands over to WinMain.
#include <QApplication>
#include <cstdio>

#include "platform/qt/core/application.h"
#include "platform/qt/core/command_line.h"
#include "platform/qt/core/startup.h"
#include "platform/qt/core/termination.h"
#include "platform/resource_types.h"
#include "platform/win32.h"

int main(int argc, char** argv) {
  if (const std::string problem = platform::core::CheckPlatform(argc, argv); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  platform::core::PrepareApplication();
  QApplication application(argc, argv);
  platform::core::ConfigureApplication();
  platform::core::CloseWindowsOnTermination();
  HINSTANCE instance = platform::RegisterModule(&g_moduleResources);
  std::string commandLine = platform::core::CommandLine(argc, argv);
  return WinMain(instance, nullptr, commandLine.data(), SW_SHOWDEFAULT);
}
