// Both orders over the matrix with fixed arrays: every vertex is opened,
// finished or taken once, so 26 slots hold each run.
#include "algorithms/topological.h"

#include <cstdio>
#include <iterator>

namespace {

// Orders the vertices so that each edge points forward, or names a cycle when no such order
// exists. The depth-first version finishes vertices on an explicit stack and reads the finishing
// order backwards; Kahn's version keeps taking the lowest vertex with no edges left coming in. On
// failure the first cuts the cycle out of its stack and the second finds one by walking edges
// backwards, and both hand it to CloseCycle. Reset must run before either search, since the states
// and positions it sets are what they test.
const StepLine kDfsLines[] = {
    {"Scoperto {v}: in pila", 2, StepNumber::None, DataOp::Push},
    {"Finito {v}: il {n}-esimo a finire", 6, StepNumber::None, DataOp::PopBack},
    {"Posizione {n}: {v}", 7, StepNumber::Distance},
    {"Arco {u}->{v} verso un vertice aperto: c'\xE8 un ciclo", 4},
    {"Ciclo: arco {u}->{v}", 4, StepNumber::None, DataOp::None, EdgeClass::Back},
};

const StepLine kKahnLines[] = {
    {"{v} non ha archi entranti: in coda", 1, StepNumber::None, DataOp::Set},
    {"Estratto {v} dalla coda: posizione {n}", 3, StepNumber::Distance, DataOp::Take,
     EdgeClass::Unclassified, kKeepFill, "Quale vertice viene estratto ora?",
     "viene estratto {v}, il vertice della coda con l'indice pi\xF9 basso"},
    {"Arco {u}->{v} tolto: a {v} restano {n} archi entranti", 4},
    {"Arco {u}->{v} tolto: {v} non ha pi\xF9 archi entranti, in coda", 4, StepNumber::None,
     DataOp::Set},
    {"La coda \xE8 vuota ma restano vertici: c'\xE8 un ciclo", 5},
    {"Ciclo: arco {u}->{v}", 5, StepNumber::None, DataOp::None, EdgeClass::Back},
};

// The numbers in kDfsLines are one-based entries of this list: both cycle sentences point at 4,
// the test for a grey vertex.
const char* const kDfsPseudocode[] = {
    "per ogni vertice s in ordine di indice, se s \xE8 bianco: Visita(s)",
    "Visita(u): u grigio, in pila",
    "  per ogni arco u->v, v in ordine di indice (a parit\xE0 l'indice minore):",
    "    se v \xE8 grigio: u->v chiude un ciclo, che si segue sulla pila da v a u; fine",
    "    se v \xE8 bianco: Visita(v)",
    "  u nero, tolto dalla pila, in testa all'ordine",
    "l'ordine: i vertici dall'ultimo finito al primo",
};

const char* const kKahnPseudocode[] = {
    "entranti[v] = il numero di archi verso v; in coda ogni v con entranti[v] = 0",
    "finch\xE9 la coda non \xE8 vuota:",
    "  u = il vertice della coda di indice minore, tolto; u \xE8 il prossimo dell'ordine",
    "  per ogni arco u->v, v in ordine di indice: entranti[v] - 1; se 0, v in coda",
    "se restano vertici: hanno tutti un arco entrante da un altro, e si segue un ciclo",
};

// Shared by all the recursive calls of one search. stack[0 .. depth - 1] is the path of open
// vertices, each with an edge to the next.
struct Walk {
  const Graph& graph;
  TopologicalOrder& result;
  int stack[kMaxVertices] = {};
  int depth = 0;
  int finished = 0;
  int finishOrder[kMaxVertices] = {};
};

// The cycle from its lowest vertex, closed by it, with the records between.
void CloseCycle(const Graph& graph, TopologicalOrder& result, const int* loop, int length,
                uint8_t line) {
  // `loop` must list at least one vertex in edge order, the last having an edge to the first. For
  // {3, 1, 2} start is 1 and the stored cycle is 1, 2, 3, 1.
  int start = 0;
  for (int i = 1; i < length; ++i) {
    if (loop[i] < loop[start]) start = i;
  }
  result.hasCycle = true;
  result.cycleLength = length;
  for (int i = 0; i <= length; ++i) result.cycle[i] = loop[(start + i) % length];
  for (int i = 0; i < length; ++i) {
    const int from = result.cycle[i], to = result.cycle[i + 1];
    result.cycleEdge[i] = graph.EdgeId(from, to);
    result.trace.push_back(Step::Says(line, to, from).Marks(result.cycleEdge[i]));
  }
}

// False once a cycle is found: the search ends there.
bool Visit(Walk& walk, int u) {
  TopologicalOrder& result = walk.result;
  const int n = walk.graph.VertexCount();
  result.state[u] = kDiscoveredState;
  walk.stack[walk.depth++] = u;
  result.trace.push_back(Step::Says(kTopoDiscover, u).Fill(kDiscoveredState));
  for (int v = 0; v < n; ++v) {
    const int id = walk.graph.EdgeId(u, v);
    if (id == Graph::kNoEdge) continue;
    // A discovered but unfinished vertex is still on the stack, so this edge leads back into the
    // current path and the search for v below must succeed.
    if (result.state[v] == kDiscoveredState) {
      result.trace.push_back(Step::Says(kTopoBackEdge, v, u));
      int from = walk.depth - 1;
      while (walk.stack[from] != v) --from;
      // With stack 0, 2, 4 and an edge 4->2, from is 1 and the loop is the last 3 - 1 = 2 entries,
      // {2, 4}.
      CloseCycle(walk.graph, result, walk.stack + from, walk.depth - from, kTopoCycle);
      return false;
    }
    // A finished v needs nothing: it ended before u, so the reversed order already puts it after
    // u.
    if (result.state[v] == kWhiteState && !Visit(walk, v)) return false;
  }
  result.state[u] = kFinishedState;
  --walk.depth;
  // Everything u leads to has finished by now, which is why reading this list backwards gives a
  // valid order.
  walk.finishOrder[walk.finished++] = u;
  result.trace.push_back(Step::Says(kTopoFinish, u).Fill(kFinishedState).Value(walk.finished));
  return true;
}

void Reset(TopologicalOrder& result) {
  for (int i = 0; i < kMaxVertices; ++i) {
    result.order[i] = -1;
    // 0 stands for "not placed"; FindStuckCycle depends on it.
    result.position[i] = 0;
    result.state[i] = kWhiteState;
  }
}

void Place(TopologicalOrder& result, int v) {
  result.order[result.placed++] = v;
  // Read after the increment, so positions count from 1: the first vertex gets order[0] and
  // position 1.
  result.position[v] = result.placed;
}

// Every vertex left has an edge in from another one left: walking those
// edges backwards from the lowest must come round to a vertex seen before.
void FindStuckCycle(const Graph& graph, TopologicalOrder& result) {
  const int n = graph.VertexCount();
  int walk[kMaxVertices + 1];
  int seenAt[kMaxVertices];
  for (int v = 0; v < n; ++v) seenAt[v] = -1;
  int v = 0;
  while (result.position[v] != 0) ++v;
  int length = 0;
  // Starting from a stuck vertex is not enough, as it may only lie downstream of a cycle. With
  // edges 1->2, 2->3, 3->1 and 3->0 the walk is 0, 3, 2, 1 and then meets 3 again, seen at 1.
  while (seenAt[v] < 0) {
    seenAt[v] = length;
    walk[length++] = v;
    int before = 0;
    while (before < n && (result.position[before] != 0 || !graph.HasEdge(before, v))) ++before;
    v = before;
  }
  // The walk went against the edges: turn the loop round.
  int loop[kMaxVertices];
  // Drops the lead-in before the repeated vertex. In that walk count is 4 - 1 = 3, and reading
  // from the end gives 1, 2, 3, which follows the edges.
  const int count = length - seenAt[v];
  for (int i = 0; i < count; ++i) loop[i] = walk[length - 1 - i];
  CloseCycle(graph, result, loop, count, kKahnCycle);
}

}  // namespace

const StepTexts kTopologicalTexts = {
    kDfsLines, std::size(kDfsLines), kDfsPseudocode, std::size(kDfsPseudocode), DataKind::Stack,
    "pila",
};
const StepTexts kKahnTexts = {
    kKahnLines,
    std::size(kKahnLines),
    kKahnPseudocode,
    std::size(kKahnPseudocode),
    DataKind::PriorityQueue,
    "coda",
};

TopologicalOrder TopologicalByDfs(const Graph& graph) {
  TopologicalOrder result;
  Reset(result);
  const int n = graph.VertexCount();
  result.trace.reserve(4 * n + 2);
  Walk walk{graph, result};
  for (int s = 0; s < n; ++s) {
    // On a cycle the result goes back with no vertex placed; the order is filled in only after
    // every vertex has finished.
    if (result.state[s] == kWhiteState && !Visit(walk, s)) return result;
  }
  for (int i = walk.finished - 1; i >= 0; --i) {
    const int v = walk.finishOrder[i];
    Place(result, v);
    result.trace.push_back(Step::Says(kTopoPlace, v).Value(result.placed));
  }
  return result;
}

TopologicalOrder TopologicalByKahn(const Graph& graph) {
  TopologicalOrder result;
  Reset(result);
  const int n = graph.VertexCount();
  // At most a ready and a take per vertex and a step per edge removed. The stuck step and the
  // cycle's edges fit in the room left by vertices never taken.
  result.trace.reserve(2 * n + n * (n - 1) + 2);
  int indegree[kMaxVertices] = {};
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) indegree[v] += graph.HasEdge(u, v);
  }
  bool ready[kMaxVertices] = {};
  for (int v = 0; v < n; ++v) {
    if (indegree[v] != 0) continue;
    ready[v] = true;
    result.state[v] = kDiscoveredState;
    result.trace.push_back(Step::Says(kKahnReady, v).Fill(kDiscoveredState));
  }
  for (;;) {
    // Scanning from 0 makes the flags a queue by lowest index, so this gives the lexicographically
    // smallest order. With 3 vertices and the single edge 2->0 it yields 1, 2, 0, where the
    // depth-first version yields 2, 1, 0.
    int u = 0;
    while (u < n && !ready[u]) ++u;
    if (u == n) break;
    ready[u] = false;
    Place(result, u);
    result.state[u] = kFinishedState;
    result.trace.push_back(Step::Says(kKahnTake, u).Fill(kFinishedState).Value(result.placed));
    for (int v = 0; v < n; ++v) {
      if (!graph.HasEdge(u, v)) continue;
      // The count reaches 0 once, with the last edge in, so a vertex is queued a single time.
      if (--indegree[v] != 0) {
        result.trace.push_back(Step::Says(kKahnRemove, v, u).Value(indegree[v]));
        continue;
      }
      ready[v] = true;
      result.state[v] = kDiscoveredState;
      result.trace.push_back(Step::Says(kKahnFreed, v, u).Fill(kDiscoveredState));
    }
  }
  // Vertices on a cycle, or reachable from one, never get down to 0 and so are never taken.
  if (result.placed < n) {
    result.trace.push_back(Step::Says(kKahnStuck));
    FindStuckCycle(graph, result);
  }
  return result;
}

void FormatOrder(const TopologicalOrder& order, char* text, int size) {
  if (size <= 0) return;
  const bool cycle = order.hasCycle;
  int used = std::snprintf(text, size, cycle ? "Il grafo ha un ciclo: " : "Ordine: ");
  // One more than the length, to print the closing vertex again. Kahn may have placed some
  // vertices before getting stuck; they are not shown.
  const int count = cycle ? order.cycleLength + 1 : order.placed;
  // snprintf returns the length it wanted, not what it wrote, so used can pass size after a cut.
  // Stopping there keeps text + used inside the buffer and size - used positive.
  for (int i = 0; i < count && used >= 0 && used < size; ++i) {
    const char name = Graph::VertexName(cycle ? order.cycle[i] : order.order[i]);
    used += std::snprintf(text + used, size - used,
                          i == 0  ? "%c"
                          : cycle ? " -> %c"
                                  : ", %c",
                          name);
  }
}
