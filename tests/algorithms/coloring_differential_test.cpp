// The colouring search against a literal backtracking search over the same
// graph: every attempt of the command, and ColorFrom started part way with
// arbitrary colours already on the vertices, must leave the same answer and
// the same state on every vertex.
#include <gtest/gtest.h>

#include <random>

#include "algorithms/coloring.h"
#include "tests/algorithms/hard_graphs.h"
#include "tests/algorithms/search_graphs.h"

namespace {

using search_test::DrawGraph;
using search_test::Prefix;
using States = std::vector<int32_t>;

// The plain search, kept exactly as the rules read, over its own copy of the
// states. Gives up (and says so) after `budget` calls so that the test stays
// quick on unlucky graphs.
class PlainColoring {
 public:
  PlainColoring(const Graph& graph, const int32_t state[kMaxVertices], long budget)
      : graph_(graph), state_(Prefix(state, kMaxVertices)), budget_(budget) {}

  bool Fits(int v) {
    for (int i = 0; i < v; ++i) {
      if (state_[i] == state_[v] && (graph_.HasEdge(v, i) || graph_.HasEdge(i, v))) {
        return false;
      }
    }
    return true;
  }

  bool From(int v, int k) {
    if (--budget_ < 0) return false;
    for (int c = 0; c < k; ++c) {
      state_[v] = c;
      if (Fits(v)) {
        if (v + 1 == graph_.VertexCount()) return true;
        if (From(v + 1, k)) return true;
      }
    }
    return false;
  }

  bool GaveUp() const { return budget_ < 0; }
  const States& Result() const { return state_; }

 private:
  const Graph& graph_;
  States state_;
  long budget_;
};

constexpr long kBudget = 100000;

// Runs both searches from the same states; false when the plain one gave up.
bool Compare(const Graph& graph, int32_t state[kMaxVertices], int v, int k,
             const std::string& what) {
  PlainColoring plain(graph, state, kBudget);
  const bool expected = plain.From(v, k);
  if (plain.GaveUp()) return false;
  EXPECT_EQ(ColorFrom(graph, v, k, state), expected) << what;
  EXPECT_EQ(Prefix(state, kMaxVertices), plain.Result()) << what;
  return true;
}

// The command's attempts against plain searches from fresh states, one per
// colour count, as far as the plain search finishes within its budget.
TEST(ColoringDifferentialTest, EveryAttemptOfTheCommandMatchesThePlainSearch) {
  int compared = 0;
  for (uint32_t seed = 1; seed <= 3000; ++seed) {
    const int n = 1 + static_cast<int>(seed % 12);
    const auto drawn = DrawGraph(n, seed);
    const ColoringRun run = ColorGraph(drawn.graph);
    int32_t fresh[kMaxVertices];
    for (int32_t& color : fresh) color = kNoColor;
    for (int k = 1; k <= 11; ++k) {
      PlainColoring plain(drawn.graph, fresh, kBudget);
      const bool expected = plain.From(0, k);
      if (plain.GaveUp()) break;
      ASSERT_LT(k - 1, run.attemptCount) << drawn.family << " k=" << k;
      const ColoringAttempt& attempt = run.attempts[k - 1];
      ASSERT_EQ(attempt.colored, expected) << drawn.family << " k=" << k;
      ASSERT_EQ(Prefix(attempt.state, kMaxVertices), plain.Result()) << drawn.family << " k=" << k;
      ++compared;
      if (expected) {
        ASSERT_EQ(run.attemptCount, k) << drawn.family;
        break;
      }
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
    const auto drawn = DrawGraph(n, seed * 7919u);
    const int k = std::uniform_int_distribution<int>(0, 5)(random);
    // Any values at all, in and out of range, also on the vertices the search
    // may never reach.
    int32_t state[kMaxVertices];
    for (int32_t& color : state) color = -7;
    for (int i = 0; i < n; ++i) {
      state[i] = std::uniform_int_distribution<int>(-1, k + 1)(random);
    }
    const int v = std::uniform_int_distribution<int>(0, n - 1)(random);
    if (Compare(drawn.graph, state, v, k,
                drawn.family + " v=" + std::to_string(v) + " k=" + std::to_string(k)))
      ++compared;
  }
  EXPECT_GT(compared, 2500) << compared;
}

// Far beyond the plain search: the results the searches gave before they were
// rebuilt, which were checked against them attempt by attempt.
TEST(ColoringDifferentialTest, HardGraphsKeepTheResultsRecordedBefore) {
  for (const search_test::HardGraph& hard : search_test::kHardGraphs) {
    const ColoringRun run = ColorGraph(search_test::FromHard(hard));
    const int failed = search_test::FailedAttempts(hard);
    const bool colored = failed < kMostColors;
    ASSERT_EQ(run.attemptCount, colored ? failed + 1 : kMostColors) << hard.name;
    for (int a = 0; a < failed; ++a) {
      const ColoringAttempt& attempt = run.attempts[a];
      EXPECT_FALSE(attempt.colored) << hard.name;
      for (int v = 0; v < kMaxVertices; ++v) {
        EXPECT_EQ(attempt.state[v], v <= hard.stuck[a] ? a : kNoColor)
            << hard.name << " colours " << a + 1 << " vertex " << v;
      }
    }
    if (!colored) continue;
    const ColoringAttempt& last = run.attempts[failed];
    EXPECT_TRUE(last.colored) << hard.name;
    EXPECT_EQ(Prefix(last.state, kMaxVertices), Prefix(hard.colors, kMaxVertices)) << hard.name;
  }
}

}  // namespace
