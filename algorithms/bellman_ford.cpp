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

// The occupied cells in row-major order, gathered once so that each pass walks
// only the edges rather than every cell of the matrix.
struct Cell {
  int8_t from;
  int8_t to;
  int16_t id;
  int32_t weight;
};

int GatherCells(const Graph& graph, Cell* cells) {
  const int n = graph.VertexCount();
  int count = 0;
  for (int j = 0; j < n; ++j) {
    for (int k = 0; k < n; ++k) {
      const int id = graph.EdgeId(j, k);
      if (id == Graph::kNoEdge) continue;
      cells[count++] = Cell{static_cast<int8_t>(j), static_cast<int8_t>(k),
                            static_cast<int16_t>(id), graph.Record(id).weight};
    }
  }
  return count;
}

// Whether the pass lowered any distance.
bool RelaxEveryCell(const Cell* cells, int count, ShortestPaths& paths) {
  bool changed = false;
  for (int i = 0; i < count; ++i) {
    const Cell& cell = cells[i];
    const int32_t sum = WrappingAdd(paths.distance[cell.from], cell.weight);
    if (sum < paths.distance[cell.to]) {
      paths.distance[cell.to] = sum;
      paths.parent[cell.to] = cell.from;
      Note(paths, TraceKind::Improve, cell.to, cell.from, cell.id, sum);
      changed = true;
    }
  }
  return changed;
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

void FindViolatingCell(const Cell* cells, int count, ShortestPaths& paths) {
  for (int i = 0; i < count; ++i) {
    const Cell& cell = cells[i];
    const int32_t sum = WrappingAdd(paths.distance[cell.from], cell.weight);
    if (paths.distance[cell.to] <= sum) continue;
    paths.negativeCycle = true;
    paths.violatingFrom = cell.from;
    paths.violatingTo = cell.to;
    paths.headDistance = paths.distance[cell.to];
    paths.tailDistance = paths.distance[cell.from];
    paths.weight = cell.weight;
    paths.sum = sum;
    return;
  }
}

}  // namespace

ShortestPaths BellmanFord(const Graph& graph, int source) {
  ShortestPaths paths;
  paths.source = source;
  for (int i = 0; i < kMaxVertices; ++i) {
    paths.distance[i] = kNoDistance;
    paths.parent[i] = -1;
  }
  if (source < 0 || source >= graph.VertexCount()) return paths;
  paths.distance[source] = 0;
  Cell cells[kMaxVertices * kMaxVertices];
  const int count = GatherCells(graph, cells);
  const int passes = graph.VertexCount() - 1;
  paths.trace.reserve(passes + 4 * kMaxVertices);
  bool changed = true;
  while (changed && paths.passes < passes) {
    ++paths.passes;
    Note(paths, TraceKind::Pass, -1, -1, Graph::kNoEdge, paths.passes);
    changed = RelaxEveryCell(cells, count, paths);
  }
  paths.stoppedEarly = paths.passes < passes;
  // After a pass that changed nothing the check cannot find a cell either.
  if (!paths.stoppedEarly) FindViolatingCell(cells, count, paths);
  if (paths.negativeCycle) NoteCycle(graph, paths);
  return paths;
}
