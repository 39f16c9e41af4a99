// Tarjan's strong components: named graphs with their components, indices and
// low-links, and seeded random graphs against mutual reachability; the trace's
// stack replayed step by step.
#include "algorithms/strong_components.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "algorithms/components.h"
#include "tests/algorithms/structure_graphs.h"

namespace {

using namespace paths_test;

std::string Digits(const Graph& graph, const int32_t* values) {
  std::string text;
  for (int v = 0; v < graph.VertexCount(); ++v) text += static_cast<char>('0' + values[v]);
  return text;
}

TEST(StrongComponentsTest, NamedGraphs) {
  const struct {
    const char* name;
    int vertexCount;
    const char* edges;
    const char* components;
    const char* index;
    const char* low;
    const char* listed;
  } cases[] = {
      {"NoVertices", 0, "", "", "", "", ""},
      {"Alone", 3, "", "012", "012", "012", "{A}, {B}, {C}"},
      // The example: found {E, F} first, numbered by lowest vertex.
      {"Chain", 6, "AB BC CA CD DE EF FE", "000122", "012345", "000344", "{A, B, C}, {D}, {E, F}"},
      // The lower index first, whatever the order the edges were drawn in:
      // B is discovered before C, and C's low-link comes from B on the stack.
      {"Ties", 3, "AC AB BA CB", "000", "012", "001", "{A, B, C}"},
      // A low-link lowered by a vertex on the stack, not by a finished one.
      {"CrossToFinished", 4, "AB BA CA CD DC", "0011", "0123", "0022", "{A, B}, {C, D}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Graph graph = MakeGraph(kDirected, c.vertexCount, c.edges);
    const StrongComponentsResult result = StrongComponents(graph);
    EXPECT_EQ(Digits(graph, result.component), c.components);
    EXPECT_EQ(Digits(graph, result.index), c.index);
    EXPECT_EQ(Digits(graph, result.low), c.low);
    char listed[200];
    FormatComponents(result, listed, sizeof listed);
    EXPECT_STREQ(listed, c.listed);
  }
}

TEST(StrongComponentsTest, ListingIsCutToItsBuffer) {
  const Graph graph = MakeGraph(kDirected, 6, "AB BC CA CD DE EF FE");
  char listed[8];
  FormatComponents(StrongComponents(graph), listed, sizeof listed);
  EXPECT_STREQ(listed, "{A, B, ");
}

// Against mutual reachability, with the stack replayed from the trace: a
// vertex enters it when discovered, leaves it once, into its component, and
// each low-link a step writes is the one the search ends with or higher.
TEST(StrongComponentsTest, RandomGraphsMatchMutualReachability) {
  std::mt19937 gen(31);
  for (int round = 0; round < 1200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Graph graph = structure_test::RandomGraph(gen, 1);
    const int n = graph.VertexCount();
    const StrongComponentsResult result = StrongComponents(graph);
    uint32_t reach[kMaxVertices];
    for (int v = 0; v < n; ++v) reach[v] = structure_test::Reached(graph, v, false);
    int lowest = 0;
    for (int u = 0; u < n; ++u) {
      if (result.component[u] == lowest) ++lowest;
      ASSERT_LT(result.component[u], lowest) << "numbered by lowest vertex";
      for (int v = 0; v < n; ++v) {
        const bool mutual = (reach[u] & (1u << v)) && (reach[v] & (1u << u));
        ASSERT_EQ(result.component[u] == result.component[v], mutual) << u << " " << v;
      }
    }
    ASSERT_EQ(result.count, lowest);
    // Exactly one root per component, the first of it discovered.
    for (int v = 0; v < n; ++v) {
      bool first = true;
      for (int w = 0; w < n; ++w) {
        if (result.component[w] == result.component[v] && result.index[w] < result.index[v])
          first = false;
      }
      EXPECT_EQ(result.low[v] == result.index[v], first) << v;
      EXPECT_LE(result.low[v], result.index[v]);
    }
    DataSnapshot stack{DataKind::Stack};
    int32_t low[kMaxVertices];
    int takes = 0;
    for (const Step& step : result.trace) {
      const StepLine& line = kStrongComponentsTexts.lines[step.line];
      if (step.line == kStrongTake) {
        ASSERT_GT(stack.count, 0);
        EXPECT_EQ(stack.vertices[stack.count - 1], step.vertex) << "taken from the top";
        EXPECT_EQ(step.fill, ComponentState(result.component[step.vertex]));
        ++takes;
      }
      if (line.number == StepNumber::Both) low[step.vertex] = step.value;
      if (line.number == StepNumber::Finish) {
        EXPECT_LT(step.value, low[step.vertex]) << "only a lower low-link is a step";
        low[step.vertex] = step.value;
      }
      ApplyData(step, line, stack);
    }
    EXPECT_EQ(stack.count, 0);
    EXPECT_EQ(takes, n);
    for (int v = 0; v < n; ++v) EXPECT_EQ(low[v], result.low[v]);
  }
}

}  // namespace
