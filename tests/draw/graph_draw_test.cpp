// The whole graph: the order of its elements and the drawing objects it leaves
// behind in the device context.
#include <gtest/gtest.h>

#include "draw/draw.h"
#include "tests/draw/draw_fixture.h"

using platform::testing::GdiOp;
using platform::testing::GdiRecord;

namespace {

using GraphDrawTest = DrawTest;

TEST_F(GraphDrawTest, EmptyGraphDrawsNothing) {
  const Graph graph = MakeGraph(true, true);
  platform::testing::StartRecording();
  EXPECT_TRUE(Draw(dc, graph, Annotation{}));
  EXPECT_TRUE(Records().empty());
}

TEST_F(GraphDrawTest, EdgesRowByRowThenVerticesInIndexOrder) {
  Graph graph = MakeGraph(true, false);
  AddVertexAt(graph, 100, 100);
  AddVertexAt(graph, 300, 100);
  AddVertexAt(graph, 200, 250);
  ASSERT_TRUE(graph.AddEdge(1, 0, 1));
  ASSERT_TRUE(graph.AddEdge(2, 1, 1));
  ASSERT_TRUE(graph.AddEdge(0, 2, 1));

  platform::testing::StartRecording();
  Draw(dc, graph, Annotation{});
  std::vector<std::string> order;
  for (const GdiRecord& record : Records()) {
    if (record.op == GdiOp::PolyBezier) {
      order.push_back("edge " + Pt(record.points.front()) + " " + Pt(record.points.back()));
    } else if (record.op == GdiOp::Ellipse) {
      order.push_back("vertex " + Box(record.rect));
    }
  }
  const std::vector<std::string> expected = {
      "edge 100,100 200,250", "edge 300,100 100,100",  "edge 200,250 300,100",
      "vertex 75,75,125,125", "vertex 275,75,325,125", "vertex 175,225,225,275",
  };
  EXPECT_EQ(order, expected);
}

// Each element deletes its own pen and brush only after selecting back what it
// replaced (a selected object cannot be deleted), so the count returns to its
// start and the caller's objects are still in the DC.
TEST_F(GraphDrawTest, DeletesEveryPenAndBrushAndRestoresTheCallersObjects) {
  HPEN callerPen = CreatePen(PS_SOLID, 1, 0x123456);
  HBRUSH callerBrush = CreateSolidBrush(0x654321);
  SelectObject(dc, callerPen);
  SelectObject(dc, callerBrush);

  for (bool directed : {true, false}) {
    SCOPED_TRACE(directed ? "directed" : "undirected");
    Graph graph = MakeGraph(directed, true);
    AddVertexAt(graph, 100, 100);
    AddVertexAt(graph, 300, 100);
    AddVertexAt(graph, 200, 250);
    ASSERT_TRUE(graph.AddEdge(0, 1, 5));
    ASSERT_TRUE(graph.AddEdge(1, 2, 6));
    ASSERT_TRUE(graph.AddEdge(2, 0, 7));
    Annotation annotation;
    annotation.vertices[2].distance = 3;

    const int before = platform::testing::LiveGdiObjectCount();
    platform::testing::StartRecording();
    Draw(dc, graph, annotation);
    EXPECT_EQ(platform::testing::LiveGdiObjectCount(), before);
    EXPECT_FALSE(Records().empty());

    // A primitive drawn afterwards uses the caller's pen and brush again.
    platform::testing::StartRecording();
    Ellipse(dc, 0, 0, 10, 10);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].penColor, COLORREF{0x123456});
    EXPECT_EQ(Records()[0].brushColor, COLORREF{0x654321});
  }

  EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), callerPen);
  EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), callerBrush);
  DeleteObject(callerPen);
  DeleteObject(callerBrush);
}

// Without its own pen or brush an element draws with what the DC already holds
// and leaves it selected.
TEST_F(GraphDrawTest, ElementWhosePenOrBrushCannotBeMadeUsesTheCallers) {
  HPEN callerPen = CreatePen(PS_SOLID, 1, 0x123456);
  HBRUSH callerBrush = CreateSolidBrush(0x654321);
  SelectObject(dc, callerPen);
  SelectObject(dc, callerBrush);
  Graph graph = MakeGraph(true, true);
  AddVertexAt(graph, 100, 100);
  AddVertexAt(graph, 300, 100);
  ASSERT_TRUE(graph.AddEdge(0, 1, 5));
  Annotation annotation;
  annotation.vertices[0].fill = 0x0000FF;

  const int before = platform::testing::LiveGdiObjectCount();
  platform::testing::StartRecording();
  platform::testing::FailNextCall("CreatePen", ERROR_NOT_ENOUGH_MEMORY);
  platform::testing::FailNextCall("CreateSolidBrush", ERROR_NOT_ENOUGH_MEMORY);
  DrawVertex(dc, graph, annotation, 0);
  platform::testing::FailNextCall("CreatePen", ERROR_NOT_ENOUGH_MEMORY);
  DrawEdge(dc, graph, annotation, 0, 1);
  EXPECT_EQ(platform::testing::LiveGdiObjectCount(), before);

  const std::vector<GdiRecord> ellipses = Records(GdiOp::Ellipse);
  const std::vector<GdiRecord> curves = Records(GdiOp::PolyBezier);
  ASSERT_EQ(ellipses.size(), 1u);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(ellipses[0].penColor, COLORREF{0x123456});
  EXPECT_EQ(ellipses[0].brushColor, COLORREF{0x654321});
  EXPECT_EQ(curves[0].penColor, COLORREF{0x123456});
  EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), callerPen);
  EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), callerBrush);
  DeleteObject(callerPen);
  DeleteObject(callerBrush);
}

// A vertex or cell that is not there draws nothing and says so.
TEST_F(GraphDrawTest, MissingVertexOrEdgeDrawsNothing) {
  Graph graph = MakeGraph(true, true);
  AddVertexAt(graph, 100, 100);
  AddVertexAt(graph, 300, 100);
  ASSERT_TRUE(graph.AddEdge(0, 1, 5));
  const Annotation annotation;

  platform::testing::StartRecording();
  EXPECT_FALSE(DrawVertex(dc, graph, annotation, -1));
  EXPECT_FALSE(DrawVertex(dc, graph, annotation, 2));
  EXPECT_FALSE(DrawEdge(dc, graph, annotation, 1, 0));
  EXPECT_FALSE(DrawEdge(dc, graph, annotation, 0, 2));
  EXPECT_TRUE(Records().empty());
}

}  // namespace
