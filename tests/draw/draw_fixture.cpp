/*
 * Gives the drawing tests a shown window with a DC, and turns what the recorder saw on that DC
 * into strings that can be compared as a whole sequence. A test calls StartRecording, draws, then
 * reads back: Records cuts the recorder's list to this DC, and Described passes the result through
 * Describe, which formats coordinates with Pt and Box. Pens, brushes and text formats are not in
 * those strings, so tests check them on the records themselves.
 */
#include "tests/draw/draw_fixture.h"

#include <cstdio>

using platform::testing::GdiOp;
using platform::testing::GdiRecord;

namespace {

constexpr char kClassName[] = "DrawTestWindow";

LRESULT CALLBACK TestWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

Graph MakeGraph(bool directed, bool weighted) {
  Graph graph("g");
  graph.SetDirected(directed);
  graph.SetWeighted(weighted);
  return graph;
}

int AddVertexAt(Graph& graph, int x, int y) {
  // EXPECT rather than ASSERT, because ASSERT returns without a value and so does not compile in a
  // function returning int. A refused vertex fails the test, yet the last existing index is still
  // returned, or -1 for an empty graph.
  EXPECT_TRUE(graph.AddVertex(ScreenPoint::FromXY(x, y)));
  return graph.VertexCount() - 1;
}

std::string Pt(POINT point) {
  char text[32];
  std::snprintf(text, sizeof text, "%d,%d", static_cast<int>(point.x), static_cast<int>(point.y));
  return text;
}

std::string Box(RECT rect) {
  char text[64];
  std::snprintf(text, sizeof text, "%d,%d,%d,%d", static_cast<int>(rect.left),
                static_cast<int>(rect.top), static_cast<int>(rect.right),
                static_cast<int>(rect.bottom));
  return text;
}

std::string Describe(const GdiRecord& record) {
  std::string text;
  switch (record.op) {
    case GdiOp::Ellipse:
      text.append("Ellipse ").append(Box(record.rect));
      break;
    case GdiOp::MoveTo:
      text.append("MoveTo ").append(Pt(record.points.at(0)));
      break;
    case GdiOp::LineTo:
      text.append("LineTo ").append(Pt(record.points.at(0)));
      break;
    case GdiOp::PolyBezier:
      text.append("Bezier");
      for (const POINT& point : record.points) text.append(" ").append(Pt(point));
      break;
    case GdiOp::DrawText:
      text.append("Text '").append(record.text).append("' ").append(Box(record.rect));
      break;
    case GdiOp::BitBlt:
      text.append("BitBlt");
      break;
  }
  return text;
}

void DrawTest::SetUp() {
  platform::testing::ResetPlatform();
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = TestWndProc;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = kClassName;
  ASSERT_NE(RegisterClassA(&windowClass), 0);
  window = CreateWindowExA(0, kClassName, "Draw test", WS_OVERLAPPEDWINDOW, 0, 0, 480, 360, nullptr,
                           nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  ShowWindow(window, SW_SHOW);
  // Pending messages are handled before the DC is taken, so the window's first painting is not
  // left to run in the middle of a test.
  platform::testing::ProcessEvents();
  dc = GetDC(window);
  ASSERT_NE(dc, nullptr);
}

void DrawTest::TearDown() {
  // TearDown runs even after a failed ASSERT in SetUp, so dc may still be null here.
  if (dc != nullptr) ReleaseDC(window, dc);
  platform::testing::ResetPlatform();
}

std::vector<GdiRecord> DrawTest::Records() const {
  std::vector<GdiRecord> mine;
  for (const GdiRecord& record : platform::testing::Recorded()) {
    if (record.dc == dc) mine.push_back(record);
  }
  return mine;
}

std::vector<GdiRecord> DrawTest::Records(GdiOp op) const {
  std::vector<GdiRecord> mine;
  for (const GdiRecord& record : Records()) {
    if (record.op == op) mine.push_back(record);
  }
  return mine;
}

std::vector<std::string> DrawTest::Described() const {
  std::vector<std::string> lines;
  for (const GdiRecord& record : Records()) lines.push_back(Describe(record));
  return lines;
}
