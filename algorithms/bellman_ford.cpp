// Bellman-Ford over the occupied cells in row-major order: the passes and the
// final check share that order, so the check names the first cell that could
// still be relaxed. Sums are formed unsigned so that the 32-bit wrap is
// defined, while every comparison stays signed.
#include "algorithms/bellman_ford.h"

#include <iterator>

namespace {

const StepLine kLines[] = {
    {"Passata {n} di {m} sugli archi", 2},
    {"Arco {u}->{v} rilassato: distanza di {v} = {n}", 4, StepNumber::Distance, DataOp::Set,
     EdgeClass::Tree},
    {"Arco {u}->{v} ancora rilassabile: ciclo negativo", 5, StepNumber::None, DataOp::None,
     EdgeClass::Back},
    {"Ciclo negativo: arco {u}->{v}", 6, StepNumber::None, DataOp::None, EdgeClass::NegativeCycle},
    // The cycle's last record, with every vertex the cycle reaches in its value.
    {"Ciclo negativo: arco {u}->{v}", 6, StepNumber::None, DataOp::None, EdgeClass::NegativeCycle,
     kUndefinedDistanceState},
    {"Arco {u}->{v} fuori dal cammino minimo", 7},
    {"Cammino minimo fino a {v}: lunghezza {n}", 7},
    {"{v} non \xE8 raggiungibile dalla sorgente", 7},
    {"Passata {n} di {m}: nessuna distanza cambia, le passate seguenti non servono", 2},
};

const char* const kPseudocode[] = {
    "d[s] = 0, ogni altra distanza 32767",
    "ripeti n - 1 volte, finch\xE9 una passata cambia qualche distanza:",
    "  per ogni arco u->v, righe e colonne in ordine di indice (prima l'indice minore)",
    "    se d[u] + peso < d[v]: d[v] = d[u] + peso, padre[v] = u",
    "per ogni arco u->v, nello stesso ordine: il primo con d[u] + peso < d[v]",
    "  chiude un ciclo negativo, che si segue dai padri",
    "senza cicli negativi, con una destinazione t: il cammino da s a t segue i padri da t",
};

int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The record of v's old parent leaves the tree unless it is still a parent's:
// an undirected record can lead to both of its ends.
int LeavingRecord(const Graph& graph, const ShortestPaths& paths, int v, int edge) {
  const int old = paths.parent[v];
  if (old < 0) return Graph::kNoEdge;
  const int record = graph.EdgeId(old, v);
  if (record == edge || (paths.parent[old] == v && graph.EdgeId(v, old) == record))
    return Graph::kNoEdge;
  return record;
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
bool RelaxEveryCell(const Graph& graph, const Cell* cells, int count, ShortestPaths& paths) {
  bool changed = false;
  for (int i = 0; i < count; ++i) {
    const Cell& cell = cells[i];
    const int32_t sum = WrappingAdd(paths.distance[cell.from], cell.weight);
    if (sum >= paths.distance[cell.to]) continue;
    const int leaving = LeavingRecord(graph, paths, cell.to, cell.id);
    paths.distance[cell.to] = sum;
    paths.parent[cell.to] = cell.from;
    paths.trace.push_back(
        Step::Says(kBfImprove, cell.to, cell.from).Value(sum).Marks(cell.id).Unmarks(leaving));
    changed = true;
  }
  return changed;
}

void NoteCycle(const Graph& graph, ShortestPaths& paths) {
  const int from = paths.violatingFrom;
  const int to = paths.violatingTo;
  paths.trace.push_back(
      Step::Says(kBfViolation, to, from).Marks(graph.EdgeId(from, to)).Value(paths.sum));
  paths.cycle = WalkNegativeCycle(graph, paths.parent, from, to);
  bool reached[kMaxVertices];
  ReachedFromCycle(graph, paths.cycle, reached);
  int32_t reach = 0;
  for (int k = 0; k < graph.VertexCount(); ++k) reach |= reached[k] ? int32_t{1} << k : 0;
  for (int i = 0; i < paths.cycle.length; ++i) {
    const bool last = i + 1 == paths.cycle.length;
    paths.trace.push_back(Step::Says(last ? kBfCycleReach : kBfCycle, paths.cycle.vertex[i + 1],
                                     paths.cycle.vertex[i])
                              .Marks(paths.cycle.edge[i])
                              .Value(last ? reach : 0));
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

const StepTexts kBellmanFordTexts = {
    kLines, std::size(kLines), kPseudocode, std::size(kPseudocode), DataKind::Row, "distanze",
};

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
    paths.trace.push_back(Step::Says(kBfPass, -1, passes).Value(paths.passes));
    changed = RelaxEveryCell(graph, cells, count, paths);
  }
  paths.stoppedEarly = paths.passes < passes;
  // The pass that lowered nothing says that the passes end with it.
  if (paths.stoppedEarly)
    paths.trace.back() = Step::Says(kBfQuietPass, -1, passes).Value(paths.passes);
  // After a pass that changed nothing the check cannot find a cell either.
  if (!paths.stoppedEarly) FindViolatingCell(cells, count, paths);
  if (paths.negativeCycle) NoteCycle(graph, paths);
  return paths;
}
