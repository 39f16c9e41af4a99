// The layouts compute centres in doubles, round them once, and check the
// rounded result against the box and the spacing before any vertex moves.
#include "graph/layouts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

struct Point {
  double x = 0;
  double y = 0;
};

constexpr double kPi = 3.14159265358979323846;
// Rows and columns no wider apart than this, so a small graph stays together.
constexpr double kWidestStep = 150;
// A fixed seed gives SpringEmbed the same starting scatter on each call, so a graph comes out the
// same each time; another value would change the drawings.
constexpr uint32_t kForceSeed = 1;
// A backstop only: in a frame 1000 wide the step cap starts at 100 and loses 5% a round, so it
// falls under kSettledMove after about 105 rounds.
constexpr int kMostForceRounds = 2000;
constexpr double kSettledMove = 0.5;
constexpr int kMostSeparationRounds = 500;

double Width(const RECT& r) { return r.right - r.left; }
double Height(const RECT& r) { return r.bottom - r.top; }

// All four edges count as inside, right and bottom too, because FitInto and the clamps put points
// exactly on them.
bool Inside(const RECT& r, int x, int y) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// Looks only at vertices 0 to count - 1, so a caller can leave out those not placed yet. Exactly
// `spacing` apart is far enough.
bool FarFromAll(const Graph& graph, int count, int x, int y, int spacing) {
  for (int i = 0; i < count; ++i) {
    const double dx = graph.Position(i).X() - x;
    const double dy = graph.Position(i).Y() - y;
    if (dx * dx + dy * dy < static_cast<double>(spacing) * spacing) return false;
  }
  return true;
}

// Moves a copy and assigns it back only once IsLaidOut accepts the rounded positions, so a refusal
// leaves the caller's graph as it was. `points` needs one entry per vertex.
LayoutResult Apply(Graph& graph, const std::vector<Point>& points, const LayoutBox& box) {
  Graph placed = graph;
  for (int i = 0; i < graph.VertexCount(); ++i) {
    placed.MoveVertex(i, ScreenPoint::FromXY(static_cast<int>(std::lround(points[i].x)),
                                             static_cast<int>(std::lround(points[i].y))));
  }
  if (!IsLaidOut(placed, box)) return LayoutResult::TooSmall;
  graph = placed;
  return LayoutResult::Done;
}

// One step for a run of `count` over `length`, at most kWidestStep; 0 for one.
double StepOver(double length, int count) {
  // A length of 600 gives 7 vertices a step of 100, but 4 vertices get 150, not 200. A count of 1
  // must not reach the division.
  return count > 1 ? std::min(length / (count - 1), kWidestStep) : 0;
}

// Either direction counts, so an arc pulls both its ends and a pair with arcs both ways is still
// pulled once.
bool Adjacent(const Graph& graph, int i, int j) {
  return graph.HasEdge(i, j) || graph.HasEdge(j, i);
}

// A uniform number in [0, 1) from the generator's bits alone, the same on
// every standard library.
double Uniform(std::mt19937& random) { return (random() >> 8) * (1.0 / 16777216.0); }

// Every pair repels by k * k / d and adjacent pairs also attract by d * d / k. The points lie in a
// frame from 0,0 to w,h; FitInto moves them into the box. Needs at least one vertex, since k
// divides by n.
std::vector<Point> SpringEmbed(const Graph& graph, const LayoutBox& box) {
  const int n = graph.VertexCount();
  // At least 1 each way, or a box with no width or height would make k zero and the attraction
  // divide by it.
  const double w = std::max(Width(box.centres), 1.0);
  const double h = std::max(Height(box.centres), 1.0);
  // The distance at which an adjacent pair is in balance: 12 vertices in 800 x 600 give
  // sqrt(40000) = 200.
  const double k = std::sqrt(w * h / n);
  std::mt19937 random(kForceSeed);
  std::vector<Point> p(n);
  for (Point& point : p) {
    point.x = Uniform(random) * w;
    point.y = Uniform(random) * h;
  }
  double temperature = w / 10;
  std::vector<Point> move(n);
  for (int round = 0; round < kMostForceRounds; ++round) {
    // The sums start from zero each round, and no vertex moves until all pairs are added up, so
    // the forces of a round see the same positions.
    for (Point& m : move) m = Point{};
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) {
        double dx = p[i].x - p[j].x;
        double dy = p[i].y - p[j].y;
        double d = std::sqrt(dx * dx + dy * dy);
        if (d < 0.01) {
          // Two on one spot part along a direction of their own.
          dx = std::cos(i + 2.0 * j);
          dy = std::sin(i + 2.0 * j);
          d = 0.01;
        }
        // Positive pushes apart, negative pulls together. With k = 200 an adjacent pair at 100
        // gets 400 - 50 = 350, at 200 gets 0, and at 400 gets 100 - 800 = -700.
        double force = k * k / d;
        if (Adjacent(graph, i, j)) force -= d * d / k;
        const double fx = dx / d * force;
        const double fy = dy / d * force;
        move[i].x += fx;
        move[i].y += fy;
        move[j].x -= fx;
        move[j].y -= fy;
      }
    }
    double largest = 0;
    for (int i = 0; i < n; ++i) {
      const double length = std::sqrt(move[i].x * move[i].x + move[i].y * move[i].y);
      // A vertex whose forces cancel has no direction, and dividing by its length would give
      // nonsense.
      if (length < 1e-9) continue;
      // The force gives the direction, the temperature caps the distance, so even the huge push of
      // two coinciding vertices stays bounded.
      const double step = std::min(length, temperature);
      // The frame stops pieces with no edge between them from drifting apart without end.
      p[i].x = std::clamp(p[i].x + move[i].x / length * step, 0.0, w);
      p[i].y = std::clamp(p[i].y + move[i].y / length * step, 0.0, h);
      largest = std::max(largest, step);
    }
    temperature *= 0.95;
    if (largest < kSettledMove) break;
  }
  return p;
}

// Scales the points to fill the box, keeping their shape, and centres them.
void FitInto(std::vector<Point>& p, const RECT& r) {
  double left = p[0].x, right = p[0].x, top = p[0].y, bottom = p[0].y;
  for (const Point& point : p) {
    left = std::min(left, point.x);
    right = std::max(right, point.x);
    top = std::min(top, point.y);
    bottom = std::max(bottom, point.y);
  }
  // 1e9 stands for no limit from a direction in which the points have no extent. A 200 x 100
  // drawing in a 600 x 600 box has factors 3 and 6; the smaller wins, and the 600 x 300 result
  // gets 150 above and below.
  const double sx = right > left ? Width(r) / (right - left) : 1e9;
  const double sy = bottom > top ? Height(r) / (bottom - top) : 1e9;
  const double scale = std::min(sx, sy) < 1e9 ? std::min(sx, sy) : 1;
  const double ox = r.left + (Width(r) - (right - left) * scale) / 2;
  const double oy = r.top + (Height(r) - (bottom - top) * scale) / 2;
  for (Point& point : p) {
    point.x = ox + (point.x - left) * scale;
    point.y = oy + (point.y - top) * scale;
  }
}

// Pairs closer than the spacing (with a pixel to spare for the rounding) are
// pushed apart, each half the way, until none is left or the box is too full.
// Sideways only keeps the rows of a layered drawing: a pair is then pushed
// along x until it is far enough apart with the rows' distance.
void Separate(std::vector<Point>& p, const LayoutBox& box, bool sidewaysOnly = false) {
  const double want = box.spacing + 1;
  const RECT& r = box.centres;
  // Parting one pair can bring another together, so whole passes repeat until one moves nothing.
  // Running out of rounds is not reported here; the check in Apply decides.
  for (int round = 0; round < kMostSeparationRounds; ++round) {
    bool moved = false;
    for (size_t i = 0; i < p.size(); ++i) {
      for (size_t j = i + 1; j < p.size(); ++j) {
        double dx = p[j].x - p[i].x;
        double dy = p[j].y - p[i].y;
        double d = std::sqrt(dx * dx + dy * dy);
        if (d >= want) continue;
        if (sidewaysOnly) {
          // With want = 41 and rows 9 apart, sqrt(1681 - 81) = 40 is needed along x. The root is
          // real because d < want here.
          const double needed = std::sqrt(want * want - dy * dy);
          // Vertices one above the other have no side of their own, so the parity of j picks one:
          // even goes right, odd goes left.
          const double side = dx > 0.01 ? 1 : dx < -0.01 ? -1 : (j % 2 == 0 ? 1 : -1);
          // The extra 0.01 keeps a parted pair from being found again through floating-point
          // error.
          const double push = (needed - std::fabs(dx)) / 2 + 0.01;
          p[i].x = std::clamp(p[i].x - side * push, double(r.left), double(r.right));
          p[j].x = std::clamp(p[j].x + side * push, double(r.left), double(r.right));
          moved = true;
          continue;
        }
        // Coinciding points get a unit direction made from their indices. Taking d as 1 leaves
        // them about a pixel short of `want`, which a later round makes up.
        if (d < 0.01) {
          dx = std::cos(static_cast<double>(i + 2 * j));
          dy = std::sin(static_cast<double>(i + 2 * j));
          d = 1;
        }
        const double push = (want - d) / 2;
        p[i].x = std::clamp(p[i].x - dx / d * push, double(r.left), double(r.right));
        p[i].y = std::clamp(p[i].y - dy / d * push, double(r.top), double(r.bottom));
        p[j].x = std::clamp(p[j].x + dx / d * push, double(r.left), double(r.right));
        p[j].y = std::clamp(p[j].y + dy / d * push, double(r.top), double(r.bottom));
        moved = true;
      }
    }
    if (!moved) return;
  }
}

}  // namespace

bool IsLaidOut(const Graph& graph, const LayoutBox& box) {
  for (int i = 0; i < graph.VertexCount(); ++i) {
    const ScreenPoint at = graph.Position(i);
    if (!Inside(box.centres, at.X(), at.Y())) return false;
    // Comparing each vertex with the lower indices alone covers every pair once and never a vertex
    // with itself.
    if (!FarFromAll(graph, i, at.X(), at.Y(), box.spacing)) return false;
  }
  return true;
}

LayoutResult LayoutCircle(Graph& graph, const LayoutBox& box) {
  const int n = graph.VertexCount();
  if (n == 0) return LayoutResult::Done;
  const RECT& r = box.centres;
  const double radius = n == 1 ? 0 : std::min(Width(r), Height(r)) / 2;
  std::vector<Point> p(n);
  for (int i = 0; i < n; ++i) {
    // y grows downwards, so -kPi / 2 is the top and a growing angle runs clockwise: four vertices
    // go top, right, bottom, left.
    const double angle = -kPi / 2 + 2 * kPi * i / n;
    p[i].x = r.left + Width(r) / 2 + radius * std::cos(angle);
    p[i].y = r.top + Height(r) / 2 + radius * std::sin(angle);
  }
  return Apply(graph, p, box);
}

LayoutResult LayoutRings(Graph& graph, const LayoutBox& box, int innerFirst, int innerCount) {
  const int n = graph.VertexCount();
  innerFirst = std::clamp(innerFirst, 0, n);
  // Depends on innerFirst being clamped already: with 10 vertices, a first of 8 and a count of 5
  // leave 2.
  innerCount = std::clamp(innerCount, 0, n - innerFirst);
  const RECT& r = box.centres;
  const double radius = std::min(Width(r), Height(r)) / 2;
  const double cx = r.left + Width(r) / 2;
  const double cy = r.top + Height(r) / 2;
  const int outerCount = n - innerCount;
  std::vector<Point> p(n);
  int inner = 0;
  int outer = 0;
  for (int i = 0; i < n; ++i) {
    const bool inside = i >= innerFirst && i < innerFirst + innerCount;
    // Each ring numbers its own vertices, so both are evenly filled wherever the inner run starts.
    // With 6 vertices and only vertex 0 inside, the other five stand 72 degrees apart.
    const int k = inside ? inner++ : outer++;
    const int count = inside ? innerCount : outerCount;
    const double ring = inside ? (count == 1 ? 0 : radius / 2) : radius;
    const double angle = -kPi / 2 + 2 * kPi * k / count;
    p[i] = Point{cx + ring * std::cos(angle), cy + ring * std::sin(angle)};
  }
  return Apply(graph, p, box);
}

LayoutResult LayoutGrid(Graph& graph, const LayoutBox& box, int columns) {
  const int n = graph.VertexCount();
  if (n == 0) return LayoutResult::Done;
  const RECT& r = box.centres;
  if (columns <= 0) {
    const double aspect = std::max(Width(r), 1.0) / std::max(Height(r), 1.0);
    // 12 vertices in 800 x 400 give sqrt(24), rounded up to 5 columns, and so 3 rows.
    columns = static_cast<int>(std::ceil(std::sqrt(n * aspect)));
  }
  columns = std::clamp(columns, 1, n);
  const int rows = (n + columns - 1) / columns;
  // One step serves both directions, which keeps the cells square. A single row or column sets no
  // limit; the 0 that StepOver returns for it would collapse the other direction.
  double step = std::min(columns > 1 ? StepOver(Width(r), columns) : kWidestStep,
                         rows > 1 ? StepOver(Height(r), rows) : kWidestStep);
  const double left = r.left + (Width(r) - step * (columns - 1)) / 2;
  const double top = r.top + (Height(r) - step * (rows - 1)) / 2;
  std::vector<Point> p(n);
  for (int i = 0; i < n; ++i) p[i] = Point{left + step * (i % columns), top + step * (i / columns)};
  return Apply(graph, p, box);
}

LayoutResult LayoutLayered(Graph& graph, const LayoutBox& box) {
  const int n = graph.VertexCount();
  if (graph.IsUndirected()) return LayoutResult::NotAcyclic;
  // Kahn's order, the lowest index first among the ready ones; a vertex's level
  // is one more than the deepest of its predecessors.
  std::vector<int> incoming(n, 0), level(n, 0);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) incoming[j] += graph.HasEdge(i, j) ? 1 : 0;
  }
  std::vector<bool> done(n, false);
  for (int placed = 0; placed < n; ++placed) {
    int next = -1;
    for (int i = 0; i < n && next == -1; ++i) {
      if (!done[i] && incoming[i] == 0) next = i;
    }
    // Each vertex left still waits for another one left, which means a cycle. Nothing has been
    // moved yet.
    if (next == -1) return LayoutResult::NotAcyclic;
    done[next] = true;
    for (int j = 0; j < n; ++j) {
      if (!graph.HasEdge(next, j)) continue;
      --incoming[j];
      // A vertex is taken only after all its predecessors, so level[next] is final. With edges
      // 0-1, 1-2 and 0-2, vertex 2 gets 1 first and then 2.
      level[j] = std::max(level[j], level[next] + 1);
    }
  }
  // Must come before max_element, whose result on an empty range cannot be read.
  if (n == 0) return LayoutResult::Done;
  const int rows = *std::max_element(level.begin(), level.end()) + 1;
  const RECT& r = box.centres;
  const double rowStep = StepOver(Height(r), rows);
  const double top = r.top + (Height(r) - rowStep * (rows - 1)) / 2;
  std::vector<Point> p(n);
  for (int row = 0; row < rows; ++row) {
    // Never 0, since a vertex on a deeper level has a predecessor one level up.
    const int count = static_cast<int>(std::count(level.begin(), level.end(), row));
    const double step = StepOver(Width(r), count);
    const double left = r.left + (Width(r) - step * (count - 1)) / 2;
    int column = 0;
    for (int i = 0; i < n; ++i) {
      if (level[i] == row) p[i] = Point{left + step * column++, top + rowStep * row};
    }
  }
  // Rows closer than the spacing (a long chain in a short window) stagger.
  if (rows > 1 && rowStep < box.spacing) Separate(p, box, true);
  return Apply(graph, p, box);
}

LayoutResult LayoutForces(Graph& graph, const LayoutBox& box) {
  // SpringEmbed and FitInto need a vertex to work on; LayoutCircle handles none and puts a single
  // one in the middle.
  if (graph.VertexCount() <= 1) return LayoutCircle(graph, box);
  std::vector<Point> p = SpringEmbed(graph, box);
  // Fitting comes first because scaling changes the distances, and Separate works in the box's own
  // coordinates.
  FitInto(p, box.centres);
  Separate(p, box);
  return Apply(graph, p, box);
}

namespace {

bool FreeGridPoint(const Graph& graph, int count, const LayoutBox& box, int step,
                   ScreenPoint* point) {
  const RECT& r = box.centres;
  // Rounds up to a multiple of `step`, so the grid is counted from 0 and not from the box's
  // corner: 45 with step 20 gives 60. `step` must be positive.
  auto firstMultiple = [step](int from) { return (from + step - 1) / step * step; };
  for (int y = firstMultiple(std::max(0, static_cast<int>(r.top))); y <= r.bottom; y += step) {
    for (int x = firstMultiple(std::max(0, static_cast<int>(r.left))); x <= r.right; x += step) {
      if (FarFromAll(graph, count, x, y, box.spacing)) {
        *point = ScreenPoint::FromXY(x, y);
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool NextFreeGridPoint(const Graph& graph, const LayoutBox& box, int step, ScreenPoint* point) {
  return FreeGridPoint(graph, graph.VertexCount(), box, step, point);
}

bool PlaceNewVertices(Graph& graph, int first, const LayoutBox& box, int step) {
  if (first >= graph.VertexCount()) return true;
  if (first == 0) {
    // The grid is tried only when the forces are refused, which leaves the graph unmoved.
    return LayoutForces(graph, box) == LayoutResult::Done ||
           LayoutGrid(graph, box) == LayoutResult::Done;
  }
  for (int i = first; i < graph.VertexCount(); ++i) {
    ScreenPoint point;
    // Passing i ignores the vertices still waiting for a place, while each one placed blocks the
    // next. On failure those already moved keep their new positions.
    if (!FreeGridPoint(graph, i, box, step, &point)) return false;
    graph.MoveVertex(i, point);
  }
  return true;
}
