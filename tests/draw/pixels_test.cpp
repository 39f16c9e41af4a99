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

// Undirected weights, the longest 32-bit texts among them, on the edges of a
// ring of vertices near the window's border and on spokes to its middle: each
// label lies inside the client area, beside its line and never on it, and
// whole (no digit touches the sides of its box).
TEST_F(PixelsTest, UndirectedWeightLabelsSitBesideTheirLinesInsideTheWindow) {
  RECT client{};
  GetClientRect(window, &client);
  const int right = client.right - 27, bottom = client.bottom - 27;
  Graph graph = MakeGraph(false, true);
  const POINT places[] = {{27, 27},     {right, 27},     {right, bottom},
                          {27, bottom}, {right / 2, 27}, {right / 2, client.bottom / 2}};
  for (const POINT& p : places) AddVertexAt(graph, p.x, p.y);
  const int32_t weights[] = {-2147483647 - 1, 7, 2147483647, -40, 123456, 0, -9, 55};
  const int cells[][2] = {{0, 4}, {4, 1}, {1, 2}, {2, 3}, {3, 0}, {5, 0}, {5, 2}, {5, 4}};
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(graph.AddEdge(cells[i][0], cells[i][1], weights[i]));
  Annotation annotation;
  for (EdgeClass& edgeClass : annotation.edges) edgeClass = EdgeClass::Tree;

  for (const auto& cell : cells) {
    SCOPED_TRACE(testing::Message() << "cell " << cell[0] << "," << cell[1]);
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    DrawEdge(dc, graph, annotation, cell[0], cell[1]);
    const Image image = ClientImage(window);
    const RECT box = WeightLabelBox(graph, cell[0], cell[1]);
    EXPECT_GE(box.left, client.left);
    EXPECT_GE(box.top, client.top);
    EXPECT_LE(box.right, client.right);
    EXPECT_LE(box.bottom, client.bottom);
    int ink = 0;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        const COLORREF pixel = image.Pixel(x, y);
        ASSERT_NE(pixel, kTreeGreen) << "the line runs through the label at " << x << "," << y;
        if (pixel == kWhite) continue;
        ++ink;
        EXPECT_TRUE(x > box.left && x < box.right - 1) << "a digit cut at " << x << "," << y;
      }
    }
    EXPECT_GT(ink, 0);
  }
}

// The longest weights of a directed edge are not cut either: the box keeps
// the 30 x 20 around its centre for short ones and widens for longer ones.
TEST_F(PixelsTest, DirectedWeightLabelsAreNeverCut) {
  for (int32_t weight : {-2147483647 - 1, 2147483647, 1215752191, 1000}) {
    SCOPED_TRACE(weight);
    Graph graph = MakeGraph(true, true);
    AddVertexAt(graph, 60, 100);
    AddVertexAt(graph, 400, 100);
    ASSERT_TRUE(graph.AddEdge(0, 1, weight));
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    Draw(dc, graph, Annotation{});
    const RECT box = WeightLabelBox(graph, 0, 1);
    EXPECT_EQ((box.left + box.right) / 2, 229);  // the label point of the worked example
    const Image image = ClientImage(window);
    int ink = 0;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        if (image.Pixel(x, y) == kWhite || (y >= 98 && y <= 102)) continue;  // the curve
        ++ink;
        EXPECT_TRUE(x > box.left && x < box.right - 1) << "a digit cut at " << x << "," << y;
      }
    }
    EXPECT_GT(ink, 20);
  }
}

}  // namespace
