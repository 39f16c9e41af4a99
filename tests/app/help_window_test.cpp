// The help window: it fits the screen's work area at any scale (this program
// runs again with QT_SCALE_FACTOR=2), scrolls with the keys, the wheel and its
// bar, and shows its headings in blue.
#include "app/help_window.h"

#include <gtest/gtest.h>

#include "app/globals.h"
#include "resources/resource.h"
#include "tests/app/support.h"

namespace {

using app_test::Choose;
using app_test::RunProgram;
namespace pt = platform::testing;

// A COLORREF holds its bytes as 0x00BBGGRR, so this is blue at 0x90 with no red or green. Pixels
// are compared with it exactly, so a blended edge of a letter doesn't count.
constexpr COLORREF kHeadingBlue = 0x00900000;

// Every lambda but the last ends with a key click, and the next one reads its effect; the mouse
// input is instead followed by ProcessEvents and read at once.
TEST(HelpWindow, FitsTheWorkAreaAndScrollsToTheEndOfTheGuide) {
  RunProgram({
      [] {
        Choose(IDM_HELP);
        const HWND help = HelpWindow();
        ASSERT_NE(help, nullptr);
        RECT work{}, frame{};
        ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
        GetWindowRect(help, &frame);
        EXPECT_GE(frame.left, work.left);
        EXPECT_GE(frame.top, work.top);
        EXPECT_LE(frame.right, work.right);
        EXPECT_LE(frame.bottom, work.bottom);
        EXPECT_EQ(HelpScroll(), 0);
        pt::KeyClick(help, VK_NEXT);
      },
      [] {
        const int page = HelpScroll();
        EXPECT_GT(page, 0) << "the guide is longer than the window: Pag Gi\xF9 scrolls";
        pt::KeyClick(HelpWindow(), VK_END);
      },
      [] {
        const int end = HelpScroll();
        EXPECT_GT(end, 0);
        // A negative delta rolls towards the end, where the offset already is, so it has to stay
        // put.
        pt::MouseWheel(HelpWindow(), 100, 100, -WHEEL_DELTA, false);
        pt::ProcessEvents();
        EXPECT_EQ(HelpScroll(), end) << "nothing beyond the end";
        pt::MouseWheel(HelpWindow(), 100, 100, WHEEL_DELTA, false);
        pt::ProcessEvents();
        // Three lines make 48 pixels, 16 each; one notch back from the end must take off exactly
        // that.
        EXPECT_EQ(HelpScroll(), end - 48) << "three lines a notch";
        pt::KeyClick(HelpWindow(), VK_HOME);
      },
      [] {
        EXPECT_EQ(HelpScroll(), 0);
        // A press on the bar below its thumb pages down.
        RECT client{};
        GetClientRect(HelpWindow(), &client);
        // The bar lies inside the client area at its right edge. With the offset back at 0 the
        // thumb is at the top, so a point 5 pixels from the bottom corner falls below it.
        pt::MousePress(HelpWindow(), client.right - 5, client.bottom - 5);
        pt::MouseRelease(HelpWindow(), client.right - 5, client.bottom - 5);
        pt::ProcessEvents();
        EXPECT_GT(HelpScroll(), 0);
        pt::KeyClick(HelpWindow(), VK_ESCAPE);
      },
      [] {
        EXPECT_FALSE(IsWindowVisible(HelpWindow())) << "Escape closes the guide";
        EXPECT_EQ(g_editMode, kModeAddVertex) << "and reaches no command of the editor";
      },
  });
}

TEST(HelpWindow, HeadingsAreBlueAndTheTextWrapsToTheWindow) {
  RunProgram({[] {
    Choose(IDM_HELP);
    const HWND help = HelpWindow();
    // The 300 pixels include the frame, so the text gets less than that and has to wrap.
    MoveWindow(help, 0, 0, 300, 300, TRUE);
    pt::ProcessEvents();
    const pt::Image image = pt::ClientImage(help);
    int blue = 0, black = 0, beyond = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const COLORREF c = image.Pixel(x, y);
        blue += c == kHeadingBlue;
        black += c == 0;
        // Black in the last 12 columns would be text running under the bar; such a pixel counts in
        // both totals.
        beyond += c == 0 && x >= image.width - 12;
      }
    }
    EXPECT_GT(blue, 50) << "the first heading";
    EXPECT_GT(black, 500) << "its text";
    EXPECT_EQ(beyond, 0) << "wrapped short of the bar";
  }});
}

}  // namespace
