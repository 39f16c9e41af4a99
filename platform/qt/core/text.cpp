// Windows-1252 conversions through Qt's ICU-backed codecs, and the one font the
// layer draws text with.
#include "platform/qt/core/text.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>

#include "platform/qt/bridge.h"

namespace platform {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F, and the program's own
// texts (menus, titles, boxes) stay outside that range: Qt's Latin-1
// conversion gives them exactly, and the converter with the ICU tables
// behind it is loaded only for a text that needs it.
bool SameAsLatin1(char16_t c) { return c < 0x80 || (c >= 0xA0 && c <= 0xFF); }

bool SameAsLatin1(const char* text, qsizetype size) {
  for (qsizetype i = 0; i < size; ++i) {
    if (!SameAsLatin1(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

}  // namespace

QString FromCp1252(const char* text, int length) {
  if (text == nullptr) return {};
  const qsizetype size = length < 0 ? static_cast<qsizetype>(std::strlen(text)) : length;
  if (SameAsLatin1(text, size)) return QString::fromLatin1(text, size);
  static QStringDecoder decoder("windows-1252");
  if (!decoder.isValid()) return QString::fromLatin1(text, size);
  decoder.resetState();
  return decoder.decode(QByteArrayView(text, size));
}

QByteArray ToCp1252(const QString& text) {
  if (std::all_of(text.begin(), text.end(), [](QChar c) { return SameAsLatin1(c.unicode()); }))
    return text.toLatin1();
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
