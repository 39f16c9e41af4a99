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

  void Visit(int u) {
    colour[u] = Colour::Grey;
    result.discovery[u] = clock++;
    for (int v = 0; v < graph.VertexCount(); ++v) {
      const int id = graph.EdgeId(u, v);
      if (id == Graph::kNoEdge) continue;
      if (colour[v] == Colour::White) {
        result.edgeClass[id] = EdgeClass::Tree;
        result.parent[v] = u;
        Visit(v);
      } else if (colour[v] == Colour::Grey) {
        result.edgeClass[id] = EdgeClass::Back;
      } else if (result.discovery[u] < result.discovery[v]) {
        result.edgeClass[id] = EdgeClass::Forward;
      } else {
        result.edgeClass[id] = EdgeClass::Cross;
      }
    }
    colour[u] = Colour::Black;
    result.finish[u] = clock++;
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
  Walk walk{graph, result, {}};  // every vertex white
  for (int i = 0; i < graph.VertexCount(); ++i) {
    if (walk.colour[i] == Colour::White) walk.Visit(i);
  }
  return result;
}
