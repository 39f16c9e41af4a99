// Where CW_USEDEFAULT puts top-level windows: beside the window placed before
// when the screen has room, cascaded otherwise. The screen's size comes from a
// default-sized window, which fits it (the tests also run at a device-pixel
// ratio of 2, on a screen half as large).
#include <gtest/gtest.h>

#include "tests/platform/core_fixture.h"

namespace {

using core_test::CoreTest;

HWND MakeWindowAt(int x, int width, int height) {
  WNDCLASSA cls = {};
  cls.lpfnWndProc = DefWindowProcA;
  cls.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  cls.lpszClassName = "PlacementTestWindow";
  RegisterClassA(&cls);  // later windows of the test reuse the class
  return CreateWindowExA(0, cls.lpszClassName, "Placement", WS_OVERLAPPEDWINDOW, x, 0, width,
                         height, nullptr, nullptr, nullptr, nullptr);
}

RECT Frame(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  return frame;
}

// The width of a default-sized window, placed explicitly so that it takes no
// part in the default placement.
int DefaultWidth() {
  const RECT probe = Frame(MakeWindowAt(0, CW_USEDEFAULT, CW_USEDEFAULT));
  return probe.right - probe.left;
}

using PlacementTest = CoreTest;

TEST_F(PlacementTest, ASecondWindowGoesBesideTheFirstWhenTheScreenHasRoom) {
  const int width = DefaultWidth() * 2 / 5;  // two fit side by side, three do not
  const RECT first = Frame(MakeWindowAt(CW_USEDEFAULT, width, 100));
  const RECT second = Frame(MakeWindowAt(CW_USEDEFAULT, width, 100));
  EXPECT_EQ(second.left, first.right);
  EXPECT_EQ(second.top, first.top);
  const RECT third = Frame(MakeWindowAt(CW_USEDEFAULT, width, 100));
  EXPECT_GT(third.top, first.top) << "no room beside the second: cascaded below";
  EXPECT_LT(third.left, second.left);
}

TEST_F(PlacementTest, WindowsAsWideAsTheScreenAreNotPutBesideEachOther) {
  const RECT first = Frame(MakeWindowAt(CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT));
  const RECT second = Frame(MakeWindowAt(CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT));
  EXPECT_LT(second.left, first.right);
}

}  // namespace
