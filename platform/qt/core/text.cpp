// Windows-1252 conversions through Qt's ICU-backed codecs, and the one font the
// layer draws text with.
#include "platform/qt/core/text.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cstring>

#include "platform/qt/bridge.h"

namespace platform {

QString FromCp1252(const char* text, int length) {
  if (text == nullptr) return {};
  const qsizetype size = length < 0 ? static_cast<qsizetype>(std::strlen(text)) : length;
  static QStringDecoder decoder("windows-1252");
  if (!decoder.isValid()) return QString::fromLatin1(text, size);
  decoder.resetState();
  return decoder.decode(QByteArrayView(text, size));
}

QByteArray ToCp1252(const QString& text) {
  static QStringEncoder encoder("windows-1252");
  if (!encoder.isValid()) return text.toLatin1();
  encoder.resetState();
  return encoder.encode(text);
}

}  // namespace platform

namespace platform::core {

// Named with a pixel size and without antialiasing, so neither fontconfig's
// substitutions nor a desktop's smoothing settings can change a pixel.
// Never destroyed, like the layouts made with it (see draw_text.cpp).
const QFont& DefaultFont() {
  static const QFont* font = [] {
    auto* f = new QFont(QStringLiteral("DejaVu Sans"));
    f->setPixelSize(13);
    f->setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    f->setHintingPreference(QFont::PreferFullHinting);
    return f;
  }();
  return *font;
}

}  // namespace platform::core
