// Pens, brushes and the primitives, checked pixel by pixel on a window's
// backing image, plus object lifetime rules, BitBlt and the recorder.
#include "tests/platform/core_fixture.h"

namespace core_test {
namespace {

using platform::testing::GdiOp;
using platform::testing::Image;

// Draws through a device context on a 200 by 150 window and checks the pixels, return values, last
// error and recorded calls that result. Picture reads the window's image at the moment of the
// call, so it comes after the drawing it checks. The tests share window_ and dc_ as their starting
// point, and what they select stays in the context until replaced. A pen or brush still selected
// can't be deleted, so tests first put the old or a stock object back.
class GdiTest : public CoreTest {
 protected:
  void SetUp() override {
    // The base class prepares the fresh platform on which the window is then made; TearDown goes
    // the other way and releases the context first.
    CoreTest::SetUp();
    window_ = MakeWindow(200, 150);
    dc_ = GetDC(window_);
  }
  void TearDown() override {
    ReleaseDC(window_, dc_);
    CoreTest::TearDown();
  }
  // First and last x of the colour along a row (-1 when absent).
  static std::pair<int, int> RowExtent(const Image& image, int y, COLORREF color) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width; ++x) {
      if (image.Pixel(x, y) != color) continue;
      if (first < 0) first = x;
      // Moves on with each match, so other colours in between don't matter: across an outlined
      // ellipse the result is its outermost two pixels.
      last = x;
    }
    return {first, last};
  }
  static std::pair<int, int> ColumnExtent(const Image& image, int x, COLORREF color) {
    int first = -1, last = -1;
    for (int y = 0; y < image.height; ++y) {
      if (image.Pixel(x, y) != color) continue;
      if (first < 0) first = y;
      last = y;
    }
    return {first, last};
  }
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};

TEST_F(GdiTest, OnePixelEllipseCoversExactlyLeftToRightMinusOne) {
  // The default DC holds the black pen and the white brush.
  ASSERT_TRUE(Ellipse(dc_, 10, 20, 41, 61));
  const Image image = Picture(window_);
  // Right and bottom are exclusive, so a box from 10 to 41 covers columns 10 to 40, and 20 to 61
  // covers rows 20 to 60. Row 40 and column 25 pass through the centre, where the outline reaches
  // its extremes.
  EXPECT_EQ(RowExtent(image, 40, kBlack), std::make_pair(10, 40));
  EXPECT_EQ(ColumnExtent(image, 25, kBlack), std::make_pair(20, 60));
  EXPECT_EQ(image.Pixel(25, 40), kWhite);  // the brush inside
}

TEST_F(GdiTest, WidePenIsCentredOnTheBoundaryAndBrushFillsTheInside) {
  const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
  // The style asks for dashes, but at width 5 the outline must be unbroken: the small box counted
  // below is 5 columns by 3 rows, so all 15 pixels must be red.
  HPEN pen = CreatePen(PS_DASH, 5, red);
  HBRUSH brush = CreateSolidBrush(blue);
  SelectObject(dc_, pen);
  SelectObject(dc_, brush);
  Ellipse(dc_, 50, 50, 101, 101);
  const Image image = Picture(window_);
  const auto [left, right] = RowExtent(image, 75, red);
  // The outline's left column is 50 and its right one 100; five pixels centred on them cover 48 to
  // 52 and 98 to 102.
  EXPECT_EQ(left, 48);  // spills outward by half the width
  EXPECT_EQ(right, 102);
  EXPECT_EQ(image.Pixel(75, 75), blue);
  // A dashed pen wider than one pixel draws solid: no gap around the outline.
  EXPECT_EQ(Count(image, red, {48, 74, 53, 77}), 15);
  SelectObject(dc_, GetStockObject(BLACK_PEN));
  SelectObject(dc_, GetStockObject(WHITE_BRUSH));
  DeleteObject(pen);
  DeleteObject(brush);
}

TEST_F(GdiTest, LinesKeepTheCurrentPositionAndOnePixelLinesOmitTheirEnd) {
  POINT previous = {-1, -1};
  MoveToEx(dc_, 10, 30, &previous);
  // A new context has its current position at the origin, and MoveToEx hands back the position it
  // replaces.
  EXPECT_EQ(previous.x, 0);
  EXPECT_EQ(previous.y, 0);
  LineTo(dc_, 60, 30);
  LineTo(dc_, 60, 80);  // from where the first line ended
  const Image image = Picture(window_);
  // The first line colours columns 10 to 59; the pixel at 60 is the start of the second line. That
  // one in turn stops at row 79, leaving out its end at 80.
  EXPECT_EQ(RowExtent(image, 30, kBlack), std::make_pair(10, 60));
  EXPECT_EQ(ColumnExtent(image, 60, kBlack), std::make_pair(30, 79));
}

TEST_F(GdiTest, DashPatternOnlyAtOnePixel) {
  const COLORREF green = RGB(0, 255, 0);
  struct Case {
    int width;
    bool gaps;
  } cases[] = {{1, true}, {2, false}, {4, false}};
  int y = 20;
  for (const Case& c : cases) {
    HPEN pen = CreatePen(PS_DASH, c.width, green);
    HGDIOBJ old = SelectObject(dc_, pen);
    MoveToEx(dc_, 10, y, nullptr);
    LineTo(dc_, 190, y);
    SelectObject(dc_, old);
    DeleteObject(pen);
    const Image image = Picture(window_);
    // The box leaves out 10 pixels at both ends of the line and is one row high, so an unbroken
    // line gives exactly 160.
    const int lit = Count(image, green, {20, y, 180, y + 1});
    if (c.gaps) {
      // The two bounds together ask for gaps in a line that is still mostly drawn, without fixing
      // the exact dash lengths.
      EXPECT_LT(lit, 160) << c.width;
      EXPECT_GT(lit, 100) << c.width;
    } else {
      EXPECT_EQ(lit, 160) << c.width;
    }
    // A new row for each width keeps an earlier line, still on the window, out of the count.
    y += 30;
  }
}

// Zoomed out, a pen never gets thinner than a pixel on the screen: every pixel
// of the line and the curve is the pen's own colour, not a faded one, and
// drawing the same line again leaves the pixels as they were.
TEST_F(GdiTest, AScaledDownPenStaysAWholePixelOfItsColour) {
  const COLORREF grey = RGB(128, 128, 128);
  for (const int width : {1, 2, 3}) {
    for (const int zoom : {730, 333, 250}) {
      RECT all{0, 0, 200, 150};
      // Wipes the lines of the previous round, since all nine combinations draw on the same
      // window.
      FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      // The mode comes first because the extents have no effect in MM_TEXT. Then 1000 logical
      // units become zoom pixels: at 250 a pen of width 1 would be a quarter of a pixel wide.
      SetMapMode(dc_, MM_ANISOTROPIC);
      SetWindowExtEx(dc_, 1000, 1000, nullptr);
      SetViewportExtEx(dc_, zoom, zoom, nullptr);
      HPEN pen = CreatePen(PS_SOLID, width, grey);
      HGDIOBJ old = SelectObject(dc_, pen);
      const POINT curve[4] = {{10, 20}, {150, 240}, {290, 10}, {450, 180}};
      // The second pass covers the first exactly; edges blended with the background would change
      // colour here.
      for (int pass = 0; pass < 2; ++pass) {
        MoveToEx(dc_, 10, 300, nullptr);
        // At zoom 730 this line lies near row 219, below the window's 150 rows, so in that round
        // the curve alone supplies the pixels counted.
        LineTo(dc_, 500, 330);
        PolyBezier(dc_, curve, 4);
      }
      SelectObject(dc_, old);
      DeleteObject(pen);
      // Back to one unit per pixel, otherwise the next round's FillRect would be scaled down and
      // leave part of the old drawing.
      SetMapMode(dc_, MM_TEXT);
      const Image image = Picture(window_);
      int lit = 0, faded = 0;
      for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
          const COLORREF pixel = image.Pixel(x, y);
          lit += pixel == grey;
          faded += pixel != grey && pixel != kWhite;
        }
      }
      EXPECT_EQ(faded, 0) << "width " << width << ", zoom " << zoom;
      // An empty window has no faded pixels either, so the check above means something only if
      // enough was drawn.
      EXPECT_GT(lit, 100) << "width " << width << ", zoom " << zoom;
    }
  }
}

TEST_F(GdiTest, PolyBezierFollowsTheCubicThroughItsEnds) {
  HPEN pen = CreatePen(PS_SOLID, 2, kBlack);
  SelectObject(dc_, pen);
  // At the middle a cubic weighs its points 1, 3, 3, 1 over 8: x = (20 + 180 + 300 + 140) / 8 = 80
  // and y = (130 + 270 + 270 + 130) / 8 = 100.
  const POINT points[] = {{20, 130}, {60, 90}, {100, 90}, {140, 130}};
  ASSERT_TRUE(PolyBezier(dc_, points, 4));
  const Image image = Picture(window_);
  // The curve's apex at t = 1/2 is (80, 100); the control points lie off it.
  EXPECT_GT(Count(image, kBlack, {79, 99, 82, 102}), 0);
  // Rows 85 to 95 hold both control points, so straight lines drawn through the four points would
  // leave black here.
  EXPECT_EQ(Count(image, kBlack, {55, 85, 105, 96}), 0);
  EXPECT_GT(Count(image, kBlack, {19, 128, 23, 132}), 0);
  EXPECT_GT(Count(image, kBlack, {137, 128, 141, 132}), 0);
  // Only 1 + 3n points make a curve.
  EXPECT_FALSE(PolyBezier(dc_, points, 3));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  SelectObject(dc_, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

TEST_F(GdiTest, SelectObjectAnswersWhatItReplacedAndDeleteRefusesSelectedObjects) {
  // The counts below are relative to this one, so objects that are alive before the test don't
  // matter.
  const int liveBefore = platform::testing::LiveGdiObjectCount();
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  EXPECT_EQ(platform::testing::LiveGdiObjectCount(), liveBefore + 2);
  EXPECT_EQ(SelectObject(dc_, pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(dc_, brush), GetStockObject(WHITE_BRUSH));
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(brush));
  // Getting the pen back shows that the refused deletion left it alive and selected.
  EXPECT_EQ(SelectObject(dc_, GetStockObject(BLACK_PEN)), pen);
  EXPECT_EQ(SelectObject(dc_, GetStockObject(WHITE_BRUSH)), brush);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_EQ(platform::testing::LiveGdiObjectCount(), liveBefore);
  // Gone for good: the stale handle is refused, the stock objects stay.
  EXPECT_EQ(SelectObject(dc_, pen), nullptr);
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(GetStockObject(WHITE_BRUSH)));
  EXPECT_NE(SelectObject(dc_, GetStockObject(NULL_BRUSH)), nullptr);
  // The number after NULL_PEN names no stock object, and the answer is null.
  EXPECT_EQ(GetStockObject(NULL_PEN + 1), nullptr);
}

TEST_F(GdiTest, DrawingThroughStaleOrNullDcsFails) {
  HDC other = GetDC(window_);
  ReleaseDC(window_, other);
  // A null context and a released one must fail in the same way.
  for (HDC dc : {static_cast<HDC>(nullptr), other}) {
    // Clears the error so that the value read after Ellipse was set by this call and not left over
    // from the previous pass.
    SetLastError(0);
    EXPECT_FALSE(Ellipse(dc, 0, 0, 10, 10));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(LineTo(dc, 5, 5));
    // SetTextColor returns the previous colour, so failure needs a value that no colour has, with
    // all bits set.
    EXPECT_EQ(SetTextColor(dc, 0), 0xFFFFFFFFu);
    EXPECT_EQ(ReleaseDC(window_, dc), 0);
    EXPECT_FALSE(DeleteDC(dc));
  }
  // A DC of a destroyed window draws nowhere.
  HWND gone = MakeWindow(50, 50);
  HDC orphan = GetDC(gone);
  DestroyWindow(gone);
  EXPECT_FALSE(Ellipse(orphan, 0, 0, 10, 10));
  // Destroying the window stops the drawing but leaves the context to be released, and that still
  // succeeds.
  EXPECT_EQ(ReleaseDC(gone, orphan), 1);
}

TEST_F(GdiTest, BitBltCopiesBetweenDcsClippedToTheSource) {
  HWND second = MakeWindow(120, 120);
  HDC target = GetDC(second);
  // A filled black disc on white gives the copied square both colours, so a shifted copy would not
  // match.
  HGDIOBJ old = SelectObject(dc_, GetStockObject(BLACK_BRUSH));
  Ellipse(dc_, 10, 10, 30, 30);
  SelectObject(dc_, old);
  ASSERT_TRUE(BitBlt(target, 50, 60, 40, 40, dc_, 0, 0, SRCCOPY));
  const Image from = Picture(window_);
  const Image to = Picture(second);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(to.Pixel(50 + x, 60 + y), from.Pixel(x, y)) << x << "," << y;
  }
  // A memory DC without a bitmap holds one pixel: drawing on it and copying
  // 100 × 100 from (1, 1) succeeds and changes nothing.
  HDC memory = CreateCompatibleDC(target);
  HPEN pen = CreatePen(PS_SOLID, 6, RGB(255, 30, 120));
  HGDIOBJ previous = SelectObject(memory, pen);
  Ellipse(memory, 10, 10, 50, 50);
  // The one pixel of the memory context is (0, 0), so a copy starting at (1, 1) finds no source at
  // all. It still reports success, and the count of the pen's colour below shows that nothing
  // arrived.
  EXPECT_TRUE(BitBlt(target, 1, 1, 100, 100, memory, 1, 1, SRCCOPY));
  EXPECT_EQ(Count(Picture(second), RGB(255, 30, 120), {0, 0, 120, 120}), 0);
  SelectObject(memory, previous);
  DeleteObject(pen);
  EXPECT_TRUE(DeleteDC(memory));
  EXPECT_FALSE(BitBlt(target, 0, 0, 10, 10, dc_, 0, 0, 0x00EE0086));  // only SRCCOPY
  ReleaseDC(second, target);
}

TEST_F(GdiTest, FailedBitBltReportsTheSystemsTextOnce) {
  HDC memory = CreateCompatibleDC(dc_);
  // The failure applies to one call: the same BitBlt at the end of the test succeeds.
  platform::testing::FailNextCall("BitBlt", ERROR_INVALID_HANDLE);
  EXPECT_FALSE(BitBlt(dc_, 1, 1, 100, 100, memory, 1, 1, SRCCOPY));
  const DWORD error = GetLastError();
  EXPECT_EQ(error, static_cast<DWORD>(ERROR_INVALID_HANDLE));
  char* text = nullptr;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the function allocates the text and stores its address
  // through the buffer argument, hence the cast of &text. The caller must free the block with
  // LocalFree.
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPSTR>(&text), 0,
      nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "The handle is invalid.\r\n");
  // 22 characters of text plus the carriage return and line feed; the terminating zero isn't
  // counted.
  EXPECT_EQ(length, 24u);
  EXPECT_EQ(LocalFree(text), nullptr);
  EXPECT_TRUE(BitBlt(dc_, 1, 1, 100, 100, memory, 1, 1, SRCCOPY));
  DeleteDC(memory);
}

TEST_F(GdiTest, FormatMessageIntoACallerBufferIsBounded) {
  char small[8];
  // Eight bytes can't hold the 24 characters and their terminator, and the call returns 0 where a
  // cut text would have given a length.
  EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_INVALID_HANDLE, 0, small,
                           sizeof small, nullptr),
            0u);
  char enough[64];
  EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_CLASS_ALREADY_EXISTS, 0,
                           enough, sizeof enough, nullptr),
            23u);
  EXPECT_STREQ(enough, "Class already exists.\r\n");
  // An error number without a system text also gives 0, even though the buffer is large enough.
  EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 999999, 0, enough, sizeof enough,
                           nullptr),
            0u);
  int notOurs = 0;
  // LocalFree returns null on success and the pointer itself on failure.
  EXPECT_EQ(LocalFree(&notOurs), &notOurs);  // not a block handed out here
}

TEST_F(GdiTest, RecorderKeepsEachPrimitiveWithTheDcState) {
  HPEN pen = CreatePen(PS_DASH, 3, RGB(10, 20, 30));
  HBRUSH brush = CreateSolidBrush(RGB(40, 50, 60));
  platform::testing::StartRecording();
  SelectObject(dc_, pen);
  SelectObject(dc_, brush);
  SetTextColor(dc_, RGB(1, 1, 1));
  Ellipse(dc_, 1, 2, 3, 4);
  // Changes the state between the two drawings: the first record must keep its brush and the
  // second must have none, so the state is copied at the time of each call.
  SelectObject(dc_, GetStockObject(NULL_BRUSH));
  RECT box = {5, 6, 70, 80};
  DrawTextA(dc_, "abcdef", 3, &box, DT_CENTER);
  platform::testing::StopRecording();
  // Drawn after the recording has stopped, so it must not add a third record.
  Ellipse(dc_, 1, 2, 3, 4);
  const auto& records = platform::testing::Recorded();
  // Selecting objects and setting the text colour leave no records of their own; they show up as
  // state in the two drawing calls.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].op, GdiOp::Ellipse);
  EXPECT_EQ(records[0].dc, dc_);
  EXPECT_EQ(records[0].rect.left, 1);
  EXPECT_EQ(records[0].rect.bottom, 4);
  EXPECT_TRUE(records[0].hasPen);
  EXPECT_EQ(records[0].penStyle, PS_DASH);
  EXPECT_EQ(records[0].penWidth, 3);
  EXPECT_EQ(records[0].penColor, RGB(10, 20, 30));
  EXPECT_TRUE(records[0].hasBrush);
  EXPECT_EQ(records[0].brushColor, RGB(40, 50, 60));
  EXPECT_EQ(records[1].op, GdiOp::DrawText);
  // The count of 3 limits the text, and the record holds what was drawn, not the whole string
  // passed in.
  EXPECT_EQ(records[1].text, "abc");
  EXPECT_EQ(records[1].format, static_cast<UINT>(DT_CENTER));
  EXPECT_FALSE(records[1].hasBrush);
  EXPECT_EQ(records[1].textColor, RGB(1, 1, 1));
  SelectObject(dc_, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
  DeleteObject(brush);
}

}  // namespace
}  // namespace core_test
