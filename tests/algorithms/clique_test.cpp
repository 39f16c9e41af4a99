// The clique search on graphs whose answer is known by hand, on graphs too
// large for plain backtracking, and at the edges of CliqueFrom's contract.
#include <gtest/gtest.h>

#include "search_graphs.h"

namespace {

using search_test::Complete;
using search_test::kDirected;
using search_test::kUndirected;
using search_test::MakeGraph;
using search_test::States;
using States_ = std::vector<int32_t>;

struct Found {
  int size;  // 0 when no size was found
  States_ states;
  bool operator==(const Found&) const = default;
};

// The sizes the command tries, from the vertex count down; every failed size
// must leave all vertices at 0.
Found SearchSizes(Graph& graph) {
  for (int size = graph.VertexCount(); size != 0; --size) {
    graph.ResetClique();
    if (graph.CliqueFrom(0, 0, size)) return {size, States(graph)};
    EXPECT_EQ(States(graph), States_(graph.VertexCount(), 0)) << "size " << size;
  }
  return {0, States(graph)};
}

void PrintTo(const Found& found, std::ostream* out) {
  *out << "size " << found.size << " states " << ::testing::PrintToString(found.states);
}

TEST(CliqueTest, LargestCliqueOfSmallGraphs) {
  struct Case {
    const char* name;
    std::unique_ptr<Graph> graph;
    Found found;
  } cases[] = {
      {"no vertices", MakeGraph(0), {0, {}}},
      {"no edges: the highest index", MakeGraph(4), {1, {0, 0, 0, 2}}},
      {"A-B and D-E", MakeGraph(5, kUndirected, {{0, 1}, {3, 4}}), {2, {0, 0, 0, 2, 2}}},
      {"B to A only", MakeGraph(2, kDirected, {{1, 0}}), {1, {0, 2}}},
      {"A to B", MakeGraph(2, kDirected, {{0, 1}}), {2, {2, 2}}},
      // A triangle needs every pair's cell from the lower to the higher index.
      {"directed triangle with one edge reversed",
       MakeGraph(3, kDirected, {{0, 1}, {1, 2}, {2, 0}}), {2, {0, 2, 2}}},
      {"two triangles: the later members win",
       MakeGraph(6, kUndirected, {{0, 1}, {1, 2}, {0, 2}, {1, 3}, {3, 5}, {1, 5}}),
       {3, {0, 2, 0, 2, 0, 2}}},
  };
  for (auto& c : cases) EXPECT_EQ(SearchSizes(*c.graph), c.found) << c.name;
}

TEST(CliqueTest, CompleteAndLargeGraphs) {
  auto complete = Complete(26);
  EXPECT_EQ(SearchSizes(*complete), (Found{26, States_(26, 2)}));

  // Fourteen isolated vertices, then twelve joined ones.
  auto padded = MakeGraph(26);
  for (int i = 14; i < 26; ++i)
    for (int j = i + 1; j < 26; ++j) padded->AddEdge(i, j, 1);
  States_ members(26, 0);
  for (int i = 14; i < 26; ++i) members[i] = 2;
  EXPECT_EQ(SearchSizes(*padded), (Found{12, members}));
}

TEST(CliqueTest, StartingPartWayCompletesTheMarkedMembers) {
  // 0 is marked: only its neighbours may join, and 3 comes before 4.
  auto graph = MakeGraph(5, kUndirected, {{0, 2}, {0, 3}, {0, 4}, {2, 3}, {3, 4}, {1, 4}});
  search_test::SetStates(*graph, {2, 0, 9, 9, 9});
  EXPECT_TRUE(graph->CliqueFrom(1, 1, 3));
  EXPECT_EQ(States(*graph), (States_{2, 0, 0, 2, 2}));

  // No completion: everything from the start index back at 0, the rest kept.
  search_test::SetStates(*graph, {2, 7, 9, 9, 9});
  EXPECT_FALSE(graph->CliqueFrom(2, 1, 4));
  EXPECT_EQ(States(*graph), (States_{2, 7, 0, 0, 0}));

  // The count says how many are chosen, whatever is marked; none left to add.
  search_test::SetStates(*graph, {2, 2, 9, 9, 9});
  EXPECT_FALSE(graph->CliqueFrom(2, 3, 3));
  EXPECT_EQ(States(*graph), (States_{2, 2, 0, 0, 0}));

  search_test::SetStates(*graph, {5, 5, 5, 5, 5});
  EXPECT_FALSE(graph->CliqueFrom(5, 0, 1));
  EXPECT_FALSE(graph->CliqueFrom(-1, 0, 1));
  EXPECT_EQ(States(*graph), States_(5, 5));
}

TEST(CliqueTest, CliqueFitsLooksOnlyAtLowerMembersThroughTheForwardCell) {
  auto graph = MakeGraph(3, kDirected, {{0, 1}, {2, 1}});
  search_test::SetStates(*graph, {2, 2, 2});
  EXPECT_TRUE(graph->CliqueFits(0));
  EXPECT_TRUE(graph->CliqueFits(1));
  EXPECT_FALSE(graph->CliqueFits(2));  // no cell from 0 or 1 to 2
  graph->vertices[2]->state = 0;
  EXPECT_TRUE(graph->CliqueFits(2));   // not a member: nothing to check
}

}  // namespace
