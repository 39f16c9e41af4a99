// Zoom and pan: the gestures land on the graph point under the pointer at any
// zoom, the wheel zooms about the pointer, 100% paints exactly what a window
// that was never zoomed paints, and the output window fits a result that would
// not show whole.
#include "app/view.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/globals.h"
#include "app/placement.h"
#include "app/shell.h"
#include "resources/resource.h"
#include "tests/app/editing_input.h"
#include "tests/app/support.h"

namespace {

using namespace editing_test;
using app_test::Choose;
using app_test::RunProgram;

// Takes graph coordinates to a client point through the view the window has at the moment of the
// call, so a point worked out before a zoom, scroll or fit no longer matches afterwards.
POINT OnScreen(HWND window, int x, int y) {
  return ClientPointOf(window, ScreenPoint::FromXY(x, y));
}

// Reads both the vertex's position and the main window's view when called. A test that moves the
// vertex must save the point first if it still needs the old place.
POINT CentreOnScreen(int index) { return ClientPointOf(g_mainWindow, g_graph.Position(index)); }

// Looks at the 3 x 3 pixels centred on p, since InkIn leaves out the right and bottom edges; that
// absorbs a pixel of rounding in the view. Any colour but white counts, so callers aim at a spot
// 24 graph pixels from a centre, on the vertex's outline.
bool InkNear(HWND window, POINT p) {
  return app_test::InkIn(window, RECT{p.x - 1, p.y - 1, p.x + 2, p.y + 2}) > 0;
}

// The zoom is in thousandths: 1000 is 100%. With zoom 0 the origin is ignored, because the fit
// command works out both values itself.
struct ViewCase {
  const char* name;
  int zoom;  // 0: "Adatta alla finestra"
  POINT origin;
};

// The origin is the client point where graph point (0, 0) lands. In "double" the first grid
// vertex, at (60, 120), shows at (2 * 60 - 70, 2 * 120 - 150) = (50, 90); in "half" it shows at
// (70, 90).
const ViewCase kCases[] = {
    {"half", 500, {40, 30}},
    {"actual", 1000, {0, 0}},
    {"double", 2000, {-70, -150}},
    {"fitted", 0, {0, 0}},
};

// Call it after the vertices are added, since a fit depends on what the graph holds. The other
// cases write into the window's own view, which draws nothing by itself, hence the repaint.
void SetMainView(const ViewCase& c) {
  if (c.zoom == 0) {
    Choose(IDM_FIT_WINDOW);
    return;
  }
  GraphView& view = ViewOf(g_mainWindow);
  view.zoom = c.zoom;
  view.origin = c.origin;
  RepaintMainWindow(TRUE);
}

// Each case is a whole program run, so views, graph and edit mode start afresh. Capturing c by
// reference is sound because RunProgram returns only after its steps have run.
TEST(View, EveryGestureLandsOnTheGraphPointUnderThePointer) {
  for (const ViewCase& c : kCases) {
    SCOPED_TRACE(c.name);
    RunProgram({[&c] {
      app_test::AddVertices(3);
      SetMainView(c);
      // Read back from the view rather than from c, whose zoom is 0 in the fitted case.
      const double scale = ViewOf(g_mainWindow).zoom / 1000.0;
      for (int i = 0; i < 3; ++i) {
        const ScreenPoint centre = g_graph.Position(i);
        EXPECT_TRUE(InkNear(g_mainWindow, OnScreen(g_mainWindow, centre.X() - 24, centre.Y())))
            << "vertex " << i << "'s outline is drawn where the view puts it";
      }

      // The pick radius is 25 graph pixels at any zoom.
      Choose(IDM_ADD_EDGE);
      // The miss comes first because a hit leaves kModePickSource. At half size the two presses
      // are 10 and 15 client pixels from the centre, at double size 40 and 60, so a radius fixed
      // at 25 client pixels would fail both cases. Choosing the command again at the end arms the
      // mode for the next vertex and for the drag below.
      for (int i = 0; i < 3; ++i) {
        const ScreenPoint centre = g_graph.Position(i);
        const POINT inside = OnScreen(g_mainWindow, centre.X() + 20, centre.Y());
        const POINT outside = OnScreen(g_mainWindow, centre.X() + 30, centre.Y());
        Press(outside.x, outside.y);
        EXPECT_EQ(g_editMode, kModePickSource) << "30 graph pixels from " << i << " misses";
        Press(inside.x, inside.y);
        EXPECT_EQ(g_editMode, kModeDragEdge) << "20 graph pixels from " << i << " hits";
        Release(inside.x, inside.y);
        Choose(IDM_ADD_EDGE);
      }
      // Pressing and releasing on the same vertex must not have left a loop edge.
      EXPECT_EQ(g_graph.EdgeCount(), 0);

      Drag(CentreOnScreen(0), CentreOnScreen(1));
      EXPECT_TRUE(g_graph.HasEdge(0, 1));
      EXPECT_EQ(g_graph.EdgeCount(), 1);

      // Dropped at a client point, the vertex goes to the graph point there.
      Choose(IDM_MOVE_VERTEX);
      // Saved before the drag, as is start below, because both would follow the vertex once it
      // moves.
      const POINT from = CentreOnScreen(2);
      // The offset is in client pixels, so the graph distance depends on the zoom: (37, 90) is
      // (74, 180) graph pixels at half size and (18.5, 45) at double.
      const POINT to{from.x + 37, from.y + 90};
      const ScreenPoint start = g_graph.Position(2);
      Press(from.x, from.y);
      Move(to.x, to.y);
      // Checked before the release, so it covers the picture drawn during the drag. The outline
      // offset is scaled by hand as it starts from a client point: 12 pixels at half size, 48 at
      // double.
      EXPECT_TRUE(InkNear(g_mainWindow, Offset(to, static_cast<int>(-24 * scale), 0)))
          << "the dragged vertex is drawn under the pointer";
      EXPECT_FALSE(InkNear(g_mainWindow, Offset(from, static_cast<int>(-24 * scale), 0)))
          << "and no longer where it was";
      Release(to.x, to.y);
      const double wantX = start.X() + 37 / scale, wantY = start.Y() + 90 / scale;
      // At half size one client pixel spans two graph pixels, hence the tolerance of 2.
      EXPECT_LE(std::abs(g_graph.Position(2).X() - wantX), 2.0);
      EXPECT_LE(std::abs(g_graph.Position(2).Y() - wantY), 2.0);

      // A new vertex goes to the graph point under the press.
      Choose(IDM_ADD_VERTEX);
      // The expected point undoes the view: at half size with origin (40, 30), client (200, 400)
      // is graph ((200 - 40) / 0.5, (400 - 30) / 0.5) = (320, 740).
      const POINT spot{200, 400};
      const POINT origin = ViewOf(g_mainWindow).origin;
      Press(spot.x, spot.y);
      // Fatal, because the lines below read the position of vertex 3.
      ASSERT_EQ(g_graph.VertexCount(), 4);
      EXPECT_LE(std::abs(g_graph.Position(3).X() - (spot.x - origin.x) / scale), 1.0);
      EXPECT_LE(std::abs(g_graph.Position(3).Y() - (spot.y - origin.y) / scale), 1.0);
    }});
  }
}

// The centres lie 2500 by 1800 graph pixels apart, which forces the fit below 100%. The upper
// bound for a centre is the bottom of the status line, not the top of the client area.
TEST(View, FittingShowsEveryVertexBelowTheStatusLine) {
  RunProgram({[] {
    ASSERT_TRUE(g_graph.AddVertex(ScreenPoint::FromXY(100, 100)));
    ASSERT_TRUE(g_graph.AddVertex(ScreenPoint::FromXY(2600, 1900)));
    Choose(IDM_FIT_WINDOW);
    RECT client;
    GetClientRect(g_mainWindow, &client);
    EXPECT_LT(ViewOf(g_mainWindow).zoom, 1000);
    for (int i = 0; i < 2; ++i) {
      const POINT p = CentreOnScreen(i);
      EXPECT_GT(p.x, 0);
      EXPECT_GT(p.y, StatusBandBottom());
      EXPECT_LT(p.x, client.right);
      EXPECT_LT(p.y, client.bottom);
      EXPECT_TRUE(InkNear(g_mainWindow, OnScreen(g_mainWindow, g_graph.Position(i).X() - 24,
                                                 g_graph.Position(i).Y())))
          << "vertex " << i;
    }
  }});
}

TEST(View, TheWheelZoomsAboutThePointerAndActualSizePaintsAsBefore) {
  // Static so that the captureless steps can share it: the first step fills it and the second
  // compares against it.
  static pt::Image actual;
  RunProgram({
      [] {
        app_test::AddVertices(7);
        ASSERT_TRUE(g_graph.AddEdge(0, 6, 1));
        // AddVertices and AddEdge change only the graph, so without this repaint the reference
        // picture would lack them.
        RepaintMainWindow(TRUE);
        actual = pt::ClientImage(g_mainWindow);

        const POINT pointer{250, 200};
        // The same client point is turned into a graph point before and after the zoom. They may
        // differ by 1, as graph points are whole pixels.
        const ScreenPoint under = GraphPointAt(g_mainWindow, MAKELPARAM(pointer.x, pointer.y));
        pt::MouseWheel(g_mainWindow, pointer.x, pointer.y, WHEEL_DELTA, true);
        pt::ProcessEvents();
        EXPECT_EQ(ViewOf(g_mainWindow).zoom, 1250);
        const ScreenPoint still = GraphPointAt(g_mainWindow, MAKELPARAM(pointer.x, pointer.y));
        EXPECT_LE(std::abs(still.X() - under.X()), 1);
        EXPECT_LE(std::abs(still.Y() - under.Y()), 1);
        // One notch is a factor of 1.25, so two notches back from 1250 give 1250 / 1.25 / 1.25 =
        // 800.
        pt::MouseWheel(g_mainWindow, pointer.x, pointer.y, -2 * WHEEL_DELTA, true);
        pt::ProcessEvents();
        EXPECT_EQ(ViewOf(g_mainWindow).zoom, 800);

        // Without Ctrl the wheel scrolls; the middle button drags the picture.
        const POINT origin = ViewOf(g_mainWindow).origin;
        pt::MouseWheel(g_mainWindow, pointer.x, pointer.y, -WHEEL_DELTA, false);
        pt::ProcessEvents();
        EXPECT_EQ(ViewOf(g_mainWindow).origin.y, origin.y - 60);
        // The drag goes 40 right and 20 up and adds to the scroll before it, so the origin's y
        // ends 80 above where it began.
        pt::MiddleDrag(g_mainWindow, 300, 300, 340, 280);
        pt::ProcessEvents();
        EXPECT_EQ(ViewOf(g_mainWindow).origin.x, origin.x + 40);
        EXPECT_EQ(ViewOf(g_mainWindow).origin.y, origin.y - 60 - 20);
        // The effect of a key chord is checked one step later, once the program's loop has dealt
        // with it.
        pt::KeyChord(g_mainWindow, '1', true, false);
      },
      [] {
        EXPECT_TRUE(ViewOf(g_mainWindow).Actual()) << "Ctrl+1";
        const pt::Image again = pt::ClientImage(g_mainWindow);
        // This also proves that the origin is back in place: after the scroll and the drag,
        // resetting the zoom alone would leave the picture shifted.
        EXPECT_TRUE(again.pixels == actual.pixels) << "100% paints what it painted before any zoom";
        pt::KeyChord(g_mainWindow, VK_OEM_PLUS, true, false);
      },
      [] {
        EXPECT_EQ(ViewOf(g_mainWindow).zoom, 1250) << "Ctrl++";
        pt::KeyChord(g_mainWindow, VK_OEM_MINUS, true, false);
      },
      [] {
        EXPECT_EQ(ViewOf(g_mainWindow).zoom, 1000) << "Ctrl+-";
        pt::KeyChord(g_mainWindow, '0', true, false);
      },
      [] { EXPECT_GT(ViewOf(g_mainWindow).zoom, 1000) << "Ctrl+0 fits seven vertices bigger"; },
  });
}

TEST(View, TheOutputWindowFitsAResultThatWouldNotShowWholeUnlessTheUserZoomedIt) {
  RunProgram({[] {
    app_test::AddVertices(2);
    Choose(IDM_DFS);
    EXPECT_TRUE(ViewOf(g_outputWindow).Actual()) << "a graph that shows whole stays at 100%";

    ASSERT_TRUE(g_graph.AddVertex(ScreenPoint::FromXY(1900, 1400)));
    Choose(IDM_DFS);
    RECT client;
    GetClientRect(g_outputWindow, &client);
    EXPECT_LT(ViewOf(g_outputWindow).zoom, 1000);
    for (int i = 0; i < g_graph.VertexCount(); ++i) {
      const POINT p = ClientPointOf(g_outputWindow, g_graph.Position(i));
      // The margin is 25 client pixels although the disk is smaller than that below 100%, so the
      // fit must leave some room around it.
      EXPECT_GE(p.x - 25, 0) << "vertex " << i;
      EXPECT_GE(p.y - 25, 0);
      EXPECT_LE(p.x + 25, client.right);
      EXPECT_LE(p.y + 25, client.bottom);
      EXPECT_TRUE(InkNear(g_outputWindow, OnScreen(g_outputWindow, g_graph.Position(i).X() - 24,
                                                   g_graph.Position(i).Y())))
          << "vertex " << i;
    }

    pt::MouseWheel(g_outputWindow, 100, 100, WHEEL_DELTA, true);
    pt::ProcessEvents();
    // A copy, not a reference, which would compare the view with itself after the search.
    const GraphView chosen = ViewOf(g_outputWindow);
    Choose(IDM_DFS);
    EXPECT_EQ(ViewOf(g_outputWindow).zoom, chosen.zoom) << "the user's zoom is kept";
    EXPECT_EQ(ViewOf(g_outputWindow).origin.x, chosen.origin.x);
  }});
}

}  // namespace

namespace {

// The whole frame in screen coordinates, the same system as the work area it is compared with.
RECT FrameOf(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  return frame;
}

// Strict comparisons, so windows that only share an edge do not overlap: one ending at x = 300 and
// one starting there are side by side.
bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Within(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

TEST(Placement, WithoutRoomBesideTheTwoWindowsHalveTheScreenAndTheUsersPlaceStands) {
  RunProgram({[] {
    // RunProgram's clean start turns the default placement off, so it has to be turned on here,
    // before the search first shows the output window.
    ResetPlacement(true);
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    app_test::AddVertices(3);
    Choose(IDM_DFS);
    // Measured after the search, since showing the output window may resize the main window too.
    const RECT main = FrameOf(g_mainWindow);
    const RECT output = FrameOf(g_outputWindow);
    EXPECT_FALSE(Overlap(main, output));
    EXPECT_TRUE(Within(main, work));
    EXPECT_TRUE(Within(output, work));
    // The 1 allows for halving an odd width.
    EXPECT_GE(main.right - main.left, (work.right - work.left) / 2 - 1);

    // Moved by the user, hidden and shown again by the next search.
    MoveWindow(g_outputWindow, 20, 200, 300, 250, TRUE);
    // Closing only hides the output window; the same handle is shown again by the next search.
    SendMessageA(g_outputWindow, WM_CLOSE, 0, 0);
    ASSERT_FALSE(IsWindowVisible(g_outputWindow));
    Choose(IDM_DFS);
    const RECT again = FrameOf(g_outputWindow);
    EXPECT_EQ(again.left, 20);
    EXPECT_EQ(again.top, 200);
    EXPECT_EQ(again.right - again.left, 300);
  }});
}

TEST(Placement, WithRoomBesideTheOutputWindowGoesBesideTheMainWindow) {
  RunProgram({[] {
    ResetPlacement(true);
    // Made narrow to leave free space on its right. The frame is read before the search so that
    // the last check can tell whether the search moved it.
    MoveWindow(g_mainWindow, 0, 0, 300, 450, TRUE);
    const RECT main = FrameOf(g_mainWindow);
    app_test::AddVertices(2);
    Choose(IDM_DFS);
    const RECT output = FrameOf(g_outputWindow);
    EXPECT_EQ(output.left, main.right);
    EXPECT_EQ(output.top, main.top);
    EXPECT_EQ(output.bottom, main.bottom);
    EXPECT_EQ(FrameOf(g_mainWindow).right, main.right) << "the main window keeps its place";
  }});
}

}  // namespace

namespace {

// The output window shown by a search, and the focus in it.
void FocusOutputWindow() {
  // A failed ASSERT here returns only from this helper; the calling step goes on, and the steps
  // after it are skipped.
  app_test::AddVertices(2);
  Choose(IDM_DFS);
  ASSERT_TRUE(IsWindowVisible(g_outputWindow));
  SetFocus(g_outputWindow);
  pt::ProcessEvents();
  ASSERT_EQ(GetActiveWindow(), g_outputWindow);
}

// The steps form a chain: each one checks the key sent by the step before and relies on the focus
// and the open popup it left.
TEST(OutputKeys, AltLetterOpensTheEditorsPopupAndAcceleratorsReachIt) {
  RunProgram({
      [] {
        FocusOutputWindow();
        pt::AltKey(g_outputWindow, 'E');
      },
      [] {
        EXPECT_EQ(GetActiveWindow(), g_mainWindow) << "the editor comes to the front";
        // A plain letter works as a menu key only because Alt+E has left the popup open.
        pt::KeyClick(g_mainWindow, 'A');  // Aggiungi Arco in the open Edit popup
      },
      [] {
        EXPECT_EQ(g_editMode, kModePickSource);
        SetFocus(g_outputWindow);
        pt::KeyChord(g_outputWindow, 'Z', true, false);
      },
      [] {
        // AddVertices writes into g_graph without CommitGraphChange, so there is no history for
        // Ctrl+Z to take back.
        EXPECT_EQ(g_graph.VertexCount(), 2) << "nothing to undo yet: the graph stands";
        pt::KeyChord(g_outputWindow, VK_DELETE, false, false);
      },
      [] {
        EXPECT_EQ(g_editMode, kModeDelete) << "Canc from the output window chooses Elimina";
        pt::KeyChord(g_outputWindow, '0', true, false);
      },
      [] {
        EXPECT_GT(ViewOf(g_outputWindow).zoom, 1000) << "Ctrl+0 fits the window with the focus";
        EXPECT_TRUE(ViewOf(g_mainWindow).Actual()) << "and leaves the editor alone";
        pt::KeyClick(g_outputWindow, VK_ESCAPE);
      },
      [] { EXPECT_EQ(GetActiveWindow(), g_mainWindow) << "Escape returns to the editor"; },
  });
}

}  // namespace

namespace {

// A vertex whose disk would cover the status line is refused with a beep; the
// band is the status line's height, and the disk's radius grows with the zoom.
TEST(StatusBand, AVertexThatWouldCoverTheStatusLineIsRefusedWithABeep) {
  // At 100% the disk's radius is 25: a centre at band + 24 puts its top one pixel inside the band,
  // and band + 25 just touches the edge. At 200% the radius is 50 while the band keeps its height,
  // so the limit moves to between 49 and 50. The beep counts are running totals.
  RunProgram({[] {
    const int band = StatusBandBottom();
    ASSERT_GT(band, 10);
    Press(200, band + 24);
    EXPECT_EQ(g_graph.VertexCount(), 0);
    EXPECT_EQ(pt::BeepCount(), 1);
    Press(200, band + 25);
    EXPECT_EQ(g_graph.VertexCount(), 1) << "a disk touching the band's edge is clear of it";

    ViewOf(g_mainWindow).zoom = 2000;
    RepaintMainWindow(TRUE);
    Press(700, band + 49);
    EXPECT_EQ(g_graph.VertexCount(), 1);
    EXPECT_EQ(pt::BeepCount(), 2);
    Press(700, band + 50);
    EXPECT_EQ(g_graph.VertexCount(), 2);
    EXPECT_TRUE(app_test::Boxes().empty()) << "a beep, no box";

    // A vertex dragged into the band goes back where it was.
    ViewOf(g_mainWindow).zoom = 1000;
    ASSERT_TRUE(g_graph.AddVertex(ScreenPoint::FromXY(500, 300)));
    RepaintMainWindow(TRUE);
    Choose(IDM_MOVE_VERTEX);
    // Dropped at band + 10, the disk would reach 15 pixels into the band.
    Drag(POINT{500, 300}, POINT{500, band + 10});
    EXPECT_EQ(g_graph.Position(2), ScreenPoint::FromXY(500, 300));
    EXPECT_EQ(pt::BeepCount(), 3);
  }});
}

}  // namespace

namespace {

// A step of a playback in a zoomed output window paints what a whole repaint
// of the same step paints.
TEST(View, APlaybackStepInAZoomedOutputWindowShowsTheWholePicture) {
  static pt::Image stepped;
  RunProgram({
      [] {
        app_test::AddVertices(5);
        ASSERT_TRUE(g_graph.AddEdge(0, 1, 1));
        ASSERT_TRUE(g_graph.AddEdge(1, 2, 1));
        ASSERT_TRUE(g_graph.AddEdge(2, 0, 1));
        ASSERT_TRUE(g_graph.AddEdge(3, 4, 1));
        // Chosen before the search, so that the search is played step by step instead of being
        // shown finished.
        Choose(IDM_STEP_BY_STEP);
        Choose(IDM_DFS);
        pt::MouseWheel(g_outputWindow, 200, 200, WHEEL_DELTA, true);
        pt::ProcessEvents();
        ASSERT_EQ(ViewOf(g_outputWindow).zoom, 1250);
        SetFocus(g_outputWindow);
        for (int i = 0; i < 4; ++i) pt::KeyClick(g_outputWindow, VK_RIGHT);
      },
      [] {
        // Taken before the window is invalidated, so it holds what the steps themselves painted.
        // The forced repaint then erases and draws everything, and any stale or missing pixel
        // shows up as a difference.
        stepped = pt::ClientImage(g_outputWindow);
        InvalidateRect(g_outputWindow, nullptr, TRUE);
        UpdateWindow(g_outputWindow);
        const pt::Image whole = pt::ClientImage(g_outputWindow);
        EXPECT_TRUE(whole.pixels == stepped.pixels);
        const POINT a = ClientPointOf(g_outputWindow, g_graph.Position(0));
        // The radius of 25 at zoom 1250 is 31.25 client pixels, and the rectangle covers columns
        // 29 to 32 from the centre.
        EXPECT_GT(app_test::InkIn(g_outputWindow, RECT{a.x + 29, a.y - 2, a.x + 33, a.y + 2}), 0)
            << "A's outline where the zoom puts it, 31 pixels right of its centre";
      },
  });
}

}  // namespace
