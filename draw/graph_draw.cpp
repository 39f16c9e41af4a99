// The whole graph: every edge cell in matrix order, then every vertex, so that
// the disks cover the edge ends. Nothing is erased first.
#include "draw/draw.h"

BOOL Draw(HDC dc, const Graph& graph, const Annotation& annotation) {
  const int count = graph.VertexCount();
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < count; ++j) {
      if (graph.HasEdge(i, j)) DrawEdge(dc, graph, annotation, i, j);
    }
  }
  DrawSourceMarker(dc, graph, annotation);
  DrawTargetMarker(dc, graph, annotation);
  for (int i = 0; i < count; ++i) DrawVertex(dc, graph, annotation, i);
  return TRUE;
}
