// "Bipartito?": named graphs with their boxes, and seeded random graphs whose
// answer is checked as a certificate: two sides with no edge inside one, or a
// real cycle of odd length; graphs built with two sides must get the first.
#include "algorithms/bipartite.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/algorithms/structure_graphs.h"

namespace {

using namespace paths_test;

std::string Boxed(const Graph& graph) {
  char text[200];
  FormatBipartite(graph, Bipartite(graph), text, sizeof text);
  return text;
}

TEST(BipartiteTest, NamedGraphs) {
  const struct {
    const char* name;
    bool directed;
    int vertexCount;
    const char* edges;
    const char* box;
  } cases[] = {
      {"NoVertices", kUndirected, 0, "", "Bipartito: {} | {}"},
      {"Square", kUndirected, 4, "AB BC CD DA", "Bipartito: {A, C} | {B, D}"},
      {"Triangle", kUndirected, 3, "AB BC CA", "Non bipartito: ciclo dispari A -> B -> C -> A"},
      // Against the arrows: B->A and C->B still make the triangle.
      {"DirectedTriangle", kDirected, 3, "BA CB AC",
       "Non bipartito: ciclo dispari A -> B -> C -> A"},
      {"DirectedPath", kDirected, 3, "BA BC",
       "Bipartito (gli archi orientati contano nei due versi): {A, C} | {B}"},
      // A pentagon behind a bipartite piece: the cycle goes down from A to
      // the clash and back up.
      {"Pentagon", kUndirected, 7, "FG AB BC CD DE EA",
       "Non bipartito: ciclo dispari A -> B -> C -> D -> E -> A"},
      // From A down C's side to the clash B-E, and up D's side.
      {"PentagonOutOfOrder", kUndirected, 5, "CA CB AD BE DE",
       "Non bipartito: ciclo dispari A -> C -> B -> E -> D -> A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Boxed(MakeGraph(c.directed, c.vertexCount, c.edges)), c.box);
  }
}

bool Joined(const Graph& graph, int u, int v) { return graph.HasEdge(u, v) || graph.HasEdge(v, u); }

void ExpectCertificate(const Graph& graph, const BipartiteResult& result) {
  const int n = graph.VertexCount();
  if (result.bipartite) {
    for (int u = 0; u < n; ++u) {
      ASSERT_GE(result.side[u], 0);
      for (int v = 0; v < n; ++v) {
        if (Joined(graph, u, v)) {
          EXPECT_NE(result.side[u], result.side[v]) << u << " " << v;
        }
      }
    }
    return;
  }
  const int length = result.cycleLength;
  ASSERT_GE(length, 3);
  EXPECT_EQ(length % 2, 1);
  uint32_t seen = 0;
  for (int i = 0; i < length; ++i) {
    const int from = result.cycle[i], to = result.cycle[(i + 1) % length];
    EXPECT_FALSE(seen & (1u << from)) << "a vertex twice";
    seen |= 1u << from;
    const int id = result.cycleEdge[i];
    EXPECT_TRUE(id != Graph::kNoEdge &&
                (id == graph.EdgeId(from, to) || id == graph.EdgeId(to, from)));
  }
}

TEST(BipartiteTest, RandomGraphsGiveACertificate) {
  std::mt19937 gen(35);
  int odd = 0;
  for (int round = 0; round < 1200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Graph graph = structure_test::RandomGraph(gen);
    const BipartiteResult result = Bipartite(graph);
    ExpectCertificate(graph, result);
    odd += !result.bipartite;
    // The highlighted records the trace leaves are the cycle's.
    EdgeClass classes[kMaxEdgeRecords];
    for (EdgeClass& c : classes) c = EdgeClass::Unclassified;
    for (const Step& step : result.trace) {
      if (step.edge != Graph::kNoEdge)
        classes[step.edge] = kBipartiteTexts.lines[step.line].edgeClass;
    }
    int highlighted = 0;
    for (int id = 0; id < graph.RecordCount(); ++id)
      highlighted += classes[id] == EdgeClass::Highlight;
    EXPECT_EQ(highlighted, result.cycleLength);
  }
  EXPECT_GT(odd, 100) << "the random graphs should test both answers";
  EXPECT_LT(odd, 1100);
}

// Graphs drawn with every edge between two random sides are bipartite.
TEST(BipartiteTest, TwoSidedGraphsAreBipartite) {
  std::mt19937 gen(36);
  for (int round = 0; round < 1000; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int n = 1 + static_cast<int>(gen() % kMaxVertices);
    Graph graph("Prova");
    graph.SetDirected(gen() % 2 == 0);
    AddVertices(graph, n);
    const uint32_t sides = gen();
    const unsigned density = gen() % 60;
    for (int u = 0; u < n; ++u) {
      for (int v = 0; v < n; ++v) {
        const bool across = ((sides >> u) & 1) != ((sides >> v) & 1);
        if (across && !graph.HasEdge(u, v) && gen() % 100 < density) graph.AddEdge(u, v, 1);
      }
    }
    const BipartiteResult result = Bipartite(graph);
    EXPECT_TRUE(result.bipartite);
    ExpectCertificate(graph, result);
  }
}

}  // namespace
