// The client surface: drawing through GetDC stays, exposure never reaches the
// procedure, invalidation with and without erase, BeginPaint's clip, and what a
// resize keeps.
#include "tests/platform/core_fixture.h"

namespace core_test {
namespace {

class PaintTest : public CoreTest {
 protected:
  // A black disc drawn at once through GetDC.
  static void Dot(HWND window, int x, int y) {
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Ellipse(dc, x - 5, y - 5, x + 5, y + 5);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
  }
  // Paints the whole client area black: shows which pixels the paint reached.
  static void PaintAllBlack(HWND window, HDC dc, const PAINTSTRUCT&) {
    RECT client;
    GetClientRect(window, &client);
    HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Ellipse(dc, -1000, -1000, 1000, 1000);
    SelectObject(dc, old);
  }
};

TEST_F(PaintTest, GetDcDrawingShowsAtOnceAndSurvivesExposure) {
  HWND window = MakeWindow();
  Dot(window, 50, 50);
  EXPECT_EQ(Picture(window).Pixel(50, 50), kBlack);
  ShowWindow(window, SW_SHOW);  // already visible: nothing becomes invalid
  platform::testing::ProcessEvents();
  EXPECT_TRUE(MessagesOf(WM_PAINT).empty());
  EXPECT_EQ(Picture(window).Pixel(50, 50), kBlack);
}

TEST_F(PaintTest, EraseFlagDecidesWhetherTheOldPictureStays) {
  HWND window = MakeWindow();
  struct Case {
    BOOL erase;
    COLORREF after;
  } cases[] = {{FALSE, kBlack}, {TRUE, kWhite}};
  for (const Case& c : cases) {
    Dot(window, 50, 50);
    InvalidateRect(window, nullptr, c.erase);
    UpdateWindow(window);
    EXPECT_EQ(Picture(window).Pixel(50, 50), c.after) << c.erase;
  }
  EXPECT_EQ(MessagesOf(WM_PAINT).size(), 2u);
}

TEST_F(PaintTest, RegionsAccumulateEraseWinsAndPaintIsClippedToThem) {
  HWND window = MakeWindow(200, 150);
  PAINTSTRUCT seen = {};
  PaintHandler() = [&seen](HWND w, HDC dc, const PAINTSTRUCT& paint) {
    seen = paint;
    PaintAllBlack(w, dc, paint);
  };
  Dot(window, 150, 100);
  const RECT first = {10, 10, 30, 30}, second = {40, 50, 60, 70};
  InvalidateRect(window, &first, TRUE);
  InvalidateRect(window, &second, FALSE);
  UpdateWindow(window);
  EXPECT_EQ(seen.rcPaint.left, 10);
  EXPECT_EQ(seen.rcPaint.top, 10);
  EXPECT_EQ(seen.rcPaint.right, 60);
  EXPECT_EQ(seen.rcPaint.bottom, 70);
  EXPECT_FALSE(seen.fErase);  // the class brush erased it
  const auto image = Picture(window);
  EXPECT_EQ(Count(image, kBlack, first), 400);
  EXPECT_EQ(Count(image, kBlack, second), 400);
  EXPECT_EQ(image.Pixel(35, 35), kWhite);    // between the two, not painted
  EXPECT_EQ(image.Pixel(150, 100), kBlack);  // outside, untouched
  // Rectangles outside the client area add nothing.
  const RECT outside = {500, 500, 600, 600};
  InvalidateRect(window, &outside, TRUE);
  EXPECT_TRUE(UpdateWindow(window));
  EXPECT_EQ(MessagesOf(WM_PAINT).size(), 1u);
}

TEST_F(PaintTest, ResizeKeepsThePictureAndRedrawStylesInvalidateEverything) {
  struct Case {
    UINT style;
    bool whole;
  } cases[] = {{0, false}, {CS_HREDRAW | CS_VREDRAW, true}};
  for (const Case& c : cases) {
    SetUp();
    HWND window = MakeWindow(100, 80, c.style);
    Dot(window, 50, 40);
    ASSERT_TRUE(MoveWindow(window, 30, 40, 160, 120, TRUE));
    // The size given is the outer one; WM_SIZE tells the new client size.
    RECT outer, client;
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    EXPECT_EQ(outer.right - outer.left, 160);
    EXPECT_EQ(outer.bottom - outer.top, 120);
    const auto sizes = MessagesOf(WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(LOWORD(sizes[0].lParam), client.right);
    EXPECT_EQ(HIWORD(sizes[0].lParam), client.bottom);
    EXPECT_GT(client.right, 140);
    const auto before = Picture(window);
    EXPECT_EQ(before.width, client.right);
    EXPECT_EQ(before.Pixel(50, 40), kBlack) << "kept";
    EXPECT_EQ(before.Pixel(130, 100), kWhite) << "new area has the class brush";
    // What the next paint reaches: everything, or only the uncovered strip.
    PaintHandler() = PaintAllBlack;
    UpdateWindow(window);
    const auto after = Picture(window);
    EXPECT_EQ(after.Pixel(130, 100), kBlack) << c.style;
    EXPECT_EQ(after.Pixel(20, 20), c.whole ? kBlack : kWhite) << c.style;
  }
}

TEST_F(PaintTest, ClientRectIsRightBeforeTheFirstShow) {
  HWND window = MakeWindow(321, 123, 0, false);
  RECT client;
  ASSERT_TRUE(GetClientRect(window, &client));
  EXPECT_EQ(client.right, 321);
  EXPECT_EQ(client.bottom, 123);
  EXPECT_EQ(Picture(window).width, 321);
  EXPECT_EQ(Picture(window).height, 123);
}

}  // namespace
}  // namespace core_test
