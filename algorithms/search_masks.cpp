// Adjacency masks read once per search from the edge matrix.
#include "algorithms/search_masks.h"

namespace search {

void ColoringNeighbours(const Graph& graph, VertexSet neighbours[kMaxVertices]) {
  const int n = graph.VertexCount();
  // Clears every slot, not just the first n, so entries past the vertex count read as empty sets.
  for (int u = 0; u < kMaxVertices; ++u) neighbours[u] = 0;
  for (int u = 0; u < n; ++u) {
    for (int w = 0; w < n; ++w) {
      // Both orders of a pair are visited, so the masks come out symmetric; a self-loop is
      // skipped.
      if (u != w && (graph.HasEdge(u, w) || graph.HasEdge(w, u))) neighbours[u] |= Bit(w);
    }
  }
}

void CliqueNeighbours(const Graph& graph, VertexSet neighbours[kMaxVertices]) {
  const int n = graph.VertexCount();
  for (int u = 0; u < kMaxVertices; ++u) neighbours[u] = 0;
  for (int i = 0; i < n; ++i) {
    for (int a = i + 1; a < n; ++a) {
      // An edge held only in cell [3][1] is never read here, so 1 and 3 stay unjoined, unlike in
      // ColoringNeighbours.
      if (graph.HasEdge(i, a)) {
        neighbours[i] |= Bit(a);
        neighbours[a] |= Bit(i);
      }
    }
  }
}

}  // namespace search
