// Seeded random graphs for the searches' differential tests: 1 to 26
// vertices, any density, either kind, weighted or not, with weights drawn
// from small numbers, 0 and the 32-bit extremes.
#pragma once

#include <cstdint>
#include <random>

#include "tests/algorithms/dfs_bellman_ford_graphs.h"

namespace paths_test {

struct RandomGraphKind {
  bool negative = false;  // weights below 0 may be drawn
};

inline int32_t RandomWeight(std::mt19937& gen, bool negative) {
  const unsigned pick = gen() % 10;
  int32_t weight;
  if (pick == 0) {
    weight = 0;
  } else if (pick == 1) {
    weight = INT32_MAX - static_cast<int32_t>(gen() % 3);
  } else if (pick == 2 && negative) {
    weight = INT32_MIN + static_cast<int32_t>(gen() % 3);
  } else {
    weight = static_cast<int32_t>(gen() % 10);
  }
  if (negative && pick > 2 && gen() % 3 == 0) weight = -weight;
  return weight;
}

// Directed or not and weighted or not by the seed; n from 1 to 26.
inline Graph RandomGraph(std::mt19937& gen, RandomGraphKind kind = {}) {
  Graph graph("Prova");
  graph.SetDirected(gen() % 2 == 0);
  graph.SetWeighted(gen() % 4 != 0);
  const int n = 1 + static_cast<int>(gen() % kMaxVertices);
  AddVertices(graph, n);
  const unsigned density = gen() % 101;
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      if (u != v && gen() % 100 < density) graph.AddEdge(u, v, RandomWeight(gen, kind.negative));
    }
  }
  return graph;
}

}  // namespace paths_test
