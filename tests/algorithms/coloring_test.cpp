// The colouring search on the small graphs whose every attempt is known by
// hand, on complete graphs too large for plain backtracking, and at the edges
// of ColorFrom's contract.
#include <gtest/gtest.h>

#include "search_graphs.h"

namespace {

using search_test::Complete;
using search_test::kDirected;
using search_test::kUndirected;
using search_test::MakeGraph;
using search_test::States;
using States_ = std::vector<int32_t>;

// The states after each attempt of the command, k = 1 up to the first success.
std::vector<States_> Attempts(Graph& graph) {
  std::vector<States_> attempts;
  for (int k = 1; k <= 11; ++k) {
    graph.ResetColors();
    const bool colored = graph.ColorFrom(0, k);
    attempts.push_back(States(graph));
    if (colored) break;
  }
  return attempts;
}

struct Case {
  const char* name;
  std::unique_ptr<Graph> graph;
  std::vector<States_> attempts;
};

TEST(ColoringTest, AttemptsOfSmallGraphs) {
  Case cases[] = {
      {"one vertex", MakeGraph(1), {{0}}},
      {"no edges", MakeGraph(4), {{0, 0, 0, 0}}},
      {"triangle", MakeGraph(3, kUndirected, {{0, 1}, {1, 2}, {0, 2}}),
       {{0, 0, -1}, {1, 1, 1}, {0, 1, 2}}},
      {"path in index order", MakeGraph(5, kUndirected, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}),
       {{0, 0, -1, -1, -1}, {0, 1, 0, 1, 0}}},
      {"directed edge forwards", MakeGraph(2, kDirected, {{0, 1}}), {{0, 0}, {0, 1}}},
      {"directed edge backwards", MakeGraph(2, kDirected, {{1, 0}}), {{0, 0}, {0, 1}}},
      {"directed triangle, one edge each way", MakeGraph(3, kDirected, {{0, 1}, {2, 1}, {0, 2}}),
       {{0, 0, -1}, {1, 1, 1}, {0, 1, 2}}},
      {"opposite edges act as one", MakeGraph(3, kDirected, {{0, 1}, {1, 0}, {1, 2}}),
       {{0, 0, -1}, {0, 1, 0}}},
      // The failure stops at the first vertex that cannot join those before it.
      {"clique after isolated vertices", MakeGraph(5, kUndirected, {{2, 3}, {3, 4}, {2, 4}}),
       {{0, 0, 0, 0, -1}, {1, 1, 1, 1, 1}, {0, 0, 0, 1, 2}}},
  };
  for (Case& c : cases) EXPECT_EQ(Attempts(*c.graph), c.attempts) << c.name;
}

TEST(ColoringTest, CompleteGraphsFailAllElevenAttemptsUpToVertexEleven) {
  for (int n : {12, 13, 19, 26}) {
    auto graph = Complete(n);
    const std::vector<States_> attempts = Attempts(*graph);
    ASSERT_EQ(attempts.size(), 11u) << n;
    for (int k = 1; k <= 11; ++k) {
      for (int i = 0; i < n; ++i) {
        EXPECT_EQ(attempts[k - 1][i], i <= k ? k - 1 : -1) << "n=" << n << " k=" << k << " i=" << i;
      }
    }
  }
  auto eleven = Complete(11);
  EXPECT_EQ(Attempts(*eleven).back(), (States_{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(ColoringTest, StartingPartWayKeepsTheColoursBefore) {
  // A path 0-1-2-3 with vertex 0 already at 1: the rest alternates from it.
  auto path = MakeGraph(4, kUndirected, {{0, 1}, {1, 2}, {2, 3}});
  search_test::SetStates(*path, {1, 7, 7, 7});
  EXPECT_TRUE(path->ColorFrom(1, 2));
  EXPECT_EQ(States(*path), (States_{1, 0, 1, 0}));

  // Two fixed neighbours take both colours from vertex 2; vertex 3 is never
  // reached and keeps what it held.
  auto fan = MakeGraph(4, kUndirected, {{0, 2}, {1, 2}, {2, 3}});
  search_test::SetStates(*fan, {0, 1, 5, 5});
  EXPECT_FALSE(fan->ColorFrom(2, 2));
  EXPECT_EQ(States(*fan), (States_{0, 1, 1, 5}));
}

TEST(ColoringTest, CallsOutsideTheSearchChangeNothing) {
  auto graph = MakeGraph(3, kUndirected, {{0, 1}});
  search_test::SetStates(*graph, {4, 4, 4});
  EXPECT_FALSE(graph->ColorFrom(0, 0));
  EXPECT_FALSE(graph->ColorFrom(-1, 3));
  EXPECT_FALSE(graph->ColorFrom(4, 3));
  EXPECT_TRUE(graph->ColorFrom(3, 3));  // nothing left to colour
  EXPECT_EQ(States(*graph), (States_{4, 4, 4}));

  // More colours than vertices: the first fitting colour, vertex by vertex.
  EXPECT_TRUE(graph->ColorFrom(0, 1000));
  EXPECT_EQ(States(*graph), (States_{0, 1, 0}));
}

TEST(ColoringTest, ColorFitsComparesOnlyWithLowerIndices) {
  auto graph = MakeGraph(3, kDirected, {{2, 0}});
  search_test::SetStates(*graph, {1, 1, 1});
  EXPECT_TRUE(graph->ColorFits(0));  // its neighbour 2 comes later
  EXPECT_TRUE(graph->ColorFits(1));
  EXPECT_FALSE(graph->ColorFits(2));
  graph->vertices[2]->state = 0;
  EXPECT_TRUE(graph->ColorFits(2));
}

}  // namespace
