// The shortest-path, spanning-tree and ordering commands in-process: each
// refusal's box leaves nothing behind, Dijkstra and Bellmann Ford with a
// target draw only the path and give it in a box, Kruskal dims what it left
// out, and the order and the cycle reach their boxes.
#include <gtest/gtest.h>

#include <string>

#include "app/algorithm_table.h"
#include "app/source_vertex.h"
#include "draw/draw.h"
#include "resources/resource.h"
#include "tests/algorithms/command_windows.h"

namespace {

namespace pt = platform::testing;
using command_test::RunAlgorithm;

constexpr UINT kDijkstra = 40410, kPrim = 40411, kKruskal = 40412, kTopological = 40413,
               kKahn = 40414, kFloydWarshall = 40415;

// The commands work on the global graph, which Square fills. OnlyBox remembers how many boxes were
// seen, so each call checks the command run since the one before.
class PathsCommandsTest : public command_test::CommandWindowsTest {
 protected:
  // A square, A top left, B top right, C bottom left, D bottom right.
  static POINT Corner(int i) { return {60 + 200 * (i % 2), 60 + 200 * (i / 2)}; }
  // Each edge takes exactly five characters, "AB:1 ", with a one-digit weight. The space after the
  // last edge is needed too, or the step of 5 would jump over the terminator. Larger or negative
  // weights have to be set on g_graph directly.
  static void Square(bool directed, const char* edges) {
    g_graph.SetDirected(directed);
    g_graph.SetWeighted(true);
    for (int i = 0; i < 4; ++i)
      ASSERT_TRUE(g_graph.AddVertex(ScreenPoint::FromXY(Corner(i).x, Corner(i).y)));
    for (const char* e = edges; *e != '\0'; e += 5) {
      ASSERT_TRUE(g_graph.AddEdge(e[0] - 'A', e[1] - 'A', e[3] - '0')) << e;
    }
  }
  // The one box shown since the last call.
  std::string OnlyBox() {
    const size_t count = pt::MessageBoxes().size();
    EXPECT_EQ(count, seen_ + 1);
    // The count moves on even after a mismatch, so one surplus box does not fail the later calls
    // as well.
    seen_ = count;
    return count == 0 ? "" : pt::MessageBoxes().back().text;
  }

 private:
  size_t seen_ = 0;
};

TEST_F(PathsCommandsTest, EachRefusalGivesItsBoxAndChangesNothing) {
  const struct {
    UINT id;
    bool directed;
    const char* edges;  // "AB:1 " each
    const char* box;
  } cases[] = {
      {kDijkstra, true, "AB:1 BD:0 CD:9 ", nullptr},
      {kPrim, true, "AB:1 ", "Prim e Kruskal richiedono un grafo non orientato"},
      {kKruskal, true, "AB:1 ", "Prim e Kruskal richiedono un grafo non orientato"},
      {kTopological, false, "AB:1 ", "L'ordinamento topologico richiede un grafo orientato"},
      {kKahn, false, "AB:1 ", "L'ordinamento topologico richiede un grafo orientato"},
  };
  Square(true, "");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    g_graph.SetDirected(c.directed);
    // A negative weight for Dijkstra; the others get their graph's wrong kind.
    if (c.box == nullptr) {
      ASSERT_TRUE(g_graph.AddEdge(2, 3, 1));
      ASSERT_TRUE(g_graph.SetWeight(2, 3, -2));
    }
    // The copy is taken after the case has set up its graph, so the comparison below sees only
    // what the command changed.
    const Graph before = g_graph;
    RunAlgorithm(c.id, g_mainWindow);
    EXPECT_EQ(OnlyBox(),
              c.box ? c.box : "Dijkstra richiede pesi non negativi: usare Bellmann Ford");
    EXPECT_EQ(pt::MessageBoxes().back().style, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_EQ(g_annotation, Annotation{});
    EXPECT_TRUE(g_graph == before);
    EXPECT_FALSE(IsWindowVisible(g_outputWindow));
  }
}

TEST_F(PathsCommandsTest, DijkstraWithATargetDrawsOnlyThePath) {
  // A-B-D costs 1 + 1 = 2 against 5 + 1 = 6 through C. C itself is reached through D at 3, not
  // directly at 5, which puts C-D in the tree but off the path.
  Square(false, "AB:1 BD:1 AC:5 CD:1 ");
  OnChooseTargetClick(ScreenPoint::FromXY(Corner(3).x, Corner(3).y));
  EXPECT_EQ(TargetVertex(), 3);
  RunAlgorithm(kDijkstra, g_mainWindow);
  // Events are processed before the pixels are read, to let the output window paint.
  pt::ProcessEvents();
  EXPECT_EQ(OnlyBox(), "Cammino minimo da A a D: A -> B -> D, lunghezza 2");
  const pt::Image image = pt::ClientImage(g_outputWindow);
  const COLORREF tree = PenFor(EdgeClass::Tree).color;
  // The corners are 200 apart, so a point 50 from one corner along a side lies on that edge, clear
  // of its middle.
  EXPECT_EQ(image.Pixel(110, 60), tree) << "A-B";
  EXPECT_EQ(image.Pixel(260, 110), tree) << "B-D";
  EXPECT_EQ(image.Pixel(110, 260), 0x000000u) << "C-D is in the tree but off the path";
  EXPECT_EQ(image.Pixel(60, 110), 0x000000u) << "A-C";
  // Distances remain for vertices off the path; only the edges are restricted to it.
  EXPECT_EQ(g_annotation.vertices[2].distance, 3);
  EXPECT_EQ(g_annotation.target, 3);
}

// 32767 is Bellman Ford's "not reached" and nothing more: every other search
// shows a distance of 32767 below its vertex like any other.
TEST_F(PathsCommandsTest, ADistanceOf32767ShowsItsNumber) {
  Square(true, "BD:0 ");
  // Square reads one digit per weight, so this edge is added by hand. B is then 32767 away, and D
  // as well, through the edge of weight 0.
  ASSERT_TRUE(g_graph.AddEdge(0, 1, 32767));
  // The text is matched by its place as well as its content, since B and D show the same number.
  const auto numberShown = [](int v, const char* text) {
    for (const pt::GdiRecord& record : pt::Recorded()) {
      if (record.op == pt::GdiOp::DrawText && record.text == text &&
          record.rect.left == Corner(v).x - 18 && record.rect.top == Corner(v).y)
        return true;
    }
    return false;
  };
  for (const UINT id : {kDijkstra, kFloydWarshall}) {
    SCOPED_TRACE(id);
    pt::StartRecording();
    RunAlgorithm(id, g_mainWindow);
    for (const int v : {1, 3}) {
      EXPECT_EQ(g_annotation.vertices[v].distance, 32767) << v;
      EXPECT_TRUE(numberShown(v, "32767")) << v;
    }
    EXPECT_EQ(g_annotation.vertices[2].distance, kNoNumber) << "C is not reached";
  }
  // Recording starts again, so the numbers drawn by the earlier commands cannot be found here.
  pt::StartRecording();
  RunAlgorithm(IDM_BELLMAN_FORD, g_mainWindow);
  for (const int v : {1, 2, 3}) {
    // 0 + 32767 is not below the starting value 32767, so B is never lowered, and D behind it is
    // not either.
    EXPECT_EQ(g_annotation.vertices[v].distance, kNoNumber) << v;
    EXPECT_FALSE(numberShown(v, "32767")) << v;
  }
}

TEST_F(PathsCommandsTest, BellmanFordWithATargetAfterTheTarget) {
  Square(true, "AB:4 AC:1 CB:1 BD:1 ");
  OnChooseTargetClick(ScreenPoint::FromXY(Corner(1).x, Corner(1).y));
  RunAlgorithm(IDM_BELLMAN_FORD, g_mainWindow);
  // A-C-B costs 2 and beats the direct edge of 4. B-D leads on past the target and so is not drawn
  // as tree.
  EXPECT_EQ(OnlyBox(), "Cammino minimo da A a B: A -> C -> B, lunghezza 2");
  EXPECT_EQ(g_annotation.edges[g_graph.EdgeId(1, 3)], EdgeClass::Unclassified) << "off the path";
  EXPECT_EQ(g_annotation.edges[g_graph.EdgeId(2, 1)], EdgeClass::Tree);
  // Deleting the target's vertex would clear it; here D is not reachable back.
  OnChooseTargetClick(ScreenPoint::FromXY(Corner(0).x, Corner(0).y));
  // No edge leaves D, so A cannot be reached from it.
  OnChooseSourceClick(ScreenPoint::FromXY(Corner(3).x, Corner(3).y));
  RunAlgorithm(kDijkstra, g_mainWindow);
  EXPECT_EQ(OnlyBox(), "A non \xE8 raggiungibile da D");
}

TEST_F(PathsCommandsTest, KruskalDimsWhatItLeftOut) {
  Square(false, "AB:1 BD:1 AC:5 CD:1 ");
  RunAlgorithm(kKruskal, g_mainWindow);
  pt::ProcessEvents();
  // The three edges of weight 1 join all four vertices. A-C, the heaviest, would only close a
  // cycle.
  EXPECT_EQ(OnlyBox(), "Albero minimo: peso totale 3");
  const pt::Image image = pt::ClientImage(g_outputWindow);
  EXPECT_EQ(image.Pixel(110, 260), PenFor(EdgeClass::Tree).color) << "C-D";
  EXPECT_EQ(image.Pixel(60, 110), PenFor(EdgeClass::Dimmed).color) << "A-C";
  // Black is what a plain edge shows, so the check above would prove little if the dimmed pen were
  // black.
  EXPECT_NE(PenFor(EdgeClass::Dimmed).color, 0x000000u);
}

TEST_F(PathsCommandsTest, TheOrderOrTheCycleInTheBox) {
  Square(true, "BA:1 BD:1 AC:1 DC:1 ");
  RunAlgorithm(kKahn, g_mainWindow);
  // Only B has no edge coming in. It frees A and D, of which the lower index goes first, and C
  // waits for both.
  EXPECT_EQ(OnlyBox(), "Ordine: B, A, D, C");
  EXPECT_EQ(g_annotation.vertices[1].distance, 1);
  EXPECT_EQ(g_annotation.vertices[2].distance, 4);
  // C-B closes the cycle through A and another through D. The box names the first, and C-B is
  // marked Back as one of its edges.
  ASSERT_TRUE(g_graph.AddEdge(2, 1, 1));
  RunAlgorithm(kTopological, g_mainWindow);
  EXPECT_EQ(OnlyBox(), "Il grafo ha un ciclo: A -> C -> B -> A");
  EXPECT_EQ(g_annotation.edges[g_graph.EdgeId(2, 1)], EdgeClass::Back);
  EXPECT_EQ(g_annotation.vertices[0].distance, kNoNumber) << "no positions beside a cycle";
}

TEST_F(PathsCommandsTest, PrimFromTheSource) {
  Square(false, "AB:1 BD:1 AC:5 CD:1 ");
  OnChooseSourceClick(ScreenPoint::FromXY(Corner(2).x, Corner(2).y));
  RunAlgorithm(kPrim, g_mainWindow);
  EXPECT_EQ(OnlyBox(), "Albero minimo: peso totale 3");
  // From C the tree takes D, then B, then A through A-B at 1, so A-C at 5 is left out.
  EXPECT_EQ(g_annotation.edges[g_graph.EdgeId(0, 2)], EdgeClass::Dimmed);
}

}  // namespace
