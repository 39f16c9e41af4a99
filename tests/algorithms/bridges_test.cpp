// Bridges and cut vertices: named graphs with their lists, and seeded random
// graphs against removing each edge and each vertex in turn.
#include "algorithms/bridges.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>

#include "tests/algorithms/structure_graphs.h"

namespace {

using namespace paths_test;

std::string Listed(const BridgesResult& result) {
  char text[200];
  FormatBridges(result, text, sizeof text);
  return text;
}

TEST(BridgesTest, NamedGraphs) {
  const struct {
    const char* name;
    int vertexCount;
    const char* edges;
    const char* listed;
  } cases[] = {
      {"NoVertices", 0, "", "Ponti: nessuno\nPunti di articolazione: nessuno"},
      {"OneEdge", 2, "AB", "Ponti: A-B\nPunti di articolazione: nessuno"},
      {"Path", 3, "BA BC", "Ponti: A-B, B-C\nPunti di articolazione: B"},
      {"Triangle", 3, "AB BC CA", "Ponti: nessuno\nPunti di articolazione: nessuno"},
      // Two triangles sharing C, and a tail D-F: C and D cut, D-F a bridge.
      {"Bowtie", 6, "AB BC CA CD DE EC DF", "Ponti: D-F\nPunti di articolazione: C, D"},
      // A root with two children is a cut vertex; with one it is not.
      {"Star", 4, "AB AC AD", "Ponti: A-B, A-C, A-D\nPunti di articolazione: A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Graph graph = MakeGraph(kUndirected, c.vertexCount, c.edges);
    EXPECT_EQ(Listed(BridgesAndCutVertices(graph)), c.listed);
  }
}

// The walk's numbers on the bowtie: C, reached from B, is lowered to A's index
// through the back edge C-A.
TEST(BridgesTest, IndicesAndLowLinks) {
  const Graph graph = MakeGraph(kUndirected, 6, "AB BC CA CD DE EC DF");
  const BridgesResult result = BridgesAndCutVertices(graph);
  std::string numbers;
  for (int v = 0; v < 6; ++v)
    numbers += std::to_string(result.index[v]) + "/" + std::to_string(result.low[v]) + " ";
  EXPECT_EQ(numbers, "0/0 1/0 2/0 3/2 4/2 5/5 ");
}

int Pieces(const Graph& graph, int skipVertex, int skipA, int skipB) {
  uint32_t left = (graph.VertexCount() == 32 ? ~0u : (1u << graph.VertexCount()) - 1);
  if (skipVertex >= 0) left &= ~(1u << skipVertex);
  int pieces = 0;
  while (left != 0) {
    const int from = std::countr_zero(left);
    left &= ~structure_test::Reached(graph, from, true, skipVertex, skipA, skipB);
    ++pieces;
  }
  return pieces;
}

TEST(BridgesTest, RandomGraphsMatchRemovingEachEdgeAndVertex) {
  std::mt19937 gen(33);
  for (int round = 0; round < 1200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Graph graph = structure_test::RandomGraph(gen, 0);
    const int n = graph.VertexCount();
    const BridgesResult result = BridgesAndCutVertices(graph);
    const int pieces = Pieces(graph, -1, -1, -1);
    for (int v = 0; v < n; ++v) {
      EXPECT_EQ(result.cut[v], Pieces(graph, v, -1, -1) > pieces) << Graph::VertexName(v);
      EXPECT_LE(result.low[v], result.index[v]);
    }
    int bridges = 0;
    for (int u = 0; u < n; ++u) {
      for (int v = u + 1; v < n; ++v) {
        if (!graph.HasEdge(u, v) && !graph.HasEdge(v, u)) continue;
        const bool bridge = Pieces(graph, -1, u, v) > pieces;
        bridges += bridge;
        bool listed = false;
        for (int k = 0; k < result.bridgeCount; ++k) {
          const int a = result.bridgeFrom[k], b = result.bridgeTo[k];
          if ((a == u && b == v) || (a == v && b == u)) {
            listed = true;
            const int id = result.bridge[k];
            EXPECT_TRUE(id == graph.EdgeId(a, b) || id == graph.EdgeId(b, a));
          }
        }
        EXPECT_EQ(listed, bridge) << Graph::VertexName(u) << Graph::VertexName(v);
      }
    }
    EXPECT_EQ(result.bridgeCount, bridges);
    // The trace ends with every tree edge back to its class or a bridge, and
    // every cut vertex ringed once.
    EdgeClass classes[kMaxEdgeRecords];
    for (EdgeClass& c : classes) c = EdgeClass::Unclassified;
    int rings = 0;
    for (const Step& step : result.trace) {
      if (step.unmark != Graph::kNoEdge) classes[step.unmark] = EdgeClass::Unclassified;
      const StepLine& line = kBridgesTexts.lines[step.line];
      if (step.edge != Graph::kNoEdge) classes[step.edge] = line.edgeClass;
      if (line.number == StepNumber::Ring) ++rings;
    }
    int highlighted = 0;
    for (int id = 0; id < graph.RecordCount(); ++id) {
      EXPECT_NE(classes[id], EdgeClass::Tree);
      highlighted += classes[id] == EdgeClass::Highlight;
    }
    EXPECT_EQ(highlighted, bridges);
    int cuts = 0;
    for (int v = 0; v < n; ++v) cuts += result.cut[v];
    EXPECT_EQ(rings, cuts);
  }
}

}  // namespace
