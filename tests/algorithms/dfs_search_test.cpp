// The depth-first search alone, on graphs built in the test: named graphs with
// their classes, times and parents, and seeded random graphs checked against the
// properties every depth-first forest has.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "algorithms/dfs.h"
#include "graph/graph.h"
#include "tests/algorithms/dfs_bellman_ford_graphs.h"

namespace {

using namespace paths_test;

// Stamps in vertex order: "0/5 1/4 2/3" says that A opens at 0, C closes at 3, B at 4 and A last
// at 5.
std::string Times(const Graph& graph, const DfsResult& result) {
  std::string times;
  for (int i = 0; i < graph.VertexCount(); ++i) {
    if (i > 0) times += ' ';
    times += std::to_string(result.discovery[i]) + "/" + std::to_string(result.finish[i]);
  }
  return times;
}

struct DfsCase {
  const char* name;
  bool directed;
  int vertexCount;
  const char* edges;
  const char* laterDirectedEdges;  // added after switching the graph to directed
  const char* classes;             // of edges, then of laterDirectedEdges
  const char* times;
  const char* parents;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DfsCase.
void PrintTo(const DfsCase& c, std::ostream* out) { *out << c.name; }

// A record has one class, and the last look at it wins. In UndirectedTriangle, A reaches B by a
// tree edge, then B sees the same record and makes it Back; AC is Back from C, then Forward once A
// looks at the finished C. In CycleAndCross, D opens at 5 when C has closed at 3, so DC is Cross.
const DfsCase kDfsCases[] = {
    {"CycleAndCross", kDirected, 4, "AB BC CA AD DC", "", "TTBTC", "0/7 1/4 2/3 5/6", "-ABA"},
    {"Forward", kDirected, 3, "AB BC AC", "", "TTF", "0/5 1/4 2/3", "-AB"},
    {"CrossBetweenTrees", kDirected, 4, "BA CD", "", "CT", "0/1 2/3 4/7 5/6", "---C"},
    {"UndirectedTriangle", kUndirected, 3, "AB BC AC", "", "BBF", "0/5 1/4 2/3", "-AB"},
    {"NoEdges", kDirected, 4, "", "", "", "0/1 2/3 4/5 6/7", "----"},
    // The undirected edge still fills both cells and is seen from both ends.
    {"UndirectedEdgeInDirectedGraph", kUndirected, 3, "AB", "BC CA", "BTB", "0/5 1/4 2/3", "-AB"},
};

class DfsCaseTest : public ::testing::TestWithParam<DfsCase> {};

TEST_P(DfsCaseTest, ClassesTimesAndParents) {
  const DfsCase& c = GetParam();
  Graph graph = MakeGraph(c.directed, c.vertexCount, c.edges);
  // Has to come before the later edges, so that they fill one cell each; edges already stored keep
  // their cells.
  graph.SetDirected(true);
  AddEdges(graph, c.laterDirectedEdges);
  // The space keeps the last token of one list from fusing with the first of the next; Classes
  // skips spare blanks.
  const std::string allEdges = std::string(c.edges) + " " + c.laterDirectedEdges;

  const DfsResult result = Dfs(graph);
  EXPECT_EQ(Classes(graph, result.edgeClass, allEdges), c.classes);
  EXPECT_EQ(Times(graph, result), c.times);
  EXPECT_EQ(Parents(graph, result.parent), c.parents);
}

// The name ends up in the test's name, so it must be unique in the table and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Graphs, DfsCaseTest, ::testing::ValuesIn(kDfsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DfsTest, EmptyGraphVisitsNothing) {
  const DfsResult result = Dfs(Graph("Prova"));
  // The arrays have a fixed size, so the slots beyond the vertex count must read -1 too.
  for (int i = 0; i < kMaxVertices; ++i) {
    EXPECT_EQ(result.discovery[i], -1);
    EXPECT_EQ(result.parent[i], -1);
  }
  for (EdgeClass edgeClass : result.edgeClass) EXPECT_EQ(edgeClass, EdgeClass::Unclassified);
}

// ---- Random graphs -----------------------------------------------------------

struct Interval {
  int discovery;
  int finish;
  // Strict at both ends, so an interval never contains itself.
  bool Contains(const Interval& other) const {
    return discovery < other.discovery && other.finish < finish;
  }
  // Overlaps such as 0/2 and 1/3 are neither nested nor disjoint, which is what the forest check
  // rules out.
  bool DisjointFrom(const Interval& other) const {
    return finish < other.discovery || other.finish < discovery;
  }
};

// Climbs from the parent of v, so v is not its own ancestor, in step with the strict Contains. The
// climb relies on the parents ending at a root, marked -1.
bool IsAncestor(const DfsResult& result, int ancestor, int v) {
  for (int p = result.parent[v]; p != -1; p = result.parent[p]) {
    if (p == ancestor) return true;
  }
  return false;
}

// Edges are added in runs, the type switching between runs, so that some
// records fill one cell and others both.
Graph RandomGraph(std::mt19937& gen) {
  const int n = std::uniform_int_distribution<int>(0, kMaxVertices)(gen);
  Graph graph("Casuale");
  AddVertices(graph, n);
  // With fewer than two vertices there is no pair to join, and for n = 0 the range 0 to n - 1
  // would be invalid.
  if (n < 2) return graph;
  const double density = std::uniform_real_distribution<double>(0.0, 0.5)(gen);
  std::uniform_int_distribution<int> pick(0, n - 1);
  std::bernoulli_distribution directed(0.6);
  // A number of attempts, not of edges: 10 vertices at density 0.5 give 45 draws, and a draw may
  // repeat a pair or pick one vertex twice.
  const int edges = static_cast<int>(density * n * (n - 1));
  for (int e = 0; e < edges; ++e) {
    if (e % 8 == 0) graph.SetDirected(directed(gen));
    graph.AddEdge(pick(gen), pick(gen), 1);
  }
  return graph;
}

// Checks the class seen from cell (u, v), which must hold an edge since its id is used as an
// index. A record in both cells is checked once from each side, so those branches accept either
// direction.
void ExpectCellClassFits(const Graph& graph, const DfsResult& result, int u, int v,
                         const std::vector<Interval>& times) {
  const int id = graph.EdgeId(u, v);
  const bool tree = result.parent[v] == u;
  const bool inBothCells = graph.EdgeId(v, u) == id;
  switch (result.edgeClass[id]) {
    case EdgeClass::Tree:
      // A tree record in both cells does not stay Tree, because the child meets it again and makes
      // it Back.
      EXPECT_TRUE(tree && !inBothCells);
      break;
    case EdgeClass::Back:
      if (inBothCells) {
        // Between vertices that are not parent and child, the ancestor looks last and leaves
        // Forward, so Back remains only on tree links.
        EXPECT_TRUE(tree || result.parent[u] == v);
      } else {
        EXPECT_TRUE(times[v].Contains(times[u]));
      }
      break;
    case EdgeClass::Forward:
      EXPECT_TRUE(inBothCells ? times[u].Contains(times[v]) || times[v].Contains(times[u])
                              : times[u].Contains(times[v]));
      EXPECT_FALSE(tree || result.parent[u] == v);
      break;
    case EdgeClass::Cross:
      // Whichever end opens first would reach the other through the shared record before closing,
      // so the two cannot lie in separate branches.
      EXPECT_FALSE(inBothCells);
      EXPECT_LT(times[v].finish, times[u].discovery);
      break;
    case EdgeClass::Unclassified:
    case EdgeClass::NegativeCycle:
    case EdgeClass::Dimmed:
    case EdgeClass::Highlight:
    case EdgeClass::Cut:
      ADD_FAILURE() << "not a class of the search";
      break;
  }
}

void ExpectDepthFirstForest(const Graph& graph, const DfsResult& result) {
  const int n = graph.VertexCount();
  std::vector<Interval> times(n);
  std::vector<int> stampUses(2 * n, 0);
  for (int v = 0; v < n; ++v) {
    const int32_t discovery = result.discovery[v], finish = result.finish[v];
    times[v] = {discovery, finish};
    // Fatal, because both stamps index stampUses just below.
    ASSERT_TRUE(discovery >= 0 && discovery < finish && finish < 2 * n);
    ++stampUses[discovery];
    ++stampUses[finish];
  }
  for (int v = 0; v < n; ++v) {
    const int p = result.parent[v];
    if (p != -1) {
      EXPECT_TRUE(graph.HasEdge(p, v)) << v;
    }
  }
  // Every record that a cell holds is classified, and only those.
  std::vector<bool> held(kMaxEdgeRecords, false);
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      if (graph.HasEdge(u, v)) held[graph.EdgeId(u, v)] = true;
    }
  }
  for (int id = 0; id < kMaxEdgeRecords; ++id) {
    EXPECT_EQ(result.edgeClass[id] != EdgeClass::Unclassified, held[id]) << "record " << id;
  }
  // The n discoveries and n finishes use each stamp from 0 to 2n - 1 exactly once.
  EXPECT_EQ(stampUses, std::vector<int>(2 * n, 1));
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      if (u == v) continue;
      SCOPED_TRACE(testing::Message() << "u=" << u << " v=" << v);
      // Intervals nest exactly when one vertex descends from the other, which ties the times to
      // the parents.
      EXPECT_EQ(times[u].Contains(times[v]), IsAncestor(result, u, v));
      EXPECT_TRUE(times[u].Contains(times[v]) || times[v].Contains(times[u]) ||
                  times[u].DisjointFrom(times[v]));
      if (graph.HasEdge(u, v)) ExpectCellClassFits(graph, result, u, v, times);
    }
  }
}

TEST(DfsTest, RandomGraphsGiveADepthFirstForest) {
  std::mt19937 gen(42);
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    const Graph graph = RandomGraph(gen);
    ExpectDepthFirstForest(graph, Dfs(graph));
    // Stops at the first bad graph; the fixed seed brings the same trial back on the next run.
    if (HasFailure()) return;
  }
}

}  // namespace
