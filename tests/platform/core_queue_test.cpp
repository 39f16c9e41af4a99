// The message queue: order of posted messages and paints, sent messages,
// quitting, the close path, destruction and the modal loop.
#include "platform/qt/bridge.h"
#include "tests/platform/core_fixture.h"

namespace core_test {
namespace {

// Checks message order by comparing two records: what GetMessageA hands out, and what the window
// procedure saw, which the fixture logs and Order and MessagesOf read back. A test makes a window,
// posts, sends or invalidates, and then pumps by hand, lets ProcessEvents run the loop, or enters
// a modal loop. Sent messages and UpdateWindow's paints reach the log without passing through
// GetMessageA, so a test has to pick the record that can show them. Hook and PaintHandler change
// what the procedure does for one test.
class QueueTest : public CoreTest {
 protected:
  // Gets and dispatches messages until the queue has nothing for count more.
  std::vector<UINT> Pump(int count) {
    std::vector<UINT> got;
    MSG msg;
    // GetMessageA waits when nothing is pending, so count must not exceed the messages a test
    // expects, or the call blocks. WM_QUIT makes it return 0, which ends the loop early and leaves
    // the quit out of the result.
    for (int i = 0; i < count && GetMessageA(&msg, nullptr, 0, 0); ++i) {
      got.push_back(msg.message);
      DispatchMessageA(&msg);
    }
    return got;
  }
};

TEST_F(QueueTest, PostedMessagesComeInOrderAndPaintOnlyWhenNothingElseWaits) {
  HWND window = MakeWindow();
  // Invalidated before anything is posted, yet WM_PAINT must come out last: it is made up only
  // when no posted message is left.
  InvalidateRect(window, nullptr, FALSE);
  PostMessageA(window, WM_USER + 1, 10, 20);
  PostMessageA(window, WM_USER + 2, 0, 0);
  EXPECT_EQ(Pump(3), (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_PAINT}));
  const auto first = MessagesOf(WM_USER + 1);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].window, window);
  EXPECT_EQ(first[0].wParam, 10u);
  EXPECT_EQ(first[0].lParam, 20);
}

TEST_F(QueueTest, SendMessageCallsTheProcedureAtOnceAndAnswersItsResult) {
  HWND window = MakeWindow();
  Hook() = [](HWND, UINT message, WPARAM, LPARAM) { return message == WM_USER; };
  // This message stays in the queue. Order below holds WM_USER alone, so sending neither waits for
  // earlier posts nor dispatches them.
  PostMessageA(window, WM_USER + 5, 0, 0);
  EXPECT_EQ(SendMessageA(window, WM_USER, 1, 2), 0);
  EXPECT_EQ(Order(), (std::vector<UINT>{WM_USER}));
  EXPECT_EQ(SendMessageA(nullptr, WM_USER, 0, 0), 0);
}

TEST_F(QueueTest, UpdateWindowPaintsSynchronouslyOnlyWhenSomethingIsInvalid) {
  HWND window = MakeWindow();
  EXPECT_TRUE(UpdateWindow(window));
  EXPECT_TRUE(MessagesOf(WM_PAINT).empty());
  // UpdateWindow answers TRUE whether or not it painted, so the evidence is the number of logged
  // WM_PAINTs.
  InvalidateRect(window, nullptr, TRUE);
  EXPECT_TRUE(UpdateWindow(window));
  EXPECT_EQ(MessagesOf(WM_PAINT).size(), 1u);
  UpdateWindow(window);  // validated by BeginPaint
  EXPECT_EQ(MessagesOf(WM_PAINT).size(), 1u);
}

TEST_F(QueueTest, HiddenWindowsGetNoPaintUntilShown) {
  HWND window = MakeWindow(100, 100, 0, false);
  platform::testing::ProcessEvents();
  EXPECT_TRUE(MessagesOf(WM_PAINT).empty());
  // ShowWindow answers whether the window was visible before, not whether it succeeded: FALSE
  // here, TRUE for the hide below.
  EXPECT_FALSE(ShowWindow(window, SW_SHOWDEFAULT));
  platform::testing::ProcessEvents();
  EXPECT_EQ(MessagesOf(WM_PAINT).size(), 1u);
  EXPECT_TRUE(ShowWindow(window, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(window));
}

TEST_F(QueueTest, QuitEndsGetMessageWithItsCodeAfterWhatWasPosted) {
  HWND window = MakeWindow();
  PostMessageA(window, WM_USER, 0, 0);
  PostQuitMessage(5);
  MSG msg;
  EXPECT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
  EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 5u);
}

TEST_F(QueueTest, GetMessageWaitsInTheEventLoopForTheNextMessage) {
  HWND window = MakeWindow();
  // The queue is empty when GetMessageA is entered. Its wait has to run the event loop, or the
  // callback that posts the message would never get its turn.
  platform::testing::RunSoon([window] { PostMessageA(window, WM_USER + 9, 0, 0); });
  MSG msg;
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 9));
}

TEST_F(QueueTest, CloseFromTheWindowManagerDestroysThenQuits) {
  HWND window = MakeWindow();
  PostMessageA(window, WM_USER, 0, 0);
  platform::testing::RequestClose(window);
  MSG msg;
  std::vector<UINT> got;
  // WM_QUIT ends the loop without being recorded, but msg still holds it afterwards. WM_DESTROY is
  // missing from got and present in Order because it is sent straight to the procedure.
  while (GetMessageA(&msg, nullptr, 0, 0)) {
    got.push_back(msg.message);
    DispatchMessageA(&msg);
  }
  EXPECT_EQ(msg.wParam, 7u);  // the test procedure's WM_DESTROY
  EXPECT_EQ(got, (std::vector<UINT>{WM_USER, WM_CLOSE}));
  EXPECT_EQ(Order(), (std::vector<UINT>{WM_USER, WM_CLOSE, WM_DESTROY}));
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(QueueTest, DestroyWindowDropsItsQueuedMessagesAndLeavesAStaleHandle) {
  HWND window = MakeWindow();
  // The second window shows that only the destroyed window's messages are dropped.
  HWND other = MakeWindow();
  PostMessageA(window, WM_USER, 0, 0);
  PostMessageA(other, WM_USER + 1, 0, 0);
  InvalidateRect(window, nullptr, TRUE);
  EXPECT_TRUE(DestroyWindow(window));
  EXPECT_EQ(Order(), (std::vector<UINT>{WM_DESTROY}));
  Log().clear();
  platform::testing::ProcessEvents();
  EXPECT_EQ(Order(), (std::vector<UINT>{WM_USER + 1}));  // nothing for the destroyed one
}

TEST_F(QueueTest, EveryCallOnANullOrStaleWindowFailsWithTheWindowError) {
  HWND stale = MakeWindow();
  DestroyWindow(stale);
  // A handle value that was not obtained from any window, beside the null one and the one that was
  // valid once.
  HWND madeUp = reinterpret_cast<HWND>(uintptr_t{0x7777});
  RECT rect;
  POINT point = {0, 0};
  PAINTSTRUCT paint;
  char text[8];
  for (HWND window : {static_cast<HWND>(nullptr), stale, madeUp}) {
    // Each call runs while the array is being built, and failed is true when it gave its failure
    // answer. PostMessageA is excused for null, where Win32 posts to the calling thread instead.
    struct Call {
      const char* name;
      bool failed;
    } calls[] = {
        {"IsWindow", !IsWindow(window)},
        {"ShowWindow", !ShowWindow(window, SW_SHOW)},
        {"UpdateWindow", !UpdateWindow(window)},
        {"DestroyWindow", !DestroyWindow(window)},
        {"GetClientRect", !GetClientRect(window, &rect)},
        {"GetWindowRect", !GetWindowRect(window, &rect)},
        {"ClientToScreen", !ClientToScreen(window, &point)},
        {"MoveWindow", !MoveWindow(window, 0, 0, 10, 10, TRUE)},
        {"GetDC", GetDC(window) == nullptr},
        {"BeginPaint", BeginPaint(window, &paint) == nullptr},
        {"PostMessageA", window == nullptr || !PostMessageA(window, WM_USER, 0, 0)},
        {"SetWindowTextA", !SetWindowTextA(window, "x")},
        {"GetWindowTextA", GetWindowTextA(window, text, sizeof text) == 0 && text[0] == '\0'},
        {"EnableWindow", !EnableWindow(window, FALSE) && !IsWindowEnabled(window)},
        {"GetMenu", GetMenu(window) == nullptr},
        {"TopLevelOf", platform::TopLevelOf(window) == nullptr},
    };
    for (const Call& call : calls) EXPECT_TRUE(call.failed) << call.name << " on " << window;
    // Cleared so that the code read below can only come from GetClientRect.
    SetLastError(0);
    GetClientRect(window, &rect);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  }
  MSG msg;
  // The error answer is -1, not 0, so a loop testing only for nonzero would take it for a message.
  EXPECT_EQ(GetMessageA(&msg, stale, 0, 0), -1);
}

TEST_F(QueueTest, ModalLoopDispatchesUntilDoneAndHandsBackAQuit) {
  HWND window = MakeWindow();
  PostMessageA(window, WM_USER, 0, 0);
  PostMessageA(window, WM_USER + 1, 0, 0);
  EXPECT_TRUE(platform::RunModalLoop([this] { return !MessagesOf(WM_USER + 1).empty(); }));
  EXPECT_EQ(Order(), (std::vector<UINT>{WM_USER, WM_USER + 1}));
  // A quit inside the loop ends it and stays for the outer loop.
  platform::testing::RunSoon([] { PostQuitMessage(3); });
  // The condition never holds, so only the quit can end this loop. FALSE tells the caller so, and
  // GetMessageA below still receives the quit with its code.
  EXPECT_FALSE(platform::RunModalLoop([] { return false; }));
  MSG msg;
  EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.wParam, 3u);
  // done() is tested while waiting too, not only after one of our messages.
  bool flag = false;
  platform::testing::RunSoon([&flag] { flag = true; });
  EXPECT_TRUE(platform::RunModalLoop([&flag] { return flag; }));
}

TEST_F(QueueTest, AModalLoopStartedFromPaintDoesNotPaintAgain) {
  HWND window = MakeWindow();
  // Runs inside WM_PAINT. The message is posted before the nested loop starts, because its arrival
  // in the log is what ends that loop.
  PaintHandler() = [window](HWND, HDC, const PAINTSTRUCT&) {
    PostMessageA(window, WM_USER, 0, 0);
    platform::RunModalLoop([] { return !Log().empty() && Log().back().message == WM_USER; });
  };
  InvalidateRect(window, nullptr, TRUE);
  UpdateWindow(window);
  EXPECT_EQ(MessagesOf(WM_PAINT).size(), 1u);
  EXPECT_EQ(MessagesOf(WM_USER).size(), 1u);
}

TEST_F(QueueTest, UnhandledPaintIsValidatedByTheDefaultProcedure) {
  HWND window = MakeWindow();
  // Calls the default procedure itself and answers true for WM_PAINT, so that validation comes
  // from DefWindowProcA alone. One logged paint means the region did not stay invalid.
  Hook() = [](HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) DefWindowProcA(w, message, wParam, lParam);
    return message == WM_PAINT;
  };
  InvalidateRect(window, nullptr, TRUE);
  platform::testing::ProcessEvents();
  EXPECT_EQ(MessagesOf(WM_PAINT).size(), 1u);
}

TEST_F(QueueTest, APaintThatIsNeverValidatedCannotHangTheTestLoop) {
  HWND window = MakeWindow();
  // Claims WM_PAINT without calling BeginPaint, so the region stays invalid and the message is
  // produced again.
  Hook() = [](HWND, UINT message, WPARAM, LPARAM) { return message == WM_PAINT; };
  InvalidateRect(window, nullptr, TRUE);
  platform::testing::ProcessEvents();  // returns, though WM_PAINT keeps coming back
  EXPECT_GT(MessagesOf(WM_PAINT).size(), 1u);
}

}  // namespace
}  // namespace core_test
