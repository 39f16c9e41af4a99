// Saving through QSaveFile: the bytes go to a temporary file in the target's
// folder, which is flushed and renamed over the target only when all of it was
// written. A failure at any step removes the temporary file and leaves the
// target as it was.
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
  QSaveFile file(FromCp1252(path));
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

}  // namespace platform
