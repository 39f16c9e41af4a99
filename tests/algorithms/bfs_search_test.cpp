// The breadth-first search alone: named graphs with their levels, parents and
// tree, and seeded random graphs against a plain queue-based search written
// here from the definition.
#include <gtest/gtest.h>

#include <ostream>
#include <queue>
#include <random>
#include <string>

#include "algorithms/bfs.h"
#include "tests/algorithms/dfs_bellman_ford_graphs.h"

namespace {

using namespace paths_test;

// Writes one character per vertex in index order, so position 0 is A. Levels are single digits: a
// level above 9 would print a character past '9', so the named cases stay shallow.
std::string Levels(const Graph& graph, const BfsResult& result) {
  std::string levels;
  for (int i = 0; i < graph.VertexCount(); ++i) {
    levels += result.level[i] < 0 ? '-' : static_cast<char>('0' + result.level[i]);
  }
  return levels;
}

// The strings levels and parents are indexed by vertex. With source C, "21012" puts C itself at 0,
// its neighbours B and D at 1, and A and E at 2.
struct BfsCase {
  const char* name;
  bool directed;
  int vertexCount;
  const char* edges;
  int source;
  const char* levels;   // '-' unreached
  const char* parents;  // '-' none
  // Counts the source too, so a vertex with no way out still gives 1.
  int reached;
};

// FromCDirected follows C->A->B->D, giving levels 1, 2, 0, 3 for A to D. The closing edge D->C
// finds C already at level 0 and changes neither its level nor its missing parent.
const BfsCase kBfsCases[] = {
    // Neighbours in index order: D is first seen from A, not from B or C.
    {"DirectedDiamond", kDirected, 5, "AB AC BD CD DE", 0, "01123", "-AABD", 5},
    // Edges are followed forward only: nothing leads back to A.
    {"DirectedAgainstTheArrows", kDirected, 3, "BA CB", 0, "0--", "---", 1},
    {"UndirectedBothWays", kUndirected, 4, "BA CB DC", 0, "0123", "-ABC", 4},
    {"Disconnected", kUndirected, 5, "AB CD DE", 0, "01---", "-A---", 2},
    {"FromC", kUndirected, 5, "AB BC CD DE", 2, "21012", "BC-CD", 5},
    {"FromCDirected", kDirected, 4, "CA AB BD DC", 2, "1203", "CA-B", 4},
    {"SingleVertex", kDirected, 1, "", 0, "0", "-", 1},
};

// GoogleTest finds this by argument-dependent lookup and shows the case name on failure; otherwise
// it would dump the struct's bytes.
void PrintTo(const BfsCase& c, std::ostream* out) { *out << c.name; }

class BfsCaseTest : public ::testing::TestWithParam<BfsCase> {};

TEST_P(BfsCaseTest, LevelsParentsAndTree) {
  const BfsCase& c = GetParam();
  const Graph graph = MakeGraph(c.directed, c.vertexCount, c.edges);
  const BfsResult result = Bfs(graph, c.source);
  EXPECT_EQ(Levels(graph, result), c.levels);
  EXPECT_EQ(Parents(graph, result.parent), c.parents);
  EXPECT_EQ(result.reached, c.reached);
  // The source and unreached vertices both lack a parent, so both must carry kNoEdge. For the
  // others the record is looked up from parent to child, the direction the search crossed it.
  for (int v = 0; v < graph.VertexCount(); ++v) {
    const int expected = result.parent[v] < 0 ? Graph::kNoEdge : graph.EdgeId(result.parent[v], v);
    EXPECT_EQ(result.treeEdge[v], expected) << Graph::VertexName(v);
  }
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Graphs, BfsCaseTest, ::testing::ValuesIn(kBfsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BfsTest, NoSourceVertexReachesNothing) {
  // Index 0 is tried on an empty graph, and 3 on a graph whose last vertex is 2.
  for (int source : {-1, 0, 3}) {
    const Graph graph = MakeGraph(kDirected, source == 3 ? 3 : 0, source == 3 ? "AB" : "");
    const BfsResult result = Bfs(graph, source);
    EXPECT_EQ(result.reached, 0);
    EXPECT_TRUE(result.trace.empty());
    // Runs over the whole array, since a loop up to VertexCount() would check nothing on the empty
    // graph.
    for (int v = 0; v < kMaxVertices; ++v) EXPECT_EQ(result.level[v], -1);
  }
}

// The trace: every reached vertex enqueued once and dequeued once, in queue
// order, each enqueueing naming the tree edge it came through.
TEST(BfsTest, TraceEnqueuesAndDequeuesEachReachedVertexOnce) {
  const Graph graph = MakeGraph(kUndirected, 5, "AB AC BD CD");
  const BfsResult result = Bfs(graph, 0);
  std::string order;
  for (const Step& step : result.trace) {
    const bool enqueue = step.line != kBfsDequeue;
    order += enqueue ? '+' : '-';
    order += Graph::VertexName(step.vertex);
    EXPECT_EQ(kBfsTexts.lines[step.line].data, enqueue ? DataOp::Push : DataOp::PopFront);
    if (enqueue) {
      EXPECT_EQ(step.value, result.level[step.vertex]);
      EXPECT_EQ(step.edge, result.treeEdge[step.vertex]);
      EXPECT_EQ(step.other, result.parent[step.vertex]);
    }
  }
  // D is pushed while B is dequeued; when C follows, D already has a level, so C-D adds no step.
  EXPECT_EQ(order, "+A-A+B+C-B+D-C-D");
}

struct Plain {
  int level[kMaxVertices];
  int parent[kMaxVertices];
};

// From the definition: a FIFO queue, neighbours v in index order wherever the
// cell [u][v] holds an edge.
Plain PlainBfs(const Graph& graph, int source) {
  Plain plain;
  // A level of -1 also serves as the "not yet seen" mark.
  for (int i = 0; i < kMaxVertices; ++i) plain.level[i] = plain.parent[i] = -1;
  std::queue<int> queue;
  // Needs a valid source, as nothing checks it here. Setting its level before the loop keeps an
  // edge back to it from queueing it again.
  plain.level[source] = 0;
  queue.push(source);
  while (!queue.empty()) {
    const int u = queue.front();
    queue.pop();
    for (int v = 0; v < graph.VertexCount(); ++v) {
      if (!graph.HasEdge(u, v) || plain.level[v] != -1) continue;
      // The level is set on pushing, not on popping, so a vertex enters the queue once and keeps
      // its first discoverer as parent.
      plain.level[v] = plain.level[u] + 1;
      plain.parent[v] = u;
      queue.push(v);
    }
  }
  return plain;
}

TEST(BfsTest, RandomGraphsMatchAPlainQueueSearch) {
  std::mt19937 gen(42);
  for (int round = 0; round < 300; ++round) {
    // At least one vertex, so the modulo that picks the source never divides by zero.
    const int n = 1 + static_cast<int>(gen() % kMaxVertices);
    const bool directed = gen() % 2 == 0;
    const double density = (gen() % 100) / 400.0;
    Graph graph("Prova");
    graph.SetDirected(directed);
    AddVertices(graph, n);
    for (int u = 0; u < n; ++u) {
      for (int v = 0; v < n; ++v) {
        // A number is drawn only for pairs that pass the first two checks, so reordering the
        // conditions changes every later graph of the seed. An undirected pair missed as (u, v)
        // gets a second draw as (v, u).
        if (u != v && !graph.HasEdge(u, v) && (gen() % 1000) < density * 1000)
          graph.AddEdge(u, v, 1);
      }
    }
    const int source = static_cast<int>(gen() % n);
    SCOPED_TRACE("round " + std::to_string(round));
    const BfsResult result = Bfs(graph, source);
    const Plain plain = PlainBfs(graph, source);
    int reached = 0;
    for (int v = 0; v < n; ++v) {
      EXPECT_EQ(result.level[v], plain.level[v]);
      EXPECT_EQ(result.parent[v], plain.parent[v]);
      reached += plain.level[v] >= 0 ? 1 : 0;
    }
    EXPECT_EQ(result.reached, reached);
    // One push and one pop for each reached vertex.
    EXPECT_EQ(static_cast<int>(result.trace.size()), 2 * reached);
  }
}

}  // namespace
