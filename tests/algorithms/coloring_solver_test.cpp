// The two exact colourability tests behind the colouring search, asked
// directly: the vertex-by-vertex one around a palette (with a capped vertex),
// and the class-by-class one, which the search only reaches on graphs far too
// large to check by hand. Both against plain backtracking on small graphs.
#include "algorithms/coloring_solver.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "algorithms/coloring_cover.h"
#include "algorithms/coloring_fractional.h"
#include "algorithms/failed_sets.h"
#include "tests/algorithms/hard_graphs.h"

namespace {

using coloring::Answer;
using coloring::CanColor;
using coloring::CoverSearch;
using coloring::Palette;
using search::Bit;
using search::VertexSet;

struct Drawn {
  VertexSet neighbours[kMaxVertices] = {};
  int n = 0;
};

// Sparse and dense graphs, and some with a planted colouring.
Drawn Draw(uint32_t seed) {
  std::mt19937 random(seed);
  Drawn drawn;
  drawn.n = 2 + static_cast<int>(random() % 13);
  const double p = std::uniform_real_distribution<double>(0.1, 0.9)(random);
  const int planted = seed % 3 == 0 ? 2 + static_cast<int>(random() % 4) : 0;
  int group[kMaxVertices];
  for (int& g : group) g = planted > 0 ? static_cast<int>(random() % planted) : 0;
  for (int i = 0; i < drawn.n; ++i) {
    for (int j = i + 1; j < drawn.n; ++j) {
      if ((planted == 0 || group[i] != group[j]) &&
          std::uniform_real_distribution<double>(0, 1)(random) < p) {
        drawn.neighbours[i] |= Bit(j);
        drawn.neighbours[j] |= Bit(i);
      }
    }
  }
  return drawn;
}

// Plain backtracking in index order: colour[v] for fixed vertices is kept,
// -1 marks the open ones; the capped vertex takes colours below `cap` only.
bool Plain(const Drawn& g, int k, int8_t colour[kMaxVertices], int v, int capped, int cap) {
  if (v == g.n) return true;
  if (colour[v] >= 0) return Plain(g, k, colour, v + 1, capped, cap);
  for (int c = 0; c < (v == capped ? cap : k); ++c) {
    bool fits = true;
    for (int w = 0; w < g.n && fits; ++w) {
      if ((g.neighbours[v] & Bit(w)) != 0 && colour[w] == c) fits = false;
    }
    if (!fits) continue;
    colour[v] = static_cast<int8_t>(c);
    if (Plain(g, k, colour, v + 1, capped, cap)) return true;
  }
  colour[v] = -1;
  return false;
}

// Plain backtracking with a list of allowed colours per vertex.
bool PlainLists(const Drawn& g, const uint32_t allowed[kMaxVertices], int8_t colour[kMaxVertices],
                int v) {
  if (v == g.n) return true;
  for (int c = 0; c < 32; ++c) {
    if ((allowed[v] >> c & 1) == 0) continue;
    bool fits = true;
    for (int w = 0; w < v && fits; ++w) {
      if ((g.neighbours[v] & Bit(w)) != 0 && colour[w] == c) fits = false;
    }
    if (!fits) continue;
    colour[v] = static_cast<int8_t>(c);
    if (PlainLists(g, allowed, colour, v + 1)) return true;
  }
  return false;
}

// Whether some k-colouring gives u and w the same colour.
bool PlainWith(const Drawn& g, int k, int u, int w) {
  for (int c = 0; c < k; ++c) {
    uint32_t allowed[kMaxVertices];
    for (int v = 0; v < kMaxVertices; ++v) allowed[v] = Bit(k) - 1;
    allowed[u] = allowed[w] = Bit(c);
    int8_t colour[kMaxVertices];
    if (PlainLists(g, allowed, colour, 0)) return true;
  }
  return false;
}

// The smallest colour the capped vertex gets in any colouring, or -1.
int PlainSmallest(const Drawn& g, int k, const int8_t fixed[kMaxVertices], int capped, int cap) {
  for (int c = 0; c < cap; ++c) {
    int8_t colour[kMaxVertices];
    std::copy(fixed, fixed + kMaxVertices, colour);
    colour[capped] = static_cast<int8_t>(c);
    bool fits = true;
    for (int w = 0; w < g.n; ++w) {
      if ((g.neighbours[capped] & Bit(w)) != 0 && colour[w] == c) fits = false;
    }
    if (fits && Plain(g, k, colour, 0, -1, k)) return c;
  }
  return -1;
}

::testing::AssertionResult Proper(const Drawn& g, int k, const int8_t fixed[kMaxVertices],
                                  VertexSet open, const int8_t colour[kMaxVertices]) {
  for (int v = 0; v < g.n; ++v) {
    const int cv = (open & Bit(v)) != 0 ? colour[v] : fixed[v];
    if ((open & Bit(v)) != 0 && (cv < 0 || cv >= k)) {
      return ::testing::AssertionFailure() << "vertex " << v << " has " << cv;
    }
    for (int w = v + 1; w < g.n; ++w) {
      const int cw = (open & Bit(w)) != 0 ? colour[w] : fixed[w];
      if ((g.neighbours[v] & Bit(w)) != 0 && cv == cw && cv >= 0 &&
          ((open & Bit(v)) != 0 || (open & Bit(w)) != 0)) {
        return ::testing::AssertionFailure() << v << " and " << w << " share " << cv;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(ColoringSolverTest, ClassByClassSearchAgreesWithBacktracking) {
  // Also asked with its first class tied, as the colouring search asks it
  // about a vertex joining a colour or keeping off all that are held.
  for (uint32_t seed = 1; seed <= 1500; ++seed) {
    const Drawn g = Draw(seed);
    const int k = 1 + static_cast<int>(seed % 6);
    const VertexSet open = Bit(g.n) - 1;
    int8_t none[kMaxVertices];
    std::fill(none, none + kMaxVertices, int8_t{-1});
    int8_t expected[kMaxVertices];
    std::copy(none, none + kMaxVertices, expected);
    const bool colourable = Plain(g, k, expected, 0, -1, k);
    int8_t colour[kMaxVertices] = {};
    const Answer answer = CoverSearch(g.neighbours, k, open).Ask(colour, 1L << 40);
    ASSERT_NE(answer, Answer::kGaveUp) << "seed " << seed;
    ASSERT_EQ(answer == Answer::kColored, colourable) << "seed " << seed << " k " << k;
    if (colourable) {
      EXPECT_TRUE(Proper(g, k, none, open, colour)) << "seed " << seed;
    }
    // The same search asked again with u tied: its colour shared with one
    // vertex w, or with one of several vertices, whichever.
    const int u = static_cast<int>(seed % static_cast<uint32_t>(g.n));
    CoverSearch tied(g.neighbours, k, open, nullptr, 0, nullptr, Bit(u));
    const int w = (u + 1 + static_cast<int>(seed / 7 % static_cast<uint32_t>(g.n - 1))) % g.n;
    const VertexSet several = open & ~Bit(u) & static_cast<VertexSet>(seed * 2654435761u);
    for (const VertexSet anyOf : {Bit(w), several}) {
      if (anyOf == 0) continue;
      bool expected = false;
      for (VertexSet rest = anyOf & ~g.neighbours[u]; rest != 0 && !expected; rest &= rest - 1) {
        expected = PlainWith(g, k, u, search::Lowest(rest));
      }
      const Answer with = tied.Ask(colour, 1L << 40, nullptr, Bit(u), anyOf);
      ASSERT_EQ(with == Answer::kColored, expected) << "seed " << seed << " any " << anyOf;
      if (!expected) continue;
      EXPECT_TRUE(Proper(g, k, none, open, colour)) << "seed " << seed;
      bool shared = false;
      for (VertexSet rest = anyOf; rest != 0; rest &= rest - 1) {
        shared = shared || colour[u] == colour[search::Lowest(rest)];
      }
      EXPECT_TRUE(shared) << "seed " << seed;
    }
  }
}

TEST(ColoringSolverTest, ClassByClassSearchGivesUpAtItsBudget) {
  // Twelve vertices and three colours: the odd wheel at the hub needs four.
  VertexSet neighbours[kMaxVertices] = {};
  auto join = [&](int a, int b) {
    neighbours[a] |= Bit(b);
    neighbours[b] |= Bit(a);
  };
  for (int i = 1; i <= 11; ++i) {
    join(0, i);
    join(i, i % 11 + 1);
  }
  int8_t colour[kMaxVertices];
  const VertexSet wheel = Bit(12) - 1;
  EXPECT_EQ(CoverSearch(neighbours, 3, wheel).Ask(colour, 1), Answer::kGaveUp);
  EXPECT_EQ(CoverSearch(neighbours, 3, wheel).Ask(colour, 1L << 40), Answer::kNotColorable);
  EXPECT_EQ(CoverSearch(neighbours, 4, wheel).Ask(colour, 1L << 40), Answer::kColored);
}

// The fractional bound may only ever rule out counts that really fail: never
// the chromatic number itself, on small graphs against backtracking and on
// the climbed ones against their recorded results. Where the fractional
// number exceeds the count it must see so: an odd cycle (2.5), the complete
// graph, a wheel of six (3.5) and the climbed graph with ten colours (9.5);
// for three colours on the Groetzsch graph (2.9, four colours) it cannot.
TEST(ColoringSolverTest, FractionalBoundRulesOutOnlyCountsThatFail) {
  // The class search agrees with backtracking (above) and is far quicker.
  for (uint32_t seed = 1; seed <= 1500; ++seed) {
    const Drawn g = Draw(seed * 7u);
    const VertexSet open = Bit(g.n) - 1;
    int chromatic = 1;
    for (int8_t colour[kMaxVertices];
         CoverSearch(g.neighbours, chromatic, open).Ask(colour, 1L << 40) != Answer::kColored;) {
      ++chromatic;
    }
    ASSERT_FALSE(coloring::NeedsMoreColors(g.neighbours, open, chromatic, 1L << 40))
        << "seed " << seed;
  }
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> edges;
    int n;
    int colours;
    bool needsMore;
  };
  auto cycle = [](int n, int from) {
    std::vector<std::pair<int, int>> edges;
    for (int i = 0; i < n; ++i) edges.push_back({from + i, from + (i + 1) % n});
    return edges;
  };
  std::vector<std::pair<int, int>> complete, groetzsch = cycle(5, 0), wheel = cycle(5, 0);
  for (int i = 0; i < 7; ++i)
    for (int j = i + 1; j < 7; ++j) complete.push_back({i, j});
  for (int i = 0; i < 5; ++i) {
    groetzsch.push_back({5 + i, (i + 1) % 5});
    groetzsch.push_back({5 + i, (i + 4) % 5});
    groetzsch.push_back({5 + i, 10});
    wheel.push_back({i, 5});
  }
  for (const Case& c : std::vector<Case>{{"C5", cycle(5, 0), 5, 2, true},
                                         {"C5", cycle(5, 0), 5, 3, false},
                                         {"C5 and C7", cycle(5, 0), 12, 2, true},
                                         {"K7", complete, 7, 6, true},
                                         {"K7", complete, 7, 7, false},
                                         {"Groetzsch", groetzsch, 11, 2, true},
                                         {"Groetzsch", groetzsch, 11, 3, false},
                                         {"wheel", wheel, 6, 3, true}}) {
    VertexSet neighbours[kMaxVertices] = {};
    for (const auto& [a, b] : c.edges) {
      neighbours[a] |= Bit(b);
      neighbours[b] |= Bit(a);
    }
    if (std::string(c.name) == "C5 and C7") {
      for (const auto& [a, b] : cycle(7, 5)) {
        neighbours[a] |= Bit(b);
        neighbours[b] |= Bit(a);
      }
    }
    EXPECT_EQ(coloring::NeedsMoreColors(neighbours, Bit(c.n) - 1, c.colours, 1L << 40), c.needsMore)
        << c.name << " with " << c.colours;
  }
  for (const search_test::HardGraph& hard : search_test::kHardGraphs) {
    VertexSet neighbours[kMaxVertices] = {};
    for (int i = 0; i < kMaxVertices; ++i) {
      for (int j = 0; j < kMaxVertices; ++j) {
        if (i != j && (hard.rows[i] >> j & 1) != 0) {
          neighbours[i] |= Bit(j);
          neighbours[j] |= Bit(i);
        }
      }
    }
    const VertexSet all = Bit(kMaxVertices) - 1;
    if (hard.failedAttempts < kMostColors) {
      EXPECT_FALSE(coloring::NeedsMoreColors(neighbours, all, hard.failedAttempts + 1, 1L << 40))
          << hard.name;
    }
    if (std::string(hard.name) == "adversary_ten_colours") {
      EXPECT_TRUE(coloring::NeedsMoreColors(neighbours, all, 9, 1L << 40));
      EXPECT_FALSE(coloring::NeedsMoreColors(neighbours, all, 9, 10)) << "a budget of 10 steps";
    }
  }
}

// Around a palette with gaps (colours nobody holds below and above those held)
// and with a capped vertex: the same answer as backtracking, a colouring that
// keeps the palette, and on the capped vertex the smallest colour possible.
TEST(ColoringSolverTest, AroundAPaletteTheCappedVertexGetsItsSmallestColour) {
  std::mt19937 random(11);
  for (uint32_t seed = 1; seed <= 1500; ++seed) {
    const Drawn g = Draw(seed * 31u);
    const int k = 1 + static_cast<int>(random() % 6);
    const int fixedCount = static_cast<int>(random() % g.n);
    Palette palette;
    palette.colorCount = k;
    int8_t fixed[kMaxVertices];
    std::fill(fixed, fixed + kMaxVertices, int8_t{-1});
    for (int v = 0; v < fixedCount; ++v) {
      fixed[v] = static_cast<int8_t>(random() % k);
      palette.members[fixed[v]] |= Bit(v);
    }
    const VertexSet open = (Bit(g.n) - 1) & ~(Bit(fixedCount) - 1);
    const bool capped = random() % 2 == 0;
    const std::string what = "seed " + std::to_string(seed) + " k " + std::to_string(k);
    int8_t colour[kMaxVertices] = {};
    if (capped) {
      palette.cappedVertex = fixedCount;
      palette.cap = 1 + static_cast<int>(random() % k);
      const int smallest = PlainSmallest(g, k, fixed, palette.cappedVertex, palette.cap);
      ASSERT_EQ(CanColor(g.neighbours, palette, open, colour), smallest >= 0) << what;
      if (smallest < 0) continue;
      EXPECT_EQ(colour[palette.cappedVertex], smallest) << what;
    } else {
      int8_t expected[kMaxVertices];
      std::copy(fixed, fixed + kMaxVertices, expected);
      const bool colourable = Plain(g, k, expected, 0, -1, k);
      ASSERT_EQ(CanColor(g.neighbours, palette, open, colour), colourable) << what;
      if (!colourable) continue;
    }
    EXPECT_TRUE(Proper(g, k, fixed, open, colour)) << what;
  }
}

// The class search's memo must never claim a failure it was not told of:
// a wrong hit would turn a colourable question into "no colouring".
TEST(ColoringSolverTest, FailedSetsRememberExactlyWhatFailedThroughGrowth) {
  coloring::FailedSets failed;
  EXPECT_FALSE(failed.Fails(0b1011, 1));
  failed.Add(0b1011, 3);
  failed.Add(0b1011, 2);  // fewer classes: already implied
  for (const auto& [set, classes, fails] :
       std::vector<std::tuple<VertexSet, int, bool>>{{0b1011, 3, true},
                                                     {0b1011, 1, true},
                                                     {0b1011, 4, false},
                                                     {0b1010, 1, false},
                                                     {0b1111, 3, false},
                                                     {0, 0, false}}) {
    EXPECT_EQ(failed.Fails(set, classes), fails) << set << " " << classes;
  }
  failed.Add(0, 5);  // the empty set always fits
  EXPECT_FALSE(failed.Fails(0, 0));
  // Far past the first table: every set added is still found with its
  // classes, and none of the others is.
  std::mt19937 random(3);
  std::vector<VertexSet> added;
  for (int i = 0; i < 60000; ++i) {
    const VertexSet set = (random() & (Bit(kMaxVertices) - 1)) | 1;
    added.push_back(set);
    failed.Add(set, 5);
  }
  for (VertexSet set : added) ASSERT_TRUE(failed.Fails(set, 5) && !failed.Fails(set, 6)) << set;
  for (int i = 0; i < 60000; ++i) {
    const VertexSet other = (random() & (Bit(kMaxVertices) - 1)) & ~VertexSet{1};
    ASSERT_FALSE(failed.Fails(other, 0)) << other;
  }
}

}  // namespace
