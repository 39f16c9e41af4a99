// A test window for the window core: a class whose procedure records every
// message and paints through a replaceable handler, plus helpers to read the
// client image. Each test starts from a fresh platform.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/testing.h"
#include "platform/win32.h"

namespace core_test {

struct Seen {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

inline constexpr char kClassName[] = "CoreTestWindow";
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Registers the test class (once per test) and makes a visible window whose
  // client area is exactly width × height, at a known place.
  HWND MakeWindow(int width = 200, int height = 150, UINT classStyle = 0, bool visible = true);

  std::vector<Seen> MessagesOf(UINT message) const;
  std::vector<UINT> Order() const;  // message identifiers in arrival order
  platform::testing::Image Picture(HWND window) const {
    return platform::testing::ClientImage(window);
  }
  // Pixels of the colour inside the box, counted.
  static int Count(const platform::testing::Image& image, COLORREF color, RECT box);

 public:
  static std::vector<Seen>& Log();
  // Runs on WM_PAINT instead of the default BeginPaint/EndPaint.
  static std::function<void(HWND, HDC, const PAINTSTRUCT&)>& PaintHandler();
  // Runs on any message before it is logged; returning true means handled (0).
  static std::function<bool(HWND, UINT, WPARAM, LPARAM)>& Hook();
};

}  // namespace core_test
