// The layouts on graphs of every family: inside the box, two radii apart,
// the same twice; the refusals; and where new vertices go.
#include "graph/layouts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "graph/generators.h"

namespace {

// Runs the layout functions on generated graphs and checks where the vertices end up. A layout
// moves the vertices of the graph it is given and returns a LayoutResult, so tests that need the
// earlier state copy the graph first. IsLaidOut judges box and spacing in general, while the ring
// and grid tests compare coordinates worked out from this box, whose middle is (400, 310). The
// layered layout has its own test because it refuses graphs with cycles.
constexpr LayoutBox kBox{{30, 50, 770, 570}, 50};

Graph Generated(GeneratorKind kind, int n, int m = 2, int percent = 30) {
  GeneratorParams params;
  params.n = n;
  params.m = m;
  params.percent = percent;
  Graph graph;
  std::string reason;
  EXPECT_TRUE(Generate(kind, params, "g", &graph, &reason)) << reason;
  return graph;
}

// std::function gives the layouts one signature, so those that take further arguments can share
// the loops through a lambda.
struct LayoutCase {
  const char* name;
  std::function<LayoutResult(Graph&, const LayoutBox&)> layout;
};

// The ring arguments are fixed here, so "two rings", with its two fives, also runs on graphs of
// one, two and three vertices and must still keep box and spacing.
const LayoutCase kLayouts[] = {
    {"circle", LayoutCircle},
    {"grid", [](Graph& g, const LayoutBox& b) { return LayoutGrid(g, b); }},
    {"forces", LayoutForces},
    {"rings", [](Graph& g, const LayoutBox& b) { return LayoutRings(g, b, 0, 1); }},
    {"two rings", [](Graph& g, const LayoutBox& b) { return LayoutRings(g, b, 5, 5); }},
};

TEST(LayoutTest, EveryLayoutKeepsItsBoxAndSpacingAndRepeatsItself) {
  const Graph graphs[] = {
      Generated(GeneratorKind::Complete, 26),   Generated(GeneratorKind::Grid, 5, 5),
      Generated(GeneratorKind::Petersen, 0),    Generated(GeneratorKind::Random, 26, 2, 20),
      Generated(GeneratorKind::RandomTree, 26), Generated(GeneratorKind::Star, 2),
      Generated(GeneratorKind::Path, 1),        Generated(GeneratorKind::Complete, 3, 0),
  };
  for (const LayoutCase& c : kLayouts) {
    for (const Graph& graph : graphs) {
      SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(graph.VertexCount()));
      Graph once = graph;
      Graph twice = graph;
      ASSERT_EQ(c.layout(once, kBox), LayoutResult::Done);
      EXPECT_TRUE(IsLaidOut(once, kBox));
      // Starts from an equal copy, not from the finished graph, so the comparison shows that the
      // same input gives the same positions.
      c.layout(twice, kBox);
      EXPECT_EQ(once, twice);
    }
  }
}

TEST(LayoutTest, LayersRunDownwardAndOnlyForDags) {
  for (int percent : {10, 40, 100}) {
    Graph dag = Generated(GeneratorKind::RandomDag, 26, 2, percent);
    ASSERT_EQ(LayoutLayered(dag, kBox), LayoutResult::Done);
    EXPECT_TRUE(IsLaidOut(dag, kBox));
    for (int i = 0; i < 26; ++i) {
      for (int j = 0; j < 26; ++j) {
        if (dag.HasEdge(i, j)) {
          // Screen y grows downward, so an edge must lead to a larger y. At 100 percent each
          // vertex has an edge to all later ones, and the 26 vertices need 26 different heights.
          EXPECT_LT(dag.Position(i).Y(), dag.Position(j).Y());
        }
      }
    }
  }
  Graph cycle = Generated(GeneratorKind::Cycle, 4);
  cycle.SetDirected(true);
  const Graph before = cycle;
  EXPECT_EQ(LayoutLayered(cycle, kBox), LayoutResult::NotAcyclic);
  cycle.SetDirected(false);
  EXPECT_EQ(LayoutLayered(cycle, kBox), LayoutResult::NotAcyclic);
  // The type is part of the comparison, so it is set back first; what is left to differ is a
  // vertex moved by one of the two refused calls.
  cycle.SetDirected(true);
  EXPECT_EQ(cycle, before);
}

TEST(LayoutTest, RingsPutTheHubInTheMiddleAndEachSpokeUnderItsRim) {
  Graph wheel = Generated(GeneratorKind::Wheel, 7);
  ASSERT_EQ(LayoutRings(wheel, kBox, 0, 1), LayoutResult::Done);
  // The middle of the box: (30 + 770) / 2 = 400 and (50 + 570) / 2 = 310.
  EXPECT_EQ(wheel.Position(0), ScreenPoint::FromXY(400, 310));
  EXPECT_EQ(wheel.Position(1), ScreenPoint::FromXY(400, 50));  // the rim from the top
  Graph petersen = Generated(GeneratorKind::Petersen, 0);
  ASSERT_EQ(LayoutRings(petersen, kBox, 5, 5), LayoutResult::Done);
  for (int i = 0; i < 5; ++i) {
    // Rim vertex, spoke end and centre on one line: the cross product is about 0.
    const double ax = petersen.Position(i).X() - 400, ay = petersen.Position(i).Y() - 310;
    const double fx = petersen.Position(i + 5).X() - 400, fy = petersen.Position(i + 5).Y() - 310;
    // Positions are whole pixels, so the product is rarely exactly 0. With arms of 260 and 130
    // pixels, rounding by half a pixel can add up to about 276, hence the tolerance of 300.
    EXPECT_NEAR(ax * fy - ay * fx, 0, 300) << i;
    // The inner ring has half the radius of the outer one; doubling it also doubles its rounding
    // error, which the 2 allows for.
    EXPECT_NEAR(std::hypot(fx, fy) * 2, std::hypot(ax, ay), 2) << i;
  }
}

TEST(LayoutTest, TooSmallABoxMovesNothing) {
  // A box of 200 by 200 has 5 * 5 = 25 points on a square grid of step 50, one short of the 26
  // vertices.
  const LayoutBox tiny{{30, 50, 230, 250}, 50};
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.name);
    Graph graph = Generated(GeneratorKind::Complete, 26);
    const Graph before = graph;
    EXPECT_EQ(c.layout(graph, tiny), LayoutResult::TooSmall);
    EXPECT_EQ(graph, before);
  }
}

TEST(LayoutTest, NewVerticesGoToFreeGridPoints) {
  Graph graph("g");
  graph.AddVertex(ScreenPoint::FromXY(60, 60));
  graph.AddVertex(ScreenPoint::FromXY(100, 60));
  graph.AddVertex(ScreenPoint());
  graph.AddVertex(ScreenPoint());
  ASSERT_TRUE(PlaceNewVertices(graph, 2, kBox, 60));
  // Along y = 60 the grid points are 60 apart: the first is taken and 120 is only 20 away from the
  // vertex at 100, so 180 is the first free one. The next vertex must see this one as placed and
  // goes to 240.
  EXPECT_EQ(graph.Position(2), ScreenPoint::FromXY(180, 60));
  EXPECT_EQ(graph.Position(3), ScreenPoint::FromXY(240, 60));
  ScreenPoint next;
  ASSERT_TRUE(NextFreeGridPoint(graph, kBox, 60, &next));
  EXPECT_EQ(next, ScreenPoint::FromXY(300, 60));
  // A graph that had no vertices is laid out whole.
  Graph fresh = Generated(GeneratorKind::Cycle, 6);
  ASSERT_TRUE(PlaceNewVertices(fresh, 0, kBox, 60));
  EXPECT_TRUE(IsLaidOut(fresh, kBox));
  // Of the grid points this box holds just (60, 60), where vertex 0 stands, so there is no room
  // for the new vertices.
  const LayoutBox full{{30, 50, 90, 110}, 50};
  EXPECT_FALSE(PlaceNewVertices(graph, 2, full, 60));
}

}  // namespace
