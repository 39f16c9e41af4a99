// The "Matrice delle distanze" window through the whole program: Floyd
// Warshall's result in it, and while it is played back the matrix at each
// step with the lowered cell highlighted, ending on the result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/distance_matrix_window.h"
#include "app/globals.h"
#include "app/playback_window.h"
#include "resources/resource.h"
#include "tests/app/support.h"

namespace {

namespace pt = platform::testing;
using app_test::Choose;
using app_test::RunProgram;

constexpr UINT kFloydWarshall = 40415;

std::string Cell(int from, int to, bool* lit = nullptr) {
  char text[16];
  const bool highlighted = DistanceMatrixCell(from, to, text, sizeof text);
  if (lit != nullptr) *lit = highlighted;
  return text;
}

COLORREF Middle(int from, int to) {
  const RECT box = DistanceMatrixCellBox(from, to);
  // The left edge of the cell, clear of its centred text.
  return pt::ClientImage(DistanceMatrixWindow()).Pixel(box.left + 2, (box.top + box.bottom) / 2);
}

TEST(DistanceMatrixTest, ThePlaybackLowersOneCellAtATimeAndEndsOnTheResult) {
  RunProgram({[&] {
    g_graph.SetWeighted(true);
    app_test::AddVertices(3);
    g_graph.AddEdge(0, 1, 2);
    g_graph.AddEdge(1, 2, 3);
    g_graph.AddEdge(0, 2, 9);
    Choose(IDM_STEP_BY_STEP);
    ASSERT_EQ(Choose(kFloydWarshall), 0);
    ASSERT_NE(DistanceMatrixWindow(), nullptr);
    EXPECT_TRUE(IsWindowVisible(DistanceMatrixWindow()));
    bool lit = true;
    EXPECT_EQ(Cell(0, 2, &lit), "9") << "before the first step, the edges alone";
    EXPECT_FALSE(lit);
    EXPECT_EQ(Cell(2, 0), "inf");
    // Through A nothing is shorter; through B, A to C is.
    for (int i = 0; i < 3; ++i) OnOutputKey(VK_RIGHT);
    EXPECT_EQ(Cell(0, 2, &lit), "5");
    EXPECT_TRUE(lit);
    pt::ProcessEvents();
    EXPECT_EQ(Middle(0, 2), 0x80FFFFu);
    EXPECT_EQ(Middle(0, 1), 0xFFFFFFu);
    OnOutputKey(VK_LEFT);
    EXPECT_EQ(Cell(0, 2, &lit), "9");
    OnOutputKey(VK_END);
    EXPECT_EQ(Cell(0, 2, &lit), "5");
    EXPECT_FALSE(lit) << "the last step passes through C";
    OnOutputKey(VK_ESCAPE);
    EXPECT_FALSE(PlaybackActive());
    EXPECT_EQ(Cell(0, 2, &lit), "5");
    EXPECT_EQ(g_annotation.vertices[2].distance, 5);
  }});
}

// A step repaints only the cells it changed: after each one, forward and
// back, and while another search plays back beside the open window, the
// window shows what a whole repaint shows.
TEST(DistanceMatrixTest, EachStepShowsWhatAWholeRepaintShows) {
  RunProgram({[&] {
    g_graph.SetWeighted(true);
    app_test::AddVertices(6);
    for (int u = 0; u < 6; ++u) {
      for (int v = 0; v < 6; ++v) {
        if (u != v && (u * 5 + v * 3) % 4 != 0) g_graph.AddEdge(u, v, (u * 7 + v * 11) % 13 + 1);
      }
    }
    Choose(IDM_STEP_BY_STEP);
    ASSERT_EQ(Choose(kFloydWarshall), 0);
    const HWND matrix = DistanceMatrixWindow();
    auto whole = [matrix] {
      InvalidateRect(matrix, nullptr, TRUE);
      UpdateWindow(matrix);
      return pt::ClientImage(matrix).pixels;
    };
    const int steps = StepCount(CurrentPlayback());
    ASSERT_GT(steps, 6);
    for (const WPARAM key : {VK_RIGHT, VK_LEFT}) {
      for (int i = 0; i < steps; ++i) {
        OnOutputKey(key);
        const std::vector<uint32_t> stepped = pt::ClientImage(matrix).pixels;
        ASSERT_TRUE(stepped == whole()) << "at step " << PlaybackStep();
      }
    }
    ASSERT_EQ(Choose(IDM_DFS), 0);
    ASSERT_TRUE(PlaybackActive());
    const std::vector<uint32_t> result = pt::ClientImage(matrix).pixels;
    EXPECT_TRUE(result == whole()) << "the result once its playback ended";
    for (int i = 0; i < 3; ++i) OnOutputKey(VK_RIGHT);
    EXPECT_TRUE(pt::ClientImage(matrix).pixels == result)
        << "the result stays while another search plays back";
  }});
}

TEST(DistanceMatrixTest, ANegativeCycleIsNamedInABox) {
  RunProgram({[&] {
    g_graph.SetWeighted(true);
    app_test::AddVertices(3);
    g_graph.AddEdge(0, 1, 1);
    g_graph.AddEdge(1, 2, -3);
    g_graph.AddEdge(2, 1, 1);
    ASSERT_EQ(Choose(kFloydWarshall), 0);
    ASSERT_EQ(app_test::Boxes().size(), 1u);
    EXPECT_EQ(app_test::Boxes()[0].text, "Ciclo negativo: B -> C -> B");
    EXPECT_EQ(g_annotation.edges[g_graph.EdgeId(1, 2)], EdgeClass::NegativeCycle);
    EXPECT_EQ(g_annotation.edges[g_graph.EdgeId(2, 1)], EdgeClass::NegativeCycle);
    EXPECT_EQ(g_annotation.legend, LegendKind::NegativeCycle);
  }});
}

}  // namespace
