// The colouring search against a literal backtracking search over the same
// graph: every attempt of the command, and ColorFrom started part way with
// arbitrary colours already on the vertices, must leave the same answer and
// the same state on every vertex.
#include <gtest/gtest.h>

#include <random>

#include "search_graphs.h"

namespace {

using search_test::DrawGraph;
using search_test::States;
using search_test::SetStates;

// The plain search, kept exactly as the rules read. Gives up (and says so)
// after `budget` calls so that the test stays quick on unlucky graphs.
class PlainColoring {
 public:
  PlainColoring(Graph& graph, long budget) : graph_(graph), budget_(budget) {}

  bool Fits(int v) {
    for (int i = 0; i < v; ++i) {
      if (graph_.vertices[i]->state == graph_.vertices[v]->state &&
          (graph_.EdgeAt(v, i) != nullptr || graph_.EdgeAt(i, v) != nullptr)) {
        return false;
      }
    }
    return true;
  }

  bool From(int v, int k) {
    if (--budget_ < 0) return false;
    for (int c = 0; c < k; ++c) {
      graph_.vertices[v]->state = c;
      if (Fits(v)) {
        if (v + 1 == graph_.VertexCount()) return true;
        if (From(v + 1, k)) return true;
      }
    }
    return false;
  }

  bool GaveUp() const { return budget_ < 0; }

 private:
  Graph& graph_;
  long budget_;
};

constexpr long kBudget = 100000;

// Runs both searches from the same states; false when the plain one gave up.
bool Compare(Graph& graph, int v, int k, const std::string& what) {
  const std::vector<int32_t> before = States(graph);
  PlainColoring plain(graph, kBudget);
  const bool expected = plain.From(v, k);
  if (plain.GaveUp()) {
    SetStates(graph, before);
    return false;
  }
  const std::vector<int32_t> expectedStates = States(graph);
  SetStates(graph, before);
  EXPECT_EQ(graph.ColorFrom(v, k), expected) << what;
  EXPECT_EQ(States(graph), expectedStates) << what;
  return true;
}

TEST(ColoringDifferentialTest, EveryAttemptOfTheCommandMatchesThePlainSearch) {
  int compared = 0;
  for (uint32_t seed = 1; seed <= 3000; ++seed) {
    const int n = 1 + static_cast<int>(seed % 12);
    auto drawn = DrawGraph(n, seed);
    Graph& graph = *drawn.graph;
    for (int k = 1; k <= 11; ++k) {
      graph.ResetColors();
      std::vector<int32_t> fresh = States(graph);
      PlainColoring plain(graph, kBudget);
      const bool expected = plain.From(0, k);
      if (plain.GaveUp()) break;
      const std::vector<int32_t> expectedStates = States(graph);
      SetStates(graph, fresh);
      ASSERT_EQ(graph.ColorFrom(0, k), expected) << drawn.family << " k=" << k;
      ASSERT_EQ(States(graph), expectedStates) << drawn.family << " k=" << k;
      ++compared;
      if (expected) break;
    }
  }
  // Guards against a budget so small that almost nothing is compared.
  EXPECT_GT(compared, 8000) << compared;
}

TEST(ColoringDifferentialTest, StartingPartWayHonoursTheColoursAlreadyThere) {
  std::mt19937 random(7);
  int compared = 0;
  for (uint32_t seed = 1; seed <= 3000; ++seed) {
    const int n = 1 + static_cast<int>(seed % 11);
    auto drawn = DrawGraph(n, seed * 7919u);
    Graph& graph = *drawn.graph;
    const int k = std::uniform_int_distribution<int>(0, 5)(random);
    // Any values at all, in and out of range, also on the vertices the search
    // may never reach.
    for (int i = 0; i < n; ++i) {
      graph.vertices[i]->state = std::uniform_int_distribution<int>(-1, k + 1)(random);
    }
    const int v = std::uniform_int_distribution<int>(0, n - 1)(random);
    if (Compare(graph, v, k, drawn.family + " v=" + std::to_string(v) + " k=" + std::to_string(k)))
      ++compared;
  }
  EXPECT_GT(compared, 2500) << compared;
}

}  // namespace
