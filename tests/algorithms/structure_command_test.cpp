// The structure commands in-process: their refusals, their boxes, and their
// pictures in the output window (component colours, the bridges' pen and the
// cut vertices' ring, the odd cycle).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "algorithms/bipartite.h"
#include "algorithms/components.h"
#include "app/algorithm_table.h"
#include "draw/palette.h"
#include "tests/algorithms/command_windows.h"

namespace {

namespace pt = platform::testing;

// Drives commands by id against the global graph and checks what the user would see. A test fills
// g_graph through Build, runs one command with RunAlgorithm, then reads the message box, the
// annotation or the pixels of the output window. The boxes pile up within a test, so a test with
// more than one box has to count from where it stood. Picture checks depend on the grid that
// Centre lays out, and the text checks need the recording to be started before the command runs.
constexpr UINT kStrong = 40440, kBridges = 40441, kBipartite = 40442, kEuler = 40443, kFlow = 40444;

class StructureCommandTest : public command_test::CommandWindowsTest {
 protected:
  // Five vertices to a row, 100 pixels apart both ways: vertex 0 is at (60, 60), vertex 4 at (460,
  // 60) and vertex 5 starts the next row at (60, 160). The pixel positions written out in the
  // tests below are derived from this grid and must change with it.
  static POINT Centre(int i) { return {60 + 100 * (i % 5), 60 + 100 * (i / 5)}; }
  // Replaces g_graph with `count` vertices on the grid and edges of weight 1. A failed ASSERT
  // returns from this helper alone, so the test that called it goes on with a partly built graph.
  static void Build(bool directed, int count, std::initializer_list<std::pair<int, int>> edges) {
    g_graph = Graph("K\xF6nisberg");
    g_graph.SetDirected(directed);
    for (int i = 0; i < count; ++i)
      ASSERT_TRUE(g_graph.AddVertex(ScreenPoint::FromXY(Centre(i).x, Centre(i).y)));
    for (auto [from, to] : edges) ASSERT_TRUE(g_graph.AddEdge(from, to, 1));
  }
  static std::string OnlyBox() {
    // The events are drained first, so that a box or picture still waiting in the queue exists
    // before it is counted or looked at.
    pt::ProcessEvents();
    EXPECT_EQ(pt::MessageBoxes().size(), 1u);
    // EXPECT does not stop the test, so the empty list has to be handled here before its first box
    // is read.
    return pt::MessageBoxes().empty() ? "" : pt::MessageBoxes()[0].text;
  }
};

TEST_F(StructureCommandTest, EachRefusesTheWrongKindOfGraph) {
  const struct {
    UINT id;
    bool directed;
    const char* warning;
  } cases[] = {
      {kStrong, false,
       "Componenti Fortemente Connesse: il grafo deve essere orientato; per un grafo non "
       "orientato usare Componenti Connesse"},
      {kBridges, true, "Ponti e Punti di Articolazione: il grafo deve essere non orientato"},
      {kFlow, true,
       "Flusso Massimo: le capacit\xE0 sono i pesi degli archi e nessuna pu\xF2 essere negativa"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warning);
    // The boxes of the earlier cases are still in the list, so this case's box is the one at index
    // `before`.
    const size_t before = pt::MessageBoxes().size();
    Build(c.directed, 3, {{0, 1}, {1, 2}});
    // A directed graph is a valid one for the flow; what gets it refused is the negative capacity
    // put on B->C.
    if (c.id == kFlow) {
      g_graph.SetWeighted(true);
      g_graph.SetWeight(1, 2, -1);
    }
    // Starting from an empty annotation lets the comparison at the end show that a refused command
    // wrote nothing into it.
    g_annotation.Clear();
    command_test::RunAlgorithm(c.id, g_mainWindow);
    pt::ProcessEvents();
    ASSERT_EQ(pt::MessageBoxes().size(), before + 1);
    EXPECT_EQ(pt::MessageBoxes()[before].text, c.warning);
    EXPECT_EQ(pt::MessageBoxes()[before].style, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_EQ(g_annotation, Annotation{});
  }
}

TEST_F(StructureCommandTest, StrongComponentsInTheirColoursAndListed) {
  // Two cycles, A-B-C and E-F, with D on the one-way path between them. D can't be returned to, so
  // it is a component by itself.
  Build(true, 6, {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 5}, {5, 4}});
  command_test::RunAlgorithm(kStrong, g_mainWindow);
  EXPECT_EQ(OnlyBox(), "Il grafo ha 3 componenti fortemente connesse: {A, B, C}, {D}, {E, F}");
  EXPECT_EQ(pt::MessageBoxes()[0].owner, g_outputWindow);
  const pt::Image image = pt::ClientImage(g_outputWindow);
  // The component expected for A to F, numbered from 0 by lowest vertex; it selects the fill
  // looked for at each vertex.
  const int component[] = {0, 0, 0, 1, 2, 2};
  // In the upper right quarter, clear of the letter and of "index/low".
  for (int v = 0; v < 6; ++v) {
    EXPECT_EQ(image.Pixel(Centre(v).x + 15, Centre(v).y - 10),
              VertexFill(ComponentState(component[v])))
        << Graph::VertexName(v);
  }
}

TEST_F(StructureCommandTest, OneStrongComponentIsSaidInTheSingular) {
  Build(true, 2, {{0, 1}, {1, 0}});
  command_test::RunAlgorithm(kStrong, g_mainWindow);
  EXPECT_EQ(OnlyBox(), "Il grafo ha 1 componente fortemente connessa: {A, B}");
}

// A-B-C in a row with a triangle C-D-E: A-B and B-C are bridges, B and C cut.
TEST_F(StructureCommandTest, BridgesInTheirPenAndCutVerticesRinged) {
  Build(false, 5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 2}});
  command_test::RunAlgorithm(kBridges, g_mainWindow);
  EXPECT_EQ(OnlyBox(), "Ponti: A-B, B-C\nPunti di articolazione: B, C");
  const pt::Image image = pt::ClientImage(g_outputWindow);
  const COLORREF highlight = PenFor(EdgeClass::Highlight).color;
  // Halfway between two neighbours in the top row: A is at x 60 and B at x 160, so A-B is sampled
  // at x 110, B-C at 210 and C-D at 310.
  EXPECT_EQ(image.Pixel(110, 60), highlight) << "A-B";
  EXPECT_EQ(image.Pixel(210, 60), highlight) << "B-C";
  EXPECT_NE(image.Pixel(310, 60), highlight) << "C-D";
  // Straight above the centre, 31 pixels up, where the ring of a cut vertex is drawn. D is in the
  // triangle and cuts nothing, so it must not have the ring's colour there.
  EXPECT_EQ(image.Pixel(Centre(1).x, Centre(1).y - 31), kVertexRing);
  EXPECT_EQ(image.Pixel(Centre(2).x, Centre(2).y - 31), kVertexRing);
  EXPECT_NE(image.Pixel(Centre(3).x, Centre(3).y - 31), kVertexRing);
}

TEST_F(StructureCommandTest, AnOddCycleIsDrawnAndNamed) {
  Build(false, 4, {{0, 1}, {1, 2}, {2, 0}, {2, 3}});
  command_test::RunAlgorithm(kBipartite, g_mainWindow);
  EXPECT_EQ(OnlyBox(), "Non bipartito: ciclo dispari A -> B -> C -> A");
  const pt::Image image = pt::ClientImage(g_outputWindow);
  EXPECT_EQ(image.Pixel(110, 60), PenFor(EdgeClass::Highlight).color) << "A-B";
  // B and C are both on side 1, and the search stops when it meets the edge between them. D hangs
  // from C and would have been given side 0, so that colour must be absent.
  EXPECT_NE(image.Pixel(Centre(3).x + 15, Centre(3).y - 10), VertexFill(SideState(0)))
      << "D was not reached";
}

TEST_F(StructureCommandTest, TwoSidesInTwoColours) {
  Build(true, 4, {{1, 0}, {1, 2}, {3, 2}});
  command_test::RunAlgorithm(kBipartite, g_mainWindow);
  EXPECT_EQ(OnlyBox(), "Bipartito (gli archi orientati contano nei due versi): {A, C} | {B, D}");
  const pt::Image image = pt::ClientImage(g_outputWindow);
  for (int v = 0; v < 4; ++v) {
    // Taken in both directions the edges form the path A-B-C-D, so the sides alternate and v % 2
    // is the side of vertex v.
    EXPECT_EQ(image.Pixel(Centre(v).x + 15, Centre(v).y - 10), VertexFill(SideState(v % 2)))
        << Graph::VertexName(v);
  }
}

// The walk's edges numbered in place of their weights, which the next
// command's picture shows again.
TEST_F(StructureCommandTest, EulerNumbersTheWalkInPlaceOfTheWeights) {
  // Built without edges because Build gives weight 1; the 7 added below can't be confused with the
  // walk's numbers 1 to 3.
  Build(true, 3, {});
  g_graph.SetWeighted(true);
  for (auto [from, to] : {std::pair{0, 1}, {1, 2}, {2, 0}})
    ASSERT_TRUE(g_graph.AddEdge(from, to, 7));
  pt::StartRecording();
  command_test::RunAlgorithm(kEuler, g_mainWindow);
  EXPECT_EQ(OnlyBox(), "Circuito euleriano da A: A -> B -> C -> A");
  std::vector<std::string> texts;
  for (const pt::GdiRecord& record : pt::Recorded()) {
    if (record.op == pt::GdiOp::DrawText) texts.push_back(record.text);
  }
  for (const char* label : {"1", "2", "3"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  // No weight may be drawn while the walk's numbers stand in its place.
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "7"), texts.end());

  pt::StartRecording();
  command_test::RunAlgorithm(kStrong, g_mainWindow);
  texts.clear();
  for (const pt::GdiRecord& record : pt::Recorded()) {
    if (record.op == pt::GdiOp::DrawText) texts.push_back(record.text);
  }
  // The first picture drew no "7", so one found here must come from the second command's picture.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "7"), texts.end());
}

TEST_F(StructureCommandTest, NoEulerPathIsToldWhy) {
  // A star: A has degree 3 and B, C and D have degree 1. That makes four odd vertices, where a
  // walk allows at most two.
  Build(false, 4, {{0, 1}, {0, 2}, {0, 3}});
  command_test::RunAlgorithm(kEuler, g_mainWindow);
  EXPECT_EQ(OnlyBox(),
            "I vertici A e B hanno grado dispari e anche C e D: nessun cammino euleriano");
  // With no walk to number, the edges must go on showing their weights.
  EXPECT_EQ(g_annotation.labels, EdgeLabels::Weights);
}

// To the last vertex: each edge labelled flow/capacity, the cut in its pen,
// the source's side grey.
TEST_F(StructureCommandTest, MaxFlowLabelsEachEdgeAndDrawsTheCut) {
  Build(true, 3, {});
  g_graph.SetWeighted(true);
  ASSERT_TRUE(g_graph.AddEdge(0, 1, 5));
  ASSERT_TRUE(g_graph.AddEdge(1, 2, 3));
  pt::StartRecording();
  command_test::RunAlgorithm(kFlow, g_mainWindow);
  // A->B could carry 5 but B->C stops the flow at 3. B can still be reached through the 2 left on
  // A->B, which puts it on the source's side and makes B->C the cut.
  EXPECT_EQ(OnlyBox(), "Flusso massimo da A a C: 3; taglio minimo: {A, B} | {C}");
  std::vector<std::string> texts;
  for (const pt::GdiRecord& record : pt::Recorded()) {
    if (record.op == pt::GdiOp::DrawText) texts.push_back(record.text);
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), "3/5"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "3/3"), texts.end());
  EXPECT_EQ(g_annotation.edges[g_graph.EdgeId(1, 2)], EdgeClass::Cut);
  // A->B carries 3 of 5, so it is neither full nor in the cut and keeps no class.
  EXPECT_EQ(g_annotation.edges[g_graph.EdgeId(0, 1)], EdgeClass::Unclassified);
  const pt::Image image = pt::ClientImage(g_outputWindow);
  EXPECT_EQ(image.Pixel(Centre(1).x + 15, Centre(1).y - 10), VertexFill(kDiscoveredState));
  EXPECT_EQ(image.Pixel(Centre(2).x + 15, Centre(2).y - 10), kWhiteFill);
}

TEST_F(StructureCommandTest, MaxFlowNeedsTwoVertices) {
  // The source is the first vertex and the target the last, so with one vertex they are the same.
  Build(true, 1, {});
  command_test::RunAlgorithm(kFlow, g_mainWindow);
  EXPECT_EQ(OnlyBox(), "Flusso Massimo: la sorgente \xE8 anche la destinazione (l'ultimo vertice)");
  EXPECT_EQ(pt::MessageBoxes()[0].style, static_cast<UINT>(MB_ICONWARNING));
}

}  // namespace
