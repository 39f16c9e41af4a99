// The clique searches asked directly, against every subset: random graphs of
// all densities, and complements of cycle unions, where every candidate
// misses exactly two others and the answer is counted around the cycles.
#include "algorithms/clique_solver.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using search::Bit;
using search::Count;
using search::VertexSet;

// Join sets both directions, which keeps the masks symmetric, but it leaves n alone: whoever adds
// vertices must set n as well.
struct Drawn {
  int n = 0;
  VertexSet neighbours[kMaxVertices] = {};
  void Join(int a, int b) {
    neighbours[a] |= Bit(b);
    neighbours[b] |= Bit(a);
  }
};

// Each member's mask must cover the rest of the set. The member's own bit is taken out first
// because no vertex is its own neighbour. The empty set counts as a clique.
bool IsClique(const Drawn& g, VertexSet set) {
  for (VertexSet rest = set; rest != 0; rest &= rest - 1) {
    if ((set & ~Bit(search::Lowest(rest)) & ~g.neighbours[search::Lowest(rest)]) != 0) return false;
  }
  return true;
}

int LargestByEverySubset(const Drawn& g, VertexSet candidates) {
  int largest = 0;
  // Steps through the subsets of candidates in falling order: 101 in binary gives 101, 100, 001,
  // 000. The test for 0 sits after the work so that the empty set is visited too, and stops the
  // step from wrapping round to candidates. The cost doubles with each candidate.
  for (VertexSet set = candidates;; set = (set - 1) & candidates) {
    if (Count(set) > largest && IsClique(g, set)) largest = Count(set);
    if (set == 0) break;
  }
  return largest;
}

// Vertices 0 .. n - 1 joined except along the cycles of the given lengths.
Drawn CoCycles(const std::vector<int>& lengths) {
  Drawn g;
  for (int length : lengths) g.n += length;
  for (int a = 0; a < g.n; ++a)
    for (int b = a + 1; b < g.n; ++b) g.Join(a, b);
  int first = 0;
  for (int length : lengths) {
    for (int i = 0; i < length; ++i) {
      // The remainder closes the cycle: length 3 starting at 0 removes 0-1, 1-2 and 2-0. Lengths
      // must be at least 3 for every vertex to miss exactly two others.
      const int a = first + i, b = first + (i + 1) % length;
      g.neighbours[a] &= ~Bit(b);
      g.neighbours[b] &= ~Bit(a);
    }
    first += length;
  }
  return g;
}

void ExpectLargest(const Drawn& g, VertexSet candidates, int expected, const std::string& what) {
  const VertexSet found = clique::LargestClique(g.neighbours, candidates);
  EXPECT_EQ(Count(found), expected) << what;
  EXPECT_EQ(found & ~candidates, 0u) << what;
  EXPECT_TRUE(IsClique(g, found)) << what;
  // When expected is 0 this asks for size -1 as well, which must succeed with an empty witness;
  // hence the max below.
  for (int size : {expected - 1, expected, expected + 1}) {
    // Starts with every bit set, so a search that answers true without writing the witness fails
    // the count check.
    VertexSet witness = ~VertexSet{0};
    const bool has = clique::HasClique(g.neighbours, candidates, size, &witness);
    EXPECT_EQ(has, size <= expected) << what << " size " << size;
    if (has) {
      EXPECT_EQ(Count(witness), std::max(size, 0)) << what;
      EXPECT_TRUE(IsClique(g, witness) && (witness & ~candidates) == 0) << what;
    }
  }
}

TEST(CliqueSolverTest, RandomGraphsAgreeWithEverySubset) {
  std::mt19937 random(5);
  for (int seed = 0; seed < 400; ++seed) {
    Drawn g;
    g.n = 1 + static_cast<int>(random() % 16);
    const double p = std::uniform_real_distribution<double>(0.05, 0.98)(random);
    for (int a = 0; a < g.n; ++a)
      for (int b = a + 1; b < g.n; ++b)
        if (std::uniform_real_distribution<double>(0, 1)(random) < p) g.Join(a, b);
    // Joining two draws with "or" keeps each vertex with a chance of about three in four, so the
    // candidates are usually a proper subset of the graph.
    const VertexSet candidates = (Bit(g.n) - 1) & static_cast<VertexSet>(random() | random());
    ExpectLargest(g, candidates, LargestByEverySubset(g, candidates),
                  "seed " + std::to_string(seed));
  }
}

TEST(CliqueSolverTest, ComplementsOfCycleUnionsTakeHalfOfEveryCycle) {
  const std::vector<std::vector<int>> cases = {
      {3}, {4}, {5}, {7}, {5, 5}, {3, 4, 5}, {9, 7, 5}, {6, 8, 5, 7}, {5, 5, 5, 5, 5}, {13, 13}};
  for (const std::vector<int>& lengths : cases) {
    const Drawn g = CoCycles(lengths);
    int expected = 0;
    // A clique here may not hold two neighbours on a cycle, so a cycle gives half its length
    // rounded down: 9, 7 and 5 give 4 + 3 + 2 = 9.
    for (int length : lengths) expected += length / 2;
    std::string what = "cycles";
    for (int length : lengths) what.append(1, ' ').append(std::to_string(length));
    ExpectLargest(g, Bit(g.n) - 1, expected, what);
  }
  // One more vertex joined to all but two: the search branches before it
  // reaches the cycles.
  Drawn g = CoCycles({5, 7, 5});
  // Vertex 17 is the hub and misses 2, 9 and 14, one in each cycle. The rest of the cycles still
  // give 2 + 3 + 2, so the largest clique has 8 vertices with the hub.
  g.n = 18;
  for (int a = 0; a < 17; ++a)
    if (a != 2 && a != 9 && a != 14) g.Join(a, 17);
  ExpectLargest(g, Bit(g.n) - 1, LargestByEverySubset(g, Bit(g.n) - 1), "cycles and a hub");
}

}  // namespace
