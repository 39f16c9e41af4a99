// Painting a graph with its annotation onto any device context: a window's
// backing image, a memory DC or a printer. Each element creates, selects and
// deletes its own pen (and a vertex its brush); nothing is erased first.
#pragma once

#include "graph/annotation.h"
#include "graph/graph.h"
#include "platform/win32.h"

// Every edge cell in matrix order, then every vertex, so that the disks cover
// the edge ends.
BOOL Draw(HDC dc, const Graph& graph, const Annotation& annotation);
// One vertex: outlined disk filled from the annotation, letter, numbers.
BOOL DrawVertex(HDC dc, const Graph& graph, const Annotation& annotation, int index);
// The ring of a vertex a search singles out (VertexAnnotation::ring), drawn
// with the vertex so that it repaints with it; the legend shows it too.
constexpr COLORREF kVertexRing = 0x1010B0;
// The ring around annotation.source, if that is a vertex. Draw puts it between
// the edges and the disks, so that no disk is ever covered by it.
BOOL DrawSourceMarker(HDC dc, const Graph& graph, const Annotation& annotation);
// The target of the shortest paths: a purple ring where the source's would be.
constexpr COLORREF kTargetMarker = 0x800080;
BOOL DrawTargetMarker(HDC dc, const Graph& graph, const Annotation& annotation);
// The edge in cell [from][to]: a straight line when the graph is undirected,
// a curve with arrowhead otherwise; in a weighted graph either has its weight
// beside it.
BOOL DrawEdge(HDC dc, const Graph& graph, const Annotation& annotation, int from, int to);
// The same with only some of its parts, each drawn as DrawEdge draws it, for
// redrawing a clipped area that the other parts do not reach into.
enum EdgePart : unsigned { kEdgeStroke = 1, kEdgeArrow = 2, kEdgeWeight = 4, kWholeEdge = 7 };
BOOL DrawEdgeParts(HDC dc, const Graph& graph, const Annotation& annotation, int from, int to,
                   unsigned parts);

// The box the weight label of the edge in cell [from][to] is drawn in (an
// undirected edge's beside its line); empty when the cell holds no edge.
RECT WeightLabelBox(const Graph& graph, int from, int to);
// The box every label of that edge lies in: its weight's, and any number or
// flow a search writes there instead (EdgeLabels).
RECT LabelReach(const Graph& graph, int from, int to);

struct EdgePen {
  COLORREF color;
  int width;
};
EdgePen PenFor(EdgeClass edgeClass);
