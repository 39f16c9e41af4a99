// A stroke's pixels are found once by drawing it, with the same painter
// settings, into a scratch mask over its bounding box, and kept as runs of
// covered pixels; later drawings of the same points with the same width set
// those pixels in the surface's image directly, inside the DC's clip. Only
// for a plain image at scale 1 with at most a rectangle of clip: elsewhere
// (printers, pictures, scaled surfaces, complex clips) the painter draws.
#include "platform/qt/core/stroke_cache.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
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

struct Key {
  StrokeShape shape;
  int width;
  std::vector<POINT> points;
  bool operator==(const Key& other) const {
    if (shape != other.shape || width != other.width || points.size() != other.points.size())
      return false;
    for (size_t i = 0; i < points.size(); ++i) {
      if (points[i].x != other.points[i].x || points[i].y != other.points[i].y) return false;
    }
    return true;
  }
};

struct KeyHash {
  size_t operator()(const Key& key) const {
    uint64_t hash = 1469598103934665603ull ^ static_cast<uint32_t>(key.width) ^
                    (key.shape == StrokeShape::Line ? 0x9E3779B9u : 0u);
    for (const POINT& point : key.points) {
      hash = (hash ^ static_cast<uint32_t>(point.x)) * 1099511628211ull;
      hash = (hash ^ static_cast<uint32_t>(point.y)) * 1099511628211ull;
    }
    return static_cast<size_t>(hash);
  }
};

// Runs of six bytes, at most this many in each of the two generations (about
// 3 MB each): the heaviest picture on a full-screen window needs fewer.
constexpr size_t kGenerationRuns = 512 * 1024;
// Boxes beyond this many pixels are drawn by the painter: the mask would cost
// more than it saves.
constexpr int kMaxMaskPixels = 1024 * 1024;
constexpr int kCoordinateLimit = 16000;

using Strokes = std::unordered_map<Key, std::vector<Run>, KeyHash>;

// Two generations: strokes drawn since the last turn, and those of the
// generation before, moved back when drawn again. A turn drops only what went
// undrawn for a whole generation, so a picture that fits in one never loses
// its strokes midway through a repaint.
struct Cache {
  Strokes current;
  Strokes previous;
  size_t currentRuns = 0;
  QImage mask;  // kept between strokes, all zero outside a drawing
};

Cache& TheCache() {
  static auto* cache = new Cache;
  return *cache;
}

// The runs of the stroke in `box`, from a drawing into the mask. The mask's
// painter is shifted by whole pixels only, which moves every pixel the
// rasterizer covers by exactly that much.
bool FindRuns(StrokeShape shape, const POINT* points, DWORD count, const QPen& pen, QPointF offset,
              const QRect& box, std::vector<Run>& runs) {
  Cache& cache = TheCache();
  if (cache.mask.width() < box.width() || cache.mask.height() < box.height()) {
    const QSize size = cache.mask.size().expandedTo(box.size());
    cache.mask = QImage(size, QImage::Format_Alpha8);
    if (cache.mask.isNull()) return false;
    cache.mask.fill(0);
  }
  {
    QPainter painter(&cache.mask);
    painter.translate(-box.x(), -box.y());
    Stroke(painter, shape, points, count, pen, offset);
  }
  for (int row = 0; row < box.height(); ++row) {
    uchar* line = cache.mask.scanLine(row);
    int x = 0;
    while (x < box.width()) {
      while (x < box.width() && line[x] == 0) ++x;
      const int start = x;
      while (x < box.width() && line[x] != 0) ++x;
      if (x > start) {
        runs.push_back(Run{static_cast<int16_t>(box.y() + row),
                           static_cast<int16_t>(box.x() + start), static_cast<int16_t>(x - start)});
      }
    }
    std::memset(line, 0, static_cast<size_t>(box.width()));
  }
  return true;
}

void SetRuns(QImage& image, const std::vector<Run>& runs, QRect clip, QRgb color) {
  clip &= image.rect();
  if (clip.isEmpty()) return;
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (const Run& run : runs) {
    if (run.y < clip.top() || run.y > clip.bottom()) continue;
    const int from = qMax<int>(run.x, clip.left());
    const int to = qMin<int>(run.x + run.length - 1, clip.right());
    auto* pixel = reinterpret_cast<QRgb*>(bits + run.y * stride) + from;
    for (int x = from; x <= to; ++x) *pixel++ = color;
  }
}

}  // namespace

void Stroke(QPainter& painter, StrokeShape shape, const POINT* points, DWORD count, const QPen& pen,
            QPointF offset) {
  painter.setPen(pen);
  if (shape == StrokeShape::Line) {
    const QPoint from(points[0].x, points[0].y);
    const QPoint to(points[1].x, points[1].y);
    if (offset.isNull()) {
      painter.drawLine(from, to);
    } else {
      painter.drawLine(QPointF(from) + offset, QPointF(to) + offset);
    }
    return;
  }
  auto at = [&](DWORD i) { return QPointF(points[i].x, points[i].y) + offset; };
  QPainterPath path(at(0));
  for (DWORD i = 1; i + 2 < count; i += 3) path.cubicTo(at(i), at(i + 1), at(i + 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
}

bool StrokeFromCache(Dc& dc, QPainter& painter, StrokeShape shape, const POINT* points, DWORD count,
                     const GdiObject& pen, QPointF offset) {
  Surface* surface = dc.surface;
  if (surface == nullptr || surface->device != nullptr || surface->dpr != 1.0) return false;
  QImage& image = surface->image;
  if (image.format() != QImage::Format_RGB32 || !image.isDetached()) return false;
  if (!painter.deviceTransform().isIdentity()) return false;
  if (painter.compositionMode() != QPainter::CompositionMode_SourceOver) return false;
  if (pen.pen.color().alpha() != 255 || pen.pen.style() != Qt::SolidLine) return false;
  if (dc.clipped && dc.clip.rectCount() > 1) return false;
  // The stroke stays within half its width of the control points' hull.
  int left = points[0].x, top = points[0].y, right = left, bottom = top;
  for (DWORD i = 1; i < count; ++i) {
    left = qMin<int>(left, points[i].x);
    top = qMin<int>(top, points[i].y);
    right = qMax<int>(right, points[i].x);
    bottom = qMax<int>(bottom, points[i].y);
  }
  const int margin = pen.width + 2;
  const QRect box(QPoint(left - margin, top - margin), QPoint(right + margin, bottom + margin));
  if (box.left() < -kCoordinateLimit || box.top() < -kCoordinateLimit ||
      box.right() > kCoordinateLimit || box.bottom() > kCoordinateLimit ||
      static_cast<int64_t>(box.width()) * box.height() > kMaxMaskPixels) {
    return false;
  }

  Cache& cache = TheCache();
  Key key{shape, pen.width, std::vector<POINT>(points, points + count)};
  const QRect clip = dc.clipped ? dc.clip.boundingRect() : image.rect();
  const QRgb color = pen.pen.color().rgb() | 0xFF000000u;
  if (auto found = cache.current.find(key); found != cache.current.end()) {
    SetRuns(image, found->second, clip, color);
    return true;
  }
  std::vector<Run> runs;
  if (auto old = cache.previous.find(key); old != cache.previous.end()) {
    runs = std::move(old->second);
    cache.previous.erase(old);
  } else if (!FindRuns(shape, points, count, pen.pen, offset, box, runs)) {
    return false;
  }
  SetRuns(image, runs, clip, color);
  if (cache.currentRuns + runs.size() > kGenerationRuns) {
    cache.previous = std::move(cache.current);
    cache.current.clear();
    cache.currentRuns = 0;
  }
  cache.currentRuns += runs.size();
  cache.current.emplace(std::move(key), std::move(runs));
  return true;
}

}  // namespace platform::core
