// Bellman-Ford alone, on graphs built in the test: named graphs with their
// distances, parents and marks, the negative-cycle report, 32-bit wrap-around
// against a 64-bit model, and seeded random graphs against all-pairs shortest
// paths. The negative-cycle box is answered by the platform's responder.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/globals.h"
#include "graph/graph.h"
#include "platform/testing.h"
#include "tests/algorithms/dfs_bellman_ford_graphs.h"

namespace {

using namespace paths_test;
using platform::testing::MessageBoxCall;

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

std::vector<int32_t> Distances(const Graph& graph) {
  std::vector<int32_t> distances;
  for (int i = 0; i < graph.VertexCount(); ++i) distances.push_back(graph.vertices[i]->distance);
  return distances;
}

class BellmanFordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::testing::SetMessageBoxResponder([this](const MessageBoxCall& call) {
      boxes.push_back(call);
      return IDOK;
    });
  }
  void TearDown() override { platform::testing::SetMessageBoxResponder(nullptr); }

  std::vector<MessageBoxCall> boxes;
};

struct PathCase {
  const char* name;
  GraphType type;
  int vertexCount;
  const char* edges;
  std::vector<int32_t> distances;
  const char* parents;
  const char* classes;  // of the listed edges
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

const PathCase kPathCases[] = {
    {"OneVertex", kDirected, 1, "", {0}, "-", ""},
    {"UnreachedVertexLoweredByUnreachedTail", kDirected, 4, "BD:-2",
     {0, kNoDistance, kNoDistance, kNoDistance - 2}, "---B", "T"},
    {"SourceLoweredFromUnreachedVertex", kDirected, 2, "BA:-40000", {32767 - 40000, kNoDistance},
     "B-", "T"},
    {"TieKeepsFirstPredecessor", kDirected, 3, "AB:1 AC:2 BC:1", {0, 1, 2}, "-AA", "TTU"},
    {"HopCounts", kDirected, 5, "AB BC CD AC DE EB", {0, 1, 1, 2, 3}, "-AACD", "TUTTTU"},
    {"UndirectedHopCounts", kUndirected, 4, "AB BC CD", {0, 1, 2, 3}, "-ABC", "TTT"},
    {"SumOfMinimaWrapsToZero", kDirected, 3, "AB:-2147483648 BC:-2147483648",
     {0, INT32_MIN, Wrap(2LL * INT32_MIN)}, "-AB", "TT"},
    {"UnreachedPlusMaximumWrapsNegative", kDirected, 3, "BC:2147483647",
     {0, kNoDistance, Wrap(32767LL + INT32_MAX)}, "--B", "T"},
};

class BellmanFordPathTest : public BellmanFordTest,
                            public ::testing::WithParamInterface<PathCase> {};

TEST_P(BellmanFordPathTest, DistancesParentsAndTree) {
  const PathCase& c = GetParam();
  auto graph = MakeGraph(c.type, c.vertexCount, c.edges);
  EXPECT_TRUE(graph->BellmanFord());
  EXPECT_EQ(Distances(*graph), c.distances);
  EXPECT_EQ(Parents(*graph), c.parents);
  EXPECT_EQ(Classes(*graph, c.edges), c.classes);
  EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Graphs, BellmanFordPathTest, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CycleCase {
  const char* name;
  GraphType type;
  int vertexCount;
  const char* edges;
  std::string boxText;
  std::vector<int32_t> distances;
  const char* parents;
  const char* classes;
};

constexpr int64_t kMax = INT32_MAX;

void PrintTo(const CycleCase& c, std::ostream* out) { *out << c.name; }

const CycleCase kCycleCases[] = {
    {"UndirectedNegativeEdge", kUndirected, 2, "AB:-3", CycleText(-3, -6, -3, -9), {-6, -3},
     "BA", "B"},
    {"ThroughSource", kDirected, 3, "AB:1 BC:-3 CA:1", CycleText(0, -2, 1, -1), {-2, 0, -3},
     "CAB", "BTT"},
    {"UnreachableFromSource", kDirected, 3, "BC:-1 CB:-1", CycleText(32764, 32763, -1, 32762),
     {0, 32763, 32764}, "-CB", "BT"},
    // Only the first violating edge is reported; the second cycle keeps its tree.
    {"TwoCycles", kUndirected, 4, "AB:-3 CD:-3", CycleText(-15, -18, -3, -21),
     {-18, -15, 32749, 32752}, "BADC", "BT"},
    // Two maximal weights add up to -2 modulo 2^32.
    {"WrappedPositiveCycle", kDirected, 3, "BC:2147483647 CB:2147483647",
     CycleText(Wrap(32767 + 3 * kMax), Wrap(32767 + 4 * kMax), kMax, Wrap(32767 + 5 * kMax)),
     {0, Wrap(32767 + 4 * kMax), Wrap(32767 + 3 * kMax)}, "-CB", "BT"},
};

class BellmanFordCycleTest : public BellmanFordTest,
                             public ::testing::WithParamInterface<CycleCase> {};

TEST_P(BellmanFordCycleTest, ReportsFirstViolatingEdge) {
  const CycleCase& c = GetParam();
  auto graph = MakeGraph(c.type, c.vertexCount, c.edges);
  EXPECT_FALSE(graph->BellmanFord());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, c.boxText);
  EXPECT_EQ(boxes[0].caption, "");
  EXPECT_EQ(boxes[0].owner, g_mainWindow);
  EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONINFORMATION));
  EXPECT_EQ(Distances(*graph), c.distances);
  EXPECT_EQ(Parents(*graph), c.parents);
  EXPECT_EQ(Classes(*graph, c.edges), c.classes);
}

INSTANTIATE_TEST_SUITE_P(Graphs, BellmanFordCycleTest, ::testing::ValuesIn(kCycleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BellmanFordTest, EmptyGraphSucceedsWithoutASource) {
  Graph graph(kDirected, "Prova");
  EXPECT_TRUE(graph.BellmanFord());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(BellmanFordTest, KeepsWhatADepthFirstSearchLeft) {
  auto graph = MakeGraph(kDirectedWeighted, 4, "AB:1 BC:1 CA:1 AD:1 DC:0");
  graph->Dfs();
  ASSERT_EQ(Classes(*graph, "AB BC CA AD DC"), "TTBTC");

  EXPECT_TRUE(graph->BellmanFord());

  EXPECT_EQ(Distances(*graph), (std::vector<int32_t>{0, 1, 1, 1}));
  EXPECT_EQ(Parents(*graph), "-ADA");
  // B->C is off the new tree but keeps its earlier Tree mark; D->C joins it.
  EXPECT_EQ(Classes(*graph, "AB BC CA AD DC"), "TTBTT");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(graph->vertices[i]->state, 2);
  EXPECT_EQ(graph->vertices[3]->discovery, 5);
  EXPECT_EQ(graph->vertices[3]->finish, 6);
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
      if (const Edge* edge = graph.adjacency[j][k]) d[j][k] = edge->weight;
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
std::unique_ptr<Graph> RandomWeightedGraph(std::mt19937& gen, bool anyWeight) {
  const int n = std::uniform_int_distribution<int>(1, kMaxVertices)(gen);
  auto graph = std::make_unique<Graph>(kDirectedWeighted, "Casuale");
  AddVertices(*graph, n);
  std::vector<int> potential(n);
  for (int& p : potential) p = std::uniform_int_distribution<int>(-50, 50)(gen);
  std::uniform_int_distribution<int> pick(0, n - 1), cost(0, 20), any(-12, 40);
  const int edges = std::uniform_int_distribution<int>(0, 2 * n)(gen);
  for (int e = 0; e < edges; ++e) {
    if (e % 6 == 0) graph->SetType(std::bernoulli_distribution(0.7)(gen) ? 1 : 258);
    const int u = pick(gen), v = pick(gen);
    const int slack = graph->IsDirected() ? potential[v] - potential[u]
                                          : std::abs(potential[v] - potential[u]);
    graph->AddEdge(u, v, anyWeight ? any(gen) : cost(gen) + slack);
  }
  return graph;
}

void ExpectShortestPathTree(const Graph& graph) {
  const int n = graph.VertexCount();
  std::set<const Edge*> treeEdges;
  for (int v = 0; v < n; ++v) {
    const Vertex& vertex = *graph.vertices[v];
    if (vertex.parent == -1) {
      EXPECT_EQ(vertex.distance, v == 0 ? 0 : kNoDistance) << v;
      continue;
    }
    const Edge* edge = graph.EdgeAt(vertex.parent, v);
    ASSERT_NE(edge, nullptr) << v;
    EXPECT_EQ(graph.vertices[vertex.parent]->distance + edge->weight, vertex.distance) << v;
    treeEdges.insert(edge);
  }
  for (int j = 0; j < n; ++j) {
    for (int k = 0; k < n; ++k) {
      const Edge* edge = graph.adjacency[j][k];
      if (edge == nullptr) continue;
      const EdgeClass expected = treeEdges.count(edge) ? EdgeClass::Tree : EdgeClass::Unclassified;
      EXPECT_EQ(edge->edgeClass, expected) << j << "->" << k;
    }
  }
}

TEST_F(BellmanFordTest, RandomGraphsWithoutNegativeCyclesMatchShortestPaths) {
  std::mt19937 gen(42);
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    auto graph = RandomWeightedGraph(gen, false);
    const auto d = AllPairs(*graph);
    ASSERT_FALSE(HasNegativeCycle(d));
    EXPECT_TRUE(graph->BellmanFord());
    for (int v = 0; v < graph->VertexCount(); ++v) {
      EXPECT_EQ(graph->vertices[v]->distance, ExpectedDistance(d, v)) << v;
    }
    ExpectShortestPathTree(*graph);
    EXPECT_TRUE(boxes.empty());
    if (HasFailure()) return;
  }
}

TEST_F(BellmanFordTest, RandomGraphsReportANegativeCycleExactlyWhenOneExists) {
  std::mt19937 gen(7);
  int reported = 0;
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    boxes.clear();
    auto graph = RandomWeightedGraph(gen, true);
    const bool negativeCycle = HasNegativeCycle(AllPairs(*graph));
    EXPECT_EQ(graph->BellmanFord(), !negativeCycle);
    ASSERT_EQ(boxes.size(), negativeCycle ? 1u : 0u);
    if (negativeCycle) {
      ++reported;
      // The reported edge is the only one marked Back (from both of its cells
      // if it was added while undirected), and the box shows its numbers.
      std::set<const Edge*> backEdges;
      bool textMatches = false;
      for (int j = 0; j < graph->VertexCount(); ++j) {
        for (int k = 0; k < graph->VertexCount(); ++k) {
          const Edge* edge = graph->adjacency[j][k];
          if (edge == nullptr || edge->edgeClass != EdgeClass::Back) continue;
          backEdges.insert(edge);
          const int32_t head = graph->vertices[k]->distance, tail = graph->vertices[j]->distance;
          if (head > tail + edge->weight &&
              boxes[0].text == CycleText(head, tail, edge->weight, tail + edge->weight)) {
            textMatches = true;
          }
        }
      }
      EXPECT_EQ(backEdges.size(), 1u);
      EXPECT_TRUE(textMatches) << boxes[0].text;
    }
    if (HasFailure()) return;
  }
  // Both outcomes must actually occur for this test to mean anything.
  EXPECT_GT(reported, 30);
  EXPECT_LT(reported, 270);
}

}  // namespace
