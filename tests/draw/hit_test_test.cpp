// Edge picking against the drawing itself: every pixel an edge paints lies
// within reach of that edge, and the picks that matter (curve, label, barb, the
// two bulges of a pair, the shared record of an undirected edge) go to the
// right cell.
#include "draw/hit_test.h"

#include <gtest/gtest.h>

#include <cmath>

#include "draw/draw.h"
#include "draw/geometry.h"
#include "tests/draw/draw_fixture.h"

namespace {

using platform::testing::ClientImage;
using platform::testing::Image;

using HitTest = DrawTest;

// A pair both ways (bent), a long edge with a label, one without a label, and
// edges crossing each other.
Graph Sample(bool directed) {
  Graph graph = MakeGraph(directed, true);
  AddVertexAt(graph, 40, 40);
  AddVertexAt(graph, 440, 60);
  AddVertexAt(graph, 440, 330);
  AddVertexAt(graph, 60, 200);
  EXPECT_TRUE(graph.AddEdge(0, 1, 7));
  // Refused when undirected: the cell is taken.
  EXPECT_EQ(graph.AddEdge(1, 0, -12), directed);
  EXPECT_TRUE(graph.AddEdge(0, 2, 1234));
  EXPECT_TRUE(graph.AddEdge(2, 3, kNoDistance));
  EXPECT_TRUE(graph.AddEdge(3, 1, 5));
  return graph;
}

bool InsideSomeDisk(const Graph& graph, int x, int y) {
  for (int i = 0; i < graph.VertexCount(); ++i) {
    if (std::hypot(x - graph.Position(i).X(), y - graph.Position(i).Y()) <= kVertexRadius + 2)
      return true;
  }
  return false;
}

TEST_F(HitTest, EveryPixelAnEdgePaintsIsWithinReachOfThatEdge) {
  for (bool directed : {true, false}) {
    SCOPED_TRACE(directed ? "directed" : "undirected");
    const Graph graph = Sample(directed);
    // A clean window for each pass, erased by the default paint.
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    Annotation annotation;
    // The widest pen reaches farthest from the centre line.
    for (EdgeClass& edgeClass : annotation.edges) edgeClass = EdgeClass::Tree;
    for (int from = 0; from < graph.VertexCount(); ++from) {
      for (int to = 0; to < graph.VertexCount(); ++to) {
        if (!graph.HasEdge(from, to)) continue;
        SCOPED_TRACE(testing::Message() << "cell " << from << "," << to);
        const Image before = ClientImage(window);
        DrawEdge(dc, graph, annotation, from, to);
        const Image after = ClientImage(window);
        int painted = 0;
        for (int y = 0; y < after.height; ++y) {
          for (int x = 0; x < after.width; ++x) {
            if (after.Pixel(x, y) == before.Pixel(x, y) || InsideSomeDisk(graph, x, y)) continue;
            ++painted;
            ASSERT_LE(DistanceToEdge(graph, from, to, POINT{x, y}), kEdgePickTolerance)
                << "pixel " << x << "," << y;
          }
        }
        // An undirected record's second cell draws over its first, changing nothing.
        const bool drawnBefore = !directed && from > to;
        if (!drawnBefore) {
          EXPECT_GT(painted, 0);
        }
      }
    }
  }
}

POINT OnCurveMiddle(const Graph& graph, int from, int to) {
  const POINT tail{graph.Position(from).X(), graph.Position(from).Y()};
  const POINT head{graph.Position(to).X(), graph.Position(to).Y()};
  const DirectedEdgeShape shape = ShapeDirectedEdge(tail, head, graph.HasEdge(to, from));
  // B(1/2) of a cubic whose two inner points coincide.
  return POINT{static_cast<LONG>((tail.x + 6 * shape.control.x + head.x) / 8),
               static_cast<LONG>((tail.y + 6 * shape.control.y + head.y) / 8)};
}

// The point px pixels from p along the normal of the line from -> to.
POINT Beside(const Graph& graph, int from, int to, POINT p, double px) {
  const double dx = graph.Position(to).X() - graph.Position(from).X();
  const double dy = graph.Position(to).Y() - graph.Position(from).Y();
  const double length = std::hypot(dx, dy);
  return POINT{static_cast<LONG>(std::lround(p.x - dy / length * px)),
               static_cast<LONG>(std::lround(p.y + dx / length * px))};
}

POINT LabelCentre(const Graph& graph, int from, int to) {
  const POINT tail{graph.Position(from).X(), graph.Position(from).Y()};
  const POINT head{graph.Position(to).X(), graph.Position(to).Y()};
  // Where the label of a directed edge would be; an undirected graph bends nothing.
  return ShapeDirectedEdge(tail, head, graph.IsDirected() && graph.HasEdge(to, from)).labelPoint;
}

TEST_F(HitTest, PicksTheCellWhoseDrawingIsUnderThePoint) {
  const Graph graph = Sample(true);
  struct Case {
    const char* what;
    POINT point;
    EdgeCell expected;
  };
  const POINT middle = OnCurveMiddle(graph, 0, 1);
  // D->B is unbent, so its curve is the straight line and its normal is exact.
  const POINT straightMiddle = OnCurveMiddle(graph, 3, 1);
  const POINT tail{graph.Position(3).X(), graph.Position(3).Y()};
  const POINT head{graph.Position(1).X(), graph.Position(1).Y()};
  const DirectedEdgeShape shape = ShapeDirectedEdge(tail, head, false);
  const Case cases[] = {
      {"the middle of A->B's bulge", middle, {0, 1}},
      {"the middle of B->A's bulge", OnCurveMiddle(graph, 1, 0), {1, 0}},
      {"A->C's label", LabelCentre(graph, 0, 2), {0, 2}},
      {"a barb of D->B's arrowhead", shape.firstBarb, {3, 1}},
      {"4 px beside D->B's middle", Beside(graph, 3, 1, straightMiddle, 4), {3, 1}},
      {"4 px beside it on the other side", Beside(graph, 3, 1, straightMiddle, -4), {3, 1}},
      // The label lies on the other side.
      {"7 px beside D->B's middle", Beside(graph, 3, 1, straightMiddle, -7), {}},
      {"where C->D's missing label would be", LabelCentre(graph, 2, 3), {}},
      {"empty paper", {250, 300}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FindEdgeAt(graph, c.point), c.expected);
  }
}

TEST_F(HitTest, LabelsCountOnlyWhereTheyAreDrawn) {
  Graph graph = Sample(true);
  const POINT label = LabelCentre(graph, 0, 2);
  ASSERT_EQ(FindEdgeAt(graph, label), (EdgeCell{0, 2}));
  graph.SetWeighted(false);
  EXPECT_FALSE(FindEdgeAt(graph, label).Found());
}

// One record in both cells: either cell names it, and the later one is drawn on top.
TEST_F(HitTest, AnUndirectedEdgeIsPickedOnItsStraightLine) {
  Graph graph = Sample(false);
  const POINT a{graph.Position(0).X(), graph.Position(0).Y()};
  const POINT b{graph.Position(1).X(), graph.Position(1).Y()};
  const EdgeCell hit = FindEdgeAt(graph, POINT{(a.x + b.x) / 2, (a.y + b.y) / 2 + 3});
  ASSERT_TRUE(hit.Found());
  EXPECT_EQ(graph.EdgeId(hit.from, hit.to), graph.EdgeId(0, 1));
  EXPECT_EQ(hit, (EdgeCell{1, 0}));
  // No label is drawn for an undirected edge, weighted or not.
  EXPECT_FALSE(FindEdgeAt(graph, LabelCentre(graph, 0, 2)).Found());
}

}  // namespace
