// Bitmaps for memory DCs: what is drawn into one blits back to a window pixel
// for pixel, and the rules of selecting and deleting them hold.
#include <gtest/gtest.h>

#include "tests/platform/core_fixture.h"

namespace {

using core_test::CoreTest;
using core_test::kBlack;
using core_test::kWhite;
namespace pt = platform::testing;

using BitmapTest = CoreTest;

// Each test draws through a device context and then checks either pixels of the window's client
// image or the answers of the GDI calls. The first follows the whole path: fill a selected bitmap,
// blit it to the window, count the red pixels. The others cover who may hold a bitmap and filling
// a window directly.
constexpr COLORREF kRed = RGB(255, 0, 0);

TEST_F(BitmapTest, DrawingKeptInABitmapBlitsBackToTheWindow) {
  HWND window = MakeWindow(200, 150);
  HDC windowDc = GetDC(window);
  HDC memory = CreateCompatibleDC(windowDc);
  HBITMAP bitmap = CreateCompatibleBitmap(windowDc, 100, 80);
  ASSERT_NE(bitmap, nullptr);
  HGDIOBJ stock = SelectObject(memory, bitmap);
  ASSERT_NE(stock, nullptr);
  RECT all{0, 0, 100, 80};
  EXPECT_NE(FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), 0);
  HBRUSH red = CreateSolidBrush(kRed);
  RECT box{10, 20, 30, 25};
  FillRect(memory, &box, red);
  // Read before the blit, at a point inside the red box, so red here would mean the memory DC
  // draws straight on the window.
  EXPECT_EQ(pt::ClientImage(window).Pixel(15, 22), kWhite) << "nothing reaches the window yet";

  ASSERT_TRUE(BitBlt(windowDc, 50, 40, 100, 80, memory, 0, 0, SRCCOPY));
  const pt::Image image = pt::ClientImage(window);
  // The blit moves the bitmap's origin to (50, 40), so the box from (10, 20) to (30, 25) lands at
  // (60, 60) to (80, 65).
  EXPECT_EQ(Count(image, kRed, RECT{60, 60, 80, 65}), 20 * 5);
  EXPECT_EQ(Count(image, kRed, RECT{0, 0, 200, 150}), 20 * 5) << "exactly the filled box";
  EXPECT_EQ(image.Pixel(55, 45), kWhite);
  EXPECT_EQ(image.Pixel(160, 45), kWhite) << "outside the blit";

  // Putting the stock bitmap back returns ours and frees it for the DeleteObject at the end.
  EXPECT_EQ(SelectObject(memory, stock), bitmap);
  DeleteObject(red);
  DeleteDC(memory);
  ReleaseDC(window, windowDc);
  EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(BitmapTest, SelectingAndDeletingFollowTheRules) {
  HWND window = MakeWindow();
  // Taken after the window exists, so the closing comparison covers just what this test creates.
  const int live = pt::LiveGdiObjectCount();
  HDC windowDc = GetDC(window);
  HDC first = CreateCompatibleDC(windowDc);
  HDC second = CreateCompatibleDC(windowDc);
  HBITMAP bitmap = CreateCompatibleBitmap(windowDc, 10, 10);

  EXPECT_EQ(SelectObject(windowDc, bitmap), nullptr) << "only a memory DC takes a bitmap";
  ASSERT_NE(SelectObject(first, bitmap), nullptr);
  EXPECT_EQ(SelectObject(second, bitmap), nullptr) << "one DC at a time";
  EXPECT_FALSE(DeleteObject(bitmap)) << "still selected";
  // The bitmap is still selected here; it is deliberately not swapped out first.
  DeleteDC(first);
  EXPECT_TRUE(DeleteObject(bitmap)) << "a deleted DC lets go of its bitmap";

  EXPECT_EQ(CreateCompatibleBitmap(windowDc, 0, 10), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(nullptr, 10, 10), nullptr);
  DeleteDC(second);
  ReleaseDC(window, windowDc);
  EXPECT_EQ(pt::LiveGdiObjectCount(), live);
}

TEST_F(BitmapTest, FillRectPaintsAWindowToo) {
  HWND window = MakeWindow(100, 100);
  HDC dc = GetDC(window);
  RECT box{5, 5, 15, 10};
  FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // Left equals right, so this box has no width and the count below stays at the first box's 50
  // pixels.
  RECT empty{20, 20, 20, 30};
  FillRect(dc, &empty, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(window, dc);
  EXPECT_EQ(Count(Picture(window), kBlack, RECT{0, 0, 100, 100}), 10 * 5);
}

}  // namespace
