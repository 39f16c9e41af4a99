// A curve is covered piece by piece: each piece of the Bezier curve lies inside
// the hull of its own four control points, so the box of those points, grown by
// half the widest pen and a pixel of rounding, holds every pixel of that piece.
#include "draw/footprint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/draw.h"
#include "draw/geometry.h"

namespace {

// A curve is cut into pieces about this long, so that their boxes keep close
// to it; a long diagonal in few pieces would box in much of the window.
constexpr double kPieceLength = 32.0;
constexpr int kMostPieces = kFootprintBoxes - 2;  // the arrow and the label need one each
// Half the widest pen (4), one pixel for the rasteriser, one to spare.
constexpr int kStrokeMargin = 4;
// The disk's outline is 3 wide; the source and target markers ring it further
// out.
constexpr int kVertexReach = kVertexRadius + 9;

struct Vec {
  double x;
  double y;
};

Vec Lerp(Vec a, Vec b, double t) { return Vec{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The blossom of the cubic: its control points over [a, b] are f(a,a,a),
// f(a,a,b), f(a,b,b), f(b,b,b).
Vec Blossom(const Vec* p, double u, double v, double w) {
  const Vec a = Lerp(p[0], p[1], u), b = Lerp(p[1], p[2], u), c = Lerp(p[2], p[3], u);
  const Vec d = Lerp(a, b, v), e = Lerp(b, c, v);
  return Lerp(d, e, w);
}

void AddBox(Footprint& footprint, const Vec* points, int count, int margin, EdgePart part) {
  double left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
  for (int i = 1; i < count; ++i) {
    left = std::min(left, points[i].x);
    right = std::max(right, points[i].x);
    top = std::min(top, points[i].y);
    bottom = std::max(bottom, points[i].y);
  }
  footprint.part[footprint.count] = part;
  footprint.boxes[footprint.count++] =
      RECT{static_cast<LONG>(left) - margin, static_cast<LONG>(top) - margin,
           static_cast<LONG>(right) + margin + 1, static_cast<LONG>(bottom) + margin + 1};
}

void AddLabel(Footprint& footprint, const Graph& graph, int from, int to) {
  if (!graph.IsWeighted()) return;
  const RECT label = WeightLabelBox(graph, from, to);
  footprint.part[footprint.count] = kEdgeWeight;
  footprint.boxes[footprint.count++] =
      RECT{label.left - 1, label.top - 1, label.right + 1, label.bottom + 1};
}

Footprint Bounded(Footprint footprint) {
  if (footprint.count == 0) return footprint;
  footprint.bounds = footprint.boxes[0];
  for (int i = 1; i < footprint.count; ++i) {
    const RECT& b = footprint.boxes[i];
    footprint.bounds.left = std::min(footprint.bounds.left, b.left);
    footprint.bounds.top = std::min(footprint.bounds.top, b.top);
    footprint.bounds.right = std::max(footprint.bounds.right, b.right);
    footprint.bounds.bottom = std::max(footprint.bounds.bottom, b.bottom);
  }
  return footprint;
}

Vec Centre(const Graph& graph, int index) {
  return Vec{static_cast<double>(graph.Position(index).X()),
             static_cast<double>(graph.Position(index).Y())};
}

Vec Of(POINT point) { return Vec{static_cast<double>(point.x), static_cast<double>(point.y)}; }

}  // namespace

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

RECT Intersection(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

Footprint VertexFootprint(const Graph& graph, int index) {
  Footprint footprint;
  const Vec centre = Centre(graph, index);
  AddBox(footprint, &centre, 1, kVertexReach, kEdgeStroke);
  return Bounded(footprint);
}

Footprint EdgeFootprint(const Graph& graph, int from, int to) {
  Footprint footprint;
  const int id = graph.EdgeId(from, to);
  if (id == Graph::kNoEdge) return footprint;
  const Edge& edge = graph.Record(id);
  const Vec tail = Centre(graph, edge.from);
  const Vec head = Centre(graph, edge.to);
  const double length = std::hypot(head.x - tail.x, head.y - tail.y);
  const int pieces = std::clamp(static_cast<int>(length / kPieceLength) + 1, 1, kMostPieces);
  if (!graph.IsDirected()) {
    for (int i = 0; i < pieces; ++i) {
      const Vec piece[2] = {Lerp(tail, head, double(i) / pieces),
                            Lerp(tail, head, double(i + 1) / pieces)};
      AddBox(footprint, piece, 2, kStrokeMargin, kEdgeStroke);
    }
    AddLabel(footprint, graph, from, to);
    return Bounded(footprint);
  }
  const POINT tailPoint{static_cast<LONG>(tail.x), static_cast<LONG>(tail.y)};
  const POINT headPoint{static_cast<LONG>(head.x), static_cast<LONG>(head.y)};
  const DirectedEdgeShape shape =
      ShapeDirectedEdge(tailPoint, headPoint, graph.HasEdge(edge.to, edge.from));
  const Vec curve[4] = {tail, Of(shape.control), Of(shape.control), head};
  for (int i = 0; i < pieces; ++i) {
    const double a = double(i) / pieces, b = double(i + 1) / pieces;
    const Vec piece[4] = {Blossom(curve, a, a, a), Blossom(curve, a, a, b), Blossom(curve, a, b, b),
                          Blossom(curve, b, b, b)};
    AddBox(footprint, piece, 4, kStrokeMargin, kEdgeStroke);
  }
  if (shape.hasArrow) {
    const Vec arrow[3] = {Of(shape.tip), Of(shape.firstBarb), Of(shape.secondBarb)};
    AddBox(footprint, arrow, 3, kStrokeMargin, kEdgeArrow);
  }
  AddLabel(footprint, graph, from, to);
  return Bounded(footprint);
}

// What a repaint must cover also holds the labels a search writes in place of
// the weights (in an unweighted graph too); the picture's extent, which the
// view fits, holds only what a plain drawing shows.
Footprint RepaintFootprint(const Graph& graph, int from, int to) {
  Footprint footprint = EdgeFootprint(graph, from, to);
  if (footprint.count == 0) return footprint;
  const RECT reach = LabelReach(graph, from, to);
  const RECT label{reach.left - 1, reach.top - 1, reach.right + 1, reach.bottom + 1};
  int at = 0;
  while (at < footprint.count && footprint.part[at] != kEdgeWeight) ++at;
  if (at == footprint.count) {
    ++footprint.count;
    footprint.part[at] = kEdgeWeight;
    footprint.boxes[at] = label;
  } else {
    const RECT& weight = footprint.boxes[at];
    footprint.boxes[at] =
        RECT{std::min(weight.left, label.left), std::min(weight.top, label.top),
             std::max(weight.right, label.right), std::max(weight.bottom, label.bottom)};
  }
  return Bounded(footprint);
}

void ComputeFootprints(const Graph& graph, Footprints& footprints) {
  const int n = graph.VertexCount();
  for (int i = 0; i < kMaxVertices; ++i) {
    footprints.vertex[i] = i < n ? VertexFootprint(graph, i) : Footprint{};
    for (int j = 0; j < kMaxVertices; ++j) {
      footprints.cell[i][j] = i < n && j < n ? RepaintFootprint(graph, i, j) : Footprint{};
    }
  }
}

bool Meets(const Footprint& footprint, const RECT* boxes, int count) {
  for (int j = 0; j < count; ++j) {
    if (!Overlap(footprint.bounds, boxes[j])) continue;
    for (int i = 0; i < footprint.count; ++i) {
      if (Overlap(footprint.boxes[i], boxes[j])) return true;
    }
  }
  return false;
}

unsigned PartsMeeting(const Footprint& footprint, const RECT* boxes, int count) {
  unsigned parts = 0;
  for (int j = 0; j < count; ++j) {
    if (!Overlap(footprint.bounds, boxes[j])) continue;
    for (int i = 0; i < footprint.count; ++i) {
      if (Overlap(footprint.boxes[i], boxes[j])) parts |= footprint.part[i];
    }
  }
  return parts;
}

int CellOrder(const Graph& graph, int from, int to) { return from * graph.VertexCount() + to; }

int VertexOrder(const Graph& graph, int index) {
  const int n = graph.VertexCount();
  return n * n + 1 + index;
}

namespace {

// The boxes of a paint in the order of their places. From its place on, every
// element meeting a box is drawn. Before that, an element drawn over part of
// it must be covered in turn there by whatever lies over it, so every later
// element meeting that part (kept as one rectangle a box) is drawn as well.
class PaintArea {
 public:
  PaintArea(const RECT* boxes, const int* firsts, int count) {
    boxes_.reserve(count);
    for (int i = 0; i < count; ++i) boxes_.push_back({firsts[i], boxes[i], RECT{0, 0, 0, 0}});
    std::stable_sort(boxes_.begin(), boxes_.end(),
                     [](const Placed& a, const Placed& b) { return a.first < b.first; });
    reached_.reserve(count);
  }

  int First() const { return boxes_.empty() ? 0 : boxes_.front().first; }

  void Reach(int order) {
    for (; next_ < boxes_.size() && boxes_[next_].first <= order; ++next_) {
      const RECT& box = boxes_[next_].box;
      reached_.push_back(box);
      bounds_ = Empty(bounds_) ? box : Union(bounds_, box);
    }
  }

  unsigned PartsToDraw(const Footprint& footprint) const {
    if (!Overlap(footprint.bounds, bounds_)) return 0;
    unsigned parts = PartsMeeting(footprint, reached_.data(), static_cast<int>(reached_.size()));
    for (size_t k = next_; k < boxes_.size(); ++k) {
      if (!Empty(boxes_[k].covered)) parts |= PartsMeeting(footprint, &boxes_[k].covered, 1);
    }
    return parts;
  }

  void Drawn(const Footprint& footprint, unsigned parts) {
    for (size_t k = next_; k < boxes_.size(); ++k) {
      Placed& placed = boxes_[k];
      if (!Overlap(footprint.bounds, placed.box)) continue;
      for (int i = 0; i < footprint.count; ++i) {
        if ((footprint.part[i] & parts) == 0) continue;
        const RECT both = Intersection(footprint.boxes[i], placed.box);
        if (Empty(both)) continue;
        placed.covered = Empty(placed.covered) ? both : Union(placed.covered, both);
        bounds_ = Empty(bounds_) ? both : Union(bounds_, both);
      }
    }
  }

 private:
  struct Placed {
    int first;
    RECT box;
    RECT covered;
  };

  static bool Empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }
  static RECT Union(const RECT& a, const RECT& b) {
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
  }

  std::vector<Placed> boxes_;
  size_t next_ = 0;
  std::vector<RECT> reached_;
  RECT bounds_{0, 0, 0, 0};  // of the reached boxes and the covered parts
};

}  // namespace

BOOL DrawFrom(HDC dc, const Graph& graph, const Annotation& annotation,
              const Footprints& footprints, const RECT* boxes, const int* firsts, int count) {
  PaintArea area(boxes, firsts, count);
  const int n = graph.VertexCount();
  for (int order = std::max(area.First(), 0); order < n * n; ++order) {
    const int i = order / n, j = order % n;
    if (!graph.HasEdge(i, j)) continue;
    area.Reach(order);
    const Footprint& footprint = footprints.cell[i][j];
    unsigned parts = area.PartsToDraw(footprint);
    if (parts == 0) continue;
    // The parts are drawn in turn, so one drawn over a box still to come
    // brings in the later parts of the same edge that lie there.
    for (unsigned drawn = 0; parts != drawn;) {
      area.Drawn(footprint, parts & ~drawn);
      drawn = parts;
      parts |= area.PartsToDraw(footprint);
    }
    DrawEdgeParts(dc, graph, annotation, i, j, parts);
  }
  area.Reach(n * n);
  const int source = annotation.source;
  if (source >= 0 && source < n && area.PartsToDraw(footprints.vertex[source]) != 0) {
    DrawSourceMarker(dc, graph, annotation);
    area.Drawn(footprints.vertex[source], kWholeEdge);
  }
  const int target = annotation.target;
  if (target >= 0 && target < n && area.PartsToDraw(footprints.vertex[target]) != 0) {
    DrawTargetMarker(dc, graph, annotation);
    area.Drawn(footprints.vertex[target], kWholeEdge);
  }
  for (int i = 0; i < n; ++i) {
    area.Reach(VertexOrder(graph, i));
    if (area.PartsToDraw(footprints.vertex[i]) == 0) continue;
    DrawVertex(dc, graph, annotation, i);
    area.Drawn(footprints.vertex[i], kWholeEdge);
  }
  return TRUE;
}

BOOL DrawWithin(HDC dc, const Graph& graph, const Annotation& annotation,
                const Footprints& footprints, const RECT* boxes, int count, int first) {
  const std::vector<int> firsts(count, first);
  return DrawFrom(dc, graph, annotation, footprints, boxes, firsts.data(), count);
}
