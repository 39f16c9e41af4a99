// Where CW_USEDEFAULT puts top-level windows: beside the window placed before
// when the screen has room, cascaded otherwise. The offscreen screen is
// 800 x 600, so small windows show the first rule and default-sized ones the
// second.
#include <gtest/gtest.h>

#include "tests/platform/core_fixture.h"

namespace {

using core_test::CoreTest;

HWND MakeDefaultPlaced(int width, int height) {
  WNDCLASSA cls = {};
  cls.lpfnWndProc = DefWindowProcA;
  cls.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  cls.lpszClassName = "PlacementTestWindow";
  RegisterClassA(&cls);  // later windows of the test reuse the class
  return CreateWindowExA(0, cls.lpszClassName, "Placement", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                         CW_USEDEFAULT, width, height, nullptr, nullptr, nullptr, nullptr);
}

RECT Frame(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  return frame;
}

using PlacementTest = CoreTest;

TEST_F(PlacementTest, ASecondWindowGoesBesideTheFirstWhenTheScreenHasRoom) {
  const RECT first = Frame(MakeDefaultPlaced(300, 200));
  const RECT second = Frame(MakeDefaultPlaced(300, 200));
  EXPECT_EQ(second.left, first.right);
  EXPECT_EQ(second.top, first.top);
  // No room for a third beside the second: the cascade goes on below-right.
  const RECT third = Frame(MakeDefaultPlaced(300, 200));
  EXPECT_GT(third.top, first.top);
  EXPECT_LT(third.left, second.left);
}

TEST_F(PlacementTest, WindowsAsWideAsTheScreenAreCascaded) {
  const RECT first = Frame(MakeDefaultPlaced(CW_USEDEFAULT, CW_USEDEFAULT));
  const RECT second = Frame(MakeDefaultPlaced(CW_USEDEFAULT, CW_USEDEFAULT));
  EXPECT_GT(second.top, first.top);
  EXPECT_LT(second.left, first.right);
}

}  // namespace
