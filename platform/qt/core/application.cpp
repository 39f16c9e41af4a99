// The application object: the same attributes and style for the program and
// for the test programs, so pictures and geometry agree between them.
#include "platform/qt/core/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QTranslator>

#include "platform/qt/core/windows.h"

namespace platform::core {

void PrepareApplication() {
  // Menus stay inside their window, also on desktops with a global menu bar.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

namespace {

// Qt's translations, less the XML stream reader's: the GraphML reader words
// the reader's complaints in Italian itself, from their English text.
class QtTranslations : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
    if (qstrcmp(context, "QXmlStream") == 0) return QString();
    return QTranslator::translate(context, source, disambiguation, n);
  }
};

// The program speaks Italian, so Qt's own dialogs (files, printing, the
// question before overwriting) and its reasons for a failed save do too,
// whatever the desktop's language; where the translations are not installed
// they stay in English.
void SpeakItalian() {
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  auto* translator = new QtTranslations(qApp);
  if (translator->load(QStringLiteral("qtbase_it"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

void ConfigureApplication() {
  SpeakItalian();
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(fusion);
  // Fusion keeps a picture of every control for each size and state it was
  // drawn at. A file dialog resized and dragged about makes new sizes all
  // the time, and with the default limit (10 MiB) those pictures grew the
  // program by 3 MiB over a half-hour storm; 512 KiB holds what the
  // program's windows and dialogs paint at one time.
  QPixmapCache::setCacheLimit(512);
  WatchForLostWindows();
}

}  // namespace platform::core
