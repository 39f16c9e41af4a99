// A small program on the platform's real entry point for the X server test: it
// shows "Probe Click", draws a black dot where it is clicked and reports the
// client point on standard output.
#include <cstdio>

#include "platform/resource_types.h"
#include "platform/win32.h"

// WinMain registers a class served by ProbeProc, shows one window and pumps messages until
// WM_DESTROY posts the quit message. WM_PAINT draws just the text, while a left press goes to
// DrawDot and then to stdout. The resource tables stay empty: the class names no menu and no
// dialog is opened.
const platform::ModuleResources g_moduleResources = {nullptr, 0, nullptr, 0, nullptr, 0};

namespace {

// Draws outside WM_PAINT and stores nothing, so a repaint that erases the background also removes
// the dots.
void DrawDot(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
  // Ellipse leaves out the right and bottom edges of its box, hence +7 against -6: for x = 50 the
  // dot spans columns 44 to 56, centred on the click.
  Ellipse(dc, x - 6, y - 6, x + 7, y + 7);
  SelectObject(dc, oldBrush);
  ReleaseDC(window, dc);
}

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RECT box = {8, 8, 300, 40};
      DrawTextA(dc, "Click me: K\xF6nisberg", -1, &box, DT_SINGLELINE);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_LBUTTONDOWN:
      DrawDot(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      std::printf("click %d %d\n", GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      // A piped stdout is buffered; without the flush a waiting reader would not see the click.
      std::fflush(stdout);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  WNDCLASSA cls = {};
  cls.style = CS_HREDRAW | CS_VREDRAW;
  cls.lpfnWndProc = ProbeProc;
  cls.hInstance = instance;
  cls.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  cls.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  cls.lpszClassName = "ProbeClass";
  if (RegisterClassA(&cls) == 0) return 1;
  HWND window = CreateWindowExA(0, "ProbeClass", "Probe Click", WS_OVERLAPPEDWINDOW, 40, 40, 320,
                                240, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return static_cast<int>(msg.wParam);
}
