// Saving through QSaveFile: the bytes go to a temporary file in the target's
// folder, which is flushed and renamed over the target only when all of it was
// written. A failure at any step removes the temporary file and leaves the
// target as it was.
#include <QFile>
#include <QSaveFile>
#include <cstring>

#include "platform/graphml.h"
#include "platform/qt/bridge.h"
#include "platform/qt/files/file_seams.h"

namespace platform {
namespace files {

FileHooks& FileSeams() {
  static FileHooks hooks;
  return hooks;
}

}  // namespace files

namespace {

bool Failed(std::string* error, const QString& text) {
  if (error != nullptr) *error = ToCp1252(text).toStdString();
  return false;
}

}  // namespace

bool WriteFileAtomically(const char* path, const std::string& bytes, std::string* error) {
  // Qt takes names as text: a name whose bytes are no UTF-8 would come out
  // as another name, and the save would go to a file the user never chose.
  const QString name = QFile::decodeName(path);
  if (QFile::encodeName(name) != QByteArrayView(path)) {
    if (error != nullptr) {
      *error =
          "il nome del file non \xE8 valido nella codifica del sistema (UTF-8): "
          "salvarlo con un altro nome";
    }
    return false;
  }
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly)) return Failed(error, file.errorString());
  size_t keep = bytes.size();
  int injected = 0;
  if (auto fail = files::FileSeams().failWrite) {
    if (!fail(&keep, &injected)) keep = bytes.size();
  }
  const size_t count = keep < bytes.size() ? keep : bytes.size();
  if (file.write(bytes.data(), static_cast<qint64>(count)) != static_cast<qint64>(count)) {
    const QString why = file.errorString();
    file.cancelWriting();
    return Failed(error, why);
  }
  if (injected != 0) {
    file.cancelWriting();
    return Failed(error, QString::fromLocal8Bit(std::strerror(injected)));
  }
  if (!file.commit()) return Failed(error, file.errorString());
  return true;
}

std::string ShownPath(const char* path) {
  const QString name = QFile::decodeName(path);
  std::string shown;
  for (const char32_t c : name.toUcs4()) {
    const QString one = QString::fromUcs4(&c, 1);
    const QByteArray encoded = ToCp1252(one);
    const bool fits =
        c != 0xFFFD && FromCp1252(encoded.constData(), static_cast<int>(encoded.size())) == one;
    shown += fits ? encoded.toStdString() : std::string("?");
  }
  return shown;
}

}  // namespace platform
