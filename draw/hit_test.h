// Which edge a click lands on: the edge as it is drawn, straight line or curve
// with its arrowhead, and its weight label, so that whatever the user sees of an edge
// can be clicked.
#pragma once

#include "graph/graph.h"
#include "platform/win32.h"

// Pixels from the drawn centre line: the widest class pen covers two of them,
// the rest is slack for an unsteady hand.
constexpr int kEdgePickTolerance = 5;

struct EdgeCell {
  int from = -1;
  int to = -1;
  bool Found() const { return from >= 0; }
  bool operator==(const EdgeCell&) const = default;
};

// Distance from the point to the edge drawn for cell [from][to]: to its line,
// or to its curve and arrowhead; 0 inside its weight label. A very large value
// for a cell that holds no edge.
double DistanceToEdge(const Graph& graph, int from, int to, POINT point);

// The cell of the edge drawn nearest the point, if within tolerance; of equally
// near ones the one drawn last, which lies on top. Vertices are not considered:
// a caller that also picks vertices asks for them first.
EdgeCell FindEdgeAt(const Graph& graph, POINT point, int tolerance = kEdgePickTolerance);
