// TikZ pictures of a drawing: a paint device whose engine writes every line,
// curve, ellipse, filled box and text run that the program draws as a TikZ
// command, so a slide gets exactly what the window shows without redrawing it
// by hand. Coordinates become centimetres, scaled so that the drawing is 12 cm
// wide, with y pointing up as TikZ has it; every colour becomes a
// \definecolor of its own.
//
// [X] pens (colour, width, dash pattern, caps, joins), solid brushes, paths of
//     lines and cubic curves, ellipses, rectangles, polygons, text runs
// [ ] gradients, pixmaps and clip paths (the program draws none into pictures)
#include "platform/qt/files/tikz.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QSet>
#include <QTextItem>
#include <cmath>

namespace platform::files {
namespace {

// A drawing 600 pixels wide gets 12 / 600 = 0.02 cm per pixel. Height follows at the same scale,
// so the proportions hold.
constexpr double kDrawingWidthCm = 12.0;
// The standalone page's border around the drawing.
constexpr double kPageMarginCm = 0.5;
// TeX's point is 1/72.27 inch, not the 1/72 inch of a font's point size. Only text sizes need this
// factor, as lengths are written in cm.
constexpr double kPointsPerCm = 72.27 / 2.54;

// Pure red gives "CFF0000": toUpper also raises the leading letter, and Picture() cuts that letter
// off to get the HTML value back. Alpha is masked out, so colours that differ only in alpha share
// one name.
QString ColorName(const QColor& color) {
  return QStringLiteral("c%1").arg(color.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

QString Number(double value) {
  // Four decimals of a centimetre are far below what a printer resolves.
  QString text = QString::number(std::round(value * 10000.0) / 10000.0, 'f', 4);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  // The fixed format always has a decimal point, so stripping zeros stops there: 12 goes
  // "12.0000", "12.", "12", and 0.5 stays "0.5".
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  // A tiny negative value such as -0.00001 rounds to negative zero and would be written with its
  // sign.
  if (text == QLatin1String("-0")) text = QStringLiteral("0");
  return text;
}

// One pass over the input, so the backslashes and braces of a replacement are never escaped again.
// The "{}" after a command name ends it; without it the next letters would join the name, or a
// following space would be swallowed.
QString EscapeLatex(const QString& text) {
  QString out;
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '\\':
        out += QStringLiteral("\\textbackslash{}");
        break;
      case '{':
      case '}':
      case '$':
      case '&':
      case '#':
      case '_':
      case '%':
        out += QLatin1Char('\\');
        out += c;
        break;
      case '^':
        out += QStringLiteral("\\textasciicircum{}");
        break;
      case '~':
        out += QStringLiteral("\\textasciitilde{}");
        break;
      case '<':
        out += QStringLiteral("\\textless{}");
        break;
      case '>':
        out += QStringLiteral("\\textgreater{}");
        break;
      case '|':
        out += QStringLiteral("\\textbar{}");
        break;
      case '\t':
        out += QLatin1Char(' ');
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Claims all features, so QPainter hands over untransformed primitives and the engine applies the
// transform itself. The draw methods turn them into TikZ text with the state last stored by
// updateState and collect it in body_. Colours are gathered on the side, because their definitions
// must come before the commands that use them.
class TikzEngine : public QPaintEngine {
 public:
  TikzEngine(QSize logical) : QPaintEngine(QPaintEngine::AllFeatures), logical_(logical) {
    // A width of zero would divide by zero, so the scale stays 1 there.
    scale_ = logical.width() > 0 ? kDrawingWidthCm / logical.width() : 1.0;
  }

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  // Only the parts flagged as changed are copied; the others keep their values from earlier calls.
  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags flags = state.state();
    if (flags & DirtyPen) pen_ = state.pen();
    if (flags & DirtyBrush) brush_ = state.brush();
    if (flags & DirtyTransform) transform_ = state.transform();
    if (flags & DirtyFont) font_ = state.font();
  }

  void drawPath(const QPainterPath& path) override {
    QString figure;
    for (int i = 0; i < path.elementCount(); ++i) {
      const QPainterPath::Element e = path.elementAt(i);
      if (e.isMoveTo()) {
        figure += QStringLiteral(" ") + Point(e);
      } else if (e.isLineTo()) {
        figure += QStringLiteral(" -- ") + Point(e);
      } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
        figure += QStringLiteral(" .. controls ") + Point(e) + QStringLiteral(" and ") +
                  Point(path.elementAt(i + 1)) + QStringLiteral(" .. ") +
                  Point(path.elementAt(i + 2));
        // A cubic curve is three elements: first control point, second control point, end point.
        // The last two were read here, and the loop's own step passes the first.
        i += 2;
      }
    }
    Emit(figure, /*fillable=*/true);
  }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    if (count < 2) return;
    QString figure = Point(points[0]);
    for (int i = 1; i < count; ++i) figure += QStringLiteral(" -- ") + Point(points[i]);
    // "cycle" makes TikZ join the last corner to the first. A polyline stays open and is not
    // filled, whatever the brush.
    if (mode != PolylineMode) figure += QStringLiteral(" -- cycle");
    Emit(figure, mode != PolylineMode);
  }

  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) {
      Emit(Point(lines[i].p1()) + QStringLiteral(" -- ") + Point(lines[i].p2()), false);
    }
  }

  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) {
      // The polygon of a rectangle has five points, the last repeating the first, so four are
      // written and "cycle" closes them. They are already transformed here, hence Mapped and not
      // Point, which would transform them twice.
      const QPolygonF corners = transform_.map(QPolygonF(rects[i]));
      if (corners.size() < 4) continue;
      QString figure = Mapped(corners[0]);
      for (int k = 1; k < 4; ++k) figure += QStringLiteral(" -- ") + Mapped(corners[k]);
      Emit(figure + QStringLiteral(" -- cycle"), true);
    }
  }

  void drawEllipse(const QRectF& rect) override {
    // A drawing maps without rotation, so the ellipse keeps its axes.
    const QRectF box = transform_.mapRect(rect);
    // At 0.02 cm per pixel, a box of 40 by 20 pixels gives radii of 0.4 and 0.2 cm.
    const QString figure = Mapped(box.center()) + QStringLiteral(" ellipse [x radius=") +
                           Number(box.width() / 2 * scale_) + QStringLiteral(", y radius=") +
                           Number(box.height() / 2 * scale_) + QStringLiteral("]");
    Emit(figure, true);
  }

  // The point is the left end of the baseline, which is why the node is anchored at its base. Text
  // takes the pen's colour and bypasses Emit, so the brush plays no part.
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    const QString text = item.text();
    if (text.trimmed().isEmpty()) return;
    const QFont font = item.font();
    const QFontMetricsF metrics(font);
    // LaTeX sets the text in its own font, so the run is centred where the
    // screen's run was centred rather than started where it started.
    const double advance = metrics.horizontalAdvance(text);
    const QPointF centre = transform_.map(at + QPointF(advance / 2, 0));
    // pixelSize() is -1 for a font set in points; 9 pt then becomes 12 pixels at the 96 dpi that
    // metric() reports.
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
    // m22 is the vertical scale of the transform. At 0.02 cm per pixel, 12 unscaled pixels are
    // 0.24 cm, or about 6.83 pt.
    const double sizePt = pixels * transform_.m22() * scale_ * kPointsPerCm;
    Use(pen_.color());
    // All values go in through one arg call; in a chain of calls, a "%2" within the drawn text
    // could be taken for a placeholder.
    body_ += QStringLiteral(
                 "\\node[anchor=base, inner sep=0pt, text=%1, font=\\sffamily"
                 "\\fontsize{%2}{%3}\\selectfont] at %4 {%5};\n")
                 .arg(ColorName(pen_.color()), Number(sizePt), Number(sizePt * 1.2), Mapped(centre),
                      EscapeLatex(text));
  }

  // Pure virtual in QPaintEngine, so it must be defined; a pixmap leaves nothing in the output.
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

  QString Picture() const {
    const double width = logical_.width() * scale_;
    const double height = logical_.height() * scale_;
    QString out = QStringLiteral("\\begin{tikzpicture}[x=1cm, y=1cm]\n");
    for (const QString& name : colorOrder_) {
      out += QStringLiteral("\\definecolor{%1}{HTML}{%2}\n").arg(name, name.mid(1));
    }
    const QString box =
        QStringLiteral("(0,0) rectangle (%1,%2)").arg(Number(width), Number(height));
    // Fixes the picture's size to the drawing's, however far strokes or text reach. The clip must
    // precede the body, since it cuts only what follows it.
    out += QStringLiteral("\\useasboundingbox ") + box + QStringLiteral(";\n");
    out += QStringLiteral("\\clip ") + box + QStringLiteral(";\n");
    out += body_;
    out += QStringLiteral("\\end{tikzpicture}\n");
    return out;
  }

  // A drawing of 600 by 400 pixels is 12 by 8 cm, so the page is 13 by 9 cm. The text area is then
  // exactly as wide as the picture, and a paragraph indent would push it out, hence \noindent.
  QString Document() const {
    const double width = logical_.width() * scale_ + 2 * kPageMarginCm;
    const double height = logical_.height() * scale_ + 2 * kPageMarginCm;
    return QStringLiteral(
               "\\documentclass{article}\n"
               "\\usepackage[utf8]{inputenc}\n"
               "\\usepackage[T1]{fontenc}\n"
               "\\usepackage[paperwidth=%1cm, paperheight=%2cm, margin=%3cm]{geometry}\n"
               "\\usepackage{tikz}\n"
               "\\pagestyle{empty}\n"
               "\\begin{document}\n"
               "\\noindent\n")
               .arg(Number(width), Number(height), Number(kPageMarginCm)) +
           Picture() + QStringLiteral("\\end{document}\n");
  }

 private:
  // Takes a point that is already transformed and turns y over. In a drawing of 600 by 400 pixels,
  // (300,0) becomes (6,8).
  QString Mapped(QPointF p) const {
    return QStringLiteral("(%1,%2)").arg(Number(p.x() * scale_),
                                         Number((logical_.height() - p.y()) * scale_));
  }
  QString Point(QPointF p) const { return Mapped(transform_.map(p)); }
  QString Point(const QPainterPath::Element& e) const { return Point(QPointF(e.x, e.y)); }

  // ColorName does not register a colour, so each name written to the body needs a call of this
  // too, or LaTeX meets an undefined colour. The set drops duplicates; the list keeps the order of
  // first use.
  void Use(const QColor& color) {
    const QString name = ColorName(color);
    if (!colors_.contains(name)) {
      colors_.insert(name);
      colorOrder_.append(name);
    }
  }

  // Returns an empty string when nothing is to be stroked, which Emit relies on; otherwise it also
  // registers the pen's colour.
  QString PenOptions() {
    if (pen_.style() == Qt::NoPen || pen_.brush().style() == Qt::NoBrush) return {};
    Use(pen_.color());
    // A zero-width pen is a hairline, one device pixel.
    const double width =
        std::max(1.0, pen_.widthF()) * std::sqrt(std::abs(transform_.determinant()));
    // The root of the determinant is the transform's mean scale: doubling both axes gives 4, so a
    // pen of 2 becomes 4 pixels, or 0.08 cm at 0.02 cm per pixel.
    QString options = QStringLiteral("draw=%1, line width=%2cm")
                          .arg(ColorName(pen_.color()), Number(width * scale_));
    switch (pen_.capStyle()) {
      case Qt::FlatCap:
        options += QStringLiteral(", line cap=butt");
        break;
      case Qt::RoundCap:
        options += QStringLiteral(", line cap=round");
        break;
      default:
        options += QStringLiteral(", line cap=rect");
    }
    switch (pen_.joinStyle()) {
      case Qt::RoundJoin:
        options += QStringLiteral(", line join=round");
        break;
      case Qt::BevelJoin:
        options += QStringLiteral(", line join=bevel");
        break;
      default:
        options += QStringLiteral(", line join=miter");
    }
    if (pen_.style() != Qt::SolidLine) {
      // Qt gives dash lengths in pen widths, as pairs of dash and gap. With a width of 0.02 cm,
      // the pair 4, 2 becomes "on 0.08cm off 0.04cm".
      const QList<qreal> pattern = pen_.dashPattern();
      QString dashes;
      for (int i = 0; i + 1 < pattern.size(); i += 2) {
        dashes +=
            QStringLiteral(" on %1cm off %2cm")
                .arg(Number(pattern[i] * width * scale_), Number(pattern[i + 1] * width * scale_));
      }
      if (!dashes.isEmpty()) options += QStringLiteral(", dash pattern=") + dashes.mid(1);
    }
    return options;
  }

  // Every shape except text ends here. One \path both fills and strokes; with neither a pen nor a
  // solid brush, nothing is written.
  void Emit(const QString& figure, bool fillable) {
    if (figure.isEmpty()) return;
    QString options = PenOptions();
    if (fillable && brush_.style() == Qt::SolidPattern) {
      Use(brush_.color());
      if (!options.isEmpty()) options += QStringLiteral(", ");
      options += QStringLiteral("fill=") + ColorName(brush_.color());
    }
    if (options.isEmpty()) return;
    body_ += QStringLiteral("\\path[%1] %2;\n").arg(options, figure.trimmed());
  }

  QSize logical_;
  double scale_ = 1.0;
  QPen pen_;
  QBrush brush_;
  QFont font_;
  QTransform transform_;
  QSet<QString> colors_;
  QStringList colorOrder_;
  QString body_;
};

}  // namespace

// The header can only declare this nested class, since TikzEngine is local to this file; deriving
// from it completes the type.
class TikzDevice::Engine : public TikzEngine {
 public:
  using TikzEngine::TikzEngine;
};

TikzDevice::TikzDevice(QSize logical, bool bare)
    : logical_(logical), bare_(bare), engine_(std::make_unique<Engine>(logical)) {}

// Defined here because unique_ptr needs the complete Engine to delete it.
TikzDevice::~TikzDevice() = default;

// The device keeps ownership and returns the same engine each time, so the commands are still
// there for Text() after painting ends.
QPaintEngine* TikzDevice::paintEngine() const { return engine_.get(); }

// Sizes and resolution must agree: at 96 dpi, 960 pixels are 254 mm.
int TikzDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return logical_.width();
    case PdmHeight:
      return logical_.height();
    case PdmWidthMM:
      return static_cast<int>(logical_.width() * 25.4 / 96);
    case PdmHeightMM:
      return static_cast<int>(logical_.height() * 25.4 / 96);
    case PdmNumColors:
      return 0x7FFFFFFF;
    case PdmDepth:
      return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return 96;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      // Qt divides this value by the same factor, so the ratio comes out as 1.
      return static_cast<int>(devicePixelRatioFScale());
  }
  return 0;
}

// Assembled anew from the engine's state on each call, so it holds only what was drawn before it.
QByteArray TikzDevice::Text() const {
  return (bare_ ? engine_->Picture() : engine_->Document()).toUtf8();
}

}  // namespace platform::files
