// Dialog units: template coordinates scale with the dialog font, a quarter of
// its average character width horizontally and an eighth of its height
// vertically. The template's face is a font that fontconfig does not have; the
// same small sans-serif at the same size stands in for it.
#include <QFontMetrics>
#include <cstdint>

#include "platform/qt/ui/dialog.h"

namespace platform::dialog {

namespace {

constexpr int kScreenDpi = 96;  // the metrics the templates were laid out for

// Rounds half away from zero, as MulDiv does.
int MulDiv(int number, int numerator, int denominator) {
  const int64_t product = static_cast<int64_t>(number) * numerator;
  const int64_t half = denominator / 2;
  const int64_t rounded = product >= 0 ? product + half : product - half;
  return static_cast<int>(rounded / denominator);
}

}  // namespace

QFont DialogFont(const DialogTemplateEx& dialogTemplate) {
  QFont font(QStringLiteral("DejaVu Sans"));
  const bool hasFont = (dialogTemplate.style & DS_SETFONT) && dialogTemplate.pointsize > 0;
  font.setPixelSize(MulDiv(hasFont ? dialogTemplate.pointsize : 8, kScreenDpi, 72));
  if (hasFont) {
    font.setBold(dialogTemplate.weight >= 600);
    font.setItalic(dialogTemplate.italic != 0);
  }
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

QSize BaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int extent = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return QSize((extent / 26 + 1) / 2, metrics.height());
}

int DialogUnitsToPixelsX(int units, const QSize& baseUnits) {
  return MulDiv(units, baseUnits.width(), 4);
}

int DialogUnitsToPixelsY(int units, const QSize& baseUnits) {
  return MulDiv(units, baseUnits.height(), 8);
}

}  // namespace platform::dialog
