// Placing vertices with the mouse in add-vertex mode: spacing, pen colours,
// drawing at once without a repaint, the grid snap and the 26-vertex limit.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/editing.h"
#include "app/globals.h"
#include "tests/app/editing_input.h"
#include "tests/app/support.h"

namespace {

using namespace editing_test;
using app_test::RunProgram;

// The assertion guards the Position calls against an index with no vertex, but it returns only
// from this helper, so the calling test goes on after a failure.
void ExpectVertexAt(int index, int x, int y) {
  ASSERT_LT(index, g_graph.VertexCount());
  EXPECT_EQ(g_graph.Position(index).X(), x) << "vertex " << index;
  EXPECT_EQ(g_graph.Position(index).Y(), y) << "vertex " << index;
}

// Adds to the graph directly, past the press handler, so neither the spacing check nor the snap
// moves or refuses the point.
void PutVertex(int x, int y) { g_graph.AddVertex(ScreenPoint::FromXY(x, y)); }

TEST(AddVertex, KeepsFiftyPixelsBetweenCentresAndDrawsAtOnce) {
  RunProgram({[] {
    const int paintsBefore = app_test::PaintCount();
    const int objectsBefore = pt::LiveGdiObjectCount();

    // The box must be blank first, or the pixels counted after the press could belong to something
    // else.
    const RECT firstBox{170, 170, 230, 230};
    ASSERT_EQ(app_test::InkIn(g_mainWindow, firstBox), 0);
    Press(200, 200);
    ExpectVertexAt(0, 200, 200);
    EXPECT_GT(PixelsOfColor(g_mainWindow, firstBox, 0x00C8C8), 100)
        << "the new vertex's outline shows before any repaint";

    // 29² + 40² = 2441 falls short of 50² = 2500, while 30² + 40² reaches it exactly, so the limit
    // itself is allowed.
    Press(229, 240);  // 49.4 pixels from the first centre
    EXPECT_EQ(g_graph.VertexCount(), 1);
    Press(230, 240);  // exactly 50
    EXPECT_EQ(g_graph.VertexCount(), 2);
    ExpectVertexAt(1, 230, 240);

    // An unchanged paint count shows that the outlines came from the press itself and not from a
    // paint message.
    EXPECT_EQ(app_test::PaintCount(), paintsBefore);
    EXPECT_EQ(pt::LiveGdiObjectCount(), objectsBefore) << "DC, pen and brush given back";
    EXPECT_EQ(Status(), "Editare un grafo");
    EXPECT_EQ(g_editMode, kModeAddVertex);
    EXPECT_EQ(pt::BeepCount(), 0);
    EXPECT_TRUE(app_test::Boxes().empty());
  }});
}

struct SnapCase {
  const char* name;
  std::vector<POINT> existing;  // placed straight into the graph beforehand
  POINT press;
  std::optional<POINT> placed;  // nullopt: nothing added
};

// The snapped points agree with (v + 29) / 60 * 60 in integers: 31 gives 60, 30 gives 0, 89 gives
// 60 and 150 gives 120. The spacing then decides: with (40, 120) present, the snapped (60, 120) is
// 20 pixels away, but the raw (89, 150) is about 57 away and is used instead.
const SnapCase kSnapCases[] = {
    {"31 rounds up", {}, {31, 89}, POINT{60, 60}},
    {"30 rounds down", {}, {30, 90}, POINT{0, 60}},
    {"snapped point taken: raw keeps the raw point", {{40, 120}}, {89, 150}, POINT{89, 150}},
    {"both points taken", {{60, 120}}, {89, 150}, std::nullopt},
    {"snapped point free, raw taken", {{110, 150}}, {89, 150}, POINT{60, 120}},
};

TEST(AddVertex, SnapsToTheGridUnlessTheSnappedPointIsTaken) {
  for (const SnapCase& c : kSnapCases) {
    SCOPED_TRACE(c.name);
    RunProgram({[&c] {
      for (POINT p : c.existing) PutVertex(p.x, p.y);
      g_snapToGrid = 1;
      // Counted after the existing vertices are in, so it is also the index that the pressed
      // vertex gets.
      const int before = g_graph.VertexCount();
      Press(c.press.x, c.press.y);
      if (c.placed) {
        ASSERT_EQ(g_graph.VertexCount(), before + 1);
        ExpectVertexAt(before, c.placed->x, c.placed->y);
      } else {
        EXPECT_EQ(g_graph.VertexCount(), before);
      }
    }});
  }
}

// Presses never deliver negative client points, but the handler takes any: the
// quotient truncates toward zero, so -91 snaps to -60 and -31 to 0, where a
// floored division would give -120 and -60.
TEST(AddVertex, SnapTruncatesTowardZeroForNegativeCoordinates) {
  RunProgram({[] {
    g_snapToGrid = 1;
    OnAddVertexClick(ScreenPoint::FromXY(-91, -31));
    ExpectVertexAt(0, -60, 0);
  }});
}

TEST(AddVertex, TheTwentySeventhIsRefusedWithABeepAndAWarning) {
  RunProgram({[] {
    app_test::AddVertices(kMaxVertices);
    // Gets any pending repaint done now, so that the paint count and the ink read below are a
    // settled baseline for the refused press.
    InvalidateRect(g_mainWindow, nullptr, TRUE);
    UpdateWindow(g_mainWindow);
    const int paintsBefore = app_test::PaintCount();
    RECT client{};
    GetClientRect(g_mainWindow, &client);
    const int x = client.right - 30;  // right of the last column at 540
    const int y = 60;
    const int inkBefore = app_test::InkIn(g_mainWindow, RECT{x - 5, y - 5, x + 5, y + 5});

    Press(x, y);

    EXPECT_EQ(g_graph.VertexCount(), kMaxVertices);
    EXPECT_EQ(pt::BeepCount(), 1);
    ASSERT_EQ(app_test::Boxes().size(), 1u);
    const pt::MessageBoxCall& box = app_test::Boxes()[0];
    EXPECT_EQ(box.owner, g_mainWindow);
    EXPECT_EQ(box.text, "Impossibile aggiungere nuovo vertice !");
    EXPECT_EQ(box.caption, "Verticello");
    EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_EQ(box.beepsBefore, 1) << "the beep comes before the box";
    EXPECT_EQ(app_test::InkIn(g_mainWindow, RECT{x - 5, y - 5, x + 5, y + 5}), inkBefore);
    EXPECT_EQ(app_test::PaintCount(), paintsBefore);
    EXPECT_EQ(g_editMode, kModeAddVertex);
  }});
}

}  // namespace
