// The connected components alone: named graphs with their components and
// joining records, and seeded random graphs against a union of the edges'
// ends written here from the definition.
#include "algorithms/components.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/algorithms/dfs_bellman_ford_graphs.h"

namespace {

using namespace paths_test;

// One digit per vertex: its component.
std::string Components(const Graph& graph, const ComponentsResult& result) {
  std::string text;
  for (int v = 0; v < graph.VertexCount(); ++v)
    text += static_cast<char>('0' + result.component[v]);
  return text;
}

// The first cell, row by row, that holds record `id`.
std::string CellOf(const Graph& graph, int id) {
  for (int u = 0; u < graph.VertexCount(); ++u) {
    for (int w = 0; w < graph.VertexCount(); ++w) {
      if (graph.EdgeId(u, w) == id) return {Graph::VertexName(u), Graph::VertexName(w)};
    }
  }
  return "?";
}

// The record each vertex joined through, as its cell "XY"; "-" for none.
std::string Joins(const Graph& graph, const ComponentsResult& result) {
  std::string text;
  for (int v = 0; v < graph.VertexCount(); ++v) {
    if (v > 0) text += ' ';
    const int id = result.treeEdge[v];
    text += id == Graph::kNoEdge ? "-" : CellOf(graph, id);
  }
  return text;
}

TEST(ComponentsTest, NamedGraphs) {
  const struct {
    const char* name;
    bool directed;
    int vertexCount;
    const char* edges;
    const char* components;
    const char* joins;
    int count;
  } cases[] = {
      {"NoVertices", kDirected, 0, "", "", "", 0},
      {"Alone", kDirected, 3, "", "012", "- - -", 3},
      // A directed edge joins its ends both ways: C reaches B against BC.
      {"AgainstTheArrow", kDirected, 3, "BC", "011", "- - BC", 2},
      // Three pieces; the lower index joins first, from the last vertex taken.
      {"ThreePieces", kUndirected, 6, "AC CE BD", "010102", "- - AC BD CE -", 3},
      // Both cells hold a record: the one from u to v is taken.
      {"TwoWays", kDirected, 2, "BA AB", "00", "- AB", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Graph graph = MakeGraph(c.directed, c.vertexCount, c.edges);
    const ComponentsResult result = ConnectedComponents(graph);
    EXPECT_EQ(Components(graph, result), c.components);
    EXPECT_EQ(Joins(graph, result), c.joins);
    EXPECT_EQ(result.count, c.count);
    EXPECT_EQ(static_cast<int>(result.trace.size()), 2 * c.vertexCount);
  }
}

int Root(int* parent, int v) {
  while (parent[v] != v) v = parent[v] = parent[parent[v]];
  return v;
}

TEST(ComponentsTest, RandomGraphsMatchAUnionOfEveryEdgesEnds) {
  std::mt19937 gen(42);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int n = 1 + static_cast<int>(gen() % kMaxVertices);
    Graph graph("Prova");
    graph.SetDirected(gen() % 2 == 0);
    AddVertices(graph, n);
    const unsigned density = gen() % 12;
    int parent[kMaxVertices];
    for (int v = 0; v < n; ++v) parent[v] = v;
    for (int u = 0; u < n; ++u) {
      for (int v = 0; v < n; ++v) {
        if (u == v || gen() % 100 >= density || !graph.AddEdge(u, v, 1)) continue;
        parent[Root(parent, u)] = Root(parent, v);
      }
    }
    const ComponentsResult result = ConnectedComponents(graph);
    int forest = 0;
    int lowest = 0;  // components are numbered by their lowest vertex
    for (int u = 0; u < n; ++u) {
      if (result.treeEdge[u] != Graph::kNoEdge) ++forest;
      if (result.component[u] == lowest) ++lowest;
      EXPECT_LT(result.component[u], lowest) << u;
      for (int v = 0; v < n; ++v) {
        EXPECT_EQ(result.component[u] == result.component[v], Root(parent, u) == Root(parent, v));
      }
    }
    EXPECT_EQ(result.count, lowest);
    EXPECT_EQ(forest, n - result.count) << "one joining record per vertex but the first";
  }
}

}  // namespace
