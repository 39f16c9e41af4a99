// "S&posta Vertice": a press on a vertex picks it up, the vertex and its edges
// follow the pointer, the release drops it (snapped when snapping is on) unless
// it would crowd another vertex, and Escape or a release outside the window end
// the drag. Each drop that moves the vertex is one undo step.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/graph_changes.h"
#include "resources/resource.h"
#include "tests/app/editing_input.h"
#include "tests/app/support.h"

namespace {

using namespace editing_test;
using app_test::RunProgram;
using app_test::VertexCentre;

constexpr const char* kMoveStatus = "Premere su un vertice e trascinarlo nella nuova posizione";

POINT At(int index) { return POINT{g_graph.Position(index).X(), g_graph.Position(index).Y()}; }

// Three vertices of an undirected graph with A-B and A-C, so that A's edges are
// straight lines whose pixels are easy to find.
void StartMoveMode() {
  app_test::AddVertices(3);
  app_test::Choose(IDM_UNDIRECTED);
  ASSERT_TRUE(g_graph.AddEdge(0, 1, 1));
  ASSERT_TRUE(g_graph.AddEdge(0, 2, 1));
  g_history.Clear();
  app_test::Choose(IDM_MOVE_VERTEX);
  ASSERT_EQ(g_editMode, kModeMoveVertex);
}

bool InkAt(POINT p) {
  return app_test::InkIn(g_mainWindow, RECT{p.x - 1, p.y - 1, p.x + 2, p.y + 2}) > 0;
}

POINT Middle(POINT a, POINT b) { return POINT{(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The left end of a vertex's outline: the disk's inside may be white.
POINT Outline(POINT centre) { return POINT{centre.x - 24, centre.y}; }

TEST(MoveVertex, TheVertexAndItsEdgesFollowThePointerAndTheDropIsOneStep) {
  RunProgram({[] {
    StartMoveMode();
    EXPECT_STREQ(g_statusText, kMoveStatus);
    EXPECT_TRUE(app_test::IsChecked(IDM_MOVE_VERTEX));
    EXPECT_FALSE(app_test::IsChecked(IDM_ADD_VERTEX));
    const POINT a = VertexCentre(0);
    const POINT b = VertexCentre(1);
    const POINT c = VertexCentre(2);
    const Graph before = g_graph;

    // Caught 10 px right of the centre: the centre keeps that offset.
    Press(a.x + 10, a.y);
    EXPECT_EQ(g_editMode, kModeDragVertex);
    EXPECT_TRUE(app_test::IsChecked(IDM_MOVE_VERTEX));
    Move(a.x + 10, a.y + 150);
    const POINT moved{a.x, a.y + 150};
    EXPECT_EQ(At(0).x, moved.x);
    EXPECT_EQ(At(0).y, moved.y);
    EXPECT_TRUE(InkAt(Middle(moved, b))) << "A-B drawn to where A is now";
    EXPECT_TRUE(InkAt(Middle(moved, c))) << "A-C too";
    EXPECT_FALSE(InkAt(Middle(a, b))) << "and no longer where A was";
    EXPECT_FALSE(InkAt(Outline(a))) << "A's old disk is gone";
    EXPECT_TRUE(InkAt(Outline(moved))) << "and drawn where it is now";
    EXPECT_EQ(g_history.UndoCount(), 0) << "a drag in progress is not a step yet";

    Release(a.x + 10, a.y + 150);
    EXPECT_EQ(g_editMode, kModeMoveVertex);
    EXPECT_STREQ(g_statusText, kMoveStatus);
    EXPECT_EQ(At(0).y, moved.y);
    EXPECT_EQ(g_graph.EdgeCount(), 2);
    EXPECT_EQ(g_history.UndoCount(), 1);
    EXPECT_TRUE(InkAt(Middle(moved, b)));

    app_test::Choose(IDM_UNDO);
    EXPECT_EQ(g_graph, before);
  }});
}

// The drop point against the other vertices, with and without the snap: the
// 50-pixel spacing of a new vertex holds for a moved one too.
TEST(MoveVertex, ADropTooCloseToAnotherVertexPutsItBackWithABeep) {
  const struct {
    const char* name;
    bool snap;
    POINT dropOffsetFromB;  // where the centre is dropped, relative to B
    bool kept;
    POINT expectedOffsetFromB;  // where it ends, relative to B, when kept
  } cases[] = {
      {"exactly 50 px away", false, {30, 40}, true, {30, 40}},
      {"49 px away", false, {0, 49}, false, {}},
      {"snapped clear of B", true, {-31, 89}, true, {-60, 60}},
      {"snapped onto B", true, {10, 10}, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunProgram({[&c] {
      StartMoveMode();
      if (c.snap) app_test::Choose(IDM_SNAP_TO_GRID);
      const POINT a = VertexCentre(0);
      const POINT b = VertexCentre(1);
      const int beeps = pt::BeepCount();
      Drag(a, POINT{b.x + c.dropOffsetFromB.x, b.y + c.dropOffsetFromB.y});
      EXPECT_EQ(g_editMode, kModeMoveVertex);
      if (c.kept) {
        EXPECT_EQ(At(0).x, b.x + c.expectedOffsetFromB.x);
        EXPECT_EQ(At(0).y, b.y + c.expectedOffsetFromB.y);
        EXPECT_EQ(pt::BeepCount(), beeps);
        EXPECT_EQ(g_history.UndoCount(), 1);
      } else {
        EXPECT_EQ(At(0).x, a.x);
        EXPECT_EQ(At(0).y, a.y);
        EXPECT_EQ(pt::BeepCount(), beeps + 1);
        EXPECT_EQ(g_history.UndoCount(), 0);
        EXPECT_TRUE(InkAt(Outline(a))) << "drawn back in its place";
      }
    }});
  }
}

// Escape (the command its key gives), another mode, or a release that the
// window never sees because it happened outside: each ends the drag.
TEST(MoveVertex, EscapeAnotherModeOrALostReleaseEndTheDrag) {
  RunProgram({[] {
    StartMoveMode();
    const POINT a = VertexCentre(0);
    Press(a.x, a.y);
    Move(a.x + 200, a.y + 170);
    app_test::Choose(IDM_LEAVE_DRAG);
    EXPECT_EQ(g_editMode, kModeMoveVertex);
    EXPECT_EQ(At(0).x, a.x);
    EXPECT_EQ(At(0).y, a.y);
    EXPECT_EQ(g_history.UndoCount(), 0);

    Press(a.x, a.y);
    Move(a.x + 200, a.y + 170);
    app_test::Choose(IDM_ADD_VERTEX);
    EXPECT_EQ(g_editMode, kModeAddVertex);
    EXPECT_EQ(At(0).x, a.x);
    EXPECT_TRUE(app_test::IsChecked(IDM_ADD_VERTEX));
    EXPECT_FALSE(app_test::IsChecked(IDM_MOVE_VERTEX));

    app_test::Choose(IDM_MOVE_VERTEX);
    Press(a.x, a.y);
    Move(a.x + 200, a.y + 170);
    Move(a.x + 210, a.y + 170, false);  // back over the window with the button up
    EXPECT_EQ(g_editMode, kModeMoveVertex);
    EXPECT_EQ(At(0).x, a.x + 200) << "dropped where it was last shown";
    EXPECT_EQ(g_history.UndoCount(), 1);
  }});
}

TEST(MoveVertex, APressAwayFromEveryVertexPicksNothing) {
  RunProgram({[] {
    StartMoveMode();
    const POINT a = VertexCentre(0);
    Press(a.x + 25, a.y);
    EXPECT_EQ(g_editMode, kModeMoveVertex);
    Move(a.x + 100, a.y + 100);
    Release(a.x + 100, a.y + 100);
    EXPECT_EQ(At(0).x, a.x);
    EXPECT_EQ(g_history.UndoCount(), 0);
  }});
}

}  // namespace
