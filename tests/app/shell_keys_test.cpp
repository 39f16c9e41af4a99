// The editing keys, through the accelerator table as the message loop
// translates them: each chord is pressed in one step and its effect checked in
// the next, after the loop has taken the key.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/globals.h"
#include "app/help_window.h"
#include "resources/resource.h"
#include "resources/resources.h"
#include "tests/app/editing_input.h"
#include "tests/app/support.h"

namespace {

using namespace editing_test;
using app_test::RunProgram;
using app_test::VertexCentre;

void Chord(int key, bool control = false, bool shift = false) {
  pt::KeyChord(g_mainWindow, key, control, shift);
}

TEST(EditKeys, UndoRedoDeleteAndHelp) {
  RunProgram({
      [] {
        app_test::AddVertices(2);
        const POINT free = VertexCentre(7);
        Press(free.x, free.y);  // a third vertex, one undo step
        Release(free.x, free.y);
        ASSERT_EQ(g_graph.VertexCount(), 3);
        Chord('Z', true);
      },
      [] {
        EXPECT_EQ(g_graph.VertexCount(), 2) << "Ctrl+Z undoes";
        Chord('Y', true);
      },
      [] {
        EXPECT_EQ(g_graph.VertexCount(), 3) << "Ctrl+Y redoes";
        Chord('Z', true);
      },
      [] { Chord('Z', true, true); },
      [] {
        EXPECT_EQ(g_graph.VertexCount(), 3) << "Ctrl+Shift+Z redoes";
        Chord(VK_DELETE);
      },
      [] {
        EXPECT_EQ(g_editMode, kModeDelete) << "Delete chooses Elimina";
        EXPECT_TRUE(app_test::IsChecked(IDM_DELETE));
        Chord(VK_F1);
      },
      [] {
        ASSERT_NE(HelpWindow(), nullptr);
        EXPECT_TRUE(IsWindowVisible(HelpWindow())) << "F1 shows the guide";
      },
  });
}

// Escape leaves an edge's rubber band (mode 35 back to 34, the band wiped) and
// puts a dragged vertex back.
constexpr RECT kBandArea{150, 150, 250, 230};

TEST(EditKeys, EscapeLeavesADrag) {
  RunProgram({
      [] {
        app_test::AddVertices(2);
        app_test::Choose(IDM_ADD_EDGE);
        const POINT a = VertexCentre(0);
        Press(a.x, a.y);
        Move(200, 190);
        ASSERT_EQ(g_editMode, kModeDragEdge);
        ASSERT_GT(PixelsOfColor(g_mainWindow, kBandArea, 0x00FF00), 0);
        Chord(VK_ESCAPE);
      },
      [] {
        EXPECT_EQ(g_editMode, kModePickSource);
        EXPECT_STREQ(g_statusText, "Selezionare il vertice di partenza dell'arco");
        EXPECT_EQ(PixelsOfColor(g_mainWindow, kBandArea, 0x00FF00), 0) << "the band is wiped";
        Release(200, 190);
        app_test::Choose(IDM_MOVE_VERTEX);
        const POINT b = VertexCentre(1);
        Press(b.x, b.y);
        Move(b.x + 100, b.y + 200);
        ASSERT_EQ(g_editMode, kModeDragVertex);
        Chord(VK_ESCAPE);
      },
      [] {
        EXPECT_EQ(g_editMode, kModeMoveVertex);
        EXPECT_EQ(g_graph.Position(1).X(), VertexCentre(1).x);
        EXPECT_EQ(g_graph.Position(1).Y(), VertexCentre(1).y);
      },
  });
}

TEST(EditKeys, CtrlQEndsTheProgram) {
  EXPECT_EQ(RunProgram({[] { Chord('Q', true); }}), 0);
  EXPECT_FALSE(IsWindow(g_mainWindow));
}

}  // namespace
