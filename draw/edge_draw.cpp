// One edge: a straight line between the centres when the graph is undirected; a
// curve with an open arrowhead and, in a weighted graph, its weight otherwise.
#include "draw/geometry.h"
#include "graph/graph.h"

namespace {

POINT Centre(const Vertex* vertex) { return POINT{vertex->position.X(), vertex->position.Y()}; }

void DrawWeight(HDC dc, const Edge& edge, RECT box) {
  if (edge.owner == nullptr || !edge.owner->IsWeighted() || edge.weight == kNoDistance) return;
  char text[16];
  wsprintfA(text, "%d", edge.weight);
  DrawTextA(dc, text, -1, &box, DT_EXPANDTABS | DT_WORDBREAK | DT_VCENTER | DT_CENTER);
}

}  // namespace

BOOL Edge::DrawUndirected(HDC dc) {
  HPEN pen = CreatePen(PS_DASH, penWidth, penColor);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  const POINT tail = Centre(from);
  const POINT head = Centre(to);
  MoveToEx(dc, tail.x, tail.y, nullptr);
  LineTo(dc, head.x, head.y);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  return TRUE;
}

BOOL Edge::DrawDirected(HDC dc) {
  HPEN pen = CreatePen(PS_DASH, penWidth, penColor);
  HGDIOBJ oldPen = SelectObject(dc, pen);

  // An edge made while the graph was undirected sits in both cells and so
  // finds itself as its opposite: it is drawn bent, twice on the same curve.
  const bool bent = owner != nullptr && owner->EdgeAt(to->index, from->index) != nullptr;
  const POINT tail = Centre(from);
  const POINT head = Centre(to);
  const DirectedEdgeShape shape = ShapeDirectedEdge(tail, head, bent);

  const POINT curve[4] = {tail, shape.control, shape.control, head};
  PolyBezier(dc, curve, 4);
  if (shape.hasArrow) {
    MoveToEx(dc, shape.tip.x, shape.tip.y, nullptr);
    LineTo(dc, shape.firstBarb.x, shape.firstBarb.y);
    MoveToEx(dc, shape.tip.x, shape.tip.y, nullptr);
    LineTo(dc, shape.secondBarb.x, shape.secondBarb.y);
  }
  DrawWeight(dc, *this, shape.labelRect);

  SelectObject(dc, oldPen);
  DeleteObject(pen);
  return TRUE;
}
