// Mouse input through Qt's own event path into window messages: the button
// flag and the packed client point, no capture outside the client area, merged
// moves, nothing for a disabled window.
#include "tests/platform/core_fixture.h"

namespace core_test {
namespace {

using platform::testing::MouseMove;
using platform::testing::MousePress;
using platform::testing::MouseRelease;
using platform::testing::ProcessEvents;

class InputTest : public CoreTest {};

TEST_F(InputTest, ClickArrivesWithButtonFlagAndPackedClientPoint) {
  HWND window = MakeWindow(200, 150);
  MousePress(window, 12, 34);
  ProcessEvents();
  MouseRelease(window, 13, 35);
  ProcessEvents();
  const auto downs = MessagesOf(WM_LBUTTONDOWN);
  const auto ups = MessagesOf(WM_LBUTTONUP);
  ASSERT_EQ(downs.size(), 1u);
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(downs[0].window, window);
  EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(MK_LBUTTON));
  EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), 12);
  EXPECT_EQ(GET_Y_LPARAM(downs[0].lParam), 34);
  EXPECT_EQ(ups[0].wParam, 0u);
  EXPECT_EQ(ups[0].lParam, MAKELPARAM(13, 35));
  // A second click soon after is a press again, not a double click.
  MousePress(window, 12, 34);
  MouseRelease(window, 12, 34);
  ProcessEvents();
  EXPECT_EQ(MessagesOf(WM_LBUTTONDOWN).size(), 2u);
}

TEST_F(InputTest, NothingArrivesWhileThePointerIsOutsideTheClientArea) {
  HWND window = MakeWindow(200, 150);
  MousePress(window, 190, 10);
  ProcessEvents();
  MouseMove(window, 199, 10, true);
  ProcessEvents();
  MouseMove(window, 230, 10, true);  // Qt still reports it to the pressed widget
  ProcessEvents();
  MouseRelease(window, 230, 10);
  ProcessEvents();
  EXPECT_TRUE(MessagesOf(WM_LBUTTONUP).empty());
  for (const Seen& seen : Log()) EXPECT_LT(GET_X_LPARAM(seen.lParam), 200) << seen.message;
  const auto moves = MessagesOf(WM_MOUSEMOVE);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(GET_X_LPARAM(moves.back().lParam), 199);
  EXPECT_EQ(moves.back().wParam, static_cast<WPARAM>(MK_LBUTTON));
}

TEST_F(InputTest, ConsecutiveMovesMergeIntoTheLastOne) {
  HWND window = MakeWindow(200, 150);
  MouseMove(window, 10, 10, false);
  MouseMove(window, 20, 20, false);
  MouseMove(window, 30, 25, false);
  ProcessEvents();
  const auto moves = MessagesOf(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].lParam, MAKELPARAM(30, 25));
  EXPECT_EQ(moves[0].wParam, 0u);
}

TEST_F(InputTest, DisabledWindowGetsNoMouseMessages) {
  HWND window = MakeWindow(200, 150);
  EnableWindow(window, FALSE);
  MousePress(window, 10, 10);
  MouseRelease(window, 10, 10);
  ProcessEvents();
  EXPECT_TRUE(MessagesOf(WM_LBUTTONDOWN).empty());
  EnableWindow(window, TRUE);
  MousePress(window, 10, 10);
  ProcessEvents();
  EXPECT_EQ(MessagesOf(WM_LBUTTONDOWN).size(), 1u);
}

TEST_F(InputTest, AltF4AndTheWindowManagerBothAskTheProcedureToClose) {
  HWND window = MakeWindow();
  Hook() = [](HWND, UINT message, WPARAM, LPARAM) { return message == WM_CLOSE; };
  platform::testing::RequestClose(window);
  ProcessEvents();
  EXPECT_EQ(MessagesOf(WM_CLOSE).size(), 1u);
  EXPECT_TRUE(IsWindow(window));  // the procedure kept it
  Hook() = nullptr;
  platform::testing::RequestClose(window);
  ProcessEvents();
  EXPECT_FALSE(IsWindow(window));
}

// Keys reach the window with focus as WM_KEYDOWN and their virtual-key codes;
// Alt+letter stays with the menus.
TEST_F(InputTest, KeysArriveAsKeyDownWithTheirVirtualKeys) {
  HWND window = MakeWindow(200, 150);
  const int keys[] = {VK_RIGHT, VK_SPACE, VK_LEFT, VK_HOME, VK_END, VK_ESCAPE, 'Q'};
  for (int key : keys) platform::testing::KeyClick(window, key);
  platform::testing::AltKey(window, 'q');
  ProcessEvents();
  const auto downs = MessagesOf(WM_KEYDOWN);
  ASSERT_EQ(downs.size(), std::size(keys));
  for (size_t i = 0; i < downs.size(); ++i) {
    EXPECT_EQ(downs[i].window, window);
    EXPECT_EQ(downs[i].wParam, static_cast<WPARAM>(keys[i]));
    EXPECT_EQ(downs[i].lParam & 0xFFFF, 1);
  }
}

}  // namespace
}  // namespace core_test
