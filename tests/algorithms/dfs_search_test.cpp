// The depth-first search alone, on graphs built in the test: named graphs with
// their classes, times and parents, and seeded random graphs checked against the
// properties every depth-first forest has.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "graph/graph.h"
#include "tests/algorithms/dfs_bellman_ford_graphs.h"

namespace {

using namespace paths_test;

std::string Times(const Graph& graph) {
  std::string times;
  for (int i = 0; i < graph.VertexCount(); ++i) {
    if (i > 0) times += ' ';
    times += std::to_string(graph.vertices[i]->discovery) + "/" +
             std::to_string(graph.vertices[i]->finish);
  }
  return times;
}

struct DfsCase {
  const char* name;
  GraphType type;
  int vertexCount;
  const char* edges;
  const char* laterDirectedEdges;  // added after switching the graph to directed
  const char* classes;             // of edges, then of laterDirectedEdges
  const char* times;
  const char* parents;
};

void PrintTo(const DfsCase& c, std::ostream* out) { *out << c.name; }

const DfsCase kDfsCases[] = {
    {"CycleAndCross", kDirected, 4, "AB BC CA AD DC", "", "TTBTC", "0/7 1/4 2/3 5/6", "-ABA"},
    {"Forward", kDirected, 3, "AB BC AC", "", "TTF", "0/5 1/4 2/3", "-AB"},
    {"CrossBetweenTrees", kDirected, 4, "BA CD", "", "CT", "0/1 2/3 4/7 5/6", "---C"},
    {"UndirectedTriangle", kUndirected, 3, "AB BC AC", "", "BBF", "0/5 1/4 2/3", "-AB"},
    {"NoEdges", kDirected, 4, "", "", "", "0/1 2/3 4/5 6/7", "----"},
    // The undirected edge still fills both cells and is seen from both ends.
    {"UndirectedEdgeInDirectedGraph", kUndirected, 3, "AB", "BC CA", "BTB", "0/5 1/4 2/3",
     "-AB"},
};

class DfsCaseTest : public ::testing::TestWithParam<DfsCase> {};

TEST_P(DfsCaseTest, ClassesTimesAndParents) {
  const DfsCase& c = GetParam();
  auto graph = MakeGraph(c.type, c.vertexCount, c.edges);
  graph->SetType(1);
  AddEdges(*graph, c.laterDirectedEdges);
  const std::string allEdges = std::string(c.edges) + " " + c.laterDirectedEdges;

  // The second run starts from the first one's annotations and must not be
  // misled by them.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    graph->Dfs();
    EXPECT_EQ(Classes(*graph, allEdges), c.classes);
    EXPECT_EQ(Times(*graph), c.times);
    EXPECT_EQ(Parents(*graph), c.parents);
    EXPECT_EQ(graph->clock, 2 * c.vertexCount);
    for (int i = 0; i < c.vertexCount; ++i) EXPECT_EQ(graph->vertices[i]->state, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Graphs, DfsCaseTest, ::testing::ValuesIn(kDfsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DfsTest, EmptyGraphVisitsNothing) {
  Graph graph(kDirected, "Prova");
  graph.clock = 9;
  graph.Dfs();
  EXPECT_EQ(graph.clock, 0);
}

TEST(DfsTest, StartsFromStatesAndParentsLeftByOtherSearches) {
  // C->B is relaxed by Bellman-Ford and gives B a parent; a colouring leaves
  // arbitrary states. The search must see every vertex as new and B as a root.
  auto graph = MakeGraph(kDirected, 3, "CB:-1");
  ASSERT_TRUE(graph->BellmanFord());
  ASSERT_EQ(Parents(*graph), "-C-");
  graph->vertices[0]->state = 2;
  graph->vertices[1]->state = -1;
  graph->vertices[2]->state = 7;

  graph->Dfs();

  EXPECT_EQ(Parents(*graph), "---");
  EXPECT_EQ(Times(*graph), "0/1 2/3 4/5");
  EXPECT_EQ(Classes(*graph, "CB"), "C");
}

// ---- Random graphs -----------------------------------------------------------

struct Interval {
  int discovery;
  int finish;
  bool Contains(const Interval& other) const {
    return discovery < other.discovery && other.finish < finish;
  }
  bool DisjointFrom(const Interval& other) const {
    return finish < other.discovery || other.finish < discovery;
  }
};

bool IsAncestor(const Graph& graph, int ancestor, int v) {
  for (int p = graph.vertices[v]->parent; p != -1; p = graph.vertices[p]->parent) {
    if (p == ancestor) return true;
  }
  return false;
}

// Edges are added in runs, the type switching between runs, so that some
// records fill one cell and others both.
std::unique_ptr<Graph> RandomGraph(std::mt19937& gen) {
  const int n = std::uniform_int_distribution<int>(0, kMaxVertices)(gen);
  auto graph = std::make_unique<Graph>(kDirected, "Casuale");
  AddVertices(*graph, n);
  if (n < 2) return graph;
  const double density = std::uniform_real_distribution<double>(0.0, 0.5)(gen);
  std::uniform_int_distribution<int> pick(0, n - 1);
  std::bernoulli_distribution directed(0.6);
  const int edges = static_cast<int>(density * n * (n - 1));
  for (int e = 0; e < edges; ++e) {
    if (e % 8 == 0) graph->SetType(directed(gen) ? 1 : 258);
    graph->AddEdge(pick(gen), pick(gen), 1);
  }
  return graph;
}

void ExpectCellClassFits(const Graph& graph, int u, int v, const std::vector<Interval>& times) {
  const Edge* edge = graph.adjacency[u][v];
  const bool tree = graph.vertices[v]->parent == u;
  const bool inBothCells = graph.adjacency[v][u] == edge;
  switch (edge->edgeClass) {
    case EdgeClass::Tree:
      EXPECT_TRUE(tree && !inBothCells);
      break;
    case EdgeClass::Back:
      if (inBothCells) {
        EXPECT_TRUE(tree || graph.vertices[u]->parent == v);
      } else {
        EXPECT_TRUE(times[v].Contains(times[u]));
      }
      break;
    case EdgeClass::Forward:
      EXPECT_TRUE(inBothCells ? times[u].Contains(times[v]) || times[v].Contains(times[u])
                              : times[u].Contains(times[v]));
      EXPECT_FALSE(tree || graph.vertices[u]->parent == v);
      break;
    case EdgeClass::Cross:
      EXPECT_FALSE(inBothCells);
      EXPECT_LT(times[v].finish, times[u].discovery);
      break;
    case EdgeClass::Unclassified:
      ADD_FAILURE() << "unclassified";
      break;
  }
}

void ExpectDepthFirstForest(const Graph& graph) {
  const int n = graph.VertexCount();
  EXPECT_EQ(graph.clock, 2 * n);
  std::vector<Interval> times(n);
  std::vector<int> stampUses(2 * n, 0);
  for (int v = 0; v < n; ++v) {
    const Vertex& vertex = *graph.vertices[v];
    EXPECT_EQ(vertex.state, 2);
    times[v] = {vertex.discovery, vertex.finish};
    ASSERT_TRUE(vertex.discovery >= 0 && vertex.discovery < vertex.finish && vertex.finish < 2 * n);
    ++stampUses[vertex.discovery];
    ++stampUses[vertex.finish];
  }
  for (int v = 0; v < n; ++v) {
    const int p = graph.vertices[v]->parent;
    if (p != -1) {
      EXPECT_NE(graph.EdgeAt(p, v), nullptr) << v;
    }
  }
  EXPECT_EQ(stampUses, std::vector<int>(2 * n, 1));
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      if (u == v) continue;
      SCOPED_TRACE(testing::Message() << "u=" << u << " v=" << v);
      EXPECT_EQ(times[u].Contains(times[v]), IsAncestor(graph, u, v));
      EXPECT_TRUE(times[u].Contains(times[v]) || times[v].Contains(times[u]) ||
                  times[u].DisjointFrom(times[v]));
      if (graph.adjacency[u][v] != nullptr) ExpectCellClassFits(graph, u, v, times);
    }
  }
}

TEST(DfsTest, RandomGraphsGiveADepthFirstForest) {
  std::mt19937 gen(42);
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    auto graph = RandomGraph(gen);
    graph->Dfs();
    ExpectDepthFirstForest(*graph);
    if (HasFailure()) return;
  }
}

}  // namespace
