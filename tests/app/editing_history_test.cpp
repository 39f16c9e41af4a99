// "A&nnulla" and "&Ripeti": every kind of change of the graph is one step back
// and forward, as many steps as the history keeps; results are no step.
#include <gtest/gtest.h>

#include <functional>

#include "app/globals.h"
#include "app/graph_changes.h"
#include "resources/resource.h"
#include "tests/app/editing_input.h"
#include "tests/app/support.h"

namespace {

using namespace editing_test;
using app_test::RunProgram;
using app_test::VertexCentre;

POINT Between(int from, int to) {
  const POINT a = VertexCentre(from);
  const POINT b = VertexCentre(to);
  return POINT{(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Three vertices of a weighted undirected graph with the edge A-B of weight 5.
void StartSmallGraph() {
  app_test::AddVertices(3);
  app_test::Choose(IDM_WEIGHTED);
  app_test::Choose(IDM_UNDIRECTED);
  ASSERT_TRUE(g_graph.AddEdge(0, 1, 5));
  g_history.Clear();
}

TEST(History, EveryKindOfChangeIsOneStepBackAndForward) {
  const struct {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"a vertex added", [] { Click(VertexCentre(4)); }},
      {"a vertex moved",
       [] {
         app_test::Choose(IDM_MOVE_VERTEX);
         Drag(VertexCentre(2), VertexCentre(7));
       }},
      {"a vertex deleted",
       [] {
         app_test::Choose(IDM_DELETE);
         Click(VertexCentre(0));
       }},
      {"an edge added",
       [] {
         app_test::Choose(IDM_ADD_EDGE);
         pt::SetDialogResponder([](HWND dialog) {
           pt::TypeText(dialog, "3");
           pt::KeyClick(dialog, VK_RETURN);
         });
         Drag(VertexCentre(1), VertexCentre(2));
         pt::SetDialogResponder(nullptr);
       }},
      {"an edge deleted",
       [] {
         app_test::Choose(IDM_DELETE);
         Click(Between(0, 1));
       }},
      {"an edge re-weighed",
       [] {
         app_test::Choose(IDM_REWEIGH);
         pt::SetDialogResponder([](HWND dialog) {
           pt::TypeText(dialog, "-8");
           pt::KeyClick(dialog, VK_RETURN);
         });
         Click(Between(0, 1));
         pt::SetDialogResponder(nullptr);
       }},
      {"Completa il Grafo", [] { app_test::Choose(IDM_COMPLETE_GRAPH); }},
      {"a type switch", [] { app_test::Choose(IDM_DIRECTED); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunProgram({[&c] {
      StartSmallGraph();
      const Graph before = g_graph;
      c.change();
      const Graph after = g_graph;
      ASSERT_FALSE(after == before) << "the change changed nothing";
      EXPECT_EQ(g_history.UndoCount(), 1);

      app_test::Choose(IDM_UNDO);
      EXPECT_TRUE(g_graph == before);
      EXPECT_TRUE(app_test::IsChecked(IDM_UNDIRECTED)) << "the type marks follow";
      EXPECT_FALSE(app_test::IsChecked(IDM_DIRECTED));
      app_test::Choose(IDM_REDO);
      EXPECT_TRUE(g_graph == after);
      EXPECT_EQ(app_test::IsChecked(IDM_DIRECTED), after.IsDirected());
    }});
  }
}

TEST(History, CompletingTheFullGraphIsOneStep) {
  RunProgram({[] {
    app_test::AddVertices(26);
    app_test::Choose(IDM_COMPLETE_GRAPH);
    ASSERT_EQ(g_graph.EdgeCount(), 650);
    app_test::Choose(IDM_UNDO);
    EXPECT_EQ(g_graph.EdgeCount(), 0);
    EXPECT_EQ(g_graph.VertexCount(), 26);
    app_test::Choose(IDM_REDO);
    EXPECT_EQ(g_graph.EdgeCount(), 650);
  }});
}

// Far more steps than anyone undoes by hand: every one of the last kDepth comes
// back, and the one before them is gone with a beep instead of a wrong graph.
TEST(History, KeepsTheLatestStepsAndBeepsBeyondThem) {
  RunProgram({[] {
    StartSmallGraph();
    const int steps = History::kDepth + 20;
    for (int i = 0; i < steps; ++i) app_test::Choose(i % 2 == 0 ? IDM_DIRECTED : IDM_UNDIRECTED);
    ASSERT_EQ(g_history.UndoCount(), History::kDepth);
    for (int i = 0; i < History::kDepth; ++i) app_test::Choose(IDM_UNDO);
    // The oldest kept step is the one made by switch number 20.
    EXPECT_TRUE(g_graph.IsUndirected());
    const int beeps = pt::BeepCount();
    const Graph oldest = g_graph;
    app_test::Choose(IDM_UNDO);
    EXPECT_EQ(pt::BeepCount(), beeps + 1);
    EXPECT_TRUE(g_graph == oldest);
    for (int i = 0; i < History::kDepth; ++i) app_test::Choose(IDM_REDO);
    EXPECT_TRUE(g_graph.IsUndirected()) << "an even number of switches, from undirected";
    app_test::Choose(IDM_REDO);
    EXPECT_EQ(pt::BeepCount(), beeps + 2);
  }});
}

TEST(History, ANewChangeAfterUndoForgetsTheRedoSteps) {
  RunProgram({[] {
    StartSmallGraph();
    Click(VertexCentre(5));
    app_test::Choose(IDM_UNDO);
    EXPECT_EQ(g_history.RedoCount(), 1);
    Click(VertexCentre(6));
    EXPECT_EQ(g_history.RedoCount(), 0);
    const int beeps = pt::BeepCount();
    app_test::Choose(IDM_REDO);
    EXPECT_EQ(pt::BeepCount(), beeps + 1);
    EXPECT_EQ(g_graph.VertexCount(), 4);
  }});
}

// A drag under way holds indices into the graph that undo replaces: it ends
// first, and then the last step is undone.
TEST(History, UndoDuringADragEndsTheDragFirst) {
  RunProgram({[] {
    StartSmallGraph();
    Click(VertexCentre(5));
    app_test::Choose(IDM_MOVE_VERTEX);
    const POINT f = VertexCentre(5);
    Press(f.x, f.y);
    Move(f.x + 30, f.y + 200);
    app_test::Choose(IDM_UNDO);
    EXPECT_EQ(g_editMode, kModeMoveVertex);
    EXPECT_EQ(g_graph.VertexCount(), 3);
    Release(f.x + 30, f.y + 200);
    EXPECT_EQ(g_graph.VertexCount(), 3);
  }});
}

}  // namespace
