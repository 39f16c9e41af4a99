// The clique search against a literal backtracking search over the same graph:
// every size the command tries, and CliqueFrom started part way with members
// already marked and any count, must leave the same answer and the same state
// on every vertex.
#include <gtest/gtest.h>

#include <random>

#include "search_graphs.h"

namespace {

using search_test::DrawGraph;
using search_test::SetStates;
using search_test::States;

// The plain search, kept exactly as the rules read. Gives up (and says so)
// after `budget` calls so that the test stays quick on unlucky graphs.
class PlainClique {
 public:
  PlainClique(Graph& graph, long budget) : graph_(graph), budget_(budget) {}

  bool Fits(int a) {
    if (graph_.vertices[a]->state != 2) return true;
    for (int i = 0; i < a; ++i) {
      if (graph_.vertices[i]->state == 2 && graph_.EdgeAt(i, a) == nullptr) return false;
    }
    return true;
  }

  bool From(int a, int count, int size) {
    if (--budget_ < 0) return false;
    if (a >= graph_.VertexCount()) return false;
    graph_.vertices[a]->state = 0;
    if (From(a + 1, count, size)) return true;
    graph_.vertices[a]->state = 2;
    if (Fits(a)) {
      if (count + 1 == size) return true;
      if (From(a + 1, count + 1, size)) return true;
    }
    graph_.vertices[a]->state = 0;
    return false;
  }

  bool GaveUp() const { return budget_ < 0; }

 private:
  Graph& graph_;
  long budget_;
};

constexpr long kBudget = 200000;

TEST(CliqueDifferentialTest, EverySizeOfTheCommandMatchesThePlainSearch) {
  int compared = 0;
  for (uint32_t seed = 1; seed <= 3000; ++seed) {
    const int n = 1 + static_cast<int>(seed % 14);
    auto drawn = DrawGraph(n, seed * 104729u);
    Graph& graph = *drawn.graph;
    for (int size = n; size != 0; --size) {
      graph.ResetClique();
      PlainClique plain(graph, kBudget);
      const bool expected = plain.From(0, 0, size);
      if (plain.GaveUp()) break;
      const std::vector<int32_t> expectedStates = States(graph);
      graph.ResetClique();
      ASSERT_EQ(graph.CliqueFrom(0, 0, size), expected) << drawn.family << " size=" << size;
      ASSERT_EQ(States(graph), expectedStates) << drawn.family << " size=" << size;
      ++compared;
      if (expected) break;
    }
  }
  EXPECT_GT(compared, 10000);
}

TEST(CliqueDifferentialTest, StartingPartWayHonoursTheMembersAlreadyMarked) {
  std::mt19937 random(11);
  int compared = 0;
  for (uint32_t seed = 1; seed <= 3000; ++seed) {
    const int n = 1 + static_cast<int>(seed % 13);
    auto drawn = DrawGraph(n, seed * 15485863u);
    Graph& graph = *drawn.graph;
    // Members, non-members and stray values before a; anything from a on.
    static const int32_t kValues[] = {0, 2, 2, 1, -1, 5};
    for (int i = 0; i < n; ++i) graph.vertices[i]->state = kValues[random() % 6];
    const int a = std::uniform_int_distribution<int>(0, n)(random);
    const int count = std::uniform_int_distribution<int>(-1, 3)(random);
    const int size = std::uniform_int_distribution<int>(-1, 6)(random);
    const std::vector<int32_t> before = States(graph);
    PlainClique plain(graph, kBudget);
    const bool expected = plain.From(a, count, size);
    if (plain.GaveUp()) continue;
    const std::vector<int32_t> expectedStates = States(graph);
    SetStates(graph, before);
    const std::string what = drawn.family + " a=" + std::to_string(a) +
                             " count=" + std::to_string(count) + " size=" + std::to_string(size);
    EXPECT_EQ(graph.CliqueFrom(a, count, size), expected) << what;
    EXPECT_EQ(States(graph), expectedStates) << what;
    ++compared;
  }
  EXPECT_GT(compared, 2500);
}

}  // namespace
