// Breadth-first search with a fixed queue: every vertex enters it at most once,
// so 26 slots hold the whole run.
#include "algorithms/bfs.h"

#include <iterator>

namespace {

// The rows are picked by position, so their order has to match BfsLine: source enqueued, neighbour
// enqueued, vertex dequeued. The number after each text is a row of kPseudocode counted from 1, so
// 5 points at the line that assigns the level.
const StepLine kLines[] = {
    {"In coda {v} al livello 0 (sorgente)", 1, StepNumber::Distance, DataOp::Push},
    {"In coda {v} al livello {n} (da {u})", 5, StepNumber::Distance, DataOp::Push, EdgeClass::Tree,
     kKeepFill, "Quale vertice viene scoperto ora?",
     "viene scoperto {v}, il vicino senza livello con l'indice pi\xF9 basso di {u}"},
    {"Estratto {v} dalla coda: se ne esaminano i vicini", 3, StepNumber::None, DataOp::PopFront,
     EdgeClass::Unclassified, kKeepFill, "Quale vertice viene estratto ora?",
     "viene estratto {v}, il primo della coda"},
};

const char* const kPseudocode[] = {
    "BFS(G, s): livello[s] = 0, s in coda",
    "finch\xE9 la coda non \xE8 vuota:",
    "  u = il primo della coda; u nero",
    "  per ogni arco u->v, v in ordine di indice (a parit\xE0 il vertice di indice minore)",
    "    se v non ha livello: livello[v] = livello[u] + 1, u->v nell'albero, v in coda",
};

}  // namespace

const StepTexts kBfsTexts = {
    kLines, std::size(kLines), kPseudocode, std::size(kPseudocode), DataKind::Queue, "coda",
};

BfsResult Bfs(const Graph& graph, int source) {
  BfsResult result;
  result.source = source;
  // Filled before the source is checked, so an invalid source returns with every level at -1 and
  // reached at 0.
  for (int i = 0; i < kMaxVertices; ++i) {
    result.level[i] = -1;
    result.parent[i] = -1;
    result.treeEdge[i] = Graph::kNoEdge;
  }
  const int n = graph.VertexCount();
  if (source < 0 || source >= n) return result;
  // Each vertex is enqueued at most once and dequeued at most once, hence at most two steps per
  // vertex.
  result.trace.reserve(2 * n);

  int queue[kMaxVertices];
  int head = 0;
  int tail = 0;
  queue[tail++] = source;
  result.level[source] = 0;
  result.trace.push_back(Step::Says(kBfsEnqueueSource, source).Fill(kDiscoveredState).Value(0));
  while (head < tail) {
    const int u = queue[head++];
    result.trace.push_back(Step::Says(kBfsDequeue, u).Fill(kFinishedState).Value(result.level[u]));
    for (int v = 0; v < n; ++v) {
      const int id = graph.EdgeId(u, v);
      // A level is given on entering the queue, not on leaving it, which keeps a vertex from being
      // queued twice. With edges A-B, A-C and B-C, A queues B and C at level 1; when B is taken, C
      // already has its level and keeps A as parent.
      if (id == Graph::kNoEdge || result.level[v] != -1) continue;
      result.level[v] = result.level[u] + 1;
      result.parent[v] = u;
      result.treeEdge[v] = id;
      queue[tail++] = v;
      result.trace.push_back(
          Step::Says(kBfsEnqueue, v, u).Fill(kDiscoveredState).Value(result.level[v]).Marks(id));
    }
  }
  // Slots are never reused, so tail has counted every vertex queued, the source included.
  result.reached = tail;
  return result;
}
