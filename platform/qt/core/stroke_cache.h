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

// A line from points[0] to points[1], or the cubic Bézier segments through
// `count` points, each point moved by `offset`, as the painter strokes it.
void Stroke(QPainter& painter, StrokeShape shape, const POINT* points, DWORD count, const QPen& pen,
            QPointF offset);

// The same with the DC's wide pen, from the cached runs; false, having drawn
// nothing, when the surface, its transform or the clip need the painter
// itself.
bool StrokeFromCache(Dc& dc, QPainter& painter, StrokeShape shape, const POINT* points, DWORD count,
                     const GdiObject& pen, QPointF offset);

}  // namespace platform::core
