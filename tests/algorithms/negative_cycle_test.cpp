// The negative cycle that Bellman-Ford names: walked from the violating edge
// along the parents, listed from its lowest vertex, and left unnamed when only
// a 32-bit wrap made an edge look relaxable.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "algorithms/bellman_ford.h"
#include "tests/algorithms/dfs_bellman_ford_graphs.h"

namespace {

using namespace paths_test;

std::string Named(const NegativeCycle& cycle) {
  char text[128];
  FormatCycle(cycle, text, sizeof text);
  return text;
}

struct CycleCase {
  const char* name;
  bool directed;
  int vertexCount;
  const char* edges;
  int source;
  const char* cycle;  // "" when none is named
};

const CycleCase kCycleCases[] = {
    {"ThreeVertices", kDirected, 4, "AB BC CD:-1 DB:-2", 0, "B -> C -> D -> B"},
    {"ThroughTheSource", kDirected, 3, "AB BA:-2 BC", 0, "A -> B -> A"},
    {"FromAnotherSource", kDirected, 4, "AB BC:-4 CA:2 CD", 3, "A -> B -> C -> A"},
    // One record in both cells, relaxed back and forth.
    {"UndirectedNegativeEdge", kUndirected, 2, "AB:-3", 0, "A -> B -> A"},
    {"NotReachableFromTheSource", kDirected, 3, "BC:-1 CB:-1", 0, "B -> C -> B"},
    {"NoCycle", kDirected, 3, "AB:-5 BC:-5", 0, ""},
    // 2 * INT_MAX around B and C is positive; only the wrap makes it look negative.
    {"OnlyAWrapAround", kDirected, 3, "BC:2147483647 CB:2147483647", 0, ""},
};

void PrintTo(const CycleCase& c, std::ostream* out) { *out << c.name; }

class CycleCaseTest : public ::testing::TestWithParam<CycleCase> {};

TEST_P(CycleCaseTest, NamesTheCycleOfTheParents) {
  const CycleCase& c = GetParam();
  const Graph graph = MakeGraph(c.directed, c.vertexCount, c.edges);
  const ShortestPaths paths = BellmanFord(graph, c.source);
  EXPECT_EQ(Named(paths.cycle), c.cycle);
  for (int i = 0; i < paths.cycle.length; ++i) {
    EXPECT_EQ(paths.cycle.edge[i], graph.EdgeId(paths.cycle.vertex[i], paths.cycle.vertex[i + 1]));
  }
}

INSTANTIATE_TEST_SUITE_P(Graphs, CycleCaseTest, ::testing::ValuesIn(kCycleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two cycles: the walk names one of them, whole and negative, and its records
// end the trace, one step each, after the violating record's step.
TEST(NegativeCycleTest, TwoCyclesNameOneWholeInTheTrace) {
  const Graph graph = MakeGraph(kDirected, 5, "AB BC:-3 CB:1 AD DE:-5 ED:1");
  const ShortestPaths paths = BellmanFord(graph, 0);
  ASSERT_TRUE(paths.negativeCycle);
  const std::string named = Named(paths.cycle);
  EXPECT_TRUE(named == "B -> C -> B" || named == "D -> E -> D") << named;

  const Trace& trace = paths.trace;
  const int length = paths.cycle.length;
  ASSERT_GE(static_cast<int>(trace.size()), length + 1);
  const Step& violation = trace[trace.size() - length - 1];
  EXPECT_EQ(violation.line, kBfViolation);
  EXPECT_EQ(violation.edge, graph.EdgeId(paths.violatingFrom, paths.violatingTo));
  for (int i = 0; i < length; ++i) {
    const Step& step = trace[trace.size() - length + i];
    EXPECT_EQ(step.line, i + 1 == length ? kBfCycleReach : kBfCycle);
    EXPECT_EQ(step.edge, paths.cycle.edge[i]);
  }
}

TEST(NegativeCycleTest, FormatKeepsToTheBuffer) {
  const Graph graph = MakeGraph(kDirected, 4, "AB BC CD:-1 DB:-2");
  const NegativeCycle cycle = BellmanFord(graph, 0).cycle;
  char text[8];
  FormatCycle(cycle, text, sizeof text);
  EXPECT_STREQ(text, "B -> C ");
}

}  // namespace
