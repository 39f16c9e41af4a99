// The "&DFS" and "Bellmann Ford" command drivers in-process, on the windows of
// command_windows.h: the pictures the drivers draw at once onto the output
// window, and the boxes they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/globals.h"
#include "draw/draw.h"
#include "draw/palette.h"
#include "graph/graph.h"
#include "platform/testing.h"
#include "resources/resource.h"
#include "tests/algorithms/command_windows.h"

namespace {

namespace pt = platform::testing;

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kTreeColor = 0x4AA546;
constexpr COLORREF kBackColor = 0xDB470F;
constexpr COLORREF kCrossColor = 0x1721D2;

using command_test::g_mainPaints;
using command_test::g_outputPaints;
using command_test::RunAlgorithm;

bool AllWhite(const pt::Image& image) {
  if (image.pixels.empty()) return false;
  for (uint32_t pixel : image.pixels) {
    if ((pixel & 0xFFFFFF) != 0xFFFFFF) return false;
  }
  return true;
}

class PathCommandsTest : public command_test::CommandWindowsTest {
 protected:
  static void AddVertexAt(int x, int y) {
    ASSERT_TRUE(g_graph.AddVertex(ScreenPoint::FromXY(x, y)));
  }
  // A square: A top left, B top right, C bottom right, D bottom left.
  static void AddSquare() {
    AddVertexAt(80, 80);
    AddVertexAt(240, 80);
    AddVertexAt(240, 240);
    AddVertexAt(80, 240);
  }
};

TEST_F(PathCommandsTest, DfsShowsTheOutputWindowAndDrawsTheSearchAtOnce) {
  AddSquare();
  for (auto [from, to] : {std::pair{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 2}}) {
    ASSERT_TRUE(g_graph.AddEdge(from, to, 1));
  }

  RunAlgorithm(IDM_DFS, g_mainWindow);

  // Drawn by the command itself: the window has not been painted yet.
  EXPECT_TRUE(IsWindowVisible(g_outputWindow));
  EXPECT_EQ(g_outputPaints, 0);
  const pt::Image image = pt::ClientImage(g_outputWindow);
  EXPECT_EQ(image.Pixel(92, 68), kBlack);         // inside A, away from its texts
  EXPECT_EQ(image.Pixel(160, 80), kTreeColor);    // A->B
  EXPECT_EQ(image.Pixel(160, 160), kBackColor);   // C->A
  EXPECT_EQ(image.Pixel(160, 240), kCrossColor);  // D->C

  pt::ProcessEvents();
  EXPECT_EQ(g_mainPaints, 0);
  EXPECT_TRUE(pt::MessageBoxes().empty());
}

TEST_F(PathCommandsTest, BellmanFordDrawsTreeAndDistancesOnTheOutputWindow) {
  g_graph.SetWeighted(true);
  AddSquare();
  ASSERT_TRUE(g_graph.AddEdge(0, 1, 2));
  ASSERT_TRUE(g_graph.AddEdge(1, 2, 3));
  ASSERT_TRUE(g_graph.AddEdge(0, 2, 9));
  pt::StartRecording();

  RunAlgorithm(IDM_BELLMAN_FORD, g_mainWindow);

  EXPECT_TRUE(IsWindowVisible(g_outputWindow));
  EXPECT_EQ(g_outputPaints, 0);
  const pt::Image image = pt::ClientImage(g_outputWindow);
  EXPECT_EQ(image.Pixel(120, 80), kTreeColor);   // A->B, clear of its weight label
  EXPECT_EQ(image.Pixel(240, 200), kTreeColor);  // B->C
  EXPECT_EQ(image.Pixel(120, 120), kBlack);      // A->C, off the tree
  bool distanceOfC = false;
  for (const pt::GdiRecord& record : pt::Recorded()) {
    distanceOfC |= record.op == pt::GdiOp::DrawText && record.text == "5" &&
                   record.rect.left == 222 && record.rect.top == 240;
  }
  EXPECT_TRUE(distanceOfC);

  pt::ProcessEvents();
  EXPECT_EQ(g_mainPaints, 0);
  EXPECT_TRUE(pt::MessageBoxes().empty());
}

// The cycle is named in the first box and then shown: the undirected edge of
// negative weight is a cycle of two vertices.
TEST_F(PathCommandsTest, BellmanFordNegativeCycleShowsBothBoxesThenTheCycle) {
  g_graph.SetDirected(false);
  g_graph.SetWeighted(true);
  AddVertexAt(80, 80);
  AddVertexAt(240, 80);
  ASSERT_TRUE(g_graph.AddEdge(0, 1, -3));

  RunAlgorithm(IDM_BELLMAN_FORD, g_mainWindow);

  const auto& boxes = pt::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].owner, g_mainWindow);
  EXPECT_EQ(boxes[0].text, "Ciclo negativo !\n -3 > -6 + -3 = -9\nCiclo: A -> B -> A");
  EXPECT_EQ(boxes[0].caption, "");
  EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONINFORMATION));
  EXPECT_EQ(boxes[1].owner, g_mainWindow);
  EXPECT_EQ(boxes[1].text, "Esistono cicli negativi !");
  EXPECT_EQ(boxes[1].caption, "K\xF6nisberg");
  EXPECT_EQ(boxes[1].style, static_cast<UINT>(MB_ICONINFORMATION));
  EXPECT_TRUE(IsWindowVisible(g_outputWindow));
  // The violating edge is the cycle's own: it takes the cycle's pen.
  EXPECT_EQ(g_annotation.edges[g_graph.EdgeId(0, 1)], EdgeClass::NegativeCycle);
  EXPECT_EQ(g_annotation.legend, LegendKind::NegativeCycle);
  EXPECT_EQ(g_annotation.vertices[0].fill, kUndefinedDistanceFill);
  EXPECT_EQ(g_annotation.vertices[1].fill, kUndefinedDistanceFill);
  const pt::Image image = pt::ClientImage(g_outputWindow);
  EXPECT_EQ(image.Pixel(160, 80), PenFor(EdgeClass::NegativeCycle).color)
      << "the cycle's edge in its own colour";

  pt::ProcessEvents();
  EXPECT_EQ(g_mainPaints, 0);
}

// The cycle A -> C -> D -> A lowers A, so the first edge the check finds
// still relaxable is A -> B, which is not on the cycle: it keeps the Back pen
// and is named apart in the legend, the cycle has its own pen, and every
// vertex the cycle reaches (B too) is marked as having no distance.
TEST_F(PathCommandsTest, BellmanFordShowsTheCycleApartFromTheEdgeThatRevealedIt) {
  g_graph.SetWeighted(true);
  AddVertexAt(80, 80);    // A
  AddVertexAt(240, 80);   // B
  AddVertexAt(80, 240);   // C
  AddVertexAt(240, 240);  // D
  for (auto [from, to, weight] : {std::tuple{0, 1, 1}, {0, 2, 1}, {2, 3, 1}, {3, 0, -5}}) {
    ASSERT_TRUE(g_graph.AddEdge(from, to, weight));
  }
  pt::StartRecording();
  RunAlgorithm(IDM_BELLMAN_FORD, g_mainWindow);
  pt::StopRecording();
  ASSERT_EQ(pt::MessageBoxes().size(), 2u);
  EXPECT_EQ(pt::MessageBoxes()[0].text,
            "Ciclo negativo !\n -5 > -9 + 1 = -8\nCiclo: A -> C -> D -> A");
  EXPECT_EQ(g_annotation.legend, LegendKind::NegativeCycleAndRelaxableEdge);

  const pt::Image image = pt::ClientImage(g_outputWindow);
  const COLORREF cycle = PenFor(EdgeClass::NegativeCycle).color;
  EXPECT_NE(cycle, kBackColor);
  EXPECT_EQ(image.Pixel(120, 80), kBackColor) << "A -> B, the edge that can still be relaxed";
  EXPECT_EQ(image.Pixel(80, 120), cycle) << "A -> C";
  EXPECT_EQ(image.Pixel(120, 240), cycle) << "C -> D";
  EXPECT_EQ(image.Pixel(200, 200), cycle) << "D -> A";
  for (const POINT centre : {POINT{80, 80}, POINT{240, 80}, POINT{80, 240}, POINT{240, 240}}) {
    EXPECT_EQ(image.Pixel(centre.x + 12, centre.y - 12), kUndefinedDistanceFill)
        << centre.x << "," << centre.y;
  }
  std::vector<std::string> texts;
  for (const pt::GdiRecord& record : pt::Recorded()) {
    if (record.op == pt::GdiOp::DrawText) texts.push_back(record.text);
  }
  for (const char* row : {"ciclo negativo", "arco ancora rilassabile", "non \xE8 una distanza"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), row), texts.end()) << row;
  }
  // The numbers stay, as the search left them.
  EXPECT_EQ(g_annotation.vertices[1].distance, -5);
}

// Every search starts from clean results, whoever calls its driver: nothing
// of the depth-first search stays under Bellman-Ford's picture.
TEST_F(PathCommandsTest, BellmanFordAfterADepthFirstSearchStartsClean) {
  g_graph.SetWeighted(true);
  AddSquare();
  for (auto [from, to, weight] :
       {std::tuple{0, 1, 1}, {1, 2, 1}, {2, 0, 1}, {0, 3, 1}, {3, 2, 0}}) {
    ASSERT_TRUE(g_graph.AddEdge(from, to, weight));
  }
  auto classes = [] {
    std::string letters;
    for (auto [from, to] : {std::pair{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 2}}) {
      letters += "TBCFU"[static_cast<int>(g_annotation.edges[g_graph.EdgeId(from, to)])];
    }
    return letters;
  };
  RunAlgorithm(IDM_DFS, g_mainWindow);
  ASSERT_EQ(classes(), "TTBTC");

  RunAlgorithm(IDM_BELLMAN_FORD, g_mainWindow);

  // B->C is off the new tree and loses the depth-first search's Tree mark.
  EXPECT_EQ(classes(), "TUUTT");
  const int32_t distances[] = {0, 1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g_annotation.vertices[i].distance, distances[i]) << i;
    EXPECT_EQ(g_annotation.vertices[i].fill, kWhiteFill) << i;
    EXPECT_EQ(g_annotation.vertices[i].discovery, -1) << i;
  }
  EXPECT_TRUE(pt::MessageBoxes().empty());
}

// An empty graph has nothing to search or draw; both commands still show the
// output window, and Bellman-Ford reports nothing.
struct Command {
  const char* name;
  UINT id;
};

void PrintTo(const Command& command, std::ostream* out) { *out << command.name; }

class EmptyGraphCommandTest : public PathCommandsTest,
                              public ::testing::WithParamInterface<Command> {};

TEST_P(EmptyGraphCommandTest, ShowsTheEmptyOutputWindow) {
  RunAlgorithm(GetParam().id, g_mainWindow);
  pt::ProcessEvents();
  EXPECT_TRUE(IsWindowVisible(g_outputWindow));
  EXPECT_TRUE(AllWhite(pt::ClientImage(g_outputWindow)));
  EXPECT_TRUE(pt::MessageBoxes().empty());
  EXPECT_EQ(g_mainPaints, 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, EmptyGraphCommandTest,
                         ::testing::Values(Command{"Dfs", IDM_DFS},
                                           Command{"BellmanFord", IDM_BELLMAN_FORD}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
