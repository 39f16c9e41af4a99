// The clique search on graphs whose answer is known by hand, on graphs too
// large for plain backtracking, and at the edges of CliqueFrom's contract.
#include "algorithms/clique.h"

#include <gtest/gtest.h>

#include "tests/algorithms/search_graphs.h"

namespace {

using search_test::Complete;
using search_test::Fill;
using search_test::MakeGraph;
using search_test::Prefix;
using Members = std::vector<bool>;

constexpr bool kDirected = true;
constexpr bool kUndirected = false;

struct Found {
  int size;  // 0 when no size was found
  Members members;
  bool operator==(const Found&) const = default;
};

// The sizes the command tries, from the vertex count down; every failed size
// must leave no vertex a member.
Found SearchSizes(const Graph& graph) {
  const int n = graph.VertexCount();
  const CliqueRun run = FindLargestClique(graph);
  for (int a = 0; a < run.attemptCount; ++a) {
    const CliqueAttempt& attempt = run.attempts[a];
    EXPECT_EQ(attempt.size, n - a);
    for (int i = n; i < kMaxVertices; ++i) EXPECT_FALSE(attempt.member[i]);
    if (attempt.found) {
      EXPECT_EQ(a + 1, run.attemptCount);
      return {attempt.size, Prefix(attempt.member, n)};
    }
    EXPECT_EQ(Prefix(attempt.member, n), Members(n, false)) << "size " << attempt.size;
  }
  EXPECT_EQ(run.attemptCount, n);
  return {0, Members(n, false)};
}

void PrintTo(const Found& found, std::ostream* out) {
  *out << "size " << found.size << " members " << ::testing::PrintToString(found.members);
}

// A membership array: `values` on the first vertices, members beyond them.
struct Membership {
  bool member[kMaxVertices];
  explicit Membership(const Members& values) {
    for (bool& m : member) m = true;
    Fill(member, values);
  }
};

constexpr bool o = false;
constexpr bool X = true;

TEST(CliqueTest, LargestCliqueOfSmallGraphs) {
  struct Case {
    const char* name;
    Graph graph;
    Found found;
  } cases[] = {
      {"no vertices", MakeGraph(0), {0, {}}},
      {"no edges: the highest index", MakeGraph(4), {1, {o, o, o, X}}},
      {"A-B and D-E", MakeGraph(5, kUndirected, {{0, 1}, {3, 4}}), {2, {o, o, o, X, X}}},
      {"B to A only", MakeGraph(2, kDirected, {{1, 0}}), {1, {o, X}}},
      {"A to B", MakeGraph(2, kDirected, {{0, 1}}), {2, {X, X}}},
      // A triangle needs every pair's cell from the lower to the higher index.
      {"directed triangle with one edge reversed",
       MakeGraph(3, kDirected, {{0, 1}, {1, 2}, {2, 0}}),
       {2, {o, X, X}}},
      {"two triangles: the later members win",
       MakeGraph(6, kUndirected, {{0, 1}, {1, 2}, {0, 2}, {1, 3}, {3, 5}, {1, 5}}),
       {3, {o, X, o, X, o, X}}},
  };
  for (const auto& c : cases) EXPECT_EQ(SearchSizes(c.graph), c.found) << c.name;
}

TEST(CliqueTest, CompleteAndLargeGraphs) {
  EXPECT_EQ(SearchSizes(Complete(26)), (Found{26, Members(26, true)}));

  // Fourteen isolated vertices, then twelve joined ones.
  Graph padded = MakeGraph(26);
  for (int i = 14; i < 26; ++i)
    for (int j = i + 1; j < 26; ++j) padded.AddEdge(i, j, 1);
  Members members(26, false);
  for (int i = 14; i < 26; ++i) members[i] = true;
  EXPECT_EQ(SearchSizes(padded), (Found{12, members}));
}

TEST(CliqueTest, StartingPartWayCompletesTheMarkedMembers) {
  // 0 is marked: only its neighbours may join, and 3 comes before 4.
  const Graph graph = MakeGraph(5, kUndirected, {{0, 2}, {0, 3}, {0, 4}, {2, 3}, {3, 4}, {1, 4}});
  Membership first({X, o, X, o, X});
  EXPECT_TRUE(CliqueFrom(graph, 1, 1, 3, first.member));
  EXPECT_EQ(Prefix(first.member, 5), (Members{X, o, o, X, X}));

  // No completion: nothing from the start index on a member, the rest kept.
  Membership none({X, o, X, X, X});
  EXPECT_FALSE(CliqueFrom(graph, 2, 1, 4, none.member));
  EXPECT_EQ(Prefix(none.member, 5), (Members{X, o, o, o, o}));

  // The count says how many are chosen, whatever is marked; none left to add.
  Membership counted({X, X, o, X, o});
  EXPECT_FALSE(CliqueFrom(graph, 2, 3, 3, counted.member));
  EXPECT_EQ(Prefix(counted.member, 5), (Members{X, X, o, o, o}));

  Membership outside({X, X, X, X, X});
  EXPECT_FALSE(CliqueFrom(graph, 5, 0, 1, outside.member));
  EXPECT_FALSE(CliqueFrom(graph, -1, 0, 1, outside.member));
  EXPECT_EQ(Prefix(outside.member, kMaxVertices), Members(kMaxVertices, true));
}

TEST(CliqueTest, CliqueFitsLooksOnlyAtLowerMembersThroughTheForwardCell) {
  const Graph graph = MakeGraph(3, kDirected, {{0, 1}, {2, 1}});
  Membership all({X, X, X});
  EXPECT_TRUE(CliqueFits(graph, 0, all.member));
  EXPECT_TRUE(CliqueFits(graph, 1, all.member));
  EXPECT_FALSE(CliqueFits(graph, 2, all.member));  // no cell from 0 or 1 to 2
  all.member[2] = false;
  EXPECT_TRUE(CliqueFits(graph, 2, all.member));  // not a member: nothing to check
}

}  // namespace
