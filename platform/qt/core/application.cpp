// The application object: the same attributes and style for the program and
// for the test programs, so pictures and geometry agree between them.
#include <QApplication>
#include <QStyleFactory>

#include <cstdlib>

#include "platform/qt/core.h"

namespace platform::core {

void PrepareApplication() {
  // Menus stay inside their window, also on desktops with a global menu bar.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

void ConfigureApplication() {
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
}

}  // namespace platform::core

namespace platform::testing {

void EnsureApplication(int* argc, char** argv) {
  if (qApp != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  core::PrepareApplication();
  static int count = argc != nullptr ? *argc : 0;
  static char* fallback[] = {const_cast<char*>("test"), nullptr};
  if (argv == nullptr || count == 0) {
    count = 1;
    argv = fallback;
  }
  new QApplication(count, argv);
  core::ConfigureApplication();
}

}  // namespace platform::testing
