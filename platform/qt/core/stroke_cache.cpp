// When a stroke is drawn a second time, its pixels are found by drawing it,
// with the same painter settings, into a scratch mask over its bounding box,
// and kept as runs of covered pixels; later drawings of the same points with
// the same width set those pixels in the surface's image directly, inside
// each rectangle of the DC's clip. Only for a plain image at scale 1, under
// no mapping or one that only scales and moves: elsewhere (printers,
// pictures, scaled surfaces) the painter draws. Under a mapping the stroke is
// known by its logical points and the mapping together, and found from the
// same device points and widened pen the primitives stroke.
#include "platform/qt/core/stroke_cache.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace platform::core {
namespace {

struct Run {
  int16_t y;
  int16_t x;
  int16_t length;
};

// Lines, single curves and the source marker's four quarters all fit.
constexpr DWORD kMostPoints = 13;

// The DC's mapping as the cache tells strokes apart: scale and origin.
struct Scaling {
  qreal sx = 1;
  qreal sy = 1;
  qreal dx = 0;
  qreal dy = 0;
  bool operator==(const Scaling&) const = default;
};

struct Key {
  StrokeShape shape;
  int width;
  DWORD count;
  POINT points[kMostPoints];
  Scaling scaling;
  bool operator==(const Key& other) const {
    if (shape != other.shape || width != other.width || count != other.count ||
        !(scaling == other.scaling))
      return false;
    for (DWORD i = 0; i < count; ++i) {
      if (points[i].x != other.points[i].x || points[i].y != other.points[i].y) return false;
    }
    return true;
  }
};

uint64_t Mix(uint64_t hash, uint64_t value) { return (hash ^ value) * 1099511628211ull; }

uint64_t BitsOf(qreal value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits < sizeof value ? sizeof bits : sizeof value);
  return bits;
}

uint64_t HashOf(const Key& key) {
  uint64_t hash = 1469598103934665603ull ^ static_cast<uint32_t>(key.width) ^
                  (key.shape == StrokeShape::Line ? 0x9E3779B9u : 0u);
  for (DWORD i = 0; i < key.count; ++i) {
    hash = Mix(hash, static_cast<uint32_t>(key.points[i].x));
    hash = Mix(hash, static_cast<uint32_t>(key.points[i].y));
  }
  if (!(key.scaling == Scaling{})) {
    for (const qreal value : {key.scaling.sx, key.scaling.sy, key.scaling.dx, key.scaling.dy})
      hash = Mix(hash, BitsOf(value));
  }
  return hash;
}

// Runs of six bytes, at most this many drawn in a generation (about 3 MB),
// and at most this many strokes new in one: the heaviest picture on a
// full-screen window needs fewer of both. The table stays small enough to be
// looked up quickly.
constexpr size_t kGenerationRuns = 512 * 1024;
constexpr size_t kGenerationStrokes = 8 * 1024;
// Boxes beyond this many pixels are drawn by the painter: the mask would cost
// more than it saves.
constexpr int kMaxMaskPixels = 1024 * 1024;
constexpr int kCoordinateLimit = 16000;

// A stroke as the cache knows it: seen once (drawn by the painter, no runs
// yet) or found (its runs), and the generation it was last drawn in.
struct Known {
  Key key;
  uint32_t generation = 0;
  bool found = false;
  std::vector<Run> runs;
};

// One table by the strokes' hashes, in generations: a turn comes when the
// strokes drawn since the last one hold kGenerationRuns runs (or that many
// strokes were new), and drops whatever went undrawn for a whole generation,
// so that a picture that fits in one never loses its strokes midway through
// a repaint. Only a second drawing finds a stroke's runs, so that strokes
// drawn once (a dragged vertex's edges) cost little more than before.
struct Cache {
  std::unordered_map<uint64_t, Known> strokes;
  uint32_t generation = 1;
  size_t runsThisGeneration = 0;
  size_t newThisGeneration = 0;
  QImage mask;           // kept between strokes, all zero outside a drawing
  QPainter maskPainter;  // stays open on the mask
};

void Turn(Cache& cache) {
  ++cache.generation;
  cache.runsThisGeneration = 0;
  cache.newThisGeneration = 0;
  for (auto it = cache.strokes.begin(); it != cache.strokes.end();) {
    if (it->second.generation + 1 < cache.generation) {
      it = cache.strokes.erase(it);
    } else {
      ++it;
    }
  }
}

Cache& TheCache() {
  static auto* cache = new Cache;
  return *cache;
}

// For each row of `box`, the columns the stroke can reach: within `margin` of
// a polyline that follows the curve to well under a pixel.
void ReachOfRows(StrokeShape shape, const QPointF* at, DWORD count, int margin, const QRect& box,
                 std::vector<int>& low, std::vector<int>& high) {
  low.assign(static_cast<size_t>(box.height()), INT_MAX);
  high.assign(static_cast<size_t>(box.height()), INT_MIN);
  auto cover = [&](QPointF a, QPointF b) {
    const int top = qMax(static_cast<int>(std::floor(qMin(a.y(), b.y()))) - margin, box.top());
    const int bottom = qMin(static_cast<int>(std::ceil(qMax(a.y(), b.y()))) + margin, box.bottom());
    const int left = static_cast<int>(std::floor(qMin(a.x(), b.x()))) - margin;
    const int right = static_cast<int>(std::ceil(qMax(a.x(), b.x()))) + margin;
    for (int y = top; y <= bottom; ++y) {
      const size_t row = static_cast<size_t>(y - box.top());
      low[row] = qMin(low[row], qMax(left, box.left()) - box.left());
      high[row] = qMax(high[row], qMin(right, box.right()) - box.left());
    }
  };
  if (shape == StrokeShape::Line) {
    cover(at[0], at[1]);
    return;
  }
  for (DWORD i = 0; i + 3 < count; i += 3) {
    const QPointF p0 = at[i], p1 = at[i + 1], p2 = at[i + 2], p3 = at[i + 3];
    // n equal chords of a cubic whose control polygon is L long stray from it
    // by at most 1.5 L / n^2: at least 8 chords, one per 4 pixels, keep that
    // under a pixel, well inside the margin.
    const qreal length =
        QLineF(p0, p1).length() + QLineF(p1, p2).length() + QLineF(p2, p3).length();
    const int pieces = qBound(8, static_cast<int>(length / 4), 256);
    QPointF previous = p0;
    for (int k = 1; k <= pieces; ++k) {
      const qreal t = static_cast<qreal>(k) / pieces, u = 1 - t;
      const QPointF next =
          u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
      cover(previous, next);
      previous = next;
    }
  }
}

// The stroke through points already in device pixels, as the primitives
// draw it: a line between two points, or cubic segments.
void StrokeAt(QPainter& painter, StrokeShape shape, const QPointF* at, DWORD count,
              const QPen& pen) {
  painter.setPen(pen);
  if (shape == StrokeShape::Line) {
    painter.drawLine(at[0], at[1]);
    return;
  }
  QPainterPath path(at[0]);
  for (DWORD i = 1; i + 2 < count; i += 3) path.cubicTo(at[i], at[i + 1], at[i + 2]);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
}

// The runs of the stroke in `box`, from a drawing into the mask. The mask's
// painter is shifted by whole pixels only, which moves every pixel the
// rasterizer covers by exactly that much. Only the stroke's own pixels are
// cleared again, and the empty stretches of a row are skipped two pixels at a
// time.
bool FindRuns(StrokeShape shape, const QPointF* at, DWORD count, const QPen& pen, int margin,
              const QRect& box, std::vector<Run>& runs) {
  Cache& cache = TheCache();
  if (cache.mask.width() < box.width() || cache.mask.height() < box.height()) {
    if (cache.maskPainter.isActive()) cache.maskPainter.end();
    // Two pixels to spare at the end of each row, for the last word read.
    const QSize size = cache.mask.size().expandedTo(box.size() + QSize(2, 0));
    cache.mask = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (cache.mask.isNull()) return false;
    cache.mask.fill(0);
  }
  if (!cache.maskPainter.isActive() && !cache.maskPainter.begin(&cache.mask)) return false;
  cache.maskPainter.setTransform(QTransform::fromTranslate(-box.x(), -box.y()));
  // White on black whatever the pen's colour: the pixels a stroke covers do not
  // depend on its colour.
  QPen white = pen;
  white.setColor(Qt::white);
  StrokeAt(cache.maskPainter, shape, at, count, white);
  static std::vector<int> low, high;
  ReachOfRows(shape, at, count, margin, box, low, high);
  uchar* bits = cache.mask.bits();
  const qsizetype stride = cache.mask.bytesPerLine();
  for (int row = 0; row < box.height(); ++row) {
    auto* line = reinterpret_cast<uint32_t*>(bits + row * stride);
    int x = low[static_cast<size_t>(row)];
    const int width = high[static_cast<size_t>(row)] + 1;
    while (x < width) {
      uint64_t word;
      std::memcpy(&word, line + x, sizeof word);
      if (word == 0) {
        x += 2;
        continue;
      }
      while (x < width && line[x] == 0) ++x;
      const int start = x;
      while (x < width && line[x] != 0) ++x;
      if (x > start) {
        runs.push_back(Run{static_cast<int16_t>(box.y() + row),
                           static_cast<int16_t>(box.x() + start), static_cast<int16_t>(x - start)});
        std::memset(line + start, 0, static_cast<size_t>(x - start) * sizeof(uint32_t));
      }
    }
  }
  return true;
}

// The runs are in the order they were found, row by row from the top.
void SetRuns(QImage& image, const std::vector<Run>& runs, QRect clip, QRgb color) {
  clip &= image.rect();
  if (clip.isEmpty()) return;
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  auto first = std::lower_bound(runs.begin(), runs.end(), clip.top(),
                                [](const Run& run, int y) { return run.y < y; });
  for (auto it = first; it != runs.end() && it->y <= clip.bottom(); ++it) {
    const Run& run = *it;
    const int from = qMax<int>(run.x, clip.left());
    const int to = qMin<int>(run.x + run.length - 1, clip.right());
    auto* pixel = reinterpret_cast<QRgb*>(bits + run.y * stride) + from;
    for (int x = from; x <= to; ++x) *pixel++ = color;
  }
}

// The DC's mapping when it only scales and moves, as the primitives take it.
bool ScalingOf(const Dc& dc, Scaling* scaling) {
  const QTransform& world = dc.world;
  if (world.isIdentity()) {
    *scaling = Scaling{};
    return true;
  }
  if (world.type() > QTransform::TxScale) return false;
  *scaling = Scaling{world.m11(), world.m22(), world.dx(), world.dy()};
  return true;
}

}  // namespace

qreal DeviceWidth(const QPen& pen, const QTransform& world) {
  // Just over a pixel: an outline that thin still holds a pixel's centre at
  // every step along the path, and seldom two.
  constexpr qreal kLeast = 1 + 1.0 / 64;
  return std::max(kLeast, pen.widthF() * std::abs(world.m11()));
}

bool StrokeFromCache(Dc& dc, QPainter& painter, StrokeShape shape, const POINT* points, DWORD count,
                     const GdiObject& pen, QPointF offset) {
  Surface* surface = dc.surface;
  if (surface == nullptr || surface->device != nullptr || surface->dpr != 1.0) return false;
  QImage& image = surface->image;
  if (image.format() != QImage::Format_RGB32 || !image.isDetached()) return false;
  if (painter.deviceTransform() != dc.world) return false;
  if (painter.compositionMode() != QPainter::CompositionMode_SourceOver) return false;
  if (pen.pen.color().alpha() != 255 || pen.pen.style() != Qt::SolidLine) return false;
  if (count > kMostPoints) return false;
  Scaling scaling;
  if (!ScalingOf(dc, &scaling)) return false;
  // The device points and pen the primitives stroke: mapped, and the pen
  // widened to match but never below a pixel.
  QPointF at[kMostPoints];
  for (DWORD i = 0; i < count; ++i)
    at[i] = dc.world.map(QPointF(points[i].x, points[i].y) + offset);
  QPen devicePen = pen.pen;
  if (!dc.world.isIdentity()) devicePen.setWidthF(DeviceWidth(pen.pen, dc.world));
  qreal left = at[0].x(), top = at[0].y(), right = left, bottom = top;
  for (DWORD i = 1; i < count; ++i) {
    left = qMin(left, at[i].x());
    top = qMin(top, at[i].y());
    right = qMax(right, at[i].x());
    bottom = qMax(bottom, at[i].y());
  }
  // The stroke stays within half its width of the control points' hull, the
  // rasterizer a pixel more.
  const int margin = static_cast<int>(std::ceil(devicePen.widthF())) + 2;
  if (left < -kCoordinateLimit || top < -kCoordinateLimit || right > kCoordinateLimit ||
      bottom > kCoordinateLimit)
    return false;
  const QRect box(QPoint(static_cast<int>(std::floor(left)) - margin,
                         static_cast<int>(std::floor(top)) - margin),
                  QPoint(static_cast<int>(std::ceil(right)) + margin,
                         static_cast<int>(std::ceil(bottom)) + margin));
  if (static_cast<int64_t>(box.width()) * box.height() > kMaxMaskPixels) return false;

  Cache& cache = TheCache();
  Key key{shape, pen.width, count, {}, scaling};
  std::copy(points, points + count, key.points);
  auto [entry, inserted] = cache.strokes.try_emplace(HashOf(key));
  Known& stroke = entry->second;
  if (inserted || !(stroke.key == key)) {
    // First seen, or a stroke of the same hash gives way: the painter draws.
    stroke = Known{key, cache.generation, false, {}};
    if (++cache.newThisGeneration > kGenerationStrokes) Turn(cache);
    return false;
  }
  if (!stroke.found) {
    if (!FindRuns(shape, at, count, devicePen, margin, box, stroke.runs)) return false;
    stroke.found = true;
    stroke.generation = 0;
  }
  const QRgb color = pen.pen.color().rgb() | 0xFF000000u;
  if (dc.clipped) {
    for (const QRect& rect : dc.clip) SetRuns(image, stroke.runs, rect, color);
  } else {
    SetRuns(image, stroke.runs, image.rect(), color);
  }
  if (stroke.generation != cache.generation) {
    stroke.generation = cache.generation;
    cache.runsThisGeneration += stroke.runs.size();
    if (cache.runsThisGeneration > kGenerationRuns) Turn(cache);
  }
  return true;
}

}  // namespace platform::core
