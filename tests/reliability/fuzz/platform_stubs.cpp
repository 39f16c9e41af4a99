// The fuzz target links the weight dialog's source alone, without the Qt
// platform: the dialog's procedure and its placement need these names to link,
// but only the parser runs here, so each of them stops the run if reached.
#include <cstdio>
#include <cstdlib>

#include "app/globals.h"

namespace {

[[noreturn]] void Unreachable(const char* name) {
  std::fprintf(stderr, "%s called from the weight-parse fuzz target\n", name);
  std::abort();
}

}  // namespace

int32_t g_pendingWeight = 0;
HWND g_mainWindow = nullptr;

BOOL PostMessageA(HWND, UINT, WPARAM, LPARAM) { Unreachable("PostMessageA"); }
BOOL GetClientRect(HWND, RECT*) { Unreachable("GetClientRect"); }
BOOL GetWindowRect(HWND, RECT*) { Unreachable("GetWindowRect"); }
BOOL ClientToScreen(HWND, POINT*) { Unreachable("ClientToScreen"); }
BOOL MoveWindow(HWND, int, int, int, int, BOOL) { Unreachable("MoveWindow"); }
BOOL EndDialog(HWND, INT_PTR) { Unreachable("EndDialog"); }
UINT GetDlgItemTextA(HWND, int, LPSTR, int) { Unreachable("GetDlgItemTextA"); }
BOOL SetDlgItemTextA(HWND, int, LPCSTR) { Unreachable("SetDlgItemTextA"); }
LRESULT SendDlgItemMessageA(HWND, int, UINT, WPARAM, LPARAM) { Unreachable("SendDlgItemMessageA"); }
HWND SetFocus(HWND) { Unreachable("SetFocus"); }
HWND GetDlgItem(HWND, int) { Unreachable("GetDlgItem"); }
BOOL MessageBeep(UINT) { Unreachable("MessageBeep"); }
int BoundedFormatA(LPSTR, size_t, LPCSTR, va_list) { Unreachable("BoundedFormatA"); }
