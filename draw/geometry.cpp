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

namespace {

constexpr int kLabelWidth = 30;
constexpr int kLabelHalfHeight = 10;
constexpr int kWidestCharacter = 9;
// Half the widest edge pen (4), a pixel of rasterising and one to spare.
constexpr double kStrokeClearance = 4.0;

int LabelHalfWidth(int characters) {
  const int width = characters * kWidestCharacter + 2;
  return ((width > kLabelWidth ? width : kLabelWidth) + 1) / 2;
}

}  // namespace

RECT WeightLabelRect(POINT centre, int characters) {
  const int half = LabelHalfWidth(characters);
  return RECT{centre.x - half, centre.y - kLabelHalfHeight, centre.x + half,
              centre.y + kLabelHalfHeight};
}

RECT StraightLabelRect(POINT a, POINT b, POINT inner, int characters) {
  const double mx = (static_cast<double>(a.x) + b.x) / 2;
  const double my = (static_cast<double>(a.y) + b.y) / 2;
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  // A unit normal; a vertex joined to a vertex at the same place has none.
  double nx = length > 0 ? -dy / length : 0.0;
  double ny = length > 0 ? dx / length : 1.0;
  const double facing = nx * (inner.x - mx) + ny * (inner.y - my);
  const bool flip = std::fabs(facing) > 0.5 ? facing < 0 : (ny < 0 || (ny == 0 && nx < 0));
  if (flip) {
    nx = -nx;
    ny = -ny;
  }
  const int half = LabelHalfWidth(characters);
  // How far the box reaches along the normal from its centre.
  const double reach = half * std::fabs(nx) + kLabelHalfHeight * std::fabs(ny);
  const double out = reach + kStrokeClearance;
  const POINT centre{TruncateTowardZero(mx + nx * out), TruncateTowardZero(my + ny * out)};
  return WeightLabelRect(centre, characters);
}
