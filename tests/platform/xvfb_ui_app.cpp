// A small program for the X11 test of the interactive part: a window whose menu
// opens a warning box, the edge-weight-shaped dialog and a check-mark toggle,
// reporting on stdout what each ended with so the driving script can wait for
// it.
#include <cstdio>

#include "platform/resource_types.h"
#include "platform/win32.h"

namespace {

// Menu choices reach MainProc as WM_COMMAND and go on to OnCommand, which prints the command
// before acting on it. The box and the dialog are modal, so their result lines follow once they
// close. Each report is one flushed line, from "ready 1" after the window is shown to "quit 0"
// after the message loop ends. The ids here tie the menu and dialog tables to the handlers.
constexpr UINT kBox = 101;
constexpr UINT kDialog = 102;
constexpr UINT kExit = 103;
constexpr UINT kGrid = 201;
constexpr UINT kMarked = 202;
constexpr int kField = 1001;

// A flat list read in order: MF_POPUP opens a submenu whose items follow, and MF_END marks the
// last item of its level. "&View" carries both, being the last top-level entry with its own items
// after it.
const platform::MenuItemTemplate kMenuItems[] = {
    {MF_POPUP, 0, "&File"},   {0, kBox, "&Box"},
    {0, kDialog, "&Dialogo"}, {MF_SEPARATOR, 0, ""},
    {MF_END, kExit, "E&xit"}, {MF_POPUP | MF_END, 0, "&View"},
    {0, kGrid, "&Grid"},      {MF_CHECKED | MF_END, kMarked, "&Marcato"},
};

const platform::MenuTemplate kMenus[] = {
    {"XVFBUI", 0, kMenuItems, sizeof kMenuItems / sizeof kMenuItems[0]},
};

const platform::DialogItemTemplateEx kWeightItems[] = {
    {0, 0, 0x50810001, 32, 57, 50, 14, kField, 0x0081, "", 0},
    {0, 0, 0x50000007, 28, 44, 59, 31, 0xFFFFFFFF, 0x0080, "Peso", 0},
};

const platform::DialogTemplateEx kDialogs[] = {
    {MAKEINTRESOURCEA(107),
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
};

HINSTANCE g_instance;
HWND g_window;
bool g_grid;

// A format with a lone %d ignores the extra text argument, so one call serves both kinds of line.
void Report(const char* format, int value, const char* text = "") {
  std::printf(format, value, text);
  std::printf("\n");
  std::fflush(stdout);
}

INT_PTR CALLBACK WeightProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_CLOSE:
      // Closing is turned into a cancel, so it reports and ends through the same branch as
      // IDCANCEL.
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      return TRUE;
    case WM_COMMAND:
      // Compares the whole wParam: a notification from the field has its code in the high word and
      // matches neither id.
      if (wParam == IDOK) {
        char text[64];
        // Holds up to 63 characters and the terminator; longer input is cut.
        GetDlgItemTextA(dialog, kField, text, sizeof text);
        Report("dialog %d [%s]", 1, text);
        EndDialog(dialog, 1);
      } else if (wParam == IDCANCEL) {
        Report("dialog %d [%s]", 0);
        EndDialog(dialog, 0);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

void OnCommand(HWND window, WPARAM command) {
  Report("command %d", static_cast<int>(command));
  switch (command) {
    case kBox:
      // MessageBoxA returns after the box is closed, so "command 101" comes out first and "box 1"
      // follows for IDOK.
      Report("box %d", MessageBoxA(window, "Il grafo \xE8 vuoto.", "Avviso", MB_ICONWARNING));
      break;
    case kDialog:
      DialogBoxParamA(g_instance, MAKEINTRESOURCEA(107), window, WeightProc, 0);
      break;
    case kGrid:
      // g_grid starts false, matching the unchecked item in kMenuItems; the first choice sets
      // both.
      g_grid = !g_grid;
      CheckMenuItem(GetMenu(window), kGrid, g_grid ? MF_CHECKED : MF_UNCHECKED);
      break;
    case kExit:
      DestroyWindow(window);
      break;
  }
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(window, wParam);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // The BeginPaint and EndPaint pair validates the update region; without it WM_PAINT would
      // keep coming.
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

// The counts must match the lengths of kMenus and kDialogs.
const platform::ModuleResources g_moduleResources = {kMenus, 1, kDialogs, 1, nullptr, 0};

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  // Set before any command can arrive, since OnCommand passes it to DialogBoxParamA.
  g_instance = instance;
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = MainProc;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszMenuName = "XvfbUi";
  windowClass.lpszClassName = "XvfbUiWindow";
  if (!RegisterClassA(&windowClass)) return 1;
  g_window = CreateWindowExA(0, "XvfbUiWindow", "UiXvfb", WS_OVERLAPPEDWINDOW, 100, 100, 500, 360,
                             nullptr, nullptr, instance, nullptr);
  if (g_window == nullptr) return 1;
  ShowWindow(g_window, showCommand);
  UpdateWindow(g_window);
  Report("ready %d", 1);
  MSG msg;
  // Ends on WM_QUIT, which gives 0, and on an error, which gives -1.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  Report("quit %d", 0);
  return 0;
}
