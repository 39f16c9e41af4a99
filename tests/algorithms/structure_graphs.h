// Seeded random graphs for the structure searches, and the plain reachability
// that their references are written with.
#pragma once

#include <random>

#include "tests/algorithms/dfs_bellman_ford_graphs.h"

namespace structure_test {

// 1 to 26 vertices, sparse to dense, directed as asked (or at random), and
// now and then switched from directed to undirected after its edges were
// added, so that some pairs hold a record in each cell.
inline Graph RandomGraph(std::mt19937& gen, int directed = -1) {
  const int n = 1 + static_cast<int>(gen() % kMaxVertices);
  Graph graph("Prova");
  const bool switched = directed == 0 && gen() % 8 == 0;
  graph.SetDirected(directed < 0 ? gen() % 2 == 0 : directed == 1 || switched);
  paths_test::AddVertices(graph, n);
  const unsigned density = gen() % 2 == 0 ? gen() % 8 : gen() % 40;
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      if (u != v && !graph.HasEdge(u, v) && gen() % 100 < density) graph.AddEdge(u, v, 1);
    }
  }
  if (switched) graph.SetDirected(false);
  return graph;
}

// Which vertices `from` reaches, as a bit set, following the cells as stored
// (both ways when `eitherWay`), never through `skipVertex` and never across
// the pair `skipA`-`skipB`.
inline uint32_t Reached(const Graph& graph, int from, bool eitherWay, int skipVertex = -1,
                        int skipA = -1, int skipB = -1) {
  uint32_t seen = 1u << from;
  int stack[kMaxVertices], depth = 0;
  stack[depth++] = from;
  while (depth > 0) {
    const int u = stack[--depth];
    for (int v = 0; v < graph.VertexCount(); ++v) {
      if (v == skipVertex || (seen & (1u << v))) continue;
      if ((u == skipA && v == skipB) || (u == skipB && v == skipA)) continue;
      if (graph.HasEdge(u, v) || (eitherWay && graph.HasEdge(v, u))) {
        seen |= 1u << v;
        stack[depth++] = v;
      }
    }
  }
  return seen;
}

}  // namespace structure_test
