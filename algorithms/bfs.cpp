// Breadth-first search with a fixed queue: every vertex enters it at most once,
// so 26 slots hold the whole run.
#include "algorithms/bfs.h"

namespace {

// The casts narrow to the trace's compact fields; vertex indices and the -1 that stands for no
// vertex both fit in int8_t.
TraceEvent Event(TraceKind kind, int vertex, int from, int edge, int32_t value) {
  return TraceEvent{kind,
                    EdgeClass::Unclassified,
                    static_cast<int8_t>(vertex),
                    static_cast<int8_t>(from),
                    static_cast<int16_t>(edge),
                    value};
}

}  // namespace

BfsResult Bfs(const Graph& graph, int source) {
  BfsResult result;
  result.source = source;
  for (int i = 0; i < kMaxVertices; ++i) {
    result.level[i] = -1;
    result.parent[i] = -1;
    result.treeEdge[i] = Graph::kNoEdge;
  }
  const int n = graph.VertexCount();
  // The arrays are already filled, so this return leaves them at "not reached", with reached at 0
  // and an empty trace.
  if (source < 0 || source >= n) return result;
  // Each reached vertex adds one Enqueue and one Dequeue, hence at most 2n events.
  result.trace.reserve(2 * n);

  int queue[kMaxVertices];
  int head = 0;
  int tail = 0;
  queue[tail++] = source;
  result.level[source] = 0;
  result.trace.push_back(Event(TraceKind::Enqueue, source, -1, Graph::kNoEdge, 0));
  while (head < tail) {
    const int u = queue[head++];
    result.trace.push_back(Event(TraceKind::Dequeue, u, -1, Graph::kNoEdge, result.level[u]));
    for (int v = 0; v < n; ++v) {
      const int id = graph.EdgeId(u, v);
      // The level doubles as the visited mark and is set on entering the queue, not on leaving it.
      // With cells 0-1, 0-2 and 1-2 from source 0, vertex 2 gets level 1 and parent 0, and is
      // skipped when 1 is dequeued.
      if (id == Graph::kNoEdge || result.level[v] != -1) continue;
      result.level[v] = result.level[u] + 1;
      result.parent[v] = u;
      result.treeEdge[v] = id;
      queue[tail++] = v;
      result.trace.push_back(Event(TraceKind::Enqueue, v, u, id, result.level[v]));
    }
  }
  // Slots are not reused, so tail counts every vertex enqueued, source included.
  result.reached = tail;
  return result;
}
