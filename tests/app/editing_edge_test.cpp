// Adding edges with a press on the source vertex, a drag and a release on the
// target: picking, the status texts, the repaints, the unweighted weight and
// what a release away from every vertex leaves.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "resources/resource.h"
#include "tests/app/editing_input.h"
#include "tests/app/support.h"

namespace {

using namespace editing_test;
using app_test::RunProgram;
using app_test::VertexCentre;

constexpr const char* kPickSource = "Selezionare il vertice di partenza dell'arco";
constexpr const char* kPickTarget = "Selezionare il vertice di arrivo dell'arco";

void StartEdgeMode(int vertices) {
  app_test::AddVertices(vertices);
  app_test::Choose(IDM_ADD_EDGE);
  ASSERT_EQ(g_editMode, kModePickSource);
}

TEST(EdgeSource, PicksWithinTwentyFivePixelsAndRepaintsWithoutErase) {
  RunProgram({[] {
    StartEdgeMode(2);
    const POINT a = VertexCentre(0);
    const int paintsBefore = app_test::PaintCount();

    Press(a.x + 25, a.y);  // on the pick radius: not closer than it
    Release(a.x + 25, a.y);
    EXPECT_EQ(g_editMode, kModePickSource);
    EXPECT_EQ(Status(), kPickSource);
    EXPECT_EQ(app_test::PaintCount(), paintsBefore);

    app_test::DrawMarker(g_mainWindow);
    Press(a.x + 15, a.y - 19);  // 24.2 pixels away
    EXPECT_EQ(g_editMode, kModeDragEdge);
    EXPECT_EQ(g_edgeStart, ScreenPoint::FromXY(a.x + 15, a.y - 19)) << "the press, not the centre";
    EXPECT_EQ(Status(), kPickTarget);
    EXPECT_EQ(app_test::PaintCount(), paintsBefore + 1);
    EXPECT_EQ(app_test::LastStatusPainted(), kPickTarget);
    EXPECT_TRUE(app_test::MarkerShown(g_mainWindow)) << "the repaint must not erase";
  }});
}

struct ReleaseCase {
  const char* name;
  int releaseOn;  // vertex index, or -1 for empty space
  bool edgeAdded;
  EditMode modeAfter;
  const char* statusAfter;
  int paints;  // a release over a vertex paints the prompt, then the end
};

const ReleaseCase kReleaseCases[] = {
    {"on another vertex", 1, true, kModePickSource, kPickSource, 2},
    {"on the source", 0, false, kModePickSource, kPickSource, 2},
    {"away from every vertex", -1, false, kModeDragEdge, kPickTarget, 1},
};

TEST(EdgeRelease, EndsTheGestureOnlyOverAVertex) {
  for (const ReleaseCase& c : kReleaseCases) {
    SCOPED_TRACE(c.name);
    RunProgram({[&c] {
      StartEdgeMode(2);
      const POINT from = Offset(VertexCentre(0), 10, 10);
      const POINT to =
          c.releaseOn < 0 ? POINT{300, 330} : Offset(VertexCentre(c.releaseOn), -20, 5);
      Press(from.x, from.y);
      Move(to.x, to.y);
      app_test::DrawMarker(g_mainWindow);
      const int paintsBefore = app_test::PaintCount();

      Release(to.x, to.y);

      EXPECT_EQ(g_editMode, c.modeAfter);
      EXPECT_EQ(Status(), c.statusAfter);
      EXPECT_EQ(g_graph.EdgeCount(), c.edgeAdded ? 1 : 0);
      EXPECT_FALSE(app_test::MarkerShown(g_mainWindow)) << "the closing repaint erases";
      EXPECT_EQ(app_test::PaintCount(), paintsBefore + c.paints);
      EXPECT_EQ(app_test::LastStatusPainted(), c.statusAfter);
      if (c.edgeAdded) {
        const Edge* edge = g_graph.EdgeAt(0, 1);
        ASSERT_NE(edge, nullptr) << "from the pressed vertex to the released one";
        EXPECT_EQ(g_graph.EdgeAt(1, 0), nullptr);
        EXPECT_EQ(edge->weight, 1);
        EXPECT_EQ(g_pendingWeight, 1);
      }
    }});
  }
}

// After a release in empty space the gesture is still pending: a press is
// ignored, the band still starts at the first press point, and a release over
// a vertex completes the edge from the original source.
TEST(EdgeRelease, AwayFromVerticesKeepsThePendingEdge) {
  RunProgram({[] {
    StartEdgeMode(3);
    const POINT from = Offset(VertexCentre(0), 5, -5);
    Press(from.x, from.y);
    Move(300, 330);
    Release(300, 330);
    ASSERT_EQ(g_editMode, kModeDragEdge);

    const POINT c = VertexCentre(2);
    Press(c.x, c.y);
    EXPECT_EQ(g_edgeStart, ScreenPoint::FromXY(from.x, from.y));
    pt::StartRecording();
    Move(c.x + 4, c.y + 3);
    const std::vector<Line> lines = RecordedLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().from.x, from.x);
    EXPECT_EQ(lines.back().from.y, from.y);
    Release(c.x + 4, c.y + 3);

    EXPECT_EQ(g_editMode, kModePickSource);
    EXPECT_NE(g_graph.EdgeAt(0, 2), nullptr);
    EXPECT_EQ(g_graph.EdgeCount(), 1);
  }});
}

TEST(EdgeRelease, ARefusedDuplicateIsSilent) {
  RunProgram({[] {
    app_test::Choose(IDM_UNDIRECTED);
    StartEdgeMode(2);
    Drag(VertexCentre(0), VertexCentre(1));
    Drag(VertexCentre(1), VertexCentre(0));
    EXPECT_EQ(g_graph.EdgeCount(), 1);
    EXPECT_EQ(g_graph.EdgeAt(0, 1), g_graph.EdgeAt(1, 0));
    EXPECT_EQ(g_editMode, kModePickSource);
    EXPECT_TRUE(app_test::Boxes().empty());
    EXPECT_EQ(pt::BeepCount(), 0);
  }});
}

struct SilentMoveCase {
  const char* name;
  UINT modeCommand;  // 0: stay in mode 35 after a press on a vertex
  bool held;
};

const SilentMoveCase kSilentMoves[] = {
    {"add-vertex mode, button held", IDM_ADD_VERTEX, true},
    {"pick-source mode, button held", IDM_ADD_EDGE, true},
    {"drag mode, button up", 0, false},
};

TEST(EdgeDrag, MovesOutsideADragDrawNothing) {
  for (const SilentMoveCase& c : kSilentMoves) {
    SCOPED_TRACE(c.name);
    RunProgram({[&c] {
      app_test::AddVertices(1);
      if (c.modeCommand != 0) {
        app_test::Choose(c.modeCommand);
      } else {
        app_test::Choose(IDM_ADD_EDGE);
        Press(VertexCentre(0).x, VertexCentre(0).y);
        ASSERT_EQ(g_editMode, kModeDragEdge);
      }
      pt::StartRecording();
      Move(300, 300, c.held);
      Move(350, 320, c.held);
      EXPECT_TRUE(RecordedLines().empty());
      EXPECT_EQ(app_test::PaintCount(), 0);
    }});
  }
}

}  // namespace
