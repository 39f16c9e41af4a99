// Walking the parents from the violating edge. After n steps from any vertex a
// walk that never met a vertex without parent is inside a cycle (only n
// vertices exist); one more lap collects it.
#include "algorithms/negative_cycle.h"

#include <algorithm>

NegativeCycle WalkNegativeCycle(const Graph& graph, const int32_t* parents, int from, int to) {
  NegativeCycle cycle;
  const int n = graph.VertexCount();
  if (from < 0 || from >= n || to < 0 || to >= n) return cycle;
  int parent[kMaxVertices];
  std::copy(parents, parents + n, parent);
  parent[to] = from;

  int x = to;
  for (int step = 0; step < n; ++step) {
    x = parent[x];
    if (x < 0) return cycle;
  }
  // Collected against the edges, then turned round.
  int reversed[kMaxVertices];
  int count = 0;
  int y = x;
  do {
    reversed[count++] = y;
    y = parent[y];
  } while (y != x && count < n);
  if (y != x) return cycle;

  int64_t weight = 0;
  int lowest = 0;
  for (int i = 0; i < count; ++i) {
    cycle.vertex[i] = reversed[count - 1 - i];
    if (cycle.vertex[i] < cycle.vertex[lowest]) lowest = i;
  }
  std::rotate(cycle.vertex, cycle.vertex + lowest, cycle.vertex + count);
  cycle.vertex[count] = cycle.vertex[0];
  for (int i = 0; i < count; ++i) {
    const int id = graph.EdgeId(cycle.vertex[i], cycle.vertex[i + 1]);
    if (id == Graph::kNoEdge) return NegativeCycle{};
    cycle.edge[i] = id;
    weight += graph.Record(id).weight;
  }
  if (weight >= 0) return NegativeCycle{};
  cycle.length = count;
  return cycle;
}

void FormatCycle(const NegativeCycle& cycle, char* text, int size) {
  if (size <= 0) return;
  int used = 0;
  text[0] = '\0';
  for (int i = 0; i <= cycle.length && cycle.length > 0; ++i) {
    const char* step = i == 0 ? "" : " -> ";
    for (const char* c = step; *c != '\0' && used < size - 1; ++c) text[used++] = *c;
    if (used < size - 1) text[used++] = Graph::VertexName(cycle.vertex[i]);
  }
  text[used] = '\0';
}

// Breadth-first from the cycle's vertices, in index order.
void ReachedFromCycle(const Graph& graph, const NegativeCycle& cycle, bool* reached) {
  const int n = graph.VertexCount();
  for (int i = 0; i < n; ++i) reached[i] = false;
  int queue[kMaxVertices];
  int head = 0, tail = 0;
  for (int i = 0; i < cycle.length; ++i) {
    const int v = cycle.vertex[i];
    if (v < 0 || v >= n || reached[v]) continue;
    reached[v] = true;
    queue[tail++] = v;
  }
  while (head < tail) {
    const int u = queue[head++];
    for (int v = 0; v < n; ++v) {
      if (reached[v] || !graph.HasEdge(u, v)) continue;
      reached[v] = true;
      queue[tail++] = v;
    }
  }
}
