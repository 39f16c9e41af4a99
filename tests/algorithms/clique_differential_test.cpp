// The clique search against a literal backtracking search over the same graph:
// every size the command tries, and CliqueFrom started part way with members
// already marked and any count, must leave the same answer and the same state
// on every vertex.
#include <gtest/gtest.h>

#include <random>

#include "algorithms/clique.h"
#include "tests/algorithms/hard_graphs.h"
#include "tests/algorithms/search_graphs.h"

namespace {

using search_test::DrawGraph;
using search_test::Prefix;
using Members = std::vector<bool>;

// The plain search, kept exactly as the rules read, over its own copy of the
// membership. Gives up (and says so) after `budget` calls so that the test
// stays quick on unlucky graphs.
class PlainClique {
 public:
  PlainClique(const Graph& graph, const bool member[kMaxVertices], long budget)
      : graph_(graph), member_(Prefix(member, kMaxVertices)), budget_(budget) {}

  bool Fits(int a) {
    if (!member_[a]) return true;
    for (int i = 0; i < a; ++i) {
      if (member_[i] && !graph_.HasEdge(i, a)) return false;
    }
    return true;
  }

  bool From(int a, int count, int size) {
    if (--budget_ < 0) return false;
    if (a >= graph_.VertexCount()) return false;
    member_[a] = false;
    if (From(a + 1, count, size)) return true;
    member_[a] = true;
    if (Fits(a)) {
      if (count + 1 == size) return true;
      if (From(a + 1, count + 1, size)) return true;
    }
    member_[a] = false;
    return false;
  }

  bool GaveUp() const { return budget_ < 0; }
  const Members& Result() const { return member_; }

 private:
  const Graph& graph_;
  Members member_;
  long budget_;
};

constexpr long kBudget = 200000;

TEST(CliqueDifferentialTest, EverySizeOfTheCommandMatchesThePlainSearch) {
  int compared = 0;
  for (uint32_t seed = 1; seed <= 3000; ++seed) {
    const int n = 1 + static_cast<int>(seed % 14);
    const auto drawn = DrawGraph(n, seed * 104729u);
    const CliqueRun run = FindLargestClique(drawn.graph);
    bool none[kMaxVertices] = {};
    for (int size = n; size != 0; --size) {
      PlainClique plain(drawn.graph, none, kBudget);
      const bool expected = plain.From(0, 0, size);
      if (plain.GaveUp()) break;
      const int a = n - size;
      ASSERT_LT(a, run.attemptCount) << drawn.family << " size=" << size;
      const CliqueAttempt& attempt = run.attempts[a];
      ASSERT_EQ(attempt.found, expected) << drawn.family << " size=" << size;
      ASSERT_EQ(Prefix(attempt.member, kMaxVertices), plain.Result())
          << drawn.family << " size=" << size;
      ++compared;
      if (expected) {
        ASSERT_EQ(run.attemptCount, a + 1) << drawn.family;
        break;
      }
    }
  }
  EXPECT_GT(compared, 10000);
}

TEST(CliqueDifferentialTest, StartingPartWayHonoursTheMembersAlreadyMarked) {
  std::mt19937 random(11);
  int compared = 0;
  for (uint32_t seed = 1; seed <= 3000; ++seed) {
    const int n = 1 + static_cast<int>(seed % 13);
    const auto drawn = DrawGraph(n, seed * 15485863u);
    // Members and non-members before a; anything from a on and past the
    // vertices.
    static const bool kValues[] = {false, true, true, false, false, false};
    bool member[kMaxVertices];
    for (bool& m : member) m = true;
    for (int i = 0; i < n; ++i) member[i] = kValues[random() % 6];
    const int a = std::uniform_int_distribution<int>(0, n)(random);
    const int count = std::uniform_int_distribution<int>(-1, 3)(random);
    const int size = std::uniform_int_distribution<int>(-1, 6)(random);
    PlainClique plain(drawn.graph, member, kBudget);
    const bool expected = plain.From(a, count, size);
    if (plain.GaveUp()) continue;
    const std::string what = drawn.family + " a=" + std::to_string(a) +
                             " count=" + std::to_string(count) + " size=" + std::to_string(size);
    EXPECT_EQ(CliqueFrom(drawn.graph, a, count, size, member), expected) << what;
    EXPECT_EQ(Prefix(member, kMaxVertices), plain.Result()) << what;
    ++compared;
  }
  EXPECT_GT(compared, 2500);
}

// Far beyond the plain search: the clique the searches found before they were
// rebuilt, after every larger size failed with no member.
TEST(CliqueDifferentialTest, HardGraphsKeepTheCliquesRecordedBefore) {
  for (const search_test::HardGraph& hard : search_test::kHardGraphs) {
    const CliqueRun run = FindLargestClique(search_test::FromHard(hard));
    ASSERT_EQ(run.attemptCount, kMaxVertices - hard.cliqueSize + 1) << hard.name;
    for (int a = 0; a < run.attemptCount; ++a) {
      const CliqueAttempt& attempt = run.attempts[a];
      const bool last = a + 1 == run.attemptCount;
      EXPECT_EQ(attempt.found, last) << hard.name;
      for (int v = 0; v < kMaxVertices; ++v) {
        EXPECT_EQ(attempt.member[v], last && ((hard.cliqueMembers >> v) & 1) != 0)
            << hard.name << " size " << attempt.size << " vertex " << v;
      }
    }
  }
}

}  // namespace
