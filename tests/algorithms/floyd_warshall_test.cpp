// Floyd-Warshall alone: seeded random graphs with weights of both signs and
// the 32-bit extremes against 64-bit Bellman-Ford from every vertex (the
// distances, and whether any negative cycle exists), the named cycle checked
// edge by edge, and the path to a target.
#include "algorithms/floyd_warshall.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/algorithms/random_graphs.h"

namespace {

using namespace paths_test;

// The cell must hold an edge, since EdgeAt is dereferenced. The 64-bit result keeps the sums below
// from wrapping at 32 bits.
int64_t WeightOf(const Graph& graph, int u, int v) {
  return graph.IsWeighted() ? graph.EdgeAt(u, v)->weight : 1;
}

// Distances from s, or empty when a negative cycle is reachable from s.
std::vector<int64_t> BellmanFord64(const Graph& graph, int s) {
  const int n = graph.VertexCount();
  std::vector<int64_t> d(n, kUnreachable);
  d[s] = 0;
  // Without a negative cycle a shortest path has at most n - 1 edges, so a pass with no change
  // comes by the n-th at the latest. The loop allows n + 1 passes, and still changing in the last
  // one proves a cycle.
  for (int pass = 0; pass <= n; ++pass) {
    bool changed = false;
    for (int u = 0; u < n; ++u) {
      for (int v = 0; v < n; ++v) {
        // The order matters: kUnreachable must not enter a sum, and a weight can be read only
        // where an edge exists.
        if (d[u] == kUnreachable || !graph.HasEdge(u, v) || d[u] + WeightOf(graph, u, v) >= d[v])
          continue;
        d[v] = d[u] + WeightOf(graph, u, v);
        changed = true;
      }
    }
    if (!changed) return d;
  }
  // Cannot be mistaken for distances, which hold n entries, at least one.
  return {};
}

TEST(FloydWarshallTest, RandomGraphsMatchBellmanFordFromEveryVertex) {
  std::mt19937 gen(5);
  int negative = 0;
  for (int round = 0; round < 1200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Negative weights in a third of the graphs, so that some have no cycle.
    const Graph graph = RandomGraph(gen, {.negative = round % 3 == 0});
    const int n = graph.VertexCount();
    const int source = static_cast<int>(gen() % n), target = static_cast<int>(gen() % n);
    const AllPairs pairs = FloydWarshall(graph, source, target);
    std::vector<std::vector<int64_t>> expected;
    bool cycle = false;
    for (int s = 0; s < n; ++s) {
      expected.push_back(BellmanFord64(graph, s));
      // A cycle is reachable from its own vertices, so trying every start finds any there is.
      cycle = cycle || expected.back().empty();
    }
    ASSERT_EQ(pairs.negativeCycle, cycle);
    if (cycle) {
      ++negative;
      const NegativeCycle& c = pairs.cycle;
      // The length counts edges, and vertex holds one entry more, the first vertex repeated at the
      // end. Two is enough: an undirected negative edge walked there and back.
      ASSERT_GE(c.length, 2);
      int64_t weight = 0;
      std::set<int> seen;
      for (int i = 0; i < c.length; ++i) {
        EXPECT_TRUE(seen.insert(c.vertex[i]).second) << "simple";
        EXPECT_LE(c.vertex[0], c.vertex[i]) << "from its lowest vertex";
        ASSERT_EQ(c.edge[i], graph.EdgeId(c.vertex[i], c.vertex[i + 1]));
        ASSERT_NE(c.edge[i], Graph::kNoEdge);
        weight += WeightOf(graph, c.vertex[i], c.vertex[i + 1]);
      }
      EXPECT_EQ(c.vertex[c.length], c.vertex[0]);
      EXPECT_LT(weight, 0);
      // With a negative cycle, neither distances nor path are compared.
      continue;
    }
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) ASSERT_EQ(pairs.distance[i][j], expected[i][j]) << i << " " << j;
    }
    const PathTo& path = pairs.path;
    ASSERT_EQ(path.reached, expected[source][target] != kUnreachable);
    if (!path.reached) continue;
    int64_t weight = 0;
    // Unlike the cycle's, the path's length counts vertices, so there are length - 1 edges to
    // weigh.
    for (int m = 1; m < path.length; ++m) {
      ASSERT_TRUE(graph.HasEdge(path.vertex[m - 1], path.vertex[m]));
      weight += WeightOf(graph, path.vertex[m - 1], path.vertex[m]);
    }
    EXPECT_EQ(path.vertex[0], source);
    EXPECT_EQ(path.vertex[path.length - 1], target);
    EXPECT_EQ(weight, expected[source][target]);
    EXPECT_EQ(path.weight, weight);
  }
  // Together these bounds make sure that both branches above were exercised, each by more than 100
  // of the 1200 graphs.
  EXPECT_GT(negative, 100);
  EXPECT_LT(negative, 1100);
}

// One lowering of row i, column j, with the value in its 32-bit shown form. The defaulted
// comparison lets whole sequences be compared at once.
struct Lowered {
  int i, j;
  int32_t value;
  bool operator==(const Lowered&) const = default;
};

// The textbook triple loop, saying each cell it lowers, up to the first
// negative diagonal entry.
std::vector<Lowered> TextbookLowerings(const Graph& graph) {
  const int n = graph.VertexCount();
  std::vector<std::vector<int64_t>> d(n, std::vector<int64_t>(n, kUnreachable));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (i == j)
        d[i][j] = 0;
      else if (graph.HasEdge(i, j))
        d[i][j] = WeightOf(graph, i, j);
    }
  }
  std::vector<Lowered> lowered;
  // The intermediate vertex k must be the outer loop: after its round, each entry accounts for
  // paths through vertices up to k. The order of i and j matters too, since the sequence of
  // lowerings is compared.
  for (int k = 0; k < n; ++k) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        // Ties are not lowerings, so an equal detour records nothing.
        if (d[i][k] == kUnreachable || d[k][j] == kUnreachable || d[i][k] + d[k][j] >= d[i][j])
          continue;
        d[i][j] = d[i][k] + d[k][j];
        lowered.push_back({i, j, Shown32(d[i][j])});
        // The diagonal starts at 0, so lowering it means a negative closed walk through i.
        if (i == j) return lowered;
      }
    }
  }
  return lowered;
}

TEST(FloydWarshallTest, TheStepsRebuildTheMatrix) {
  std::mt19937 gen(9);
  for (int round = 0; round < 1000; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Graph graph = RandomGraph(gen, {.negative = round % 4 == 0});
    {
      std::vector<Lowered> steps;
      for (const Step& step : FloydWarshall(graph, 0, -1).trace) {
        // In a step, other is the row and vertex the column.
        if (LowersCell(step)) steps.push_back({step.other, step.vertex, step.value});
      }
      ASSERT_EQ(steps, TextbookLowerings(graph)) << "each step lowers the reference's cell";
    }
    // The graphs drawn with negative weights stop here, as a negative cycle would end the
    // lowerings before the matrix is complete.
    if (round % 4 == 0) continue;
    int64_t matrix[kMaxVertices][kMaxVertices];
    DirectDistances(graph, matrix);
    const AllPairs pairs = FloydWarshall(graph, 0, -1);
    for (const Step& step : pairs.trace) {
      // Replayed in trace order, because a cell may be lowered several times and the last value
      // must stand.
      if (LowersCell(step)) matrix[step.other][step.vertex] = step.value;
    }
    for (int i = 0; i < graph.VertexCount(); ++i) {
      // A lowered cell holds what its step carries, "oltre" beyond 32 bits.
      for (int j = 0; j < graph.VertexCount(); ++j) {
        const int64_t d = pairs.distance[i][j];
        ASSERT_EQ(matrix[i][j], d == kUnreachable ? kUnreachable : Shown32(d)) << i << " " << j;
      }
    }
  }
}

TEST(FloydWarshallTest, NoWrapAndAnUndirectedNegativeEdge) {
  // AB and BC add up to 4294967294, which 32 bits would wrap to -2; adding CA gives 2147483646,
  // still positive, so there is no negative cycle.
  Graph graph = MakeGraph(kDirected, 3, "AB:2147483647 BC:2147483647 CA:-2147483648");
  graph.SetWeighted(true);
  AllPairs pairs = FloydWarshall(graph, 0, 2);
  EXPECT_FALSE(pairs.negativeCycle) << "the cycle weighs 2147483646";
  EXPECT_EQ(pairs.distance[0][2], 4294967294);
  EXPECT_EQ(pairs.path.weight, 4294967294);
  graph = MakeGraph(kUndirected, 3, "AB:2 BC:-1");
  // The assignment replaced the whole graph, so the weights have to be switched on again. Walking
  // BC there and back weighs -2, a cycle that leaves A out and is named from B.
  graph.SetWeighted(true);
  pairs = FloydWarshall(graph, 0, 2);
  ASSERT_TRUE(pairs.negativeCycle);
  char text[64];
  FormatCycle(pairs.cycle, text, sizeof text);
  EXPECT_STREQ(text, "B -> C -> B");
}

}  // namespace
