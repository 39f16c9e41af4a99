// The help window: the guide's paragraphs laid out to the window's width and
// drawn from the scroll position down, headings in blue, with a bar at the
// right edge whose thumb shows the part in view and can be dragged.
#include "app/help_window.h"

#include <algorithm>

#include "app/globals.h"
#include "app/guide.h"
#include "app/placement.h"
#include "resources/resources.h"

namespace {

constexpr char kHelpClass[] = "winGuida";
constexpr int kMostWidth = 720;
constexpr int kMostHeight = 640;
constexpr int kMargin = 12;
constexpr int kBarWidth = 12;
constexpr int kLeastThumb = 24;
constexpr int kLineStep = 16;
constexpr int kWheelLines = 3;
constexpr COLORREF kHeadingColor = 0x00900000;  // dark blue
constexpr COLORREF kTrackColor = 0x00E8E8E8;
constexpr COLORREF kThumbColor = 0x00A0A0A0;
// Measuring and drawing must wrap alike, so both take these flags; DT_NOPREFIX keeps an & in the
// text as it is.
constexpr UINT kTextFlags = DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX;

// State of the single help window. The scroll is in pixels from the guide's top; grabY and
// grabScroll count only while dragging is true.
struct HelpState {
  HWND window = nullptr;
  int scroll = 0;
  bool dragging = false;
  int grabY = 0;
  int grabScroll = 0;
};
HelpState help;

// A paragraph that opens the guide or follows a blank line is a heading.
bool IsHeading(const char* text) {
  // The start is tested first because nothing precedes it. Comparing pointers works since
  // HelpText() returns the same static string at each call.
  return text == HelpText() || (text[-1] == '\n' && text[-2] == '\n');
}

RECT ClientOf(HWND window) {
  RECT client{0, 0, 0, 0};
  GetClientRect(window, &client);
  return client;
}

// Lays the guide out from `top` (drawing it when `dc` is given, else only
// measuring with `measure`) and returns the height of the whole guide.
int LayOut(HDC dc, HDC measure, const RECT& client, int top) {
  // A client 700 wide leaves 700 - 24 - 12 = 664 for text; the lower bound of 1 keeps the box
  // valid in a very narrow window.
  const int width = std::max(1, static_cast<int>(client.right) - 2 * kMargin - kBarWidth);
  int y = kMargin;
  // One pass per line of the guide. Here y counts from the guide's top, and only the drawing
  // subtracts the scroll, so the height returned is the same whatever part is in view.
  for (const char* p = HelpText(); *p != '\0';) {
    const char* end = p;
    while (*end != '\0' && *end != '\n') ++end;
    const int length = static_cast<int>(end - p);
    if (length == 0) {
      y += kLineStep / 2;
    } else {
      RECT box{kMargin, y, kMargin + width, y + 1};
      // DT_CALCRECT draws nothing and extends the box to the wrapped text's height.
      DrawTextA(measure, p, length, &box, kTextFlags | DT_CALCRECT);
      const int height = box.bottom - box.top;
      // Skips paragraphs wholly out of view: with y 500 and height 40, a scroll of 520 still shows
      // the last 20 pixels, one of 540 none.
      if (dc != nullptr && y - top < client.bottom && y + height - top > 0) {
        RECT at{kMargin, y - top, kMargin + width, y - top + height};
        SetTextColor(dc, IsHeading(p) ? kHeadingColor : 0);
        DrawTextA(dc, p, length, &at, kTextFlags);
      }
      y += height;
    }
    p = *end == '\n' ? end + 1 : end;
  }
  return y + kMargin;
}

// Neither this nor Paint selects a font, so the measured and painted heights agree; a font chosen
// for one must be chosen for the other.
int GuideHeight(HWND window) {
  HDC dc = GetDC(window);
  const int height = LayOut(nullptr, dc, ClientOf(window), 0);
  ReleaseDC(window, dc);
  return height;
}

int MostScroll(HWND window) {
  return std::max(0, GuideHeight(window) - static_cast<int>(ClientOf(window).bottom));
}

// The thumb's top and height on the bar for the scroll position; the whole
// bar when all of the guide is in view.
void Thumb(HWND window, int* top, int* height) {
  const int view = ClientOf(window).bottom;
  const int whole = std::max(GuideHeight(window), 1);
  // With 600 pixels in view of 3000, most is 2400 and the thumb 600 * 600 / 3000 = 120 high; at
  // scroll 1200 its top is 1200 * 480 / 2400 = 240.
  const int most = std::max(0, whole - view);
  *height = most == 0 ? view : std::max(kLeastThumb, view * view / whole);
  *top = most == 0 ? 0 : help.scroll * (view - *height) / most;
}

// Callers may ask for positions beyond either end, as the clamp is here. UpdateWindow paints at
// once, so the text keeps up with a drag.
void ScrollTo(HWND window, int scroll) {
  scroll = std::clamp(scroll, 0, MostScroll(window));
  if (scroll == help.scroll) return;
  help.scroll = scroll;
  InvalidateRect(window, nullptr, TRUE);
  UpdateWindow(window);
}

void FillBox(HDC dc, RECT box, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &box, brush);
  DeleteObject(brush);
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (dc == nullptr) return;
  const RECT client = ClientOf(window);
  // A larger window lowers the greatest scroll, by rewrapping or by showing more, so a position
  // that was valid before may now leave blank space below the guide.
  help.scroll = std::clamp(help.scroll, 0, MostScroll(window));
  LayOut(dc, dc, client, help.scroll);
  const RECT track{client.right - kBarWidth, 0, client.right, client.bottom};
  FillBox(dc, track, kTrackColor);
  int top = 0, height = 0;
  Thumb(window, &top, &height);
  FillBox(dc, RECT{track.left + 2, top, track.right - 2, top + height}, kThumbColor);
  EndPaint(window, &paint);
}

bool OnKey(HWND window, WPARAM key) {
  // A page is the view less one step, 584 of 600 pixels, so some text stays in sight from one page
  // to the next.
  const int page = std::max(kLineStep, static_cast<int>(ClientOf(window).bottom) - kLineStep);
  switch (key) {
    case VK_UP:
      ScrollTo(window, help.scroll - kLineStep);
      return true;
    case VK_DOWN:
      ScrollTo(window, help.scroll + kLineStep);
      return true;
    case VK_PRIOR:
      ScrollTo(window, help.scroll - page);
      return true;
    case VK_NEXT:
    case VK_SPACE:
      ScrollTo(window, help.scroll + page);
      return true;
    case VK_HOME:
      ScrollTo(window, 0);
      return true;
    case VK_END:
      ScrollTo(window, MostScroll(window));
      return true;
    case VK_ESCAPE:
      // Hiding keeps the window and its scroll position for the next opening.
      ShowWindow(window, SW_HIDE);
      return true;
    default:
      return false;
  }
}

// On the bar: the thumb is caught, a press above or below it pages.
void OnPress(HWND window, int x, int y) {
  if (x < ClientOf(window).right - kBarWidth) return;
  int top = 0, height = 0;
  Thumb(window, &top, &height);
  if (y < top) {
    OnKey(window, VK_PRIOR);
  } else if (y >= top + height) {
    OnKey(window, VK_NEXT);
  } else {
    // The drag is reckoned from this starting point, not from the previous move, so rounding
    // errors do not add up.
    help.dragging = true;
    help.grabY = y;
    help.grabScroll = help.scroll;
  }
}

void OnDrag(HWND window, int y, bool held) {
  if (!help.dragging) return;
  // The mouse is not captured, so a release outside the window may go unseen; the first move
  // without the button then ends the drag.
  if (!held) {
    help.dragging = false;
    return;
  }
  int top = 0, height = 0;
  Thumb(window, &top, &height);
  // The thumb's free way on the bar stands for the whole scroll range: with 480 pixels of way and
  // 2400 of scroll, moving 10 pixels scrolls 50. No way at all means nothing to scroll, and would
  // divide by zero.
  const int travel = static_cast<int>(ClientOf(window).bottom) - height;
  if (travel <= 0) return;
  ScrollTo(window, help.grabScroll + (y - help.grabY) * MostScroll(window) / travel);
}

// Within the work area whatever the scale, centred on it.
void Place(HWND window) {
  // These values serve if the call for the work area fails.
  RECT work{0, 0, 800, 600};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  const int width = std::min(kMostWidth, static_cast<int>(work.right - work.left));
  const int height = std::min(kMostHeight, static_cast<int>(work.bottom - work.top));
  MoveWindow(window, work.left + (work.right - work.left - width) / 2,
             work.top + (work.bottom - work.top - height) / 2, width, height, TRUE);
}

HWND CreateHelpWindow() {
  WNDCLASSA windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = HelpWndProc;
  windowClass.hInstance = g_instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = kHelpClass;
  RegisterClassA(&windowClass);  // fails harmlessly when registered before
  return CreateWindowExA(0, kHelpClass, kHelpCaption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, g_instance,
                         nullptr);
}

}  // namespace

// Placed once shown, when the window manager's frame is known.
void ShowHelpWindow() {
  // A handle whose window has been destroyed counts as none, and the old scroll and drag are
  // dropped with it. A window that still exists is shown again without being placed anew.
  if (help.window == nullptr || !IsWindow(help.window)) {
    help = HelpState{};
    help.window = CreateHelpWindow();
    if (help.window == nullptr) return;
    ShowWindow(help.window, SW_SHOW);
    Place(help.window);
  } else {
    ShowWindow(help.window, SW_SHOW);
  }
  SetForegroundWindow(help.window);
  SetFocus(help.window);
}

HWND HelpWindow() { return help.window; }

int HelpScroll() { return help.scroll; }

bool HelpTakesKey(const MSG& message) {
  // Messages posted to the thread have a null window, which would match help.window before the
  // first opening without the null test.
  if (message.hwnd != help.window || help.window == nullptr || message.message != WM_KEYDOWN)
    return false;
  // Keep these keys the same as those OnKey handles; one missing here is left to the accelerators
  // first.
  switch (message.wParam) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_SPACE:
    case VK_HOME:
    case VK_END:
    case VK_ESCAPE:
      return true;
    default:
      return false;
  }
}

// Only the state is forgotten; a window that exists is not destroyed.
void ResetHelpWindow() { help = HelpState{}; }

LRESULT CALLBACK HelpWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_CLOSE:
      // DefWindowProcA would destroy the window on WM_CLOSE, so the message stops here.
      ShowWindow(window, SW_HIDE);
      return 0;
    case WM_KEYDOWN:
      if (OnKey(window, wParam)) return 0;
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_SYSKEYDOWN:
      PassMenuKeyToEditor(wParam);
      return 0;
    case WM_MOUSEWHEEL:
      // One notch of 120 moves 120 * 3 * 16 / 120 = 48 pixels, and turning forward scrolls up.
      // Multiplying first keeps the small deltas of fine wheels: 30 gives 12.
      ScrollTo(window, help.scroll -
                           GET_WHEEL_DELTA_WPARAM(wParam) * kWheelLines * kLineStep / WHEEL_DELTA);
      return 0;
    case WM_LBUTTONDOWN:
      OnPress(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_MOUSEMOVE:
      OnDrag(window, GET_Y_LPARAM(lParam), (wParam & MK_LBUTTON) != 0);
      return 0;
    case WM_LBUTTONUP:
      help.dragging = false;
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
