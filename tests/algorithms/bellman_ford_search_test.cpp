// Bellman-Ford alone, on graphs built in the test: named graphs with their
// distances, parents and marks, the negative-cycle report, 32-bit wrap-around
// against a 64-bit model, and seeded random graphs against all-pairs shortest
// paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "algorithms/bellman_ford.h"
#include "graph/graph.h"
#include "tests/algorithms/dfs_bellman_ford_graphs.h"

namespace {

using namespace paths_test;

// Two's-complement wrap of an exact sum, done in 64 bits.
constexpr int32_t Wrap(int64_t sum) {
  constexpr int64_t kModulus = int64_t{1} << 32;
  int64_t r = sum % kModulus;
  if (r < 0) r += kModulus;
  if (r >= kModulus / 2) r -= kModulus;
  return static_cast<int32_t>(r);
}

std::string CycleText(int64_t head, int64_t tail, int64_t weight, int64_t sum) {
  char text[128];
  std::snprintf(text, sizeof text, "Ciclo negativo !\n %lld > %lld + %lld = %lld",
                static_cast<long long>(head), static_cast<long long>(tail),
                static_cast<long long>(weight), static_cast<long long>(sum));
  return text;
}

// The report of a negative cycle as the command shows it.
std::string CycleText(const ShortestPaths& paths) {
  return CycleText(paths.headDistance, paths.tailDistance, paths.weight, paths.sum);
}

std::vector<int32_t> Distances(const Graph& graph, const ShortestPaths& paths) {
  return std::vector<int32_t>(paths.distance, paths.distance + graph.VertexCount());
}

// The marks a result leaves on edges that carried none: Tree on the record
// from each parent, Back on the violating one.
std::vector<EdgeClass> Marks(const Graph& graph, const ShortestPaths& paths) {
  std::vector<EdgeClass> marks(kMaxEdgeRecords, EdgeClass::Unclassified);
  for (int k = 0; k < graph.VertexCount(); ++k) {
    const int id = graph.EdgeId(paths.parent[k], k);
    if (id != Graph::kNoEdge) marks[id] = EdgeClass::Tree;
  }
  if (paths.negativeCycle) {
    marks[graph.EdgeId(paths.violatingFrom, paths.violatingTo)] = EdgeClass::Back;
  }
  return marks;
}

std::string Classes(const Graph& graph, const ShortestPaths& paths, const std::string& edges) {
  return paths_test::Classes(graph, Marks(graph, paths).data(), edges);
}

struct PathCase {
  const char* name;
  bool directed;
  int vertexCount;
  const char* edges;
  std::vector<int32_t> distances;
  const char* parents;
  const char* classes;  // of the listed edges
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

const PathCase kPathCases[] = {
    {"OneVertex", kDirected, 1, "", {0}, "-", ""},
    {"UnreachedVertexLoweredByUnreachedTail",
     kDirected,
     4,
     "BD:-2",
     {0, kNoDistance, kNoDistance, kNoDistance - 2},
     "---B",
     "T"},
    {"SourceLoweredFromUnreachedVertex",
     kDirected,
     2,
     "BA:-40000",
     {32767 - 40000, kNoDistance},
     "B-",
     "T"},
    {"TieKeepsFirstPredecessor", kDirected, 3, "AB:1 AC:2 BC:1", {0, 1, 2}, "-AA", "TTU"},
    {"HopCounts", kDirected, 5, "AB BC CD AC DE EB", {0, 1, 1, 2, 3}, "-AACD", "TUTTTU"},
    {"UndirectedHopCounts", kUndirected, 4, "AB BC CD", {0, 1, 2, 3}, "-ABC", "TTT"},
    {"SumOfMinimaWrapsToZero",
     kDirected,
     3,
     "AB:-2147483648 BC:-2147483648",
     {0, INT32_MIN, Wrap(2LL * INT32_MIN)},
     "-AB",
     "TT"},
    {"UnreachedPlusMaximumWrapsNegative",
     kDirected,
     3,
     "BC:2147483647",
     {0, kNoDistance, Wrap(32767LL + INT32_MAX)},
     "--B",
     "T"},
};

class BellmanFordPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(BellmanFordPathTest, DistancesParentsAndTree) {
  const PathCase& c = GetParam();
  const Graph graph = MakeGraph(c.directed, c.vertexCount, c.edges);
  const ShortestPaths paths = BellmanFord(graph, 0);
  EXPECT_FALSE(paths.negativeCycle);
  EXPECT_EQ(paths.source, 0);
  EXPECT_EQ(Distances(graph, paths), c.distances);
  EXPECT_EQ(Parents(graph, paths.parent), c.parents);
  EXPECT_EQ(Classes(graph, paths, c.edges), c.classes);
}

INSTANTIATE_TEST_SUITE_P(Graphs, BellmanFordPathTest, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CycleCase {
  const char* name;
  bool directed;
  int vertexCount;
  const char* edges;
  const char* violatingCell;
  std::string boxText;
  std::vector<int32_t> distances;
  const char* parents;
  const char* classes;
};

constexpr int64_t kMax = INT32_MAX;

void PrintTo(const CycleCase& c, std::ostream* out) { *out << c.name; }

const CycleCase kCycleCases[] = {
    {"UndirectedNegativeEdge",
     kUndirected,
     2,
     "AB:-3",
     "AB",
     CycleText(-3, -6, -3, -9),
     {-6, -3},
     "BA",
     "B"},
    {"ThroughSource",
     kDirected,
     3,
     "AB:1 BC:-3 CA:1",
     "AB",
     CycleText(0, -2, 1, -1),
     {-2, 0, -3},
     "CAB",
     "BTT"},
    {"UnreachableFromSource",
     kDirected,
     3,
     "BC:-1 CB:-1",
     "BC",
     CycleText(32764, 32763, -1, 32762),
     {0, 32763, 32764},
     "-CB",
     "BT"},
    // Only the first violating edge is reported; the second cycle keeps its tree.
    {"TwoCycles",
     kUndirected,
     4,
     "AB:-3 CD:-3",
     "AB",
     CycleText(-15, -18, -3, -21),
     {-18, -15, 32749, 32752},
     "BADC",
     "BT"},
    // Two maximal weights add up to -2 modulo 2^32.
    {"WrappedPositiveCycle",
     kDirected,
     3,
     "BC:2147483647 CB:2147483647",
     "BC",
     CycleText(Wrap(32767 + 3 * kMax), Wrap(32767 + 4 * kMax), kMax, Wrap(32767 + 5 * kMax)),
     {0, Wrap(32767 + 4 * kMax), Wrap(32767 + 3 * kMax)},
     "-CB",
     "BT"},
};

class BellmanFordCycleTest : public ::testing::TestWithParam<CycleCase> {};

TEST_P(BellmanFordCycleTest, ReportsFirstViolatingEdge) {
  const CycleCase& c = GetParam();
  const Graph graph = MakeGraph(c.directed, c.vertexCount, c.edges);
  const ShortestPaths paths = BellmanFord(graph, 0);
  ASSERT_TRUE(paths.negativeCycle);
  EXPECT_EQ(paths.violatingFrom, c.violatingCell[0] - 'A');
  EXPECT_EQ(paths.violatingTo, c.violatingCell[1] - 'A');
  EXPECT_EQ(CycleText(paths), c.boxText);
  EXPECT_EQ(Distances(graph, paths), c.distances);
  EXPECT_EQ(Parents(graph, paths.parent), c.parents);
  EXPECT_EQ(Classes(graph, paths, c.edges), c.classes);
}

INSTANTIATE_TEST_SUITE_P(Graphs, BellmanFordCycleTest, ::testing::ValuesIn(kCycleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a source vertex nothing is reached and nothing relaxed, even
// through a negative edge between vertices that are there.
TEST(BellmanFordTest, NoSourceVertexReachesNothing) {
  const Graph twoVertices = MakeGraph(kDirected, 2, "BA:-5");
  for (const auto& [graph, source] :
       {std::pair{Graph("Prova"), 0}, {twoVertices, 2}, {twoVertices, -1}}) {
    const ShortestPaths paths = BellmanFord(graph, source);
    EXPECT_FALSE(paths.negativeCycle);
    for (int i = 0; i < kMaxVertices; ++i) {
      EXPECT_EQ(paths.distance[i], kNoDistance);
      EXPECT_EQ(paths.parent[i], -1);
    }
  }
}

// ---- Random graphs -----------------------------------------------------------

constexpr int64_t kUnreachable = INT64_MAX / 4;

// All-pairs shortest paths over the occupied cells, in 64 bits.
std::vector<std::vector<int64_t>> AllPairs(const Graph& graph) {
  const int n = graph.VertexCount();
  std::vector<std::vector<int64_t>> d(n, std::vector<int64_t>(n, kUnreachable));
  for (int j = 0; j < n; ++j) {
    d[j][j] = 0;
    for (int k = 0; k < n; ++k) {
      if (const Edge* edge = graph.EdgeAt(j, k)) d[j][k] = edge->weight;
    }
  }
  for (int m = 0; m < n; ++m) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        if (d[i][m] < kUnreachable && d[m][j] < kUnreachable) {
          d[i][j] = std::min(d[i][j], d[i][m] + d[m][j]);
        }
      }
    }
  }
  return d;
}

bool HasNegativeCycle(const std::vector<std::vector<int64_t>>& d) {
  for (size_t i = 0; i < d.size(); ++i) {
    if (d[i][i] < 0) return true;
  }
  return false;
}

// Every vertex starts at kNoDistance except A, so a vertex ends at the shortest
// of its path from A and of kNoDistance plus its path from any other vertex.
int64_t ExpectedDistance(const std::vector<std::vector<int64_t>>& d, int v) {
  int64_t best = d[0][v];
  for (size_t u = 1; u < d.size(); ++u) {
    if (d[u][v] < kUnreachable) best = std::min(best, kNoDistance + d[u][v]);
  }
  return best;
}

// Directed edges get weights that a potential keeps free of negative cycles
// unless anyWeight; edges added while undirected are relaxed both ways, so
// they cost at least the potential difference in either direction.
Graph RandomWeightedGraph(std::mt19937& gen, bool anyWeight) {
  const int n = std::uniform_int_distribution<int>(1, kMaxVertices)(gen);
  Graph graph("Casuale");
  graph.SetWeighted(true);
  AddVertices(graph, n);
  std::vector<int> potential(n);
  for (int& p : potential) p = std::uniform_int_distribution<int>(-50, 50)(gen);
  std::uniform_int_distribution<int> pick(0, n - 1), cost(0, 20), any(-12, 40);
  const int edges = std::uniform_int_distribution<int>(0, 2 * n)(gen);
  for (int e = 0; e < edges; ++e) {
    if (e % 6 == 0) graph.SetDirected(std::bernoulli_distribution(0.7)(gen));
    const int u = pick(gen), v = pick(gen);
    const int slack =
        graph.IsDirected() ? potential[v] - potential[u] : std::abs(potential[v] - potential[u]);
    graph.AddEdge(u, v, anyWeight ? any(gen) : cost(gen) + slack);
  }
  return graph;
}

void ExpectShortestPathTree(const Graph& graph, const ShortestPaths& paths) {
  for (int v = 0; v < graph.VertexCount(); ++v) {
    const int p = paths.parent[v];
    if (p == -1) {
      EXPECT_EQ(paths.distance[v], v == 0 ? 0 : kNoDistance) << v;
      continue;
    }
    const Edge* edge = graph.EdgeAt(p, v);
    ASSERT_NE(edge, nullptr) << v;
    EXPECT_EQ(paths.distance[p] + edge->weight, paths.distance[v]) << v;
  }
}

TEST(BellmanFordTest, RandomGraphsWithoutNegativeCyclesMatchShortestPaths) {
  std::mt19937 gen(42);
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    const Graph graph = RandomWeightedGraph(gen, false);
    const auto d = AllPairs(graph);
    ASSERT_FALSE(HasNegativeCycle(d));
    const ShortestPaths paths = BellmanFord(graph, 0);
    EXPECT_FALSE(paths.negativeCycle);
    for (int v = 0; v < graph.VertexCount(); ++v) {
      EXPECT_EQ(paths.distance[v], ExpectedDistance(d, v)) << v;
    }
    ExpectShortestPathTree(graph, paths);
    if (HasFailure()) return;
  }
}

// Whether the cell's edge could still be relaxed, its sum wrapped to 32 bits
// as the search's are.
bool Violates(const ShortestPaths& paths, const Graph& graph, int j, int k) {
  const Edge* edge = graph.EdgeAt(j, k);
  return edge != nullptr && paths.distance[k] > Wrap(int64_t{paths.distance[j]} + edge->weight);
}

TEST(BellmanFordTest, RandomGraphsReportANegativeCycleExactlyWhenOneExists) {
  std::mt19937 gen(7);
  int reported = 0;
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    const Graph graph = RandomWeightedGraph(gen, true);
    const bool negativeCycle = HasNegativeCycle(AllPairs(graph));
    const ShortestPaths paths = BellmanFord(graph, 0);
    ASSERT_EQ(paths.negativeCycle, negativeCycle);
    if (negativeCycle) {
      ++reported;
      // The reported cell is the first in row-major order that could still be
      // relaxed, and the report carries its numbers.
      const int j = paths.violatingFrom, k = paths.violatingTo;
      ASSERT_TRUE(Violates(paths, graph, j, k)) << j << "->" << k;
      for (int cell = 0; cell < j * graph.VertexCount() + k; ++cell) {
        EXPECT_FALSE(Violates(paths, graph, cell / graph.VertexCount(), cell % graph.VertexCount()))
            << cell;
      }
      const int32_t weight = graph.EdgeAt(j, k)->weight;
      EXPECT_EQ(CycleText(paths), CycleText(paths.distance[k], paths.distance[j], weight,
                                            Wrap(int64_t{paths.distance[j]} + weight)));
    } else {
      EXPECT_EQ(paths.violatingFrom, -1);
      EXPECT_EQ(paths.violatingTo, -1);
    }
    if (HasFailure()) return;
  }
  // Both outcomes must actually occur for this test to mean anything.
  EXPECT_GT(reported, 30);
  EXPECT_LT(reported, 270);
}

}  // namespace

// ---- The passes that stop early against all of them --------------------------

// Bellman-Ford as it was defined before the passes could stop: every cell
// scanned in row-major order, all n - 1 passes, then the check.
ShortestPaths AllPasses(const Graph& graph, int source) {
  ShortestPaths paths;
  paths.source = source;
  std::fill(paths.distance, paths.distance + kMaxVertices, kNoDistance);
  std::fill(paths.parent, paths.parent + kMaxVertices, -1);
  const int n = graph.VertexCount();
  if (source < 0 || source >= n) return paths;
  paths.distance[source] = 0;
  for (int pass = 1; pass <= n - 1; ++pass) {
    paths.trace.push_back(Step::Says(kBfPass, -1, n - 1).Value(pass));
    for (int j = 0; j < n; ++j) {
      for (int k = 0; k < n; ++k) {
        const Edge* edge = graph.EdgeAt(j, k);
        if (edge == nullptr) continue;
        const int32_t sum = Wrap(int64_t{paths.distance[j]} + edge->weight);
        if (sum >= paths.distance[k]) continue;
        // The record of k's old parent leaves the tree, unless it is the new
        // one or still leads to k's old parent from k.
        const int old = paths.parent[k];
        const int record = old >= 0 ? graph.EdgeId(old, k) : Graph::kNoEdge;
        const bool stays = record == graph.EdgeId(j, k) ||
                           (old >= 0 && paths.parent[old] == k && graph.EdgeId(k, old) == record);
        paths.distance[k] = sum;
        paths.parent[k] = j;
        paths.trace.push_back(Step::Says(kBfImprove, k, j)
                                  .Value(sum)
                                  .Marks(graph.EdgeId(j, k))
                                  .Unmarks(stays ? Graph::kNoEdge : record));
      }
    }
  }
  for (int cell = 0; cell < n * n && !paths.negativeCycle; ++cell) {
    const int j = cell / n, k = cell % n;
    if (!Violates(paths, graph, j, k)) continue;
    paths.negativeCycle = true;
    paths.violatingFrom = j;
    paths.violatingTo = k;
    paths.headDistance = paths.distance[k];
    paths.tailDistance = paths.distance[j];
    paths.weight = graph.EdgeAt(j, k)->weight;
    paths.sum = Wrap(int64_t{paths.distance[j]} + paths.weight);
    paths.trace.push_back(
        Step::Says(kBfViolation, k, j).Marks(graph.EdgeId(j, k)).Value(paths.sum));
    paths.cycle = WalkNegativeCycle(graph, paths.parent, j, k);
    bool reached[kMaxVertices];
    ReachedFromCycle(graph, paths.cycle, reached);
    int32_t reach = 0;
    for (int v = 0; v < n; ++v) reach |= reached[v] ? int32_t{1} << v : 0;
    for (int i = 0; i < paths.cycle.length; ++i) {
      const bool last = i + 1 == paths.cycle.length;
      paths.trace.push_back(Step::Says(last ? kBfCycleReach : kBfCycle, paths.cycle.vertex[i + 1],
                                       paths.cycle.vertex[i])
                                .Marks(paths.cycle.edge[i])
                                .Value(last ? reach : 0));
    }
  }
  return paths;
}

// The all-passes trace up to and including the first pass that lowered
// nothing before the last, which then says that the passes end there: the
// passes after it add only their own empty steps.
Trace UpToTheFirstQuietPass(const Trace& trace) {
  for (size_t i = 0; i < trace.size(); ++i) {
    const bool quiet = trace[i].line == kBfPass && trace[i].value < trace[i].other &&
                       (i + 1 == trace.size() || trace[i + 1].line != kBfImprove);
    if (!quiet) continue;
    Trace cut(trace.begin(), trace.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    cut.back().line = kBfQuietPass;
    return cut;
  }
  return trace;
}

// Weights of every size: small ones kept free of negative cycles by a
// potential, small ones of either sign, and ones near the ends of the 32-bit
// range so that sums wrap around.
Graph RandomGraphOfAnyWeight(std::mt19937& gen) {
  const int kind = static_cast<int>(gen() % 3);
  if (kind < 2) return RandomWeightedGraph(gen, kind == 1);
  const int n = std::uniform_int_distribution<int>(1, kMaxVertices)(gen);
  Graph graph("Casuale");
  graph.SetWeighted(true);
  AddVertices(graph, n);
  const double density = std::uniform_real_distribution<double>(0, 0.6)(gen);
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      if (!std::bernoulli_distribution(density)(gen)) continue;
      const int32_t weight = gen() % 4 == 0 ? static_cast<int32_t>(gen())
                                            : std::uniform_int_distribution<int32_t>(-5, 30)(gen);
      graph.AddEdge(u, v, weight);
    }
  }
  return graph;
}

TEST(BellmanFordTest, StoppingEarlyChangesNothingOnTenThousandRandomGraphs) {
  std::mt19937 gen(2027);
  int early = 0, cycles = 0;
  for (int trial = 0; trial < 10000; ++trial) {
    SCOPED_TRACE(trial);
    const Graph graph = RandomGraphOfAnyWeight(gen);
    // Now and then a source that is not a vertex.
    const int source = static_cast<int>(gen() % (graph.VertexCount() + 1));
    const ShortestPaths paths = BellmanFord(graph, source);
    const ShortestPaths all = AllPasses(graph, source);
    for (int v = 0; v < kMaxVertices; ++v) {
      ASSERT_EQ(paths.distance[v], all.distance[v]) << v;
      ASSERT_EQ(paths.parent[v], all.parent[v]) << v;
    }
    ASSERT_EQ(paths.negativeCycle, all.negativeCycle);
    ASSERT_EQ(paths.violatingFrom, all.violatingFrom);
    ASSERT_EQ(paths.violatingTo, all.violatingTo);
    ASSERT_EQ(CycleText(paths), CycleText(all));
    ASSERT_EQ(paths.cycle.length, all.cycle.length);
    for (int i = 0; i < all.cycle.length; ++i) {
      ASSERT_EQ(paths.cycle.vertex[i], all.cycle.vertex[i]) << i;
      ASSERT_EQ(paths.cycle.edge[i], all.cycle.edge[i]) << i;
    }
    ASSERT_EQ(paths.trace, UpToTheFirstQuietPass(all.trace));
    const int wouldRun = std::max(graph.VertexCount() - 1, 0);
    const int ran =
        static_cast<int>(std::count_if(paths.trace.begin(), paths.trace.end(), [](const Step& e) {
          return e.line == kBfPass || e.line == kBfQuietPass;
        }));
    ASSERT_EQ(paths.passes, source < graph.VertexCount() ? ran : 0);
    ASSERT_EQ(paths.stoppedEarly, source < graph.VertexCount() && ran < wouldRun);
    early += paths.stoppedEarly ? 1 : 0;
    cycles += paths.negativeCycle ? 1 : 0;
  }
  // Both ways of ending are common among these graphs.
  EXPECT_GT(early, 3000);
  EXPECT_GT(cycles, 500);
}
