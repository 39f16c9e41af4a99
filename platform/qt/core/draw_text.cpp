// DrawTextA: lines broken at words, tabs at eight average character widths,
// alignment, clipping to the rectangle and the opaque background box behind
// each line. Layouts are cached by text, flags and box size: a picture draws
// the same labels over and over.
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>
#include <cmath>
#include <cstring>

#include "platform/qt/bridge.h"
#include "platform/qt/core/dc.h"
#include "platform/qt/core/errors.h"
#include "platform/qt/core/gdi_objects.h"
#include "platform/qt/core/text.h"

namespace platform::core {
namespace {

struct Laid {
  QTextLayout layout;
  // The layout's glyphs at their places, taken once: drawing them again costs
  // none of the shaping and font look-ups that QTextLayout::draw repeats.
  QList<QGlyphRun> runs;
  std::vector<QRect> boxes;  // one per line, relative to the rectangle's corner
  int height = 0;
  int width = 0;
};

struct LayoutKey {
  QString text;
  UINT format;
  int width;
  bool operator==(const LayoutKey& other) const {
    return format == other.format && width == other.width && text == other.text;
  }
};

// QHash finds this overload through the key's namespace, so it must stay beside LayoutKey. It may
// use only fields that operator== compares, or equal keys could land in different buckets.
size_t qHash(const LayoutKey& key, size_t seed = 0) {
  return ::qHash(key.text, seed) ^ (key.format * 31u) ^ (static_cast<size_t>(key.width) << 7);
}

// Kept for the whole process and never destroyed: font objects must not
// outlive the application object's teardown in static destructors.
const QFontMetrics& Metrics() {
  static const QFontMetrics* metrics = new QFontMetrics(DefaultFont());
  return *metrics;
}

// "&x" marks a mnemonic and "&&" stands for "&", unless DT_NOPREFIX.
QString Prepared(QString text, UINT format) {
  if (!(format & DT_NOPREFIX)) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
      // An ampersand with something after it is skipped and the next character taken as it is:
      // "&File" gives "File" and "A&&B" gives "A&B". One at the very end is dropped.
      if (text[i] == u'&' && i + 1 < text.size())
        ++i;
      else if (text[i] == u'&')
        continue;
      plain += text[i];
    }
    text = plain;
  }
  if (!(format & DT_EXPANDTABS)) text.replace(u'\t', u' ');
  const QChar lineBreak = (format & DT_SINGLELINE) ? QChar(u' ') : QChar::LineSeparator;
  // The pair goes first; replaced singly, "\r\n" would become two breaks and leave an empty line
  // between.
  text.replace(QStringLiteral("\r\n"), QString(lineBreak));
  text.replace(u'\n', lineBreak);
  text.replace(u'\r', lineBreak);
  return text;
}

std::unique_ptr<Laid> Build(const QString& text, UINT format, int width) {
  auto laid = std::make_unique<Laid>();
  const bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
  QTextOption option;
  option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
  // The system's tab stops: eight average character widths, not Qt's 8 × 'x'.
  option.setTabStopDistance(8.0 * Metrics().averageCharWidth());
  laid->layout.setFont(DefaultFont());
  laid->layout.setTextOption(option);
  laid->layout.setText(Prepared(text, format));
  laid->layout.setCacheEnabled(true);
  const int lineHeight = Metrics().height();
  laid->layout.beginLayout();
  for (QTextLine line = laid->layout.createLine(); line.isValid();
       line = laid->layout.createLine()) {
    line.setLineWidth(wrap ? qMax(width, 1) : 1e6);
    const int lineWidth = static_cast<int>(std::ceil(line.naturalTextWidth()));
    int x = 0;
    if (format & DT_CENTER)
      x = (width - lineWidth) / 2;
    else if (format & DT_RIGHT)
      x = width - lineWidth;
    line.setPosition(QPointF(x, laid->height));
    laid->boxes.emplace_back(x, laid->height, lineWidth, lineHeight);
    laid->height += lineHeight;
    laid->width = qMax(laid->width, lineWidth);
  }
  laid->layout.endLayout();
  laid->runs = laid->layout.glyphRuns();
  return laid;
}

const Laid& LayoutFor(const QString& text, UINT format, int width) {
  static auto& cache = *new QHash<LayoutKey, std::shared_ptr<Laid>>;
  // Only flags that alter the lines enter the key. DT_CALCRECT, DT_NOCLIP and the vertical ones
  // are left out, so measuring a label and then painting it uses the same layout.
  const UINT shaping =
      format & (DT_CENTER | DT_RIGHT | DT_WORDBREAK | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
  const bool widthMatters = shaping & (DT_CENTER | DT_RIGHT | DT_WORDBREAK);
  // Left-aligned unwrapped text comes out the same at any width, so its width is stored as 0 and
  // boxes of all sizes share one entry.
  LayoutKey key{text, shaping, widthMatters ? width : 0};
  auto found = cache.constFind(key);
  if (found != cache.constEnd()) return **found;
  // The whole cache is dropped when full, so a returned reference is good only until the next call
  // that may add an entry.
  if (cache.size() >= 2048) cache.clear();
  std::shared_ptr<Laid> laid = Build(text, shaping, width);
  cache.insert(key, laid);
  return *laid;
}

int VerticalOffset(const Laid& laid, UINT format, int height) {
  if (!(format & DT_SINGLELINE)) return 0;
  if (format & DT_VCENTER) return (height - laid.height) / 2;
  if (format & DT_BOTTOM) return height - laid.height;
  return 0;
}

void Paint(Dc& dc, const Laid& laid, const QRect& box, QPoint origin, UINT format) {
  QPainter* painter = PainterFor(dc);
  if (painter == nullptr) return;
  if (!(format & DT_NOCLIP)) {
    painter->setClipRect(box, dc.clipped ? Qt::IntersectClip : Qt::ReplaceClip);
  }
  const QColor background = ToQColor(dc.bkColor);
  QRect drawn;
  for (const QRect& line : laid.boxes) {
    const QRect at = line.translated(origin);
    painter->fillRect(at, background);
    drawn |= at;
  }
  painter->setPen(ToQColor(dc.textColor));
  // Scaled, the layout places its glyphs for the device itself; a printer or
  // a picture file (an SVG, a TikZ page) is given the text as text, which
  // glyph runs would reach only as outlines.
  if (dc.surface->device == nullptr && painter->deviceTransform().isIdentity()) {
    for (const QGlyphRun& run : laid.runs) painter->drawGlyphRun(origin, run);
  } else {
    laid.layout.draw(painter, origin);
  }
  // The next primitive puts the DC's own clip back.
  dc.surface->painterDc = nullptr;
  MarkDirty(dc, (format & DT_NOCLIP) ? drawn.adjusted(-2, -2, 2, 2) : (drawn & box));
}

}  // namespace
}  // namespace platform::core

int DrawTextA(HDC dc, LPCSTR text, int length, RECT* rect, UINT format) {
  if (platform::core::ConsumeFailure("DrawTextA")) return 0;
  platform::core::Dc* target = platform::core::DcOf(dc);
  if (target == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (text == nullptr || rect == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const int size = length < 0 ? static_cast<int>(std::strlen(text)) : length;
  if (platform::core::Recording()) {
    platform::core::Record(platform::seams::DrawOp::DrawText, *target, {}, *rect,
                           std::string(text, static_cast<size_t>(size)), format);
  }
  const QRect box(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
  const platform::core::Laid& laid =
      platform::core::LayoutFor(platform::FromCp1252(text, size), format, box.width());
  const int offset = platform::core::VerticalOffset(laid, format, box.height());
  // Measuring keeps the left and top edges, moves the other two to fit the text, and draws
  // nothing.
  if (format & DT_CALCRECT) {
    rect->right = rect->left + laid.width;
    rect->bottom = rect->top + laid.height;
    return laid.height;
  }
  platform::core::Paint(*target, laid, box, QPoint(box.left(), box.top() + offset), format);
  // The result is measured from the rectangle's top: the centred line above, offset 7 and 16 high,
  // gives 23, while top-aligned text gives its height alone.
  return (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)) ? offset + laid.height
                                                                         : laid.height;
}
