// The application object: the same attributes and style for the program and
// for the test programs, so pictures and geometry agree between them.
#include "platform/qt/core/application.h"

#include <QApplication>
#include <QStyleFactory>

#include "platform/qt/core/windows.h"

namespace platform::core {

void PrepareApplication() {
  // Menus stay inside their window, also on desktops with a global menu bar.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

void ConfigureApplication() {
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(fusion);
  WatchForLostWindows();
}

}  // namespace platform::core
