// The rubber band: each move overdraws the previous band in white and draws the
// new one in green, straight onto the window, never repainting it.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "resources/resource.h"
#include "tests/app/editing_input.h"
#include "tests/app/support.h"

namespace {

using namespace editing_test;
using app_test::RunProgram;
using app_test::VertexCentre;

constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kWhite = 0xFFFFFF;

void ExpectBandLine(const Line& line, POINT from, POINT to, COLORREF color) {
  EXPECT_EQ(line.from.x, from.x);
  EXPECT_EQ(line.from.y, from.y);
  EXPECT_EQ(line.to.x, to.x);
  EXPECT_EQ(line.to.y, to.y);
  EXPECT_EQ(line.penStyle, PS_DASH);
  EXPECT_EQ(line.penWidth, 2);
  EXPECT_EQ(line.penColor, color);
}

// The first band after start-up has nothing to erase (no white line towards
// (0, 0)); a band ending on the diagonal x = y is erased like any other.
TEST(RubberBand, OverdrawsThePreviousBandInWhiteThenDrawsInGreen) {
  RunProgram({[] {
    app_test::AddVertices(1);
    app_test::Choose(IDM_ADD_EDGE);
    const POINT start = Offset(VertexCentre(0), 8, 6);  // (68, 126)
    Press(start.x, start.y);

    pt::StartRecording();
    Move(300, 300);
    std::vector<Line> lines = RecordedLines();
    ASSERT_EQ(lines.size(), 1u);
    ExpectBandLine(lines[0], start, POINT{300, 300}, kGreen);

    // Something under the old band for the white overdraw to cover.
    app_test::DrawMarker(g_mainWindow, 184, 213);
    pt::StartRecording();
    Move(400, 160);
    lines = RecordedLines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectBandLine(lines[0], start, POINT{300, 300}, kWhite);
    ExpectBandLine(lines[1], start, POINT{400, 160}, kGreen);
    EXPECT_EQ(app_test::PaintCount(), 0) << "the band never repaints";

    const pt::Image image = pt::ClientImage(g_mainWindow);
    EXPECT_EQ(image.Pixel(234, 143), kGreen) << "on the new band, half-way";
    EXPECT_EQ(image.Pixel(184, 213), kWhite) << "the marker under the old band is overdrawn";
    EXPECT_EQ(image.Pixel(200, 213), app_test::kMarkerColor) << "the marker beside it stays";
  }});
}

// g_lastDragPoint survives the end of a gesture, so the first move of the next
// drag overdraws in white the line from its own press point to where the
// previous band ended.
TEST(RubberBand, ALaterDragFirstOverdrawsTowardsThePreviousBandEnd) {
  RunProgram({[] {
    app_test::AddVertices(3);
    app_test::Choose(IDM_ADD_EDGE);
    const POINT b = VertexCentre(1);
    Press(VertexCentre(0).x, VertexCentre(0).y);
    Move(b.x - 3, b.y + 2);
    Release(b.x - 3, b.y + 2);
    ASSERT_EQ(g_graph.EdgeCount(), 1);

    const POINT start = Offset(VertexCentre(2), -4, 9);
    Press(start.x, start.y);
    pt::StartRecording();
    Move(350, 330);
    const std::vector<Line> lines = RecordedLines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectBandLine(lines[0], start, POINT{b.x - 3, b.y + 2}, kWhite);
    ExpectBandLine(lines[1], start, POINT{350, 330}, kGreen);
  }});
}

}  // namespace
