// "A&nnulla" and "&Ripeti": every kind of change of the graph is one step back
// and forward, as many steps as the history keeps; results are no step.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <random>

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

// A snapshot gives back the same graph, also where the cells say more than the
// records: a directed record whose cell an undirected one took, ids renumbered
// by removals, both ends of the weights, all 26 vertices and 650 records.
TEST(History, SnapshotsGiveBackTheSameGraph) {
  const auto vertices = [](Graph& g, int n) {
    for (int i = 0; i < n; ++i) g.AddVertex(ScreenPoint::FromXY(40 * i - 300, 7 * i * i - 90));
  };
  const struct {
    const char* name;
    std::function<void(Graph&)> build;
  } cases[] = {
      {"empty", [](Graph&) {}},
      {"undirected over directed",
       [&](Graph& g) {
         vertices(g, 4);
         g.AddEdge(0, 1, 3);
         g.AddEdge(2, 3, 4);
         g.SetDirected(false);
         g.AddEdge(1, 0, 7);  // takes A->B's cell; that record stays, in no cell
         g.AddEdge(1, 2, 8);
         g.SetDirected(true);
         g.AddEdge(3, 1, 9);
       }},
      {"removals renumber",
       [&](Graph& g) {
         vertices(g, 6);
         g.AddEdge(0, 1, 1);
         g.SetDirected(false);
         g.AddEdge(2, 0, 2);
         g.AddEdge(3, 4, 3);
         g.SetDirected(true);
         g.AddEdge(4, 3, 4);  // refused: the undirected record holds it
         g.AddEdge(5, 2, 5);
         g.AddEdge(1, 5, 6);
         g.RemoveVertex(1);
         g.RemoveEdge(1, 0);
         g.SetDirected(false);
         g.AddEdge(3, 0, 7);
       }},
      {"weights and a name",
       [&](Graph& g) {
         g = Graph("K\xF6nisberg \xE0 7 ponti");
         g.SetWeighted(true);
         g.SetDirected(false);
         vertices(g, 3);
         g.AddEdge(0, 1, std::numeric_limits<int32_t>::min());
         g.AddEdge(1, 2, std::numeric_limits<int32_t>::max());
         g.AddEdge(2, 0, 0);
         g.SetWeight(0, 1, -32768);
       }},
      {"26 vertices, all 650 records directed",
       [&](Graph& g) {
         vertices(g, 26);
         for (int i = 0; i < 26; ++i) {
           for (int j = 0; j < 26; ++j) g.AddEdge(i, j, i * 26 + j);
         }
       }},
      {"26 vertices, half the 650 records in no cell",
       [&](Graph& g) {
         vertices(g, 26);
         for (int i = 0; i < 26; ++i) {
           for (int j = i + 1; j < 26; ++j) g.AddEdge(i, j, -j);
         }
         g.SetDirected(false);
         for (int i = 0; i < 26; ++i) {
           for (int j = i + 1; j < 26; ++j) g.AddEdge(j, i, i);
         }
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Graph graph;
    c.build(graph);
    const Graph restored = GraphSnapshot(graph).Restore();
    EXPECT_TRUE(restored == graph);
  }

  // Random edits, each graph on the way through a snapshot and back; the
  // restored graph then takes the next edit in its turn, so what a snapshot
  // gives back also behaves the same afterwards.
  std::mt19937 random(19);
  Graph graph;
  Graph restored;
  for (int step = 0; step < 4000; ++step) {
    const int n = graph.VertexCount();
    const int a = n > 0 ? static_cast<int>(random() % n) : 0;
    const int b = n > 0 ? static_cast<int>(random() % n) : 0;
    const int32_t weight = static_cast<int32_t>(random() % 200) - 100;
    const auto edit = [&](Graph& g) {
      switch (step * 7 % 11 < 3 ? 0 : random() % 8) {
        case 0:
          g.AddVertex(ScreenPoint::FromXY(weight * 5, a * 9));
          break;
        case 1:
        case 2:
          g.AddEdge(a, b, weight);
          break;
        case 3:
          g.SetDirected(!g.IsDirected());
          break;
        case 4:
          g.RemoveEdge(a, b);
          break;
        case 5:
          if (random() % 4 == 0) g.RemoveVertex(a);
          break;
        case 6:
          g.SetWeight(a, b, weight);
          break;
        default:
          g.MoveVertex(a, ScreenPoint::FromXY(b, weight));
          break;
      }
    };
    const std::mt19937 at = random;
    edit(graph);
    random = at;
    edit(restored);
    restored = GraphSnapshot(restored).Restore();
    ASSERT_TRUE(restored == graph) << "step " << step;
  }
}

}  // namespace
