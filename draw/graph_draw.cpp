// The whole graph: every edge in matrix order, then every vertex, so that the
// disks cover the edge ends. Nothing is erased first.
#include "graph/graph.h"

BOOL Graph::Draw(HDC dc) {
  const bool directed = IsDirected();
  for (int i = 0; i < vertexCount; ++i) {
    for (int j = 0; j < vertexCount; ++j) {
      Edge* edge = adjacency[i][j];
      if (edge == nullptr) continue;
      if (directed) {
        edge->DrawDirected(dc);
      } else {
        edge->DrawUndirected(dc);
      }
    }
  }
  for (int i = 0; i < vertexCount; ++i) vertices[i]->Draw(dc);
  return TRUE;
}
