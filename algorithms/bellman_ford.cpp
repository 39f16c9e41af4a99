// Bellman-Ford over the occupied cells in row-major order: the passes and the
// final check share that order, so the check names the first cell that could
// still be relaxed. Sums are formed unsigned so that the 32-bit wrap is
// defined, while every comparison stays signed.
#include "algorithms/bellman_ford.h"

namespace {

int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

void Relax(ShortestPaths& paths, int u, int v, int32_t weight) {
  const int32_t sum = WrappingAdd(paths.distance[u], weight);
  if (sum < paths.distance[v]) {
    paths.distance[v] = sum;
    paths.parent[v] = u;
  }
}

void RelaxEveryCell(const Graph& graph, ShortestPaths& paths) {
  const int n = graph.VertexCount();
  for (int j = 0; j < n; ++j) {
    for (int k = 0; k < n; ++k) {
      if (const Edge* edge = graph.EdgeAt(j, k)) Relax(paths, j, k, edge->weight);
    }
  }
}

void FindViolatingCell(const Graph& graph, ShortestPaths& paths) {
  const int n = graph.VertexCount();
  for (int j = 0; j < n; ++j) {
    for (int k = 0; k < n; ++k) {
      const Edge* edge = graph.EdgeAt(j, k);
      if (edge == nullptr) continue;
      const int32_t sum = WrappingAdd(paths.distance[j], edge->weight);
      if (paths.distance[k] <= sum) continue;
      paths.negativeCycle = true;
      paths.violatingFrom = j;
      paths.violatingTo = k;
      paths.headDistance = paths.distance[k];
      paths.tailDistance = paths.distance[j];
      paths.weight = edge->weight;
      paths.sum = sum;
      return;
    }
  }
}

}  // namespace

// All n - 1 passes run: a pass that changes nothing is not taken as the end.
ShortestPaths BellmanFord(const Graph& graph, int source) {
  ShortestPaths paths;
  paths.source = source;
  for (int i = 0; i < kMaxVertices; ++i) {
    paths.distance[i] = kNoDistance;
    paths.parent[i] = -1;
  }
  if (source < 0 || source >= graph.VertexCount()) return paths;
  paths.distance[source] = 0;
  for (int pass = 1; pass < graph.VertexCount(); ++pass) RelaxEveryCell(graph, paths);
  FindViolatingCell(graph, paths);
  return paths;
}
