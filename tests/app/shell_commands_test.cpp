// The menu commands chosen in the running program: what each changes in the
// graph, the mode, the marks and the status line, which boxes it shows (text,
// caption, icon, owner, beep before or not) and how it repaints.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/shell.h"
#include "resources/resource.h"
#include "tests/app/support.h"

namespace {

using namespace app_test;
namespace pt = platform::testing;

// Each test passes RunProgram a step that runs inside the live program: it builds a graph in
// g_graph, chooses menu items and then reads back globals, menu marks, recorded boxes and window
// pixels. Commands whose repaint matters go through ChooseAndSeeRepaint, which sorts the outcome
// by paint count and by whether a drawn marker survives. Tests that call RunProgram once per table
// row rely on an empty graph and an empty box list at each start; those that loop inside one run
// reset what they depend on themselves. Most colour checks count ink in a small rectangle, paired
// with a check that the same place can show the opposite.
constexpr char kCaption[] = "Verticello";

enum class Repaint { None, WithoutErase, WithErase };

// Runs the command over a marker and tells how the main window was repainted.
Repaint ChooseAndSeeRepaint(UINT id) {
  // The marker goes on before the count is read, so that only paints caused by the command are
  // counted.
  DrawMarker(g_mainWindow);
  const int paints = PaintCount();
  Choose(id);
  // This test must come first: the marker also survives when nothing is painted, and the next line
  // would then report WithoutErase.
  if (PaintCount() == paints) return Repaint::None;
  return MarkerShown(g_mainWindow) ? Repaint::WithoutErase : Repaint::WithErase;
}

// The item id goes into the failure message because every pair is checked on the same source line.
void ExpectMarks(const std::vector<std::pair<UINT, bool>>& marks) {
  for (const auto& [id, checked] : marks) EXPECT_EQ(IsChecked(id), checked) << "item " << id;
}

TEST(TypeCommandTest, EachSetsTheTypeAndBothMarksOfItsPairAndRepaints) {
  // Every row starts from a directed, unweighted graph, so directed and weighted give the whole
  // type expected afterwards. IDM_WEIGHTED, for example, expects true and true: it changes its own
  // pair and leaves the direction alone.
  const struct {
    UINT id;
    bool directed;
    bool weighted;
    UINT marked;
    UINT unmarked;
  } cases[] = {
      {IDM_UNDIRECTED, false, false, IDM_UNDIRECTED, IDM_DIRECTED},
      {IDM_DIRECTED, true, false, IDM_DIRECTED, IDM_UNDIRECTED},
      {IDM_WEIGHTED, true, true, IDM_WEIGHTED, IDM_UNWEIGHTED},
      {IDM_UNWEIGHTED, true, false, IDM_UNWEIGHTED, IDM_WEIGHTED},
  };
  RunProgram({[&] {
    AddVertices(2);
    g_graph.AddEdge(0, 1, 5);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.id);
      // Undoes the previous row, since all rows share one running program and one graph.
      g_graph.SetDirected(true);
      g_graph.SetWeighted(false);
      // Both items of each pair marked: the command must set both of its own.
      for (UINT id : {IDM_DIRECTED, IDM_UNDIRECTED, IDM_WEIGHTED, IDM_UNWEIGHTED}) {
        CheckMenuItem(GetMenu(g_mainWindow), id, MF_CHECKED);
      }
      // The rows for IDM_DIRECTED and IDM_UNWEIGHTED choose the type already in force, and a full
      // repaint is expected from them too.
      EXPECT_EQ(ChooseAndSeeRepaint(c.id), Repaint::WithErase);
      EXPECT_EQ(g_graph.IsDirected(), c.directed);
      EXPECT_EQ(g_graph.IsWeighted(), c.weighted);
      EXPECT_TRUE(IsChecked(c.marked));
      EXPECT_FALSE(IsChecked(c.unmarked));
      EXPECT_EQ(g_graph.EdgeCount(), 1);
    }
    EXPECT_EQ(g_editMode, kModeAddVertex);
    EXPECT_TRUE(Boxes().empty());
  }});
}

// The arrowhead of A -> B goes from both pictures at once when the graph
// becomes undirected, and comes back with the type.
TEST(TypeCommandTest, TheSwitchRedrawsBothWindowsAtOnce) {
  RunProgram({[] {
    AddVertices(2);  // A (60, 120), B (180, 120): the barbs end near (144, 114) and (144, 126)
    g_graph.AddEdge(0, 1, 1);
    ShowWindow(g_outputWindow, SW_SHOW);
    RepaintMainWindow(TRUE);
    InvalidateRect(g_outputWindow, nullptr, TRUE);
    UpdateWindow(g_outputWindow);
    // The edge runs along y = 120, and this rectangle covers y from 112 to 117, because the bottom
    // of a RECT is excluded. It therefore holds part of the upper barb but not the line, which
    // stays when the graph becomes undirected.
    const RECT upperBarb{145, 112, 153, 118};
    // Shows that the rectangle really catches the barb; without this, finding no ink there later
    // would prove nothing.
    for (HWND window : {g_mainWindow, g_outputWindow}) EXPECT_GT(InkIn(window, upperBarb), 0);
    Choose(IDM_UNDIRECTED);
    for (HWND window : {g_mainWindow, g_outputWindow}) EXPECT_EQ(InkIn(window, upperBarb), 0);
    Choose(IDM_DIRECTED);
    for (HWND window : {g_mainWindow, g_outputWindow}) EXPECT_GT(InkIn(window, upperBarb), 0);
  }});
}

// A shorter status painted without erasing leaves nothing of the longer one.
TEST(StatusLineTest, AShorterTextWipesTheRestOfTheLongerOne) {
  RunProgram({[] {
    SetStatusText("Selezionare il vertice di partenza dell'arco");
    // Writes straight into the buffer because SetStatusText would repaint with erase, and the
    // longer text would vanish without the painting code having to wipe it.
    lstrcpyA(g_statusText, "Selezionare il vertice di arrivo dell'arco");
    RepaintMainWindow(FALSE);
    HDC dc = GetDC(g_mainWindow);
    RECT longer{0, 0, 2000, 200}, shorter{0, 0, 2000, 200};
    // DT_CALCRECT draws nothing: it shrinks the rectangle to the size of the text, which gives the
    // right edge of each string in the window's DC.
    DrawTextA(dc, "Selezionare il vertice di partenza dell'arco", -1, &longer,
              DT_EXPANDTABS | DT_WORDBREAK | DT_CALCRECT);
    DrawTextA(dc, g_statusText, -1, &shorter, DT_EXPANDTABS | DT_WORDBREAK | DT_CALCRECT);
    ReleaseDC(g_mainWindow, dc);
    // Guards the last check: the strip between the two right edges must have some width, or it
    // would be free of ink whatever the painting did.
    ASSERT_LT(shorter.right + 4, longer.right);
    EXPECT_GT(InkIn(g_mainWindow, RECT{0, 0, shorter.right, shorter.bottom}), 0);
    EXPECT_EQ(InkIn(g_mainWindow, RECT{shorter.right + 1, 0, longer.right + 2, longer.bottom}), 0)
        << "the end of the longer text is still there";
  }});
}

TEST(ClearCommandTest, RepaintsWithEraseWipesTheResultsAndKeepsTheGraph) {
  RunProgram({[] {
    AddVertices(3);
    g_graph.AddEdge(2, 0, 4);
    // One result is enough to make the annotation differ from an empty one, so the comparison
    // below cannot pass unless the command resets it.
    g_annotation.vertices[1].distance = 9;
    EXPECT_EQ(ChooseAndSeeRepaint(IDM_CLEAR), Repaint::WithErase);
    EXPECT_EQ(g_graph.VertexCount(), 3);
    EXPECT_EQ(g_graph.EdgeCount(), 1);
    EXPECT_EQ(g_annotation, Annotation{});
    EXPECT_STREQ(g_statusText, "Editare un grafo");
    const POINT c = VertexCentre(2);
    EXPECT_GT(InkIn(g_mainWindow, RECT{c.x - 30, c.y - 30, c.x + 30, c.y + 30}), 0)
        << "the graph is drawn again";
  }});
}

TEST(AboutCommandTest, InformsWithoutBeep) {
  RunProgram({[] {
    EXPECT_EQ(ChooseAndSeeRepaint(IDM_ABOUT), Repaint::None);
    ASSERT_EQ(Boxes().size(), 1u);
    const pt::MessageBoxCall& box = Boxes().back();
    EXPECT_EQ(box.text, "Arcovia di grafi");
    EXPECT_EQ(box.caption, "Verticello rev. 1 By Quorvani");
    EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(box.owner, g_mainWindow);
    EXPECT_EQ(box.beepsBefore, 0);
    // beepsBefore covers only the time up to the box; the total also rules out a beep after it.
    EXPECT_EQ(pt::BeepCount(), 0);
  }});
}

TEST(GraphInfoCommandTest, BeepsAndReportsTypeAndCountsUnderTheGraphsName) {
  // The numbers in the report are padded to two characters, so 0 appears as " 0" and 12 as "12".
  // The first row changes nothing and so also pins the starting type, directed and unweighted.
  const struct {
    int vertices;
    bool undirected;
    bool weighted;
    int edges;
    const char* text;
  } cases[] = {
      {0, false, false, 0, "Orientato\tSI\nPesato\tNO\nVertici\t 0\nArchi\t 0"},
      {3, true, true, 2, "Orientato\tNO\nPesato\tSI\nVertici\t 3\nArchi\t 2"},
      {12, false, true, 11, "Orientato\tSI\nPesato\tSI\nVertici\t12\nArchi\t11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    RunProgram({[&] {
      AddVertices(c.vertices);
      if (c.undirected) g_graph.SetDirected(false);
      if (c.weighted) g_graph.SetWeighted(true);
      // Each edge joins a different vertex to vertex 0, so no pair repeats and edges must stay
      // below vertices: 11 edges use vertices 1 to 11 of the 12.
      for (int i = 1; i <= c.edges; ++i) g_graph.AddEdge(i, 0, i);
      EXPECT_EQ(ChooseAndSeeRepaint(IDM_GRAPH_INFO), Repaint::None);
      ASSERT_EQ(Boxes().size(), 1u);
      const pt::MessageBoxCall& box = Boxes().back();
      EXPECT_EQ(box.text, c.text);
      EXPECT_EQ(box.caption, "K\xF6nisberg");
      EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONINFORMATION));
      EXPECT_EQ(box.owner, g_mainWindow);
      EXPECT_EQ(box.beepsBefore, 1);
    }});
  }
}

TEST(EditModeCommandTest, ModesSetStatusMarksAndRepaintWithErase) {
  RunProgram({[] {
    EXPECT_EQ(ChooseAndSeeRepaint(IDM_ADD_EDGE), Repaint::WithErase);
    EXPECT_EQ(g_editMode, kModePickSource);
    EXPECT_EQ(LastStatusPainted(), "Selezionare il vertice di partenza dell'arco");
    ExpectMarks({{IDM_ADD_VERTEX, false}, {IDM_ADD_EDGE, true}});

    g_editMode = kModeDragEdge;  // a pending edge is abandoned
    EXPECT_EQ(ChooseAndSeeRepaint(IDM_ADD_VERTEX), Repaint::WithErase);
    EXPECT_EQ(g_editMode, kModeAddVertex);
    EXPECT_EQ(LastStatusPainted(), "Aggiungi nuovo vertice");
    EXPECT_STREQ(g_statusText, "Aggiungi nuovo vertice");
    ExpectMarks({{IDM_ADD_VERTEX, true}, {IDM_ADD_EDGE, false}});

    // Choosing the edge command during a pending edge goes back to picking the source, and
    // choosing it once more neither leaves the mode nor clears its mark.
    g_editMode = kModeDragEdge;
    Choose(IDM_ADD_EDGE);
    EXPECT_EQ(g_editMode, kModePickSource);
    Choose(IDM_ADD_EDGE);
    EXPECT_EQ(g_editMode, kModePickSource);
    ExpectMarks({{IDM_ADD_VERTEX, false}, {IDM_ADD_EDGE, true}});
    EXPECT_TRUE(Boxes().empty());
  }});
}

// The grid's light dots, every 60 pixels, show while snapping is on.
TEST(SnapToGridCommandTest, TogglesTheFlagAndItsMarkAndShowsTheGrid) {
  RunProgram({[] {
    // 240 is 4 times 60, so a dot falls here. The rectangle is 2 by 2 pixels, and all 4 must be
    // inked once the grid shows.
    const RECT dot{240, 240, 242, 242};
    EXPECT_EQ(InkIn(g_mainWindow, dot), 0);
    EXPECT_EQ(ChooseAndSeeRepaint(IDM_SNAP_TO_GRID), Repaint::WithErase);
    EXPECT_EQ(g_snapToGrid, 1);
    EXPECT_TRUE(IsChecked(IDM_SNAP_TO_GRID));
    EXPECT_EQ(InkIn(g_mainWindow, dot), 4);
    // Runs from just past this dot to just short of the next one at 300.
    EXPECT_EQ(InkIn(g_mainWindow, RECT{242, 242, 299, 299}), 0) << "nothing between the dots";
    EXPECT_EQ(ChooseAndSeeRepaint(IDM_SNAP_TO_GRID), Repaint::WithErase);
    EXPECT_EQ(g_snapToGrid, 0);
    EXPECT_FALSE(IsChecked(IDM_SNAP_TO_GRID));
    EXPECT_EQ(InkIn(g_mainWindow, dot), 0);
  }});
}

TEST(CompleteGraphCommandTest, AddsEveryMissingEdgeWithWeightOneAndRepaintsWithoutErase) {
  // A directed graph of n vertices ends with n(n-1) edges, 26 * 25 = 650, and an undirected one
  // with half of that, 3 * 2 / 2 = 3. The rows with 0 and 1 vertices add nothing yet still expect
  // the repaint.
  const struct {
    int vertices;
    bool directed;
    int edges;
  } cases[] = {{0, true, 0}, {1, true, 0},  {1, false, 0},
               {3, true, 6}, {3, false, 3}, {26, true, 650}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vertices << (c.directed ? " directed" : " undirected"));
    RunProgram({[&] {
      AddVertices(c.vertices);
      if (!c.directed) g_graph.SetDirected(false);
      EXPECT_EQ(ChooseAndSeeRepaint(IDM_COMPLETE_GRAPH), Repaint::WithoutErase);
      EXPECT_EQ(g_graph.EdgeCount(), c.edges);
      for (int i = 0; i < c.vertices; ++i) {
        EXPECT_EQ(g_graph.EdgeAt(i, i), nullptr);
        for (int j = 0; j < c.vertices; ++j) {
          if (i == j) continue;
          const Edge* edge = g_graph.EdgeAt(i, j);
          ASSERT_NE(edge, nullptr) << i << "," << j;
          EXPECT_EQ(edge->weight, 1);
          if (!c.directed) {
            // Both orders of a pair find the same undirected edge, so for 0 and 2 the source must
            // be 2 whichever index comes first.
            EXPECT_EQ(edge->from, std::max(i, j)) << "from the higher index";
          }
        }
      }
      EXPECT_TRUE(Boxes().empty());
      EXPECT_STREQ(g_statusText, "Editare un grafo");
      EXPECT_EQ(g_editMode, kModeAddVertex);
    }});
  }
}

TEST(CompleteGraphCommandTest, KeepsExistingEdgesAndAsksNoWeightInAWeightedGraph) {
  // Lives outside the step because it is read after the program has ended.
  bool dialogOpened = false;
  RunProgram({[&] {
    pt::SetDialogResponder([&](HWND dialog) {
      dialogOpened = true;
      // Escape closes a dialog that should not have appeared, so the test can go on to fail on the
      // flag.
      pt::KeyClick(dialog, VK_ESCAPE);
    });
    AddVertices(3);
    g_graph.SetWeighted(true);
    // These two edges leave 4 of the 6 ordered pairs to fill. Their reverses, 1 to 0 and 1 to 2,
    // count as missing and get weight 1.
    g_graph.AddEdge(0, 1, 7);
    g_graph.AddEdge(2, 1, -3);
    Choose(IDM_COMPLETE_GRAPH);
    EXPECT_EQ(g_graph.EdgeCount(), 6);
    EXPECT_EQ(g_graph.EdgeAt(0, 1)->weight, 7);
    EXPECT_EQ(g_graph.EdgeAt(2, 1)->weight, -3);
    EXPECT_EQ(g_graph.EdgeAt(1, 0)->weight, 1);
    EXPECT_EQ(g_graph.EdgeAt(1, 2)->weight, 1);
    Choose(IDM_GRAPH_INFO);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes().back().text, "Orientato\tSI\nPesato\tSI\nVertici\t 3\nArchi\t 6");
  }});
  EXPECT_FALSE(dialogOpened);
}

TEST(SetStatusTextTest, FormatsTheTextLiterallyAndCutsOnlyBeyondTheBuffer) {
  // The cut is not at the longest length that fits: 4096 characters stay whole, but from 4097 on
  // only 4095 are kept. The first row holds format specifiers that must come through unchanged.
  const struct {
    std::string text;
    size_t kept;
  } cases[] = {
      {"50% %d %s fatto", 15},        {"", 0},
      {std::string(4096, 'x'), 4096}, {std::string(4097, 'y'), 4095},
      {std::string(9000, 'z'), 4095},
  };
  RunProgram({[&] {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.text.size());
      DrawMarker(g_mainWindow);
      const int paints = PaintCount();
      SetStatusText(c.text.c_str());
      EXPECT_EQ(std::string(g_statusText), c.text.substr(0, c.kept));
      // Exactly one paint is expected for each text, the empty one included.
      EXPECT_EQ(PaintCount(), paints + 1);
      EXPECT_EQ(LastStatusPainted(), c.text.substr(0, c.kept));
      EXPECT_FALSE(MarkerShown(g_mainWindow)) << "repainted with erase";
    }
  }});
}

// The four algorithm entries reach their drivers; each driver leaves a mark of
// its own that no shell command leaves.
TEST(AlgorithmCommandTest, EachEntryRunsItsDriverAndCountsAsHandled) {
  RunProgram({[] {
    AddVertices(3);
    g_graph.SetDirected(false);
    Choose(IDM_COMPLETE_GRAPH);

    EXPECT_EQ(Choose(IDM_DFS), 0);
    EXPECT_TRUE(IsWindowVisible(g_outputWindow)) << "DFS shows the output window";
    EXPECT_EQ(g_annotation.vertices[2].fill, 0u) << "finished vertices are black";
    // Times start at 0 and each discovery or finish takes one: A, B and C are discovered at 0, 1
    // and 2, then C, B and A finish at 3, 4 and 5.
    EXPECT_EQ(g_annotation.vertices[0].finish, 5);

    ShowWindow(g_outputWindow, SW_HIDE);
    EXPECT_EQ(Choose(IDM_BELLMAN_FORD), 0);
    EXPECT_EQ(g_annotation.vertices[0].distance, 0) << "distances from A";
    // All edges weigh 1, so the direct edge from A beats the way through B, which costs 2.
    EXPECT_EQ(g_annotation.vertices[2].distance, 1);

    // Counts from here, so that boxes shown by the earlier commands do not matter.
    const size_t boxes = Boxes().size();
    EXPECT_EQ(Choose(IDM_COLORING), 0);
    ASSERT_EQ(Boxes().size(), boxes + 1);
    // In a triangle every vertex touches the other two, so it needs 3 colours, and the whole graph
    // is the clique of 3 expected below.
    EXPECT_EQ(Boxes().back().text, "Il Grafo \xE9 colorabile con 3 color\xED");
    EXPECT_EQ(Boxes().back().owner, g_outputWindow);

    EXPECT_EQ(Choose(IDM_CLIQUE), 0);
    ASSERT_EQ(Boxes().size(), boxes + 2);
    EXPECT_EQ(Boxes().back().text, "Il Grafo contiene una clique di 3 vertic\xED");
  }});
}

}  // namespace
