// What the drawing leaves in a window's backing image.
#include <gtest/gtest.h>

#include "draw/draw.h"
#include "draw/palette.h"
#include "tests/draw/draw_fixture.h"

namespace {

using platform::testing::ClientImage;
using platform::testing::Image;

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kTreeGreen = 0x4AA546;

using PixelsTest = DrawTest;

TEST_F(PixelsTest, VertexFillFromThePaletteAndFirstVertexOutline) {
  Graph graph = MakeGraph(true, false);
  AddVertexAt(graph, 100, 100);
  AddVertexAt(graph, 250, 100);
  Annotation annotation;
  annotation.vertices[0].fill = VertexFill(3);
  annotation.vertices[1].fill = VertexFill(10);
  Draw(dc, graph, annotation);

  const Image image = ClientImage(window);
  // Upper right quarter of each disk: no text lies there.
  EXPECT_EQ(image.Pixel(112, 88), VertexPalette[3]);
  EXPECT_EQ(image.Pixel(262, 88), VertexPalette[10]);

  int x = 60;
  while (x < 100 && image.Pixel(x, 100) == kWhite) ++x;
  EXPECT_NEAR(x, 100 - 25, 2);
  EXPECT_EQ(image.Pixel(x, 100), COLORREF{0x00C8C8});
}

// Straight in both kinds of graph: the run of green pixels across the middle of
// the edge is the pen's width. Each case draws on its own row of the window.
TEST_F(PixelsTest, TreeEdgeIsFourPixelsWideInItsGreen) {
  struct Case {
    bool directed;
    int y;
  };
  for (const Case& c : {Case{false, 120}, Case{true, 240}}) {
    SCOPED_TRACE(c.directed ? "directed" : "undirected");
    Graph graph = MakeGraph(c.directed, false);
    AddVertexAt(graph, 60, c.y);
    AddVertexAt(graph, 340, c.y);
    ASSERT_TRUE(graph.AddEdge(0, 1, 1));
    Annotation annotation;
    annotation.edges[graph.EdgeId(0, 1)] = EdgeClass::Tree;
    Draw(dc, graph, annotation);

    const Image image = ClientImage(window);
    const int column = 200;
    int firstGreen = -1;
    int green = 0;
    for (int y = c.y - 20; y < c.y + 20; ++y) {
      if (image.Pixel(column, y) != kTreeGreen) continue;
      if (firstGreen < 0) firstGreen = y;
      ++green;
    }
    EXPECT_EQ(green, 4);
    EXPECT_NEAR(firstGreen, c.y - 2, 1);
    for (int y = firstGreen; y < firstGreen + green; ++y) {
      EXPECT_EQ(image.Pixel(column, y), kTreeGreen) << y;
    }
  }
}

}  // namespace
