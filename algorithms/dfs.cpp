// Depth-first search over the whole graph: vertices white, grey, black as the
// textbook has it, times from one clock, and each examined cell's record
// classified by the colour and discovery time of the cell's head.
#include "algorithms/dfs.h"

namespace {

enum class Colour { White, Grey, Black };

struct Walk {
  const Graph& graph;
  DfsResult& result;
  Colour colour[kMaxVertices];
  int32_t clock = 0;

  void Record(TraceKind kind, int vertex, int from, int edge, EdgeClass edgeClass, int32_t value) {
    result.trace.push_back(TraceEvent{kind, edgeClass, static_cast<int8_t>(vertex),
                                      static_cast<int8_t>(from), static_cast<int16_t>(edge),
                                      value});
  }

  void Classify(int u, int v, int id, EdgeClass edgeClass) {
    result.edgeClass[id] = edgeClass;
    Record(TraceKind::Classify, v, u, id, edgeClass, 0);
  }

  void Visit(int u) {
    colour[u] = Colour::Grey;
    result.discovery[u] = clock++;
    Record(TraceKind::Discover, u, result.parent[u], Graph::kNoEdge, EdgeClass::Unclassified,
           result.discovery[u]);
    for (int v = 0; v < graph.VertexCount(); ++v) {
      const int id = graph.EdgeId(u, v);
      if (id == Graph::kNoEdge) continue;
      if (colour[v] == Colour::White) {
        Classify(u, v, id, EdgeClass::Tree);
        result.parent[v] = u;
        Visit(v);
      } else if (colour[v] == Colour::Grey) {
        Classify(u, v, id, EdgeClass::Back);
      } else if (result.discovery[u] < result.discovery[v]) {
        Classify(u, v, id, EdgeClass::Forward);
      } else {
        Classify(u, v, id, EdgeClass::Cross);
      }
    }
    colour[u] = Colour::Black;
    result.finish[u] = clock++;
    Record(TraceKind::Finish, u, -1, Graph::kNoEdge, EdgeClass::Unclassified, result.finish[u]);
  }
};

}  // namespace

DfsResult Dfs(const Graph& graph) {
  DfsResult result;
  for (int i = 0; i < kMaxVertices; ++i) {
    result.discovery[i] = -1;
    result.finish[i] = -1;
    result.parent[i] = -1;
  }
  for (EdgeClass& edgeClass : result.edgeClass) edgeClass = EdgeClass::Unclassified;
  // Two stamps per vertex and one class per occupied cell: the whole trace.
  int cells = 0;
  for (int u = 0; u < graph.VertexCount(); ++u) {
    for (int v = 0; v < graph.VertexCount(); ++v) cells += graph.HasEdge(u, v) ? 1 : 0;
  }
  result.trace.reserve(2 * graph.VertexCount() + cells);
  Walk walk{graph, result, {}};  // every vertex white
  for (int i = 0; i < graph.VertexCount(); ++i) {
    if (walk.colour[i] == Colour::White) walk.Visit(i);
  }
  return result;
}
