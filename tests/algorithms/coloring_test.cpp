// The colouring search on the small graphs whose every attempt is known by
// hand, on complete graphs too large for plain backtracking, and at the edges
// of ColorFrom's contract.
#include "algorithms/coloring.h"

#include <gtest/gtest.h>

#include "tests/algorithms/search_graphs.h"

namespace {

using search_test::Complete;
using search_test::Fill;
using search_test::MakeGraph;
using search_test::Prefix;
using States_ = std::vector<int32_t>;

constexpr bool kDirected = true;
constexpr bool kUndirected = false;

// The states after each attempt of the command, k = 1 up to the first success.
std::vector<States_> Attempts(const Graph& graph) {
  const ColoringRun run = ColorGraph(graph);
  std::vector<States_> attempts;
  for (int a = 0; a < run.attemptCount; ++a) {
    const ColoringAttempt& attempt = run.attempts[a];
    EXPECT_EQ(attempt.colors, a + 1);
    // Only the last attempt may succeed, and one short of 11 must.
    if (a + 1 < run.attemptCount) {
      EXPECT_FALSE(attempt.colored);
    } else if (a + 1 < kMostColors) {
      EXPECT_TRUE(attempt.colored);
    }
    for (int i = graph.VertexCount(); i < kMaxVertices; ++i) EXPECT_EQ(attempt.state[i], kNoColor);
    attempts.push_back(Prefix(attempt.state, graph.VertexCount()));
  }
  return attempts;
}

// Fresh states for a call of ColorFrom: `values` on the first vertices, the
// rest of the array out of range.
struct States {
  int32_t state[kMaxVertices];
  explicit States(const States_& values) {
    for (int32_t& s : state) s = 99;
    Fill(state, values);
  }
};

struct Case {
  const char* name;
  Graph graph;
  std::vector<States_> attempts;
};

TEST(ColoringTest, AttemptsOfSmallGraphs) {
  Case cases[] = {
      {"one vertex", MakeGraph(1), {{0}}},
      {"no edges", MakeGraph(4), {{0, 0, 0, 0}}},
      {"triangle",
       MakeGraph(3, kUndirected, {{0, 1}, {1, 2}, {0, 2}}),
       {{0, 0, -1}, {1, 1, 1}, {0, 1, 2}}},
      {"path in index order",
       MakeGraph(5, kUndirected, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}),
       {{0, 0, -1, -1, -1}, {0, 1, 0, 1, 0}}},
      {"directed edge forwards", MakeGraph(2, kDirected, {{0, 1}}), {{0, 0}, {0, 1}}},
      {"directed edge backwards", MakeGraph(2, kDirected, {{1, 0}}), {{0, 0}, {0, 1}}},
      {"directed triangle, one edge each way",
       MakeGraph(3, kDirected, {{0, 1}, {2, 1}, {0, 2}}),
       {{0, 0, -1}, {1, 1, 1}, {0, 1, 2}}},
      {"opposite edges act as one",
       MakeGraph(3, kDirected, {{0, 1}, {1, 0}, {1, 2}}),
       {{0, 0, -1}, {0, 1, 0}}},
      // The failure stops at the first vertex that cannot join those before it.
      {"clique after isolated vertices",
       MakeGraph(5, kUndirected, {{2, 3}, {3, 4}, {2, 4}}),
       {{0, 0, 0, 0, -1}, {1, 1, 1, 1, 1}, {0, 0, 0, 1, 2}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Attempts(c.graph), c.attempts) << c.name;
  EXPECT_EQ(ColorGraph(MakeGraph(0)).attemptCount, 0);
}

TEST(ColoringTest, CompleteGraphsFailAllElevenAttemptsUpToVertexEleven) {
  for (int n : {12, 13, 19, 26}) {
    const Graph graph = Complete(n);
    const std::vector<States_> attempts = Attempts(graph);
    ASSERT_EQ(attempts.size(), 11u) << n;
    for (int k = 1; k <= 11; ++k) {
      for (int i = 0; i < n; ++i) {
        EXPECT_EQ(attempts[k - 1][i], i <= k ? k - 1 : -1) << "n=" << n << " k=" << k << " i=" << i;
      }
    }
  }
  EXPECT_EQ(Attempts(Complete(11)).back(), (States_{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// 26-vertex graphs found by searching for the most work: two dense ones that
// need the restarts with other branching orders, a sparse one whose proofs
// only the class-by-class search finds quickly, and two dense ones far from
// their largest clique that take both kinds of search. Far beyond the plain
// search, so the results are checked for what must hold: a proper colouring,
// the same one again when the search starts part way with the colours before
// kept, and a failure prefix that is exactly the first one that cannot be
// coloured.
const uint32_t kHardRows[][kMaxVertices] = {
    {0x2eef5c6, 0x36fdb0d, 0x226ed73, 0x17a37e2, 0x1f27de4, 0x1732fdc, 0x07fe63d,
     0x2f5d339, 0x3322cbf, 0x37cccea, 0x2b57b7d, 0x3b5f736, 0x0124c9b, 0x0f70d7d,
     0x3fd9ed7, 0x35e4ac7, 0x0986ce2, 0x158b17f, 0x268eec7, 0x357c24b, 0x1cbfff8,
     0x2046fff, 0x11ee2fb, 0x1116c91, 0x2dacb3a, 0x12ccf87},
    {0x17e3c8c, 0x3378085, 0x1da39a9, 0x0ac4097, 0x1d8426d, 0x3cbf55d, 0x25bf2a6,
     0x37e3a45, 0x2f1fcce, 0x0ff99f4, 0x3d5f971, 0x35c333d, 0x2f8afed, 0x0e6d2a5,
     0x2ef8e68, 0x3e77743, 0x29ee74a, 0x1ecebcf, 0x25bfb47, 0x33678fd, 0x28b1fdb,
     0x35aa0bd, 0x0bffdc7, 0x15bff3c, 0x06dc9df, 0x0d5c72a},
    {0x0c42148, 0x318a5a0, 0x1269030, 0x1135810, 0x1361200, 0x0274800, 0x2a80280,
     0x0ceae00, 0x1500c00, 0x2090400, 0x000a000, 0x2115000, 0x111c000, 0x0880000,
     0x0110000, 0x2800000, 0x0900000, 0x1240000, 0x3200000, 0x0400000, 0x3400000,
     0x1400000, 0x0800000, 0x0000000, 0x0000000, 0x0000000},
    {0x03eeffe, 0x0646780, 0x0b5ae78, 0x0bc8f70, 0x1951c20, 0x2831cc0, 0x2cb8c80,
     0x05a5400, 0x320d600, 0x0246400, 0x3a7e000, 0x05f3000, 0x3df0000, 0x0704000,
     0x0500000, 0x3fe0000, 0x3c20000, 0x34c0000, 0x1780000, 0x3500000, 0x3c00000,
     0x0000000, 0x3800000, 0x3000000, 0x2000000, 0x0000000},
    {0x31cfea4, 0x3229bfc, 0x10e7f28, 0x022d660, 0x1d5f580, 0x2c8ea00, 0x37a1280,
     0x2783100, 0x2c51c00, 0x0e2f400, 0x1455800, 0x3cf2000, 0x337e000, 0x04d0000,
     0x0498000, 0x0b10000, 0x3c40000, 0x0080000, 0x1900000, 0x3d00000, 0x1a00000,
     0x3000000, 0x2800000, 0x1000000, 0x0000000, 0x0000000},
};

Graph FromRows(const uint32_t rows[kMaxVertices]) {
  Graph graph = MakeGraph(kMaxVertices);
  for (int i = 0; i < kMaxVertices; ++i)
    for (int j = i + 1; j < kMaxVertices; ++j)
      if (((rows[i] >> j) & 1) != 0) graph.AddEdge(i, j, 1);
  return graph;
}

TEST(ColoringTest, HardGraphsAgreeWithThemselvesFromAnyStart) {
  for (const auto& rows : kHardRows) {
    const Graph graph = FromRows(rows);
    const std::vector<States_> attempts = Attempts(graph);
    const int k = static_cast<int>(attempts.size());
    ASSERT_LE(k, 11);
    const States_& colors = attempts.back();
    for (int i = 0; i < kMaxVertices; ++i) {
      ASSERT_TRUE(colors[i] >= 0 && colors[i] < k);
      for (int j = i + 1; j < kMaxVertices; ++j) {
        if (graph.HasEdge(i, j)) {
          ASSERT_NE(colors[i], colors[j]) << i << "-" << j;
        }
      }
    }
    for (int v : {1, 6, 13, 25}) {
      States start(colors);
      for (int i = v; i < kMaxVertices; ++i) start.state[i] = -1;
      EXPECT_TRUE(ColorFrom(graph, v, k, start.state));
      EXPECT_EQ(Prefix(start.state, kMaxVertices), colors) << "from " << v;
    }
    // The failed attempt before: k - 2 up to some m, then -1; 0 .. m - 1 can
    // take k - 1 colours and 0 .. m cannot.
    const States_& failed = attempts[k - 2];
    int m = 0;
    while (m + 1 < kMaxVertices && failed[m + 1] == k - 2) ++m;
    for (int i = m + 1; i < kMaxVertices; ++i) EXPECT_EQ(failed[i], -1);
    for (int size : {m, m + 1}) {
      Graph prefix = MakeGraph(size);
      for (int i = 0; i < size; ++i)
        for (int j = i + 1; j < size; ++j)
          if (graph.HasEdge(i, j)) prefix.AddEdge(i, j, 1);
      States fresh(States_(size, kNoColor));
      EXPECT_EQ(ColorFrom(prefix, 0, k - 1, fresh.state), size == m) << "prefix of " << size;
    }
  }
}

TEST(ColoringTest, StartingPartWayKeepsTheColoursBefore) {
  // A path 0-1-2-3 with vertex 0 already at 1: the rest alternates from it.
  const Graph path = MakeGraph(4, kUndirected, {{0, 1}, {1, 2}, {2, 3}});
  States onPath({1, 7, 7, 7});
  EXPECT_TRUE(ColorFrom(path, 1, 2, onPath.state));
  EXPECT_EQ(Prefix(onPath.state, 4), (States_{1, 0, 1, 0}));

  // Two fixed neighbours take both colours from vertex 2; vertex 3 is never
  // reached and keeps what it held.
  const Graph fan = MakeGraph(4, kUndirected, {{0, 2}, {1, 2}, {2, 3}});
  States onFan({0, 1, 5, 5});
  EXPECT_FALSE(ColorFrom(fan, 2, 2, onFan.state));
  EXPECT_EQ(Prefix(onFan.state, 4), (States_{0, 1, 1, 5}));
}

TEST(ColoringTest, CallsOutsideTheSearchChangeNothing) {
  const Graph graph = MakeGraph(3, kUndirected, {{0, 1}});
  States states({4, 4, 4});
  EXPECT_FALSE(ColorFrom(graph, 0, 0, states.state));
  EXPECT_FALSE(ColorFrom(graph, -1, 3, states.state));
  EXPECT_FALSE(ColorFrom(graph, 4, 3, states.state));
  EXPECT_TRUE(ColorFrom(graph, 3, 3, states.state));  // nothing left to colour
  EXPECT_EQ(Prefix(states.state, kMaxVertices), Prefix(States({4, 4, 4}).state, kMaxVertices));

  // More colours than vertices: the first fitting colour, vertex by vertex.
  EXPECT_TRUE(ColorFrom(graph, 0, 1000, states.state));
  EXPECT_EQ(Prefix(states.state, 3), (States_{0, 1, 0}));
}

TEST(ColoringTest, ColorFitsComparesOnlyWithLowerIndices) {
  const Graph graph = MakeGraph(3, kDirected, {{2, 0}});
  States states({1, 1, 1});
  EXPECT_TRUE(ColorFits(graph, 0, states.state));  // its neighbour 2 comes later
  EXPECT_TRUE(ColorFits(graph, 1, states.state));
  EXPECT_FALSE(ColorFits(graph, 2, states.state));
  states.state[2] = 0;
  EXPECT_TRUE(ColorFits(graph, 2, states.state));
}

}  // namespace
