// Edge picking by distance to the drawn shape, its weight label included. A
// directed edge's cubic curve is flattened finely enough that the chords stay
// well inside the tolerance for any curve that fits the 16-bit coordinate
// range the vertices live in.
#include "draw/hit_test.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "draw/draw.h"
#include "draw/geometry.h"

namespace {

// Larger than any int tolerance, so a cell without an edge can never pass the test in FindEdgeAt,
// and any measured distance replaces it in a std::min.
constexpr double kNoHit = std::numeric_limits<double>::max();
constexpr int kCurveSegments = 64;

struct Vec {
  double x;
  double y;
};

Vec ToVec(POINT p) { return Vec{static_cast<double>(p.x), static_cast<double>(p.y)}; }

// Projects p onto the line through a and b and clamps t, so that a point past an end is measured
// to that end. With a (0,0), b (10,0) and p (13,4), t is 1.3, clamped to 1, and the distance is 5.
// When a and b coincide, t stays 0, which avoids a division by zero and gives the distance to a.
double DistanceToSegment(Vec p, Vec a, Vec b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  double t = 0;
  if (lengthSquared > 0)
    t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// On each axis the gap to the nearer side, or 0 between the sides; inside the box both are 0.
double DistanceToRect(Vec p, const RECT& r) {
  const double dx = std::max({r.left - p.x, 0.0, p.x - r.right});
  const double dy = std::max({r.top - p.y, 0.0, p.y - r.bottom});
  return std::hypot(dx, dy);
}

// Both inner control points coincide, as the drawing passes them.
Vec OnCurve(Vec tail, Vec control, Vec head, double t) {
  const double s = 1 - t;
  const double a = s * s * s;
  // The two middle Bernstein weights are added because they multiply the same point. At t = 0.5
  // the weights are 0.125, 0.75 and 0.125.
  const double b = 3 * s * s * t + 3 * s * t * t;
  const double c = t * t * t;
  return Vec{a * tail.x + b * control.x + c * head.x, a * tail.y + b * control.y + c * head.y};
}

double DistanceToCurve(Vec p, Vec tail, Vec control, Vec head) {
  double best = kNoHit;
  Vec previous = tail;
  for (int i = 1; i <= kCurveSegments; ++i) {
    const Vec next = OnCurve(tail, control, head, static_cast<double>(i) / kCurveSegments);
    best = std::min(best, DistanceToSegment(p, previous, next));
    previous = next;
  }
  return best;
}

POINT Centre(const Graph& graph, int index) {
  const ScreenPoint position = graph.Position(index);
  return POINT{position.X(), position.Y()};
}

}  // namespace

double DistanceToEdge(const Graph& graph, int from, int to, POINT point) {
  const Edge* edge = graph.EdgeAt(from, to);
  if (edge == nullptr) return kNoHit;
  const POINT tail = Centre(graph, from);
  const POINT head = Centre(graph, to);
  const Vec p = ToVec(point);
  double best = kNoHit;
  if (graph.IsUndirected()) {
    best = DistanceToSegment(p, ToVec(tail), ToVec(head));
  } else {
    // The reverse cell decides whether the curve is bent, so adding or removing the opposite edge
    // moves this one's pick area too.
    const DirectedEdgeShape shape = ShapeDirectedEdge(tail, head, graph.HasEdge(to, from));
    best = DistanceToCurve(p, ToVec(tail), ToVec(shape.control), ToVec(head));
    if (shape.hasArrow) {
      best = std::min(best, DistanceToSegment(p, ToVec(shape.tip), ToVec(shape.firstBarb)));
      best = std::min(best, DistanceToSegment(p, ToVec(shape.tip), ToVec(shape.secondBarb)));
    }
  }
  if (graph.IsWeighted() && edge->weight != kNoDistance) {
    best = std::min(best, DistanceToRect(p, WeightLabelBox(graph, from, to)));
  }
  return best;
}

EdgeCell FindEdgeAt(const Graph& graph, POINT point, int tolerance) {
  EdgeCell found;
  double best = kNoHit;
  const int n = graph.VertexCount();
  for (int from = 0; from < n; ++from) {
    for (int to = 0; to < n; ++to) {
      if (!graph.HasEdge(from, to)) continue;
      const double distance = DistanceToEdge(graph, from, to, point);
      // The tolerance is inclusive. The second <= lets a later cell win a tie, which matches Draw:
      // it paints the cells in this same matrix order.
      if (distance <= tolerance && distance <= best) {
        best = distance;
        found = EdgeCell{from, to};
      }
    }
  }
  // Still {-1, -1} when nothing was near enough, so Found() is false.
  return found;
}
