// The residual graph is a matrix of 64-bit capacities between vertex pairs
// (the records between a pair summed, each way), so that a breadth-first
// search reads it cell by cell in index order. Once the flow is found it is
// shared out among the records of each pair, each taking what it can carry
// in the flow's direction, lowest id first.
#include "algorithms/max_flow.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <iterator>

#include "algorithms/strong_components.h"

namespace {

const StepLine kLines[] = {
    {"Ricerca in ampiezza nel grafo residuo da {v}", 2, StepNumber::None, DataOp::Push},
    {"Estratto {v} dalla coda", 3, StepNumber::None, DataOp::PopFront, EdgeClass::Unclassified,
     kKeepFill, "Quale vertice viene estratto ora?", "viene estratto {v}, il primo della coda"},
    {"{v} raggiunto da {u}, residuo {n}", 4, StepNumber::None, DataOp::Push,
     EdgeClass::Unclassified, kKeepFill, "Quale vertice viene raggiunto ora?",
     "viene raggiunto {v}, il vicino non raggiunto di {u} con residuo positivo e l'indice pi\xF9 "
     "basso"},
    {"Cammino aumentante fino a {v}: collo di bottiglia {n}", 6},
    {"{u}->{v} nel cammino: il suo arco porta ora {n}", 7, StepNumber::EdgeNumber, DataOp::None,
     EdgeClass::Highlight},
    {"{u}-{v}: l'altro arco della coppia porta ora {n}", 7, StepNumber::EdgeNumber},
    {"{u}->{v} non \xE8 pi\xF9 nel cammino", 7},
    // A search that reached the target stops with vertices still queued: the
    // next one starts from the source alone, so each leaves the queue here.
    {"{v} torna non raggiunto, per la prossima ricerca", 2, StepNumber::None, DataOp::Take},
    {"{v} non raggiunto: il flusso \xE8 massimo", 5},
    {"{u}->{v} attraversa il taglio minimo", 8, StepNumber::None, DataOp::None, EdgeClass::Cut},
    {"{u}->{v} \xE8 saturo", 8, StepNumber::None, DataOp::None, EdgeClass::Highlight},
};

const char* const kPseudocode[] = {
    "flusso = 0 su ogni arco (un arco non orientato porta la sua capacit\xE0 nei due versi)",
    "ripeti: ricerca in ampiezza da s nel grafo residuo (capacit\xE0 - flusso > 0)",
    "  u = il primo della coda, tolto dalla coda",
    "  per ogni v con residuo[u][v] > 0, in ordine di indice (a parit\xE0 il vertice di indice "
    "minore): se v non \xE8 raggiunto, v raggiunto da u, v nella coda",
    "  se t non \xE8 raggiunto: fine, i vertici raggiunti sono il lato di s del taglio minimo",
    "  b = il minimo residuo lungo il cammino da s a t",
    "  per ogni arco u->v del cammino: flusso[u][v] += b, flusso[v][u] -= b",
    "gli archi dal lato di s all'altro sono il taglio minimo, tutti saturi",
};

int32_t Shown(int64_t value) { return static_cast<int32_t>(std::min<int64_t>(value, INT32_MAX)); }

// The records of pair (u, v) that carry flow from u to v: in a directed graph
// the one in cell [u][v]; in an undirected graph either.
int Carriers(const Graph& graph, int u, int v, int* ids) {
  int count = 0;
  const int a = graph.EdgeId(u, v), b = graph.EdgeId(v, u);
  if (a != Graph::kNoEdge) ids[count++] = a;
  if (!graph.IsDirected() && b != Graph::kNoEdge && b != a) ids[count++] = b;
  if (count == 2 && ids[1] < ids[0]) std::swap(ids[0], ids[1]);
  return count;
}

struct Network {
  int n = 0;
  int64_t capacity[kMaxVertices][kMaxVertices] = {};
  int64_t flow[kMaxVertices][kMaxVertices] = {};  // antisymmetric
  int64_t Residual(int u, int v) const { return capacity[u][v] - flow[u][v]; }
};

// The record a step about the pair u->v marks: the one carrying that way, else
// the pair's other.
int RecordOf(const Graph& graph, int u, int v) {
  int ids[2];
  if (Carriers(graph, u, v, ids) > 0) return ids[0];
  return Carriers(graph, v, u, ids) > 0 ? ids[0] : Graph::kNoEdge;
}

// The flow between u and v shared out among the records of the pair, each
// taking what it can carry in the flow's direction, lowest id first.
void SharePair(const Graph& graph, const Network& net, int u, int v, MaxFlowResult& result) {
  int ids[4];
  int count = Carriers(graph, u, v, ids);
  count += Carriers(graph, v, u, ids + count);
  for (int k = 0; k < count; ++k) result.flow[ids[k]] = 0;
  const int64_t net_uv = net.flow[u][v];
  const int from = net_uv >= 0 ? u : v, to = net_uv >= 0 ? v : u;
  int64_t left = net_uv >= 0 ? net_uv : -net_uv;
  const int carriers = Carriers(graph, from, to, ids);
  for (int k = 0; k < carriers && left > 0; ++k) {
    const int id = ids[k];
    const int64_t taken = std::min<int64_t>(result.capacity[id], left);
    result.flow[id] = static_cast<int32_t>(taken);
    result.backward[id] = graph.Record(id).from != from;
    left -= taken;
  }
}

struct Search {
  const Graph& graph;
  MaxFlowResult& result;
  Network net = {};
  int parent[kMaxVertices] = {};
  // The records the last path highlighted, and the vertices its search reached.
  int pathEdge[kMaxVertices] = {};
  int pathFrom[kMaxVertices] = {};
  int pathTo[kMaxVertices] = {};
  int pathEdges = 0;
  bool reached[kMaxVertices] = {};
  // The flow each record's label shows by now.
  int32_t shown[kMaxEdgeRecords] = {};

  // The pair's records take their new shares; each label that changes is a
  // step, the first of them highlighting the record the path took.
  void Relabel(int u, int v, int pathRecord) {
    SharePair(graph, net, u, v, result);
    int ids[4];
    int count = Carriers(graph, u, v, ids);
    count += Carriers(graph, v, u, ids + count);
    bool marked = false;
    for (int k = 0; k < count; ++k) {
      const int id = ids[k];
      if (result.flow[id] == shown[id] && id != pathRecord) continue;
      if (id == pathRecord) {
        if (marked) continue;
        marked = true;
      }
      shown[id] = result.flow[id];
      // Another record of the pair is off the path: at its class from before
      // the search.
      const uint8_t line = id == pathRecord ? kFlowAugment : kFlowShare;
      result.trace.push_back(Step::Says(line, v, u).Value(result.flow[id]).Marks(id));
    }
  }

  void Clear() {
    for (int k = 0; k < pathEdges; ++k)
      result.trace.push_back(Step::Says(kFlowClear, pathTo[k], pathFrom[k]).Unmarks(pathEdge[k]));
    pathEdges = 0;
    for (int v = 0; v < net.n; ++v) {
      if (reached[v]) result.trace.push_back(Step::Says(kFlowUnreach, v).Fill(kWhiteState));
      reached[v] = false;
    }
  }

  // Breadth first from the source; true when the target is reached.
  bool Reach() {
    const int s = result.source;
    int queue[kMaxVertices], head = 0, tail = 0;
    reached[s] = true;
    parent[s] = -1;
    queue[tail++] = s;
    result.trace.push_back(Step::Says(kFlowSearch, s).Fill(kDiscoveredState));
    while (head < tail) {
      const int u = queue[head++];
      result.trace.push_back(Step::Says(kFlowTake, u));
      for (int v = 0; v < net.n; ++v) {
        if (reached[v] || net.Residual(u, v) <= 0) continue;
        reached[v] = true;
        parent[v] = u;
        queue[tail++] = v;
        result.trace.push_back(
            Step::Says(kFlowReach, v, u).Fill(kDiscoveredState).Value(Shown(net.Residual(u, v))));
        if (v == result.target) return true;
      }
    }
    return false;
  }

  void Augment() {
    const int t = result.target;
    int64_t bottleneck = INT64_MAX;
    for (int v = t; parent[v] >= 0; v = parent[v])
      bottleneck = std::min(bottleneck, net.Residual(parent[v], v));
    result.trace.push_back(Step::Says(kFlowPath, t).Value(Shown(bottleneck)));
    int path[kMaxVertices], length = 0;
    for (int v = t; v >= 0; v = parent[v]) path[length++] = v;
    for (int k = length - 1; k > 0; --k) {
      const int u = path[k], v = path[k - 1];
      net.flow[u][v] += bottleneck;
      net.flow[v][u] -= bottleneck;
      const int id = RecordOf(graph, u, v);
      pathFrom[pathEdges] = u;
      pathTo[pathEdges] = v;
      pathEdge[pathEdges++] = id;
      Relabel(u, v, id);
    }
    result.value += bottleneck;
    ++result.paths;
  }
};

}  // namespace

const StepTexts kMaxFlowTexts = {
    kLines, std::size(kLines), kPseudocode, std::size(kPseudocode), DataKind::Queue, "coda",
};

int32_t CapacityOf(const Graph& graph, int id) {
  return graph.IsWeighted() ? graph.Record(id).weight : 1;
}

MaxFlowResult MaxFlow(const Graph& graph, int source, int target) {
  MaxFlowResult result;
  result.source = source;
  result.target = target;
  const int n = graph.VertexCount();
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      const int id = graph.EdgeId(u, v);
      if (id == Graph::kNoEdge) continue;
      result.capacity[id] = CapacityOf(graph, id);
      if (result.capacity[id] < 0) result.negativeCapacity = true;
    }
  }
  if (result.negativeCapacity || source < 0 || source >= n || target < 0 || target >= n ||
      source == target)
    return result;
  Search search{graph, result};
  search.net.n = n;
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      int ids[2];
      const int count = Carriers(graph, u, v, ids);
      for (int k = 0; k < count; ++k) search.net.capacity[u][v] += result.capacity[ids[k]];
    }
  }
  while (search.Reach()) {
    search.Augment();
    search.Clear();
  }
  result.trace.push_back(Step::Says(kFlowNoPath, target));
  for (int v = 0; v < n; ++v) result.sourceSide[v] = search.reached[v];
  // The cut: every record carrying flow out of the source's side.
  for (int id = 0; id < graph.RecordCount(); ++id) {
    const Edge& edge = graph.Record(id);
    if (graph.EdgeId(edge.from, edge.to) != id && graph.EdgeId(edge.to, edge.from) != id) continue;
    const int from = result.backward[id] ? edge.to : edge.from;
    const int to = result.backward[id] ? edge.from : edge.to;
    const bool across = result.sourceSide[from] && !result.sourceSide[to];
    const bool saturated = result.capacity[id] > 0 && result.flow[id] == result.capacity[id];
    if (across && result.flow[id] > 0) {
      result.cut[result.cutCount++] = static_cast<int16_t>(id);
      result.trace.push_back(Step::Says(kFlowCut, to, from).Marks(id));
    } else if (saturated) {
      result.trace.push_back(Step::Says(kFlowSaturated, to, from).Marks(id));
    }
  }
  return result;
}

void FormatMaxFlow(const Graph& graph, const MaxFlowResult& result, char* text, int size) {
  if (size <= 0) return;
  char head[96];
  std::snprintf(head, sizeof head, "Flusso massimo da %c a %c: %" PRId64 "; taglio minimo: ",
                Graph::VertexName(result.source), Graph::VertexName(result.target), result.value);
  int used = FormatText(head, text, size);
  uint32_t sides[2] = {0, 0};
  for (int v = 0; v < graph.VertexCount(); ++v) sides[result.sourceSide[v] ? 0 : 1] |= 1u << v;
  used += FormatVertexSet(sides[0], text + used, size - used);
  used += FormatText(" | ", text + used, size - used);
  FormatVertexSet(sides[1], text + used, size - used);
}
