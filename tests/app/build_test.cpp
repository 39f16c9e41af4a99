// The Grafo menu through the whole program: the text dialog and its refusals,
// pasting, generating, laying out, the matrix window's edits, and building
// from the keyboard. Keys go through the platform's real input path and the
// program's own message loop, so accelerators count.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/build_commands.h"
#include "app/file_commands.h"
#include "app/globals.h"
#include "app/graph_changes.h"
#include "app/keyboard_building.h"
#include "app/matrix_window.h"
#include "app/source_vertex.h"
#include "app/view.h"
#include "draw/geometry.h"
#include "graph/edge_list.h"
#include "resources/resource.h"
#include "tests/app/support.h"

namespace {

namespace pt = platform::testing;
using app_test::Boxes;
using app_test::Choose;
using app_test::RunProgram;

// Reads at most 4095 characters of the control's text; an empty control gives an empty string.
std::string DialogText(HWND dialog, int id) {
  char text[4096] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

// Presses OK by keyboard, with the focus moved to the button first. Callers read the outcome in a
// RunSoon callback or in the next step of RunProgram, not straight after the call.
void PressOk(HWND dialog) {
  SetFocus(GetDlgItem(dialog, IDOK));
  pt::KeyClick(dialog, VK_RETURN);
}

// CF_TEXT needs a movable block that includes the closing zero, hence the length plus one. Once
// SetClipboardData succeeds the block belongs to the system, so it is not freed here.
void SetClipboard(const char* text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
  std::memcpy(GlobalLock(block), text, std::strlen(text) + 1);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
}

// The text is copied before the clipboard closes, because the block belongs to the clipboard.
// "<closed>" tells a failed opening from a clipboard without text.
std::string Clipboard() {
  if (!OpenClipboard(nullptr)) return "<closed>";
  HGLOBAL data = GetClipboardData(CF_TEXT);
  std::string text = data != nullptr ? static_cast<const char*>(GlobalLock(data)) : "";
  CloseClipboard();
  return text;
}

// Looks through all the recorded boxes, not just the last, for one that has both the words and the
// warning icon.
bool Warned(const char* part) {
  for (const pt::MessageBoxCall& box : Boxes()) {
    if (box.text.find(part) != std::string::npos && (box.style & MB_ICONWARNING)) return true;
  }
  return false;
}

// A bad text stays in the dialog with its reasons by line and changes
// nothing; the mended text then applies, new vertices placed in the window,
// as one undo step.
TEST(EdgeListDialog, RefusesEveryBadLineThenAppliesTheMendedText) {
  // These live outside the steps because the dialog's callbacks fill them and a later step checks
  // them.
  std::string shownAtFirst;
  std::string reasons;
  Graph whileRefused;
  RunProgram({[&] {
                app_test::AddVertices(2);
                // Empties the history, so that the single undo step counted at the end can only be
                // the dialog's.
                g_history.Clear();
                // The responder has to be in place before Choose opens the dialog.
                pt::SetDialogResponder([&](HWND dialog) {
                  shownAtFirst = DialogText(dialog, IDC_EDGE_LIST_TEXT);
                  HWND field = GetDlgItem(dialog, IDC_EDGE_LIST_TEXT);
                  SetDlgItemTextA(dialog, IDC_EDGE_LIST_TEXT, "");
                  pt::TypeText(field, "A B 5\nC C\nD E x\n");
                  PressOk(dialog);
                  // Lets the dialog handle the Enter before its reasons are read. The two handles
                  // are captured by value because the responder has returned by the time this
                  // runs.
                  pt::RunSoon([&, dialog, field] {
                    reasons = DialogText(dialog, IDC_EDGE_LIST_ERRORS);
                    // A copy of the whole graph while the dialog is still open, the proof that a
                    // refused text applied none of its lines, not even the good first one.
                    whileRefused = g_graph;
                    SetDlgItemTextA(dialog, IDC_EDGE_LIST_TEXT, "");
                    pt::TypeText(field, "pesato\nA B 5\nC-D\nD E -2");
                    PressOk(dialog);
                  });
                });
                Choose(IDM_EDIT_AS_TEXT);
              },
              [&] {
                // Without edges the text is the two type lines and then each vertex on a line of
                // its own.
                EXPECT_EQ(shownAtFirst, "orientato\r\nnon pesato\r\nA\r\nB\r\n");
                EXPECT_EQ(reasons,
                          "Riga 2: cappio: un arco da un vertice a s\xE9 stesso\r\nRiga 3: peso "
                          "non valido: un numero intero tra -2147483648 e 2147483647 (\"x\")\r\n");
                EXPECT_EQ(whileRefused.VertexCount(), 2);
                EXPECT_EQ(whileRefused.RecordCount(), 0);
                // A and B were there, and the text brings C, D and E.
                EXPECT_EQ(g_graph.VertexCount(), 5);
                EXPECT_TRUE(g_graph.IsWeighted());
                EXPECT_EQ(g_graph.EdgeAt(0, 1)->weight, 5);
                EXPECT_EQ(g_graph.EdgeAt(3, 4)->weight, -2);
                EXPECT_TRUE(IsLaidOut(g_graph, ClientLayoutBox()));
                EXPECT_TRUE(app_test::IsChecked(IDM_WEIGHTED));
                EXPECT_TRUE(g_graphChanged);
                EXPECT_EQ(g_history.UndoCount(), 1);
                // One undo takes back the vertices, the edges and the change to weighted together.
                Choose(IDM_UNDO);
                EXPECT_EQ(g_graph.VertexCount(), 2);
                EXPECT_FALSE(g_graph.IsWeighted());
              }});
}

TEST(PasteGraph, TakesAMatrixOrAnEdgeListFromTheClipboard) {
  RunProgram({[] {
                // Three rows of three cells parted by tabs, where an empty cell means no edge: A-B
                // weighs 4 and B-C weighs 1, each written in both directions.
                SetClipboard("\t4\t\r\n4\t\t1\r\n\t1\t\r\n");
                pt::KeyChord(g_mainWindow, 'V', true, true);
              },
              [] {
                ASSERT_EQ(g_graph.VertexCount(), 3);
                EXPECT_TRUE(g_graph.IsWeighted());
                EXPECT_TRUE(g_graph.IsDirected());  // symmetric, so the type stayed
                EXPECT_EQ(g_graph.EdgeAt(1, 0)->weight, 4);
                EXPECT_EQ(g_graph.EdgeAt(2, 1)->weight, 1);
                EXPECT_FALSE(g_graph.HasEdge(0, 0));
                EXPECT_TRUE(IsLaidOut(g_graph, ClientLayoutBox()));
                // The first line is good and the second is not, so the paste has to be refused as
                // a whole.
                SetClipboard("A->B\nQQ");
                pt::KeyChord(g_mainWindow, 'V', true, true);
              },
              [] {
                EXPECT_TRUE(Warned("Riga 2: vertice \"QQ\""));
                // Still the matrix's four records: the graph is directed, so each of the two
                // symmetric pairs makes two.
                EXPECT_EQ(g_graph.RecordCount(), 4);
                // A single undo reaches the empty graph, which also shows that the refused paste
                // left no step behind.
                Choose(IDM_UNDO);
                EXPECT_EQ(g_graph.VertexCount(), 0);
              }});
}

TEST(Generate, GridAfterTheQuestionAndARefusalInTheDialog) {
  std::string refusal;
  RunProgram({[&] {
                app_test::AddVertices(1);
                // Marks unsaved changes, without which the question about saving would not appear.
                MarkGraphChanged();
                pt::SetDialogResponder([&](HWND dialog) {
                  // 3 × 9 is 27 vertices, one more than the 26 allowed.
                  SetDlgItemTextA(dialog, IDC_GENERATE_N, "9");
                  SetDlgItemTextA(dialog, IDC_GENERATE_M, "3");
                  PressOk(dialog);
                  pt::RunSoon([&, dialog] {
                    refusal = DialogText(dialog, IDC_GENERATE_REASON);
                    // Only n is mended; m keeps its 3 from the first try, so the grid becomes 3 ×
                    // 4.
                    SetDlgItemTextA(dialog, IDC_GENERATE_N, "4");
                    SetDlgItemTextA(dialog, IDC_GENERATE_LOWEST, "2");
                    SetDlgItemTextA(dialog, IDC_GENERATE_HIGHEST, "8");
                    PressOk(dialog);
                  });
                });
                Choose(IDM_GENERATE_GRID);
                ASSERT_EQ(Boxes().size(), 1u);  // the question, answered No
                EXPECT_EQ(Boxes()[0].text, "Salvare le modifiche al grafo?");
              },
              [&] {
                EXPECT_EQ(refusal, "La griglia m \xD7 n ha pi\xF9 di 26 vertici.");
                ASSERT_EQ(g_graph.VertexCount(), 12);
                // Three rows of three horizontal edges and two gaps of four vertical ones: 9 + 8 =
                // 17.
                EXPECT_EQ(g_graph.RecordCount(), 17);
                EXPECT_TRUE(g_graph.IsUndirected());
                EXPECT_TRUE(g_graph.IsWeighted());
                EXPECT_TRUE(IsLaidOut(g_graph, ClientLayoutBox()));
                // Four columns: B is right of A, E under A.
                EXPECT_EQ(g_graph.Position(0).Y(), g_graph.Position(1).Y());
                EXPECT_EQ(g_graph.Position(0).X(), g_graph.Position(4).X());
                EXPECT_TRUE(g_graphChanged);
                EXPECT_STREQ(g_filePath, "");
              }});
}

TEST(Layouts, EachKeepsTheWindowAndUndoesInOneStep) {
  RunProgram({[] {
    // A square with one diagonal and E on its own, so the layouts also meet a vertex without
    // edges.
    SetClipboard("non orientato\nA-B\nB-C\nC-D\nD-A\nA-C\nE");
    Choose(IDM_PASTE_GRAPH);
    for (UINT id : {IDM_LAYOUT_CIRCLE, IDM_LAYOUT_GRID, IDM_LAYOUT_FORCES}) {
      // A full copy, since undo must give back a graph equal to this one.
      const Graph before = g_graph;
      const int steps = g_history.UndoCount();
      Choose(id);
      EXPECT_TRUE(IsLaidOut(g_graph, ClientLayoutBox())) << id;
      Choose(IDM_UNDO);
      EXPECT_EQ(g_graph, before) << id;
      Choose(IDM_REDO);
      // After undo and redo the count is one above the start, so the layout was a single step.
      EXPECT_EQ(g_history.UndoCount(), steps + 1) << id;
    }
    const Graph before = g_graph;
    // The layered layout needs a graph without cycles; this one is refused with a warning and
    // stays as it was.
    Choose(IDM_LAYOUT_LAYERED);
    EXPECT_TRUE(Warned("senza cicli"));
    EXPECT_EQ(g_graph, before);
  }});
}

// Zoomed in, a layout still puts every vertex where the window shows it.
TEST(Layouts, LandInViewAtAnyZoom) {
  RunProgram({[] {
    SetClipboard("A-B\nB-C\nC-D\nD-E\nE-F\nF-A");
    Choose(IDM_PASTE_GRAPH);
    Choose(IDM_ZOOM_IN);
    Choose(IDM_ZOOM_IN);
    // Without a real zoom the checks below would pass for a layout that ignores it.
    ASSERT_GT(ViewOf(g_mainWindow).zoom, kActualZoom);
    Choose(IDM_LAYOUT_CIRCLE);
    RECT client{0, 0, 0, 0};
    GetClientRect(g_mainWindow, &client);
    // The circle grows with the zoom, so the margin is scaled in the same way as the picture.
    const int radius = kVertexRadius * ViewOf(g_mainWindow).zoom / kActualZoom;
    for (int i = 0; i < g_graph.VertexCount(); ++i) {
      const POINT at = ClientPointOf(g_mainWindow, g_graph.Position(i));
      EXPECT_GE(at.x - radius, 0) << i;
      EXPECT_LE(at.x + radius, client.right) << i;
      // The usable area starts under the status band, not at the top of the client area.
      EXPECT_GE(at.y - radius, StatusBandBottom()) << i;
      EXPECT_LE(at.y + radius, client.bottom) << i;
    }
  }});
}

// Keys for the matrix window, one step each so that the program's own loop
// (and its accelerators) sees them.
void MatrixKey(int key) { pt::KeyClick(MatrixWindow(), key); }

TEST(MatrixWindow, TypedWeightsDeleteUndoAndCopy) {
  int beepsBefore = 0;
  RunProgram({[] {
                app_test::AddVertices(3);
                Choose(IDM_WEIGHTED);
                Choose(IDM_UNDIRECTED);
                Choose(IDM_ADJACENCY_MATRIX);
                ASSERT_NE(MatrixWindow(), nullptr);
                EXPECT_TRUE(IsWindowVisible(MatrixWindow()));
                // The cursor starts at A -> A: one row down and two columns right is B -> C.
                MatrixKey(VK_DOWN);
                MatrixKey(VK_RIGHT);
                MatrixKey(VK_RIGHT);  // cell B -> C
                // Minus and 7 are typed one key at a time and become the weight -7 with Enter.
                MatrixKey(VK_OEM_MINUS);
                MatrixKey('7');
                MatrixKey(VK_RETURN);
              },
              [] {
                ASSERT_TRUE(g_graph.HasEdge(1, 2));
                EXPECT_EQ(g_graph.EdgeAt(1, 2)->weight, -7);
                // Compares pointers: in an undirected graph the two mirrored cells lead to the
                // same record.
                EXPECT_EQ(g_graph.EdgeAt(2, 1), g_graph.EdgeAt(1, 2));  // both cells, one edge
                // Tabs part the cells and each row ends with CR LF; a cell without an edge is
                // empty.
                EXPECT_EQ(MatrixText(g_graph), "\t\t\r\n\t\t-7\r\n\t-7\t\r\n");
                pt::KeyChord(MatrixWindow(), 'C', true, false);
              },
              [&] {
                EXPECT_EQ(Clipboard(), "\t\t\r\n\t\t-7\r\n\t-7\t\r\n");
                beepsBefore = pt::BeepCount();
                // Eleven nines exceed 2147483647, the highest weight. The entry is refused with
                // exactly one beep and the old weight stays.
                for (char c : std::string("99999999999")) MatrixKey(c);
                MatrixKey(VK_RETURN);
              },
              [&] {
                EXPECT_EQ(g_graph.EdgeAt(1, 2)->weight, -7);
                EXPECT_EQ(pt::BeepCount(), beepsBefore + 1);
                MatrixKey(VK_DELETE);
              },
              [] {
                EXPECT_FALSE(g_graph.HasEdge(1, 2));
                EXPECT_EQ(g_graph.VertexCount(), 3);  // Delete was the matrix's, not Elimina's
                // The undo goes to the main window, yet it takes back an edit made in the matrix
                // window: both work on one history.
                pt::KeyChord(g_mainWindow, 'Z', true, false);
              },
              [] {
                ASSERT_TRUE(g_graph.HasEdge(2, 1));
                EXPECT_EQ(g_graph.EdgeAt(2, 1)->weight, -7);
                // An unweighted graph takes 1 and 0 only.
                Choose(IDM_UNWEIGHTED);
                // From B -> C up to A -> C. The 5 must be refused there, so the next step still
                // finds no edge, and then a 1 in the same cell adds one.
                MatrixKey(VK_UP);
                MatrixKey('5');
                MatrixKey(VK_RETURN);
              },
              [] {
                EXPECT_FALSE(g_graph.HasEdge(0, 2));
                MatrixKey('1');
                MatrixKey(VK_RETURN);
              },
              [] { EXPECT_TRUE(g_graph.HasEdge(0, 2)); }});
}

TEST(Keyboard, VerticesEdgesSourceAndDeleteWithoutTheMouse) {
  RunProgram({[] {
                // The graph starts empty, and each Enter adds a vertex and moves the focus to it,
                // so the last one is D.
                for (int i = 0; i < 4; ++i) pt::KeyClick(g_mainWindow, VK_RETURN);
              },
              [] {
                ASSERT_EQ(g_graph.VertexCount(), 4);
                EXPECT_TRUE(IsLaidOut(g_graph, ClientLayoutBox()));
                EXPECT_EQ(FocusedVertex(), 3);
                EXPECT_NE(std::string(g_statusText).find("Invio aggiunge un vertice"),
                          std::string::npos);
                Choose(IDM_WEIGHTED);
                // In this mode the first letter names where the edge starts and the second where
                // it ends: B, then D.
                Choose(IDM_ADD_EDGE);
                // Set before the second letter, which is what opens the weight dialog.
                pt::SetDialogResponder([](HWND dialog) {
                  pt::TypeText(dialog, "6");
                  pt::KeyClick(dialog, VK_RETURN);
                });
                pt::KeyClick(g_mainWindow, 'B');
              },
              [] {
                // The weight dialog's loop runs inside these events.
                pt::KeyClick(g_mainWindow, 'D');
                // Handles the waiting keys at once, so that the checks can follow in the same
                // step.
                pt::ProcessEvents();
                ASSERT_TRUE(g_graph.HasEdge(1, 3)) << g_statusText;
                EXPECT_EQ(g_graph.EdgeAt(1, 3)->weight, 6);
                // The graph is still directed, so B -> D does not fill the opposite cell.
                EXPECT_FALSE(g_graph.HasEdge(3, 1));
                // Tab from D wraps to A, Shift+Tab goes back to D.
                pt::KeyClick(g_mainWindow, VK_TAB);
                pt::ProcessEvents();
                EXPECT_EQ(FocusedVertex(), 0);
                pt::KeyChord(g_mainWindow, VK_TAB, false, true);
                pt::ProcessEvents();
                EXPECT_EQ(FocusedVertex(), 3);
                Choose(IDM_CHOOSE_SOURCE);
                pt::KeyClick(g_mainWindow, 'C');
              },
              [] {
                EXPECT_EQ(SourceVertex(), 2);
                // Here the letter only moves the focus to A; the vertex goes when the Delete key
                // is pressed in the next step.
                Choose(IDM_DELETE);
                pt::KeyClick(g_mainWindow, 'A');
              },
              [] {
                EXPECT_EQ(FocusedVertex(), 0);
                pt::KeyClick(g_mainWindow, VK_DELETE);
              },
              [] {
                // With A gone every index above it drops by one, so B, C and D become A, B and C,
                // and both edges and source must follow.
                EXPECT_EQ(g_graph.VertexCount(), 3);
                EXPECT_TRUE(g_graph.HasEdge(0, 2));  // B->D is now A->C
                EXPECT_EQ(SourceVertex(), 1);        // C followed its vertex down
              }});
}

}  // namespace
