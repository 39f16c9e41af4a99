// Wide strokes kept as the runs of pixels they cover. Stroking a curve with a
// round-capped, round-joined pen costs far more than filling its pixels, and a
// picture repaints the same curves over and over: the second drawing of a
// stroke finds its pixels, the next ones only set them.
#pragma once

#include <QPainter>

#include "platform/qt/core/dc.h"
#include "platform/qt/core/gdi_objects.h"

namespace platform::core {

enum class StrokeShape { Curve, Line };

// The width a pen strokes with in device pixels under the DC's mapping: its
// own widened by the scale, but never a pixel or less. Qt draws a pen that
// thin as a plain line, whose pixels then depend on where the clip cuts it (a
// paint of part of a picture would not give the pixels of the whole), and a
// thinner one with partial opacity, which fades a picture zoomed out and
// darkens wherever it is drawn again.
qreal DeviceWidth(const QPen& pen, const QTransform& world);

// A line from points[0] to points[1], or the cubic Bézier segments through
// `count` points, each point moved by `offset` and mapped as the DC maps,
// stroked with the DC's wide pen from the cached runs; false, having drawn
// nothing, when the surface or the mapping need the painter itself.
bool StrokeFromCache(Dc& dc, QPainter& painter, StrokeShape shape, const POINT* points, DWORD count,
                     const GdiObject& pen, QPointF offset);

}  // namespace platform::core
