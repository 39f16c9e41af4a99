// Directed-edge geometry in double precision. Every intermediate value stays a
// double; only the points handed to GDI are truncated, each where it is formed.
#include "draw/geometry.h"

#include <climits>
#include <cmath>

int TruncateTowardZero(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

namespace {

// The vector (x, y) turned by angle (clockwise on screen, whose y axis points
// down) and scaled, truncated per coordinate.
POINT Turned(double x, double y, double angle, double scale) {
  return POINT{TruncateTowardZero((x * std::cos(angle) - y * std::sin(angle)) * scale),
               TruncateTowardZero((x * std::sin(angle) + y * std::cos(angle)) * scale)};
}

POINT Offset(POINT origin, POINT delta) { return POINT{origin.x + delta.x, origin.y + delta.y}; }

// The arrowhead hangs off the head along the line back to the control point;
// the head coordinate is added before truncating.
void ShapeArrow(POINT head, DirectedEdgeShape& shape, double pi) {
  const double ux = static_cast<double>(shape.control.x) - head.x;
  const double uy = static_cast<double>(shape.control.y) - head.y;
  const double len = std::sqrt(std::pow(ux, 2) + std::pow(uy, 2));
  shape.hasArrow = len > 0;
  if (!shape.hasArrow) return;
  shape.base = POINT{TruncateTowardZero(head.x + (ux / len) * 1.5 * kVertexRadius),
                     TruncateTowardZero(head.y + (uy / len) * 1.5 * kVertexRadius)};
  shape.tip = POINT{TruncateTowardZero(head.x + (ux / len) * kVertexRadius),
                    TruncateTowardZero(head.y + (uy / len) * kVertexRadius)};
  const double vx = static_cast<double>(shape.base.x) - shape.tip.x;
  const double vy = static_cast<double>(shape.base.y) - shape.tip.y;
  shape.firstBarb = Offset(shape.tip, Turned(vx, vy, pi / 6, 1.0));
  shape.secondBarb = Offset(shape.tip, Turned(vx, vy, -pi / 6, 1.0));
}

}  // namespace

DirectedEdgeShape ShapeDirectedEdge(POINT tail, POINT head, bool bent) {
  const double pi = 2 * std::asin(1.0);
  const double theta = bent ? pi / 12 : 0.0;
  const double dx = static_cast<double>(head.x) - tail.x;
  const double dy = static_cast<double>(head.y) - tail.y;

  DirectedEdgeShape shape{};
  shape.control = Offset(tail, Turned(dx, dy, theta, 0.5));
  shape.labelPoint = Offset(tail, Turned(dx, dy, pi / 60 + theta, 0.5));
  shape.labelRect = RECT{shape.labelPoint.x - 15, shape.labelPoint.y - 10, shape.labelPoint.x + 15,
                         shape.labelPoint.y + 10};
  ShapeArrow(head, shape, pi);
  return shape;
}
