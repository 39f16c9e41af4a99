// Edges through the recorder: the directed geometry to the pixel, the pen each
// edge brings, and when a weight label appears.
#include <gtest/gtest.h>

#include "draw/draw.h"
#include "draw/geometry.h"
#include "tests/draw/draw_fixture.h"

using platform::testing::GdiOp;
using platform::testing::GdiRecord;

namespace {

// The recorder keeps the format of a text call, so this exact flag set does two jobs below: it
// checks how a weight is drawn, and it tells weight labels apart from the vertex letters, which
// also arrive as DrawText records.
constexpr UINT kWeightFormat = DT_EXPANDTABS | DT_WORDBREAK | DT_VCENTER | DT_CENTER;

// The first three fields are the input of ShapeDirectedEdge, the rest what it must return: control
// point k, label point l, label box, arrow base b, tip t and the two barbs. The box is 30 by 20
// around l, so l = 199,105 gives 184,95 to 214,115.
struct WorkedRow {
  POINT tail, head;
  bool opposite;
  POINT k, l;
  RECT labelRect;
  POINT b, t, firstBarb, secondBarb;
};

// Rows two and three are the two directions of one pair and bulge to opposite sides. Their control
// points fit half the edge, 100 pixels, turned by 15 degrees: an offset of 96.59 and 25.88, cut
// toward zero before it is added. That gives 100 + 96 = 196 and 300 - 96 = 204, where cutting the
// sum 203.41 would give 203. The straight row's tip, 275, lies 25 short of the head's centre, on
// the rim of its disk.
const WorkedRow kWorkedRows[] = {
    {{100, 100},
     {300, 100},
     false,
     {200, 100},
     {199, 105},
     {184, 95, 214, 115},
     {262, 100},
     {275, 100},
     {264, 94},
     {264, 106}},
    {{100, 100},
     {300, 100},
     true,
     {196, 125},
     {195, 130},
     {180, 120, 210, 140},
     {263, 108},
     {275, 105},
     {264, 102},
     {267, 113}},
    {{300, 100},
     {100, 100},
     true,
     {204, 75},
     {205, 70},
     {190, 60, 220, 80},
     {136, 91},
     {124, 94},
     {135, 97},
     {132, 86}},
};

TEST(WorkedTableTest, ShapeMatchesEveryRow) {
  for (const WorkedRow& row : kWorkedRows) {
    SCOPED_TRACE(Pt(row.tail) + " -> " + Pt(row.head) + (row.opposite ? " bent" : ""));
    const DirectedEdgeShape shape = ShapeDirectedEdge(row.tail, row.head, row.opposite);
    // Compared as text so that a failure prints both coordinates.
    EXPECT_EQ(Pt(shape.control), Pt(row.k));
    EXPECT_EQ(Pt(shape.labelPoint), Pt(row.l));
    EXPECT_EQ(Box(shape.labelRect), Box(row.labelRect));
    EXPECT_TRUE(shape.hasArrow);
    EXPECT_EQ(Pt(shape.base), Pt(row.b));
    EXPECT_EQ(Pt(shape.tip), Pt(row.t));
    EXPECT_EQ(Pt(shape.firstBarb), Pt(row.firstBarb));
    EXPECT_EQ(Pt(shape.secondBarb), Pt(row.secondBarb));
  }
}

using EdgeDrawTest = DrawTest;

// The opposite edge is found through the graph's matrix, so the rows are drawn
// from a real graph holding one or both edges.
TEST_F(EdgeDrawTest, DirectedEdgeDrawsTheWorkedRowsWithItsOwnPen) {
  for (const WorkedRow& row : kWorkedRows) {
    SCOPED_TRACE(Pt(row.tail) + " -> " + Pt(row.head) + (row.opposite ? " bent" : ""));
    Graph graph = MakeGraph(true, true);
    AddVertexAt(graph, row.tail.x, row.tail.y);
    AddVertexAt(graph, row.head.x, row.head.y);
    ASSERT_TRUE(graph.AddEdge(0, 1, 42));
    if (row.opposite) {
      // This edge is there only to bend 0 -> 1. Its weight 7 must not turn up in the records,
      // since DrawEdge is asked for one cell.
      ASSERT_TRUE(graph.AddEdge(1, 0, 7));
    }
    Annotation annotation;
    annotation.edges[graph.EdgeId(0, 1)] = EdgeClass::Forward;

    platform::testing::StartRecording();
    DrawEdge(dc, graph, annotation, 0, 1);
    // The curve repeats k because both inner Bezier points coincide. Each barb starts again from
    // the tip, and the label comes last.
    const std::vector<std::string> expected = {
        "Bezier " + Pt(row.tail) + " " + Pt(row.k) + " " + Pt(row.k) + " " + Pt(row.head),
        "MoveTo " + Pt(row.t),
        "LineTo " + Pt(row.firstBarb),
        "MoveTo " + Pt(row.t),
        "LineTo " + Pt(row.secondBarb),
        "Text '42' " + Box(row.labelRect),
    };
    EXPECT_EQ(Described(), expected);
    // The text record is checked too, so the edge's pen has to stay selected until the label is
    // drawn.
    for (const GdiRecord& record : Records()) {
      EXPECT_TRUE(record.hasPen);
      EXPECT_EQ(record.penStyle, PS_DASH);
      EXPECT_EQ(record.penWidth, 2);
      // A COLORREF is 0x00BBGGRR: this one is red B6, green 34, blue AC.
      EXPECT_EQ(record.penColor, COLORREF{0xAC34B6});
    }
    EXPECT_EQ(Records(GdiOp::DrawText).at(0).format, kWeightFormat);
  }
}

TEST_F(EdgeDrawTest, WeightLabelOnlyInAWeightedGraphAndNotFor32767) {
  struct Case {
    bool directed, weighted;
    int32_t weight;
    const char* label;  // nullptr: no label
  };
  // 32766 shows that a large weight alone does not hide the label, and the unweighted rows use 5,
  // which would be shown if the graph were weighted.
  const Case cases[] = {
      {true, true, 5, "5"},
      {true, true, -40, "-40"},
      {true, true, 32766, "32766"},
      {true, true, kNoDistance, nullptr},
      {true, false, 5, nullptr},
      {false, true, 5, "5"},
      {false, true, kNoDistance, nullptr},
      {false, false, 5, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.directed ? "directed" : "undirected") +
                 (c.weighted ? " weighted" : "") + " weight " + std::to_string(c.weight));
    Graph graph = MakeGraph(c.directed, c.weighted);
    AddVertexAt(graph, 100, 100);
    AddVertexAt(graph, 300, 100);
    ASSERT_TRUE(graph.AddEdge(0, 1, c.weight));

    platform::testing::StartRecording();
    Draw(dc, graph, Annotation{});
    std::vector<std::string> labels;
    for (const GdiRecord& record : Records(GdiOp::DrawText)) {
      // Draw also writes the vertex names; without this filter they would count as labels.
      if (record.format == kWeightFormat) labels.push_back(record.text);
    }
    if (c.label == nullptr) {
      EXPECT_TRUE(labels.empty());
    } else if (c.directed) {
      EXPECT_EQ(labels, std::vector<std::string>{c.label});
    } else {
      // Once for each of the record's two cells, in the same box.
      EXPECT_EQ(labels, (std::vector<std::string>{c.label, c.label}));
    }
  }
}

// Records created against matrix order, so a pen taken by cell position
// instead of record id shows up as a wrong colour.
TEST_F(EdgeDrawTest, EachCellTakesThePenOfItsRecordsClass) {
  Graph graph = MakeGraph(true, false);
  AddVertexAt(graph, 100, 100);
  AddVertexAt(graph, 300, 100);
  AddVertexAt(graph, 200, 250);
  // Exactly the reverse of the row-by-row order in which Draw visits the cells.
  const int cells[][2] = {{2, 1}, {2, 0}, {1, 2}, {1, 0}, {0, 2}};
  const EdgeClass classes[] = {EdgeClass::Tree, EdgeClass::Back, EdgeClass::Cross,
                               EdgeClass::Forward, EdgeClass::Unclassified};
  Annotation annotation;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(graph.AddEdge(cells[i][0], cells[i][1], 1));
    annotation.edges[graph.EdgeId(cells[i][0], cells[i][1])] = classes[i];
  }

  platform::testing::StartRecording();
  Draw(dc, graph, annotation);
  std::vector<std::pair<COLORREF, int>> pens;
  // A directed edge makes one curve, so the list holds one pen per cell in drawing order.
  for (const GdiRecord& record : Records(GdiOp::PolyBezier)) {
    pens.emplace_back(record.penColor, record.penWidth);
  }
  // Read backwards, these are the pens for classes[]: the first cell drawn, 0,2, was added last
  // and is Unclassified, black. Only Tree has width 4.
  const std::vector<std::pair<COLORREF, int>> expected = {
      {0x000000, 2}, {0xAC34B6, 2}, {0x1721D2, 2}, {0xDB470F, 2}, {0x4AA546, 4}};
  EXPECT_EQ(pens, expected);
}

TEST_F(EdgeDrawTest, UndirectedEdgeIsDrawnTwiceStraightBeforeTheVertices) {
  Graph graph = MakeGraph(false, false);
  AddVertexAt(graph, 100, 100);
  AddVertexAt(graph, 300, 100);
  ASSERT_TRUE(graph.AddEdge(0, 1, 9));
  Annotation annotation;
  annotation.edges[graph.EdgeId(0, 1)] = EdgeClass::Tree;

  platform::testing::StartRecording();
  Draw(dc, graph, annotation);
  // Both passes run from 100,100 to 300,100, so the second cell does not reverse the line. The
  // disks follow and cover its ends. The weight 9 leaves no text because the graph is unweighted.
  const std::vector<std::string> expected = {
      "MoveTo 100,100",         "LineTo 300,100",          "MoveTo 100,100",
      "LineTo 300,100",         "Ellipse 75,75,125,125",   "Text 'A' 84,84,100,100",
      "Ellipse 275,75,325,125", "Text 'B' 284,84,300,100",
  };
  EXPECT_EQ(Described(), expected);
  for (const GdiRecord& record : Records(GdiOp::LineTo)) {
    EXPECT_EQ(record.penWidth, 4);
    EXPECT_EQ(record.penColor, COLORREF{0x4AA546});
  }
}

// An edge made while undirected occupies both cells; once the graph is directed
// it is its own opposite, drawn bent twice on one curve with one arrowhead.
TEST_F(EdgeDrawTest, UndirectedRecordInADirectedGraphIsBentTwiceWithOneArrowhead) {
  Graph graph = MakeGraph(false, false);
  AddVertexAt(graph, 100, 100);
  AddVertexAt(graph, 300, 100);
  ASSERT_TRUE(graph.AddEdge(0, 1, 1));
  // Must follow AddEdge: an edge added to a directed graph takes only its own cell and would be
  // drawn straight, once.
  graph.SetDirected(true);

  platform::testing::StartRecording();
  Draw(dc, graph, Annotation{});
  std::vector<std::string> edgeOps;
  for (const GdiRecord& record : Records()) {
    // Drops the disks and their letters; no weight label is lost, the graph being unweighted.
    if (record.op != GdiOp::Ellipse && record.op != GdiOp::DrawText) {
      edgeOps.push_back(Describe(record));
    }
  }
  const std::vector<std::string> once = {
      "Bezier 100,100 196,125 196,125 300,100",
      "MoveTo 275,105",
      "LineTo 264,102",
      "MoveTo 275,105",
      "LineTo 267,113",
  };
  // The second cell repeats the first curve instead of mirroring it; drawn from 300,100 it would
  // bulge through 204,75, as in the third worked row.
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(edgeOps, twice);
}

TEST_F(EdgeDrawTest, CoincidentVerticesDrawTheCurveWithoutAnArrowhead) {
  Graph graph = MakeGraph(true, true);
  AddVertexAt(graph, 100, 100);
  AddVertexAt(graph, 100, 100);
  ASSERT_TRUE(graph.AddEdge(0, 1, 3));

  platform::testing::StartRecording();
  DrawEdge(dc, graph, Annotation{}, 0, 1);
  // All four curve points collapse onto the vertex and no MoveTo or LineTo follows. With no
  // direction to shift it, the label box is centred on 100,100 itself.
  const std::vector<std::string> expected = {"Bezier 100,100 100,100 100,100 100,100",
                                             "Text '3' 85,90,115,110"};
  EXPECT_EQ(Described(), expected);
}

}  // namespace
