// The Windows-1252 conversions of the platform's bridge for the GraphML fuzz
// target, which links the reader without the rest of the platform (and its
// GUI): the same Qt codec the platform uses.
#include <QStringDecoder>
#include <QStringEncoder>
#include <cstring>

#include "platform/qt/bridge.h"

namespace platform {

QString FromCp1252(const char* text, int length) {
  if (text == nullptr) return {};
  const qsizetype size = length < 0 ? static_cast<qsizetype>(std::strlen(text)) : length;
  QStringDecoder decoder("windows-1252");
  return decoder.decode(QByteArrayView(text, size));
}

QByteArray ToCp1252(const QString& text) {
  QStringEncoder encoder("windows-1252");
  return encoder.encode(text);
}

}  // namespace platform
