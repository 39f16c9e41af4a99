// Bellman-Ford over the occupied cells in row-major order: the passes and the
// final check share that order, so the check names the first cell that could
// still be relaxed. Sums are formed unsigned so that the 32-bit wrap is
// defined, while every comparison stays signed.
#include "algorithms/bellman_ford.h"

namespace {

int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

void Note(ShortestPaths& paths, TraceKind kind, int vertex, int from, int edge, int32_t value) {
  paths.trace.push_back(TraceEvent{kind, EdgeClass::Unclassified, static_cast<int8_t>(vertex),
                                   static_cast<int8_t>(from), static_cast<int16_t>(edge), value});
}

void Relax(ShortestPaths& paths, int u, int v, int edge, int32_t weight) {
  const int32_t sum = WrappingAdd(paths.distance[u], weight);
  if (sum < paths.distance[v]) {
    paths.distance[v] = sum;
    paths.parent[v] = u;
    Note(paths, TraceKind::Improve, v, u, edge, sum);
  }
}

void RelaxEveryCell(const Graph& graph, ShortestPaths& paths) {
  const int n = graph.VertexCount();
  for (int j = 0; j < n; ++j) {
    for (int k = 0; k < n; ++k) {
      const int id = graph.EdgeId(j, k);
      if (id != Graph::kNoEdge) Relax(paths, j, k, id, graph.Record(id).weight);
    }
  }
}

void NoteCycle(const Graph& graph, ShortestPaths& paths) {
  const int from = paths.violatingFrom;
  const int to = paths.violatingTo;
  Note(paths, TraceKind::Violation, to, from, graph.EdgeId(from, to), paths.sum);
  paths.cycle = WalkNegativeCycle(graph, paths.parent, from, to);
  for (int i = 0; i < paths.cycle.length; ++i) {
    Note(paths, TraceKind::Cycle, paths.cycle.vertex[i + 1], paths.cycle.vertex[i],
         paths.cycle.edge[i], 0);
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
  const int passes = graph.VertexCount() - 1;
  paths.trace.reserve(passes + 4 * kMaxVertices);
  for (int pass = 1; pass <= passes; ++pass) {
    Note(paths, TraceKind::Pass, -1, -1, Graph::kNoEdge, pass);
    RelaxEveryCell(graph, paths);
  }
  FindViolatingCell(graph, paths);
  if (paths.negativeCycle) NoteCycle(graph, paths);
  return paths;
}
