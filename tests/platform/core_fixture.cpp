// The core tests' window class and helpers.
#include "tests/platform/core_fixture.h"

namespace core_test {
namespace {

// Creates the test windows, records what reaches them and lets a test step in. A message is logged
// first, then offered to the hook, and handled by the switch if the hook declines it. The
// procedure is a free function with no test object at hand, so log, hook and paint handler live in
// static storage that SetUp resets.
LRESULT CALLBACK TestProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CoreTest::Log().push_back({window, message, wParam, lParam});
  if (CoreTest::Hook() && CoreTest::Hook()(window, message, wParam, lParam)) return 0;
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // BeginPaint and EndPaint run even without a handler, because they are what marks the window
      // as painted.
      HDC dc = BeginPaint(window, &paint);
      if (CoreTest::PaintHandler()) CoreTest::PaintHandler()(window, dc, paint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(7);
      return 0;
    default:
      // An unhooked WM_CLOSE goes here, and the default handling destroys the window.
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

std::vector<Seen>& CoreTest::Log() {
  static std::vector<Seen> log;
  return log;
}

std::function<void(HWND, HDC, const PAINTSTRUCT&)>& CoreTest::PaintHandler() {
  static std::function<void(HWND, HDC, const PAINTSTRUCT&)> handler;
  return handler;
}

std::function<bool(HWND, UINT, WPARAM, LPARAM)>& CoreTest::Hook() {
  static std::function<bool(HWND, UINT, WPARAM, LPARAM)> hook;
  return hook;
}

void CoreTest::SetUp() {
  platform::testing::ResetPlatform();
  Log().clear();
  PaintHandler() = nullptr;
  Hook() = nullptr;
}

void CoreTest::TearDown() {
  // Handlers may capture locals of the finished test, so they go before the reset can send further
  // messages.
  PaintHandler() = nullptr;
  Hook() = nullptr;
  platform::testing::ResetPlatform();
}

HWND CoreTest::MakeWindow(int width, int height, UINT classStyle, bool visible) {
  WNDCLASSA cls = {};
  cls.style = classStyle;
  cls.lpfnWndProc = TestProc;
  cls.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  cls.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  cls.lpszClassName = kClassName;
  RegisterClassA(&cls);  // a second window of the same test reuses the class
  HWND window = CreateWindowExA(0, kClassName, "Core test", WS_OVERLAPPEDWINDOW, 30, 40, width,
                                height, nullptr, nullptr, nullptr, nullptr);
  EXPECT_NE(window, nullptr);
  if (visible) ShowWindow(window, SW_SHOW);
  // Delivers pending creation and paint messages before the log is cleared, so a test starts with
  // an empty log.
  platform::testing::ProcessEvents();
  Log().clear();
  return window;
}

std::vector<Seen> CoreTest::MessagesOf(UINT message) const {
  std::vector<Seen> found;
  for (const Seen& seen : Log()) {
    if (seen.message == message) found.push_back(seen);
  }
  return found;
}

std::vector<UINT> CoreTest::Order() const {
  std::vector<UINT> order;
  for (const Seen& seen : Log()) order.push_back(seen.message);
  return order;
}

int CoreTest::Count(const platform::testing::Image& image, COLORREF color, RECT box) {
  int count = 0;
  // Right and bottom are excluded: {60, 60, 80, 65} covers 20 × 5 pixels. An empty box counts 0.
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) count += image.Pixel(x, y) == color ? 1 : 0;
  }
  return count;
}

}  // namespace core_test
