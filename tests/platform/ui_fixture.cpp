// The module, window class and procedures behind ui_fixture.h.
#include "tests/platform/ui_fixture.h"

#include <cstring>

namespace ui_test {

namespace {

// Supplies menus and dialogs as tables in memory, registers them as a module, and creates windows
// whose procedures record what they receive. Window and dialog procedures write to one shared log,
// Seen(), before they handle a message, and tests read it back through SeenOf and PaintCount.
// Dialog messages then go to g_dialogBehaviour, which a test may replace; UiTest::SetUp clears the
// log and puts the default behaviour back.
const platform::MenuItemTemplate kMenuItems[] = {
    {MF_POPUP, 0, "&File"},
    {0, kOpen, "&Open"},
    {MF_POPUP, 0, "&Recent"},
    {MF_CHECKED, kAlpha, "&Alpha"},
    {MF_END, kBeta, "&Beta"},
    {MF_SEPARATOR, 0, ""},
    {MF_END, kExit, "E&xit"},
    {MF_POPUP | MF_END, 0, "&View"},
    {0, kGrid, "&Grid"},
    {MF_GRAYED, kLocked, "&Locked"},
    {MF_POPUP | MF_GRAYED, 0, "&Old"},
    {MF_END, kAncient, "&Ancient"},
    {MF_END, kColouring, "Colorabilit\xE1"},
};

// Both entries serve the same items, one found by name and one by number. The flat list is nested
// by its flags: MF_POPUP opens a level with the next row and MF_END marks the last row of a level.
// So Beta ends Recent, Exit ends File, and View is the last on the bar although its own rows
// follow it.
const platform::MenuTemplate kMenus[] = {
    {"UiTestMenu", 0, kMenuItems, sizeof kMenuItems / sizeof kMenuItems[0]},
    {MAKEINTRESOURCEA(300), 0, kMenuItems, sizeof kMenuItems / sizeof kMenuItems[0]},
};

const platform::DialogItemTemplateEx kWeightItems[] = {
    {0, 0, 0x50810001, 32, 57, 50, 14, kField, 0x0081, "", 0},
    {0, 0, 0x50000007, 28, 44, 59, 31, 0xFFFFFFFF, 0x0080, "Peso", 0},
};

const platform::DialogItemTemplateEx kButtonItems[] = {
    {0, 0, 0x50000000, 4, 4, 80, 10, kLabel, 0x0082, "Nome:", 0},
    {0, 0, 0x50810080, 4, 16, 80, 14, kField, 0x0081, "", 0},
    {0, 0, 0x50010000, 4, 34, 50, 14, kApply, 0x0080, "&Applica", 0},
};

const platform::DialogItemTemplateEx kLinesItems[] = {
    {0, 0, 0x50A11044, 4, 4, 120, 60, kLines, 0x0081, "", 0},
    {0, 0, 0x50010000, 4, 70, 50, 14, kApply, 0x0080, "&Applica", 0},
};

// The item count in each entry is written by hand (2, 2, 3 and 2) and must match the array named
// at its end. The first two entries differ only in name and title and share kWeightItems.
const platform::DialogTemplateEx kDialogs[] = {
    {MAKEINTRESOURCEA(kWeightDialog),
     0x0410,
     1,
     0xFFFF,
     0,
     0x00020280,
     0x90C81AC0,
     2,
     0,
     0,
     141,
     97,
     nullptr,
     nullptr,
     "Peso dell'arco",
     8,
     0,
     0,
     1,
     "MS Sans Serif",
     kWeightItems},
    {"Prompt", 0x0410, 1, 0xFFFF, 0,  0x00020280,      0x90C81AC0,
     2,        0,      0, 141,    97, nullptr,         nullptr,
     "Prompt", 8,      0, 0,      1,  "MS Sans Serif", kWeightItems},
    {MAKEINTRESOURCEA(kButtonDialog),
     0x0410,
     1,
     0xFFFF,
     0,
     0,
     0x90C800C0,
     3,
     0,
     0,
     100,
     60,
     nullptr,
     nullptr,
     "Pulsanti",
     8,
     0,
     0,
     1,
     "MS Sans Serif",
     kButtonItems},
    {MAKEINTRESOURCEA(kLinesDialog),
     0x0410,
     1,
     0xFFFF,
     0,
     0,
     0x90C800C0,
     2,
     0,
     0,
     130,
     90,
     nullptr,
     nullptr,
     "Righe",
     8,
     0,
     0,
     1,
     "MS Sans Serif",
     kLinesItems},
};

// The 2 and the 4 are the numbers of rows in kMenus and kDialogs; a new row needs a new count
// here.
const platform::ModuleResources kResources = {kMenus, 2, kDialogs, 4, nullptr, 0};

LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Seen().push_back({window, message, wParam, lParam});
  if (message == WM_PAINT) {
    // BeginPaint marks the area as valid. Returning 0 without it would leave the area invalid and
    // bring WM_PAINT again.
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

INT_PTR WeightLikeBehaviour(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_CLOSE:
      // Closing is posted as a cancel command, so both ways out end in the same branch and the log
      // shows a WM_COMMAND after the WM_CLOSE.
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      return TRUE;
    case WM_COMMAND:
      // Compares the whole wParam, so the notification code in the high word must be 0;
      // notifications with another code end no dialog.
      if (wParam == IDOK) {
        // The text is fetched while the dialog is still open, and cut to 63 characters and the
        // terminator.
        GetDlgItemTextA(dialog, kField, g_confirmedText, sizeof g_confirmedText);
        EndDialog(dialog, 1);
      } else if (wParam == IDCANCEL) {
        EndDialog(dialog, 0);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

// Empty until UiTest::SetUp fills it; calling an empty std::function throws, so a dialog needs the
// fixture or a behaviour of its own first.
std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)> g_dialogBehaviour;
char g_confirmedText[64];

std::vector<Message>& Seen() {
  static std::vector<Message> seen;
  return seen;
}

// Returns copies in order of arrival, which stay valid when the log grows or is cleared.
std::vector<Message> SeenOf(UINT message) {
  std::vector<Message> found;
  for (const Message& m : Seen()) {
    if (m.message == message) found.push_back(m);
  }
  return found;
}

int PaintCount() { return static_cast<int>(SeenOf(WM_PAINT).size()); }

HINSTANCE Module() { return platform::RegisterModule(&kResources); }

INT_PTR CALLBACK TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Seen().push_back({dialog, message, wParam, lParam});
  return g_dialogBehaviour(dialog, message, wParam, lParam);
}

HWND CreateTestWindow(bool visible) {
  // Keeps counting across tests in the same process, so titles stay distinct ("UiTest 1", "UiTest
  // 2") but no test can rely on a certain number.
  static int counter = 0;
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = TestWindowProc;
  windowClass.hInstance = Module();
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszMenuName = "uitestmenu";  // the table says "UiTestMenu"
  windowClass.lpszClassName = "UiTestWindow";
  RegisterClassA(&windowClass);
  char title[32];
  wsprintfA(title, "UiTest %d", ++counter);
  HWND window = CreateWindowExA(0, "UiTestWindow", title, WS_OVERLAPPEDWINDOW, 40, 40, 400, 300,
                                nullptr, nullptr, Module(), nullptr);
  if (visible) ShowWindow(window, SW_SHOW);
  // Handles the events still waiting from creation and showing, so their messages are in the log
  // on return. A test interested only in later ones clears Seen() first.
  platform::testing::ProcessEvents();
  return window;
}

void UiTest::SetUp() {
  Seen().clear();
  g_dialogBehaviour = WeightLikeBehaviour;
  std::memset(g_confirmedText, 0, sizeof g_confirmedText);
}

void UiTest::TearDown() { platform::testing::ResetPlatform(); }

}  // namespace ui_test
