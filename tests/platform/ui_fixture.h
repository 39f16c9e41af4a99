// A small module for the interactive tests: a menu with a submenu, a separator
// and initial check and grey states; a dialog shaped like the edge-weight
// prompt; a window class that names the menu; and a recorder of what reaches
// the window and dialog procedures.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/resource_types.h"
#include "platform/testing.h"
#include "platform/win32.h"

namespace ui_test {

constexpr UINT kOpen = 101;
constexpr UINT kExit = 102;
constexpr UINT kAlpha = 111;  // in the submenu, checked at first
constexpr UINT kBeta = 112;   // in the submenu
constexpr UINT kGrid = 201;
constexpr UINT kLocked = 202;     // greyed
constexpr UINT kColouring = 203;  // Windows-1252 text
constexpr UINT kAncient = 204;    // in a greyed submenu
constexpr int kWeightDialog = 107;
constexpr int kField = 1001;
constexpr int kButtonDialog = 109;  // a label, a field and a push button
constexpr int kLabel = 3000;
constexpr int kApply = 3001;
constexpr int kLinesDialog = 110;  // a multi-line field and the push button
constexpr int kLines = 3002;

struct Message {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// Every message the test window and dialog procedures saw, in order.
std::vector<Message>& Seen();
std::vector<Message> SeenOf(UINT message);
int PaintCount();

HINSTANCE Module();
HWND CreateTestWindow(bool visible = true);

// What the dialog procedure does beyond recording: by default it behaves like
// the edge-weight procedure (Enter reads the field and ends with 1, Escape
// ends with 0, the close box posts IDCANCEL).
extern std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)> g_dialogBehaviour;
INT_PTR CALLBACK TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
extern char g_confirmedText[64];

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace ui_test
