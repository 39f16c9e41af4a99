// One edge: a straight line between the centres when the graph is undirected, a
// curve with an open arrowhead otherwise, and in a weighted graph its weight (or
// the label a search gives it instead).
// Either way it is drawn from the record's endpoints, whichever of its cells is
// being drawn, with the pen of the record's class.
#include <algorithm>

#include "draw/draw.h"
#include "draw/geometry.h"

namespace {

POINT Centre(const Graph& graph, int index) {
  const ScreenPoint position = graph.Position(index);
  return POINT{position.X(), position.Y()};
}

int WeightText(int32_t weight, char (&text)[16]) { return wsprintfA(text, "%d", weight); }

// The middle of all the vertices: the side an undirected edge's label goes to.
POINT Middle(const Graph& graph) {
  const int n = graph.VertexCount();
  long long x = 0, y = 0;
  for (int i = 0; i < n; ++i) {
    x += graph.Position(i).X();
    y += graph.Position(i).Y();
  }
  return n > 0 ? POINT{static_cast<LONG>(x / n), static_cast<LONG>(y / n)} : POINT{0, 0};
}

RECT LabelBox(const Graph& graph, const Edge& edge, int characters) {
  const POINT tail = Centre(graph, edge.from);
  const POINT head = Centre(graph, edge.to);
  if (!graph.IsDirected()) return StraightLabelRect(tail, head, Middle(graph), characters);
  const DirectedEdgeShape shape = ShapeDirectedEdge(tail, head, graph.HasEdge(edge.to, edge.from));
  return WeightLabelRect(shape.labelPoint, characters);
}

// The weight, or under EdgeLabels::Numbers and ::Flows the search's number for
// the record (in any graph), every weight hidden.
void DrawLabel(HDC dc, const Graph& graph, const Annotation& annotation, int id) {
  const Edge& edge = graph.Record(id);
  const int32_t number = annotation.edgeNumbers[id];
  char text[32];
  int characters = 0;
  switch (annotation.labels) {
    case EdgeLabels::Weights:
      if (!graph.IsWeighted() || edge.weight == kNoDistance) return;
      characters = wsprintfA(text, "%d", edge.weight);
      break;
    case EdgeLabels::Numbers:
      if (number == kNoDistance) return;
      characters = wsprintfA(text, "%d", number);
      break;
    case EdgeLabels::Flows:
      if (number == kNoDistance) return;
      characters = wsprintfA(text, "%d/%d", number, graph.IsWeighted() ? edge.weight : 1);
      break;
  }
  RECT box = LabelBox(graph, edge, characters);
  DrawTextA(dc, text, -1, &box, DT_EXPANDTABS | DT_WORDBREAK | DT_VCENTER | DT_CENTER);
}

void DrawStraight(HDC dc, const Graph& graph, const Edge& edge) {
  const POINT tail = Centre(graph, edge.from);
  const POINT head = Centre(graph, edge.to);
  MoveToEx(dc, tail.x, tail.y, nullptr);
  LineTo(dc, head.x, head.y);
}

void DrawCurved(HDC dc, const Graph& graph, const Annotation& annotation, int id, unsigned parts) {
  const Edge& edge = graph.Record(id);
  // A record made while the graph was undirected sits in both cells and so
  // finds itself as its opposite: it is drawn bent, twice on the same curve.
  const bool bent = graph.HasEdge(edge.to, edge.from);
  const POINT tail = Centre(graph, edge.from);
  const POINT head = Centre(graph, edge.to);
  const DirectedEdgeShape shape = ShapeDirectedEdge(tail, head, bent);

  if (parts & kEdgeStroke) {
    const POINT curve[4] = {tail, shape.control, shape.control, head};
    PolyBezier(dc, curve, 4);
  }
  if (shape.hasArrow && (parts & kEdgeArrow)) {
    MoveToEx(dc, shape.tip.x, shape.tip.y, nullptr);
    LineTo(dc, shape.firstBarb.x, shape.firstBarb.y);
    MoveToEx(dc, shape.tip.x, shape.tip.y, nullptr);
    LineTo(dc, shape.secondBarb.x, shape.secondBarb.y);
  }
  if (parts & kEdgeWeight) DrawLabel(dc, graph, annotation, id);
}

RECT Union(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

}  // namespace

RECT WeightLabelBox(const Graph& graph, int from, int to) {
  const int id = graph.EdgeId(from, to);
  if (id == Graph::kNoEdge) return RECT{0, 0, 0, 0};
  const Edge& edge = graph.Record(id);
  char text[16];
  return LabelBox(graph, edge, WeightText(edge.weight, text));
}

// Each side of a label's box moves one way as the text widens, so the boxes of
// the narrowest and the widest text hold every other. The widest a search
// writes is a flow over its capacity (a flow is never more than the capacity,
// and the walk's numbers are three digits at most).
RECT LabelReach(const Graph& graph, int from, int to) {
  const int id = graph.EdgeId(from, to);
  if (id == Graph::kNoEdge) return RECT{0, 0, 0, 0};
  const Edge& edge = graph.Record(id);
  char text[16];
  const int capacity = graph.IsWeighted() ? WeightText(edge.weight, text) : 1;
  const int widest = std::max(3, 2 * capacity + 1);
  const RECT searches = Union(LabelBox(graph, edge, 1), LabelBox(graph, edge, widest));
  return graph.IsWeighted() ? Union(searches, WeightLabelBox(graph, from, to)) : searches;
}

EdgePen PenFor(EdgeClass edgeClass) {
  switch (edgeClass) {
    case EdgeClass::Tree:
      return {0x4AA546, 4};
    case EdgeClass::Back:
      return {0xDB470F, 2};
    case EdgeClass::Cross:
      return {0x1721D2, 2};
    case EdgeClass::Forward:
      return {0xAC34B6, 2};
    case EdgeClass::NegativeCycle:
      return {0x0000CC, 4};
    case EdgeClass::Dimmed:
      return {0xC8C8C8, 2};
    case EdgeClass::Highlight:
      return {0x00A5FF, 4};
    case EdgeClass::Cut:
      return {0xFF00FF, 4};
    case EdgeClass::Unclassified:
      break;
  }
  return {0x000000, 2};
}

BOOL DrawEdge(HDC dc, const Graph& graph, const Annotation& annotation, int from, int to) {
  return DrawEdgeParts(dc, graph, annotation, from, to, kWholeEdge);
}

BOOL DrawEdgeParts(HDC dc, const Graph& graph, const Annotation& annotation, int from, int to,
                   unsigned parts) {
  const int id = graph.EdgeId(from, to);
  if (id == Graph::kNoEdge) return FALSE;
  const EdgePen look = PenFor(annotation.edges[id]);
  HPEN pen = CreatePen(PS_DASH, look.width, look.color);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  if (graph.IsDirected()) {
    DrawCurved(dc, graph, annotation, id, parts);
  } else {
    if (parts & kEdgeStroke) DrawStraight(dc, graph, graph.Record(id));
    if (parts & kEdgeWeight) DrawLabel(dc, graph, annotation, id);
  }
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  return TRUE;
}
