// Ellipses, lines and Bézier curves. Antialiasing stays off, so every primitive
// lands on exact pixels: a one-pixel ellipse covers left … right−1, a
// one-pixel line leaves out its end point, wider pens are centred on the path.
#include <QPainterPath>

#include "platform/qt/core/dc.h"
#include "platform/qt/core/errors.h"
#include "platform/qt/core/gdi_objects.h"
#include "platform/qt/core/stroke_cache.h"

namespace platform::core {
namespace {

// Returns a reference, so the fallback for a handle that names no object is a static pen that
// outlives the call.
const QPen& PenOf(const Dc& dc) {
  static const QPen none(Qt::NoPen);
  const GdiObject* pen = GdiObjectOf(dc.pen);
  return pen != nullptr ? pen->pen : none;
}

const QBrush& BrushOf(const Dc& dc) {
  static const QBrush none(Qt::NoBrush);
  const GdiObject* brush = GdiObjectOf(dc.brush);
  return brush != nullptr ? brush->brush : none;
}

// Wider pens are centred on pixel centres so that they spill evenly to both
// sides of the one-pixel path.
QPointF Offset(const Dc& dc) {
  const GdiObject* pen = GdiObjectOf(dc.pen);
  return pen != nullptr && pen->width > 1 ? QPointF(0.5, 0.5) : QPointF(0, 0);
}

// How far a dirty rectangle must grow to take in the pen: half its width plus two pixels of
// margin. A one-pixel pen gives 2, a five-pixel pen 4.
int Spill(const Dc& dc) {
  const GdiObject* pen = GdiObjectOf(dc.pen);
  return (pen != nullptr ? pen->width : 1) / 2 + 2;
}

// Under a mapping the primitives map their own geometry and stroke it in
// device pixels with the pen widened to match: Qt's stroker takes a third
// longer with a scaling transform in the painter. Text and blits keep the
// painter's transform. A pen stays wider than a device pixel (DeviceWidth).
class DevicePixels {
 public:
  DevicePixels(QPainter& painter, const Dc& dc)
      : painter_(painter), world_(dc.world), mapped_(!dc.world.isIdentity()) {
    const QPen& pen = PenOf(dc);
    if (!mapped_) {
      painter_.setPen(pen);
      return;
    }
    QPen wide = pen;
    wide.setWidthF(DeviceWidth(pen, world_));
    painter_.setPen(wide);
    painter_.setWorldTransform(QTransform());
  }
  ~DevicePixels() {
    if (mapped_) painter_.setWorldTransform(world_);
  }
  QPointF Map(QPointF p) const { return mapped_ ? world_.map(p) : p; }
  QRectF Map(const QRectF& r) const { return mapped_ ? world_.mapRect(r) : r; }
  QPainterPath Map(const QPainterPath& path) const { return mapped_ ? world_.map(path) : path; }
  // Whether a box of device pixels reaches into the surface; a picture zoomed
  // in leaves much of itself outside, and stroking it there is wasted. A
  // printer or a picture file holds no image: its page is the device's.
  static bool Reaches(const Dc& dc, const QRectF& box, qreal spill) {
    if (dc.world.isIdentity() || dc.surface == nullptr) return true;
    const QPaintDevice* device = dc.surface->device.get();
    const QSizeF area = device != nullptr ? QSizeF(device->width(), device->height())
                                          : QSizeF(dc.surface->Backed());
    return box.adjusted(-spill, -spill, spill, spill).intersects(QRectF(QPointF(0, 0), area));
  }

 private:
  QPainter& painter_;
  const QTransform& world_;
  const bool mapped_;
};

// A wide pen's stroke from the cache of its pixels; false when the painter
// must draw it.
bool FromCache(Dc& dc, QPainter& painter, StrokeShape shape, const POINT* points, DWORD count) {
  const GdiObject* pen = GdiObjectOf(dc.pen);
  return pen != nullptr && pen->width > 1 &&
         StrokeFromCache(dc, painter, shape, points, count, *pen, QPointF(0.5, 0.5));
}

// The DC to draw with, or null (with the error set) when it cannot draw.
Dc* Drawable(HDC handle, const char* function) {
  if (ConsumeFailure(function)) return nullptr;
  Dc* dc = DcOf(handle);
  if (dc == nullptr) SetLastError(ERROR_INVALID_HANDLE);
  return dc;
}

}  // namespace
}  // namespace platform::core

using platform::core::Dc;
using GdiOp = platform::seams::DrawOp;

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  Dc* target = platform::core::Drawable(dc, "Ellipse");
  if (target == nullptr) return FALSE;
  if (platform::core::Recording())
    platform::core::Record(GdiOp::Ellipse, *target, {}, {left, top, right, bottom});
  QPainter* painter = platform::core::PainterFor(*target);
  if (painter == nullptr) return FALSE;
  const QRect box = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized();
  if (box.width() < 2 || box.height() < 2) return TRUE;
  painter->setBrush(platform::core::BrushOf(*target));
  {
    const platform::core::DevicePixels device(*painter, *target);
    painter->drawEllipse(
        device.Map(QRectF(box.x() + 0.5, box.y() + 0.5, box.width() - 1, box.height() - 1)));
  }
  const int spill = platform::core::Spill(*target);
  platform::core::MarkDirty(*target, box.adjusted(-spill, -spill, spill, spill));
  return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  Dc* target = platform::core::Drawable(dc, "MoveToEx");
  if (target == nullptr) return FALSE;
  // The old position is handed out before it is overwritten. No painter is needed, so a move
  // succeeds even on a DC that cannot be painted on at the moment.
  if (previous != nullptr) *previous = {target->position.x(), target->position.y()};
  target->position = QPoint(x, y);
  if (platform::core::Recording())
    platform::core::Record(GdiOp::MoveTo, *target, {{x, y}}, {x, y, x, y});
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  Dc* target = platform::core::Drawable(dc, "LineTo");
  if (target == nullptr) return FALSE;
  if (platform::core::Recording())
    platform::core::Record(GdiOp::LineTo, *target, {{x, y}}, {x, y, x, y});
  const QPoint from = target->position;
  const QPoint to(x, y);
  target->position = to;
  QPainter* painter = platform::core::PainterFor(*target);
  if (painter == nullptr) return FALSE;
  const QPointF offset = platform::core::Offset(*target);
  const POINT ends[2] = {{from.x(), from.y()}, {x, y}};
  if (platform::core::FromCache(*target, *painter, platform::core::StrokeShape::Line, ends, 2)) {
    // Drawn from the pixels the same line covered before.
  } else if (target->world.isIdentity()) {
    painter->setPen(platform::core::PenOf(*target));
    if (offset.isNull()) {
      painter->drawLine(from, to);
    } else {
      painter->drawLine(QPointF(from) + offset, QPointF(to) + offset);
    }
  } else {
    const platform::core::DevicePixels device(*painter, *target);
    const QPointF a = device.Map(QPointF(from) + offset), b = device.Map(QPointF(to) + offset);
    if (platform::core::DevicePixels::Reaches(*target, QRectF(a, b).normalized(),
                                              painter->pen().widthF()))
      painter->drawLine(a, b);
  }
  const int spill = platform::core::Spill(*target);
  platform::core::MarkDirty(*target,
                            QRect(from, to).normalized().adjusted(-spill, -spill, spill, spill));
  return TRUE;
}

BOOL PolyBezier(HDC dc, const POINT* points, DWORD count) {
  Dc* target = platform::core::Drawable(dc, "PolyBezier");
  if (target == nullptr) return FALSE;
  if (points == nullptr || count < 4 || (count - 1) % 3 != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (platform::core::Recording())
    platform::core::Record(GdiOp::PolyBezier, *target, std::vector<POINT>(points, points + count),
                           {points[0].x, points[0].y, points[count - 1].x, points[count - 1].y});
  QPainter* painter = platform::core::PainterFor(*target);
  if (painter == nullptr) return FALSE;
  const QPointF offset = platform::core::Offset(*target);
  auto at = [&](DWORD i) { return QPointF(points[i].x, points[i].y) + offset; };
  QPainterPath path(at(0));
  for (DWORD i = 1; i + 2 < count; i += 3) path.cubicTo(at(i), at(i + 1), at(i + 2));
  if (!platform::core::FromCache(*target, *painter, platform::core::StrokeShape::Curve, points,
                                 count)) {
    painter->setBrush(Qt::NoBrush);
    const platform::core::DevicePixels device(*painter, *target);
    const QPainterPath mapped = device.Map(path);
    if (platform::core::DevicePixels::Reaches(*target, mapped.controlPointRect(),
                                              painter->pen().widthF()))
      painter->drawPath(mapped);
  }
  const int spill = platform::core::Spill(*target);
  platform::core::MarkDirty(
      *target, path.controlPointRect().toAlignedRect().adjusted(-spill, -spill, spill, spill));
  return TRUE;
}
