// What the output window adds to the drawing: the source marker, the legend,
// and the footprints by which part of a picture is redrawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "draw/draw.h"
#include "draw/footprint.h"
#include "draw/legend.h"
#include "draw/palette.h"
#include "tests/draw/draw_fixture.h"

namespace {

using platform::testing::ClientImage;
using platform::testing::Image;

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kMarker = 0x0080FF;

using OutputDrawTest = DrawTest;

void Wipe(HWND window) {
  InvalidateRect(window, nullptr, TRUE);
  UpdateWindow(window);
}

TEST_F(OutputDrawTest, SourceMarkerRingsOnlyTheSource) {
  Graph graph = MakeGraph(true, false);
  AddVertexAt(graph, 100, 100);
  AddVertexAt(graph, 250, 100);
  Annotation annotation;
  Draw(dc, graph, annotation);
  const Image plain = ClientImage(window);
  EXPECT_EQ(plain.Pixel(100 + 31, 100), kWhite);

  annotation.source = 1;
  Draw(dc, graph, annotation);
  const Image marked = ClientImage(window);
  EXPECT_EQ(marked.Pixel(250 + 31, 100), kMarker);
  EXPECT_EQ(marked.Pixel(250, 100 - 31), kMarker);
  EXPECT_EQ(marked.Pixel(100 + 31, 100), kWhite);
  // The disk itself is drawn as before, over the ring's inside.
  EXPECT_EQ(marked.Pixel(262, 88), plain.Pixel(262, 88));
}

// Each legend: inside its box, on white, one row per entry (0 for a row of
// text); the pen rows carry their class colours, the undefined distances
// their fill, and nothing is drawn for None.
TEST_F(OutputDrawTest, LegendRowsInTheirColours) {
  const RECT client{0, 0, 480, 360};
  const Graph empty("g");
  struct Case {
    LegendKind kind;
    std::vector<COLORREF> pens;
  };
  const Case cases[] = {
      {LegendKind::EdgeClasses,
       {PenFor(EdgeClass::Tree).color, PenFor(EdgeClass::Back).color,
        PenFor(EdgeClass::Forward).color, PenFor(EdgeClass::Cross).color, 0}},
      {LegendKind::Levels, {PenFor(EdgeClass::Tree).color, 0}},
      {LegendKind::NegativeCycle,
       {PenFor(EdgeClass::Tree).color, 0, PenFor(EdgeClass::NegativeCycle).color,
        kUndefinedDistanceFill}},
      {LegendKind::NegativeCycleAndRelaxableEdge,
       {PenFor(EdgeClass::Tree).color, 0, PenFor(EdgeClass::NegativeCycle).color,
        PenFor(EdgeClass::Back).color, kUndefinedDistanceFill}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Wipe(window);
    Annotation annotation;
    annotation.legend = c.kind;
    ASSERT_TRUE(DrawLegend(dc, empty, annotation, client));
    const RECT box = LegendRect(empty, annotation, client);
    EXPECT_EQ(box.right, client.right - 8);
    EXPECT_EQ(box.bottom, client.bottom - 8);
    const Image image = ClientImage(window);
    EXPECT_EQ(box.bottom - box.top, static_cast<int>(c.pens.size()) * 20 + 8);
    for (size_t row = 0; row < c.pens.size(); ++row) {
      if (c.pens[row] == 0) continue;
      const int y = box.top + 4 + static_cast<int>(row) * 20 + 10;
      // The marked sample's number stands in the middle of its fill.
      const int x = c.pens[row] == kUndefinedDistanceFill ? box.left + 8 : box.left + 20;
      EXPECT_EQ(image.Pixel(x, y), c.pens[row]) << "row " << row;
    }
    // Everything it drew lies inside its box.
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const bool inside = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
        if (!inside && image.Pixel(x, y) != kWhite) FAIL() << x << "," << y;
      }
    }
  }
  Annotation none;
  EXPECT_FALSE(DrawLegend(dc, empty, none, client));
  EXPECT_EQ(LegendRect(empty, none, client).right, 0);
}

// A ringed vertex wears the ring outside its outline, drawn with the vertex;
// the others do not.
TEST_F(OutputDrawTest, RingedVertexIsRingedWithItsDisk) {
  Graph graph = MakeGraph(false, false);
  AddVertexAt(graph, 100, 100);
  AddVertexAt(graph, 250, 100);
  Annotation annotation;
  annotation.vertices[1].ring = true;
  DrawVertex(dc, graph, annotation, 0);
  DrawVertex(dc, graph, annotation, 1);
  const Image image = ClientImage(window);
  EXPECT_EQ(image.Pixel(250 + 31, 100), kVertexRing);
  EXPECT_EQ(image.Pixel(250, 100 + 31), kVertexRing);
  EXPECT_EQ(image.Pixel(100 + 31, 100), kWhite);
}

// A search's own rows follow its kind's, each sample in its look, the texts
// copied as they are (a '%' is no format).
TEST_F(OutputDrawTest, LegendShowsASearchsOwnRows) {
  const LegendRow rows[] = {
      {LegendSample::Pen, EdgeClass::Highlight, nullptr, "ponte"},
      {LegendSample::Ring, EdgeClass::Unclassified, nullptr, "punto di articolazione"},
      {LegendSample::Number, EdgeClass::Unclassified, "3/1", "100%d"},
      {LegendSample::Number, EdgeClass::Unclassified, nullptr, nullptr},
  };
  const RECT client{0, 0, 480, 360};
  Annotation annotation;
  annotation.legend = LegendKind::Levels;
  annotation.legendRows = rows;
  platform::testing::StartRecording();
  ASSERT_TRUE(DrawLegend(dc, Graph("g"), annotation, client));
  const RECT box = LegendRect(Graph("g"), annotation, client);
  EXPECT_EQ(box.bottom - box.top, 5 * 20 + 8);
  const Image image = ClientImage(window);
  EXPECT_EQ(image.Pixel(box.left + 20, box.top + 4 + 2 * 20 + 10),
            PenFor(EdgeClass::Highlight).color);
  bool ringDrawn = false;
  for (int x = box.left + 8; x < box.left + 36; ++x) {
    for (int y = box.top + 64; y < box.top + 84; ++y) ringDrawn |= image.Pixel(x, y) == kVertexRing;
  }
  EXPECT_TRUE(ringDrawn);
  std::vector<std::string> texts;
  for (const auto& record : Records(platform::testing::GdiOp::DrawText))
    texts.push_back(record.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "100%d"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "3/1"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "livello: archi da A"), texts.end());
}

// The legend keeps off the vertices: the first free corner of bottom right,
// top right, bottom left, top left; bottom right when none is free.
TEST_F(OutputDrawTest, LegendTakesTheFirstCornerNoVertexReaches) {
  const RECT client{0, 0, 480, 360};
  Annotation annotation;
  annotation.legend = LegendKind::EdgeClasses;
  Graph graph = MakeGraph(true, false);
  const POINT corners[4] = {{400, 320}, {400, 60}, {60, 320}, {60, 60}};
  const char* expected[5] = {"right bottom", "right top", "left bottom", "left top",
                             "right bottom"};
  for (int placed = 0; placed <= 4; ++placed) {
    SCOPED_TRACE(placed);
    const RECT box = LegendRect(graph, annotation, client);
    const std::string where =
        std::string(box.left > 240 ? "right" : "left") + (box.top > 180 ? " bottom" : " top");
    EXPECT_EQ(where, expected[placed]);
    if (placed < 4) AddVertexAt(graph, corners[placed].x, corners[placed].y);
  }
  EXPECT_GE(LegendRect(graph, annotation, client).top, 0);
}

// The legend names the source in its numbers row.
TEST_F(OutputDrawTest, LegendNamesTheSource) {
  platform::testing::StartRecording();
  Annotation annotation;
  annotation.legend = LegendKind::Distances;
  annotation.source = 2;
  DrawLegend(dc, Graph("g"), annotation, RECT{0, 0, 480, 360});
  bool named = false;
  for (const auto& record : Records(platform::testing::GdiOp::DrawText))
    named = named || record.text == "distanza da C";
  EXPECT_TRUE(named);
}

// The chosen target's ring has a row of its own, last, in the ring's colour,
// whenever a legend is drawn and the target is one of the vertices; alone it
// makes no legend.
TEST_F(OutputDrawTest, LegendNamesTheTargetsRing) {
  const RECT client{0, 0, 480, 360};
  Graph graph = MakeGraph(true, false);
  AddVertexAt(graph, 100, 100);
  AddVertexAt(graph, 250, 100);
  const struct {
    LegendKind legend;
    int target;
    int rows;  // 0: no legend
  } cases[] = {
      {LegendKind::Distances, 1, 3},   {LegendKind::Distances, -1, 2},
      {LegendKind::Distances, 2, 2},  // no such vertex
      {LegendKind::EdgeClasses, 0, 6}, {LegendKind::None, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.legend) << " target " << c.target);
    Wipe(window);
    Annotation annotation;
    annotation.legend = c.legend;
    annotation.target = c.target;
    platform::testing::StartRecording();
    DrawLegend(dc, graph, annotation, client);
    const RECT box = LegendRect(graph, annotation, client);
    EXPECT_EQ(box.bottom - box.top, c.rows == 0 ? 0 : c.rows * 20 + 8);
    std::vector<std::string> texts;
    for (const auto& record : Records(platform::testing::GdiOp::DrawText))
      texts.push_back(record.text);
    const bool named = std::find(texts.begin(), texts.end(), "destinazione") != texts.end();
    EXPECT_EQ(named, c.rows > 0 && c.target >= 0 && c.target < 2);
    if (!named) continue;
    EXPECT_EQ(texts.back(), "destinazione");
    const Image image = ClientImage(window);
    bool ringDrawn = false;
    const int top = box.top + 4 + (c.rows - 1) * 20;
    for (int x = box.left + 8; x < box.left + 36; ++x) {
      for (int y = top; y < top + 20; ++y) ringDrawn |= image.Pixel(x, y) == kTargetMarker;
    }
    EXPECT_TRUE(ringDrawn);
  }
}

bool Inside(const Footprint& footprint, unsigned parts, int x, int y) {
  for (int i = 0; i < footprint.count; ++i) {
    if ((footprint.part[i] & parts) == 0) continue;
    const RECT& b = footprint.boxes[i];
    if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) return true;
  }
  return false;
}

// Every pixel an element paints lies inside its footprint, and every pixel of
// an edge's part inside that part's boxes: each element of seeded random
// graphs, and each part of an edge, drawn alone in its widest pen onto a white
// window.
TEST_F(OutputDrawTest, FootprintsCoverEveryPixelOfTheirElement) {
  std::mt19937 gen(42);
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    Graph graph = MakeGraph(round % 3 != 0, round % 2 == 0);
    while (graph.VertexCount() < 7) {
      graph.AddVertex(ScreenPoint::FromXY(40 + gen() % 400, 40 + gen() % 280));
    }
    for (int u = 0; u < 7; ++u) {
      for (int v = 0; v < 7; ++v) {
        if (u != v && gen() % 3 == 0) graph.AddEdge(u, v, static_cast<int>(gen() % 2000) - 1000);
      }
    }
    Annotation annotation;
    for (int id = 0; id < graph.RecordCount(); ++id) annotation.edges[id] = EdgeClass::Tree;
    annotation.source = 3;
    annotation.vertices[3].distance = -1234;
    annotation.vertices[5].ring = true;
    for (int u = 0; u < 7; ++u) {
      for (int v = -1; v < 7; ++v) {
        if (v >= 0 && !graph.HasEdge(u, v)) continue;
        const Footprint footprint = v < 0 ? VertexFootprint(graph, u) : EdgeFootprint(graph, u, v);
        for (const unsigned parts : {unsigned{kWholeEdge}, unsigned{kEdgeStroke},
                                     unsigned{kEdgeArrow}, unsigned{kEdgeWeight}}) {
          if (v < 0 && parts != kWholeEdge) continue;
          Wipe(window);
          if (v < 0) {
            DrawVertex(dc, graph, annotation, u);
            if (u == annotation.source) DrawSourceMarker(dc, graph, annotation);
          } else {
            DrawEdgeParts(dc, graph, annotation, u, v, parts);
          }
          const Image image = ClientImage(window);
          int outside = 0;
          for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
              if (image.Pixel(x, y) != kWhite && !Inside(footprint, parts, x, y)) ++outside;
            }
          }
          EXPECT_EQ(outside, 0) << "element " << u << "," << v << ", parts " << parts;
        }
      }
    }
  }
}

}  // namespace
