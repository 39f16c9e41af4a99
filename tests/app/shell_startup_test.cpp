// The program from start to end: the state right after start-up, the quiet
// start-up failures, the ways out, and the output window that only hides.
#include <gtest/gtest.h>

#include <string>

#include "app/algorithm_table.h"
#include "app/globals.h"
#include "app/shell.h"
#include "resources/resource.h"
#include "tests/app/support.h"

namespace {

using namespace app_test;
namespace pt = platform::testing;

TEST(StartUpTest, MainWindowShowsItsTitleStatusLineAndInitialMarks) {
  const int exitCode = RunProgram({[] {
    EXPECT_EQ(WindowTitle(g_mainWindow), "Verticello Editor rev. 1");
    EXPECT_TRUE(IsWindowVisible(g_mainWindow));
    EXPECT_EQ(WindowTitle(g_outputWindow), "Output Window");
    // The output window exists from the start but stays hidden, which is why tests that look at
    // its pixels show it first.
    EXPECT_FALSE(IsWindowVisible(g_outputWindow));
    EXPECT_STREQ(g_appName, "Verticello");
    EXPECT_EQ(g_instance, ProgramInstance());
    EXPECT_EQ(GetMenu(g_outputWindow), nullptr);

    const struct {
      UINT id;
      bool checked;
    } marks[] = {{IDM_DIRECTED, true},     {IDM_UNDIRECTED, false}, {IDM_WEIGHTED, false},
                 {IDM_UNWEIGHTED, true},   {IDM_ADD_VERTEX, true},  {IDM_ADD_EDGE, false},
                 {IDM_SNAP_TO_GRID, false}};
    // The first six marks form three pairs of opposites, and exactly one of each pair is set:
    // directed, unweighted and adding vertices are the initial choices.
    for (const auto& mark : marks) EXPECT_EQ(IsChecked(mark.id), mark.checked) << mark.id;

    EXPECT_GE(PaintCount(), 1);
    EXPECT_EQ(LastStatusPainted(), "Editare un grafo");
    RECT client;
    GetClientRect(g_mainWindow, &client);
    EXPECT_GT(InkIn(g_mainWindow, RECT{0, 0, 140, 16}), 0) << "status line at the top left";
    // The check starts at y = 20, a little below the 16-pixel strip of the status line. The graph
    // is still empty, so nothing may be drawn there.
    EXPECT_EQ(InkIn(g_mainWindow, RECT{0, 20, client.right, client.bottom}), 0)
        << "the rest of the client area is white";
  }});
  EXPECT_EQ(exitCode, 0);
}

TEST(StartUpTest, ThePaintDrawsTheStatusLineInBlackAndThenTheGraphOverIt) {
  RunProgram({[] {
    AddVertices(1);
    pt::StartRecording();
    // The command serves to set off the repaint that is recorded. It leaves the graph alone, so
    // the vertex added before must still be drawn.
    Choose(IDM_CLEAR);
    const auto& records = pt::Recorded();
    // front() on an empty vector is undefined, so the test stops here if no drawing was recorded.
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().op, pt::GdiOp::DrawText);
    EXPECT_EQ(records.front().text, "Editare un grafo");
    EXPECT_EQ(records.front().textColor, 0u);
    bool vertexDrawn = false;
    // The first record is expected to be the text, so an ellipse found anywhere in the list was
    // drawn after it, over the status line.
    for (const auto& record : records) vertexDrawn |= record.op == pt::GdiOp::Ellipse;
    EXPECT_TRUE(vertexDrawn);
  }});
}

TEST(StartUpTest, EveryMenuCommandIsInTheMainWindowsMenu) {
  RunProgram({[] {
    for (UINT id :
         {IDM_CLEAR,          IDM_UNDIRECTED,   IDM_DIRECTED,   IDM_UNWEIGHTED, IDM_WEIGHTED,
          IDM_PRINT,          IDM_SAVE_AS,      IDM_EXIT,       IDM_ADD_VERTEX, IDM_ADD_EDGE,
          IDM_COMPLETE_GRAPH, IDM_SNAP_TO_GRID, IDM_GRAPH_INFO, IDM_BFS,        IDM_DFS,
          IDM_BELLMAN_FORD,   IDM_COLORING,     IDM_CLIQUE,     IDM_HELP,       IDM_ABOUT}) {
      EXPECT_TRUE(HasMenuItem(id)) << id;
    }
    // A dialog's identifier is no menu command; this shows that HasMenuItem can also answer no,
    // without which the loop above would prove little.
    EXPECT_FALSE(HasMenuItem(IDD_WEIGHT));
  }});
}

// Both classes ask for a full repaint after any resize: the marker drawn before
// a resize is wiped by the erase that follows it.
TEST(StartUpTest, ResizingEitherWindowRepaintsItsWholeClientArea) {
  // Declared outside the steps because the second step stores the count and the third compares
  // with it. The steps capture it by reference.
  int paints = 0;
  RunProgram({[&] {
                ShowWindow(g_outputWindow, SW_SHOW);
                // Both windows get the same known size first, and the paints this causes are over
                // before the next step draws its markers.
                for (HWND window : {g_mainWindow, g_outputWindow}) {
                  RECT frame;
                  GetWindowRect(window, &frame);
                  MoveWindow(window, frame.left, frame.top, 500, 400, TRUE);
                }
              },
              [&] {
                // The markers are drawn before the second resize, which shrinks the windows from
                // 500 by 400 to 460 by 380. Shrinking uncovers no new area, so only a repaint of
                // the whole client area can wipe them.
                for (HWND window : {g_mainWindow, g_outputWindow}) DrawMarker(window, 20, 300);
                paints = PaintCount();
                for (HWND window : {g_mainWindow, g_outputWindow}) {
                  RECT frame;
                  GetWindowRect(window, &frame);
                  MoveWindow(window, frame.left, frame.top, 460, 380, TRUE);
                }
              },
              [&] {
                EXPECT_GT(PaintCount(), paints);
                EXPECT_EQ(LastStatusPainted(), "Editare un grafo");
                EXPECT_FALSE(MarkerShown(g_mainWindow, 20, 300));
                EXPECT_FALSE(MarkerShown(g_outputWindow, 20, 300));
              }});
}

// A class name already taken makes its registration fail; WinMain then stops at
// that step with exit code 0 and no message.
TEST(StartUpTest, AFailedRegistrationEndsWinMainQuietlyWithZero) {
  // Window class names ignore case, so "VERTICELLO" blocks the main class just as "Verticello"
  // does. With "winGraphOut" taken the main window has already been created, but it has not been
  // shown yet.
  const struct {
    const char* takenClass;
    bool mainWindowCreated;
  } cases[] = {{"Verticello", false}, {"VERTICELLO", false}, {"winGraphOut", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.takenClass);
    // Each round needs a fresh start: were the first round's class still registered, taking the
    // same name in capitals would fail the ASSERT below.
    ResetProgram();
    WNDCLASSA taken{};
    taken.lpfnWndProc = DefWindowProcA;
    // Classes registered by a program belong to its instance, so the name only collides when it is
    // taken under the instance that WinMain registers with.
    taken.hInstance = ProgramInstance();
    taken.lpszClassName = c.takenClass;
    ASSERT_NE(RegisterClassA(&taken), 0);

    // WinMain is called directly here, without steps to end it. The guard has to be set before the
    // call, because a registration that succeeded would lead into the message loop.
    FailIfTheLoopRuns();
    EXPECT_EQ(CallWinMain(), 0);
    EXPECT_EQ(g_mainWindow != nullptr, c.mainWindowCreated);
    // In the first two cases the handle is null, for which IsWindowVisible answers FALSE, so one
    // check fits all three.
    EXPECT_FALSE(IsWindowVisible(g_mainWindow));
    EXPECT_EQ(g_outputWindow, nullptr);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(pt::BeepCount(), 0);
  }
}

TEST(ShutdownTest, CloseBoxAndExitBothEndTheProgramWithZero) {
  EXPECT_EQ(RunProgram({}), 0) << "the close box, after no steps";
  EXPECT_FALSE(IsWindow(g_mainWindow));

  EXPECT_EQ(RunProgram({[] {
              EXPECT_EQ(Choose(IDM_EXIT), 0);
              // Checked inside the same step, so the window must be gone by the time Choose
              // returns, not merely once the loop has ended.
              EXPECT_FALSE(IsWindow(g_mainWindow)) << "destroyed by E&xit itself";
            }}),
            0);
  EXPECT_TRUE(Boxes().empty());
}

TEST(ShellDispatchTest, HandledCommandsReturnOneAndOthersFallThrough) {
  RunProgram({[] {
    // The low word of wParam is the identifier and the high word tells the source: 0 for a menu, 1
    // for an accelerator. With "&Clear" as 18, the last two rows are 65554, which is handled, and
    // 131090, which is not.
    const struct {
      WPARAM wParam;
      int onCommand;
    } cases[] = {
        {IDM_CLEAR, 1},
        {IDM_SNAP_TO_GRID, 1},
        {IDM_GRAPH_INFO, 1},
        {IDM_ABOUT, 1},
        {0, 0},
        {IDD_WEIGHT, 0},
        {IDC_WEIGHT_EDIT, 0},
        {MAKEWPARAM(IDM_CLEAR, 1), 1},  // from an accelerator
        {MAKEWPARAM(IDM_CLEAR, 2), 0},  // a notification, not a menu command
    };
    for (const auto& c : cases) {
      EXPECT_EQ(OnCommand(g_mainWindow, WM_COMMAND, c.wParam, 0), c.onCommand) << c.wParam;
    }
    // 18, 241, 242 and 40005 are real commands of other menus, and this handler must still answer
    // 0 for them. The list needs a single element type, hence the u suffixes.
    for (WPARAM id : {0u, 18u, 241u, 242u, 40005u, 52u, UnusedApplicationId()}) {
      EXPECT_EQ(OnApplicationCommand(g_mainWindow, id, 0), 0) << id;
    }
    EXPECT_EQ(OnApplicationCommand(g_mainWindow, IDM_GRAPH_INFO, 0), 1);
    EXPECT_EQ(OnApplicationCommand(g_mainWindow, IDM_BFS, 0), 1);
    // The 1 for a handled command is internal to the shell: the same command given through Choose
    // comes back as 0.
    EXPECT_EQ(Choose(IDM_CLEAR), 0);
  }});
}

TEST(OutputWindowTest, CloseOnlyHidesItAndItReturnsWithItsGeometry) {
  RECT before{};
  RunProgram({[&] {
                ShowWindow(g_outputWindow, SW_SHOW);
                MoveWindow(g_outputWindow, 150, 120, 420, 330, TRUE);
                // The rectangle is measured after the move instead of being assumed from the
                // requested numbers, so the later comparison holds whatever the platform made of
                // the request.
                GetWindowRect(g_outputWindow, &before);
                pt::RequestClose(g_outputWindow);
              },
              [&] {
                EXPECT_TRUE(IsWindow(g_outputWindow));
                EXPECT_FALSE(IsWindowVisible(g_outputWindow));
                EXPECT_TRUE(IsWindowVisible(g_mainWindow));
                // A second close, sent straight to the hidden window, must also be answered with 0
                // and leave it alive. The default handling of WM_CLOSE would destroy it.
                EXPECT_EQ(SendMessageA(g_outputWindow, WM_CLOSE, 0, 0), 0);
                EXPECT_TRUE(IsWindow(g_outputWindow));
                ShowWindow(g_outputWindow, SW_SHOW);
                RECT after{};
                GetWindowRect(g_outputWindow, &after);
                EXPECT_EQ(after.left, before.left);
                EXPECT_EQ(after.top, before.top);
                EXPECT_EQ(after.right, before.right);
                EXPECT_EQ(after.bottom, before.bottom);
              }});
}

TEST(OutputWindowTest, PaintsTheGraphWithoutStatusLineAndIgnoresPresses) {
  RunProgram({[] {
                AddVertices(2);
                ShowWindow(g_outputWindow, SW_SHOW);
                // The marker stands for stale pixels. Invalidating with TRUE asks for the
                // background to be erased, and UpdateWindow paints at once, so the checks below
                // can follow in the same step.
                DrawMarker(g_outputWindow);
                InvalidateRect(g_outputWindow, nullptr, TRUE);
                UpdateWindow(g_outputWindow);
                const POINT a = VertexCentre(0);
                const POINT b = VertexCentre(1);
                EXPECT_GT(InkIn(g_outputWindow, RECT{a.x - 30, a.y - 30, a.x + 30, a.y + 30}), 0);
                EXPECT_GT(InkIn(g_outputWindow, RECT{b.x - 30, b.y - 30, b.x + 30, b.y + 30}), 0);
                // This strip at the top left is where the main window writes its status line; here
                // it must stay blank.
                EXPECT_EQ(InkIn(g_outputWindow, RECT{0, 0, 200, 40}), 0);
                EXPECT_FALSE(MarkerShown(g_outputWindow));

                // In the main window a press on a free spot adds a vertex in the initial mode. The
                // next step looks at the count once the loop has delivered both mouse events.
                pt::MousePress(g_outputWindow, 400, 400);
                pt::MouseRelease(g_outputWindow, 400, 400);
              },
              [] {
                EXPECT_EQ(g_graph.VertexCount(), 2);
                EXPECT_TRUE(Boxes().empty());
              }});
}

}  // namespace
