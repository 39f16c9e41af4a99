// Qt's own file dialog keeps its settings (the last folder, the history, the
// column widths) in QtProject.conf and writes that file each time a dialog
// goes, changed or not: thousands of rewrites of the same bytes in a long
// session. Qt is given a scratch copy of the file to read and write instead,
// and the real file is replaced from it only when the bytes differ.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/qt/ui/common_dialogs.h"

namespace platform::interactive {

namespace {

struct SettingsCopy {
  QString real;        // the file Qt would write, empty until known
  QString scratch;     // the copy it writes instead
  QByteArray written;  // the real file's bytes as last read or written
};

SettingsCopy& Copy() {
  static SettingsCopy copy;
  return copy;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

void KeepDialogSettingsUnlessChanged() {
  SettingsCopy& copy = Copy();
  if (!copy.scratch.isEmpty()) return;
  static QTemporaryDir scratchFolder;
  if (!scratchFolder.isValid()) return;
  copy.real = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
  copy.scratch = scratchFolder.filePath(QStringLiteral("QtProject.conf"));
  copy.written = Contents(copy.real);
  if (!copy.written.isEmpty()) {
    QFile scratch(copy.scratch);
    if (scratch.open(QIODevice::WriteOnly)) scratch.write(copy.written);
  }
  // On Unix the two formats are one and the same file.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratchFolder.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratchFolder.path());
}

void SaveDialogSettingsIfChanged() {
  SettingsCopy& copy = Copy();
  if (copy.scratch.isEmpty() || copy.real.isEmpty()) return;
  const QByteArray now = Contents(copy.scratch);
  if (now.isEmpty() || now == copy.written) return;
  QDir().mkpath(QFileInfo(copy.real).absolutePath());
  QSaveFile real(copy.real);
  if (!real.open(QIODevice::WriteOnly) || real.write(now) != now.size() || !real.commit()) return;
  copy.written = now;
}

}  // namespace platform::interactive
