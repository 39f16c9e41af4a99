// Zoom and pan of the two windows. A view is a zoom in thousandths and an
// origin in client pixels; every change repaints the window whole, since
// nothing on it stays where it was.
#include "app/view.h"

#include <algorithm>
#include <cmath>

#include "app/globals.h"
#include "app/shell.h"
#include "draw/footprint.h"
#include "draw/geometry.h"
#include "resources/resource.h"

namespace {

// Each notch multiplies the zoom and rounds it to a whole thousandth, so 1000 goes to 1250 and
// then 1563; a step back from 1563 gives 1250 again.
constexpr double kStepFactor = 1.25;  // a wheel notch, Ctrl++ or Ctrl+-
constexpr int kFitMargin = 12;
constexpr int kMostFitZoom = 4000;
constexpr int kWheelPanStep = 60;  // client pixels a notch without Ctrl
constexpr int kGridStep = 60;
constexpr int kLeastGridGap = 8;  // client pixels between dots, or no dots
constexpr COLORREF kGridDotColor = 0x00C8C8C8;

GraphView mainView;
GraphView outputView;
// Handed out by ViewOf for windows that are neither main nor output, and reset at each such call,
// so nothing written to it lasts.
GraphView otherView;

struct Pan {
  HWND window = nullptr;
  POINT last{0, 0};
};
Pan pan;
int wheelRest = 0;  // of a touchpad's turns smaller than a notch

bool (*leaveGesture)() = nullptr;

// The wheel and the middle button only invalidate: the paint comes once the
// input waiting is done, so a fast turn of the wheel paints once, not a
// notch at a time.
enum class Paint { Now, WhenIdle };

// A drag under way in the main window is left first: its backdrop and band
// were drawn for the view being changed.
void SetView(HWND window, int zoom, POINT origin, bool chosen, Paint paint = Paint::Now) {
  GraphView& view = ViewOf(window);
  if (window == g_mainWindow && leaveGesture != nullptr) leaveGesture();
  // A caller whose origin depends on the zoom must clamp the zoom itself first, as ZoomAbout does;
  // clamping only here would leave the origin computed for another scale.
  view.zoom = std::clamp(zoom, kLeastZoom, kMostZoom);
  view.origin = origin;
  view.chosen = chosen;
  InvalidateRect(window, nullptr, TRUE);
  if (paint == Paint::Now) UpdateWindow(window);
}

// Keeps the graph point under `client` where it is. From zoom 1000 and origin (0, 0), a factor of
// 1.25 about (400, 300) gives zoom 1250 and origin (-100, -75), since 400 * 1.25 = 500 and 300 *
// 1.25 = 375.
void ZoomAbout(HWND window, double factor, POINT client, Paint paint = Paint::Now) {
  const GraphView& view = ViewOf(window);
  // Clamped before the origin is worked out: at either zoom limit the zoom then stays the same,
  // the origin comes out unchanged and the picture does not creep.
  const int zoom =
      std::clamp(static_cast<int>(std::lround(view.zoom * factor)), kLeastZoom, kMostZoom);
  const double gx = (client.x - view.origin.x) * 1000.0 / view.zoom;
  const double gy = (client.y - view.origin.y) * 1000.0 / view.zoom;
  const POINT origin{client.x - static_cast<LONG>(std::lround(gx * zoom / 1000.0)),
                     client.y - static_cast<LONG>(std::lround(gy * zoom / 1000.0))};
  SetView(window, zoom, origin, true, paint);
}

POINT ClientCentre(HWND window) {
  RECT client{0, 0, 0, 0};
  GetClientRect(window, &client);
  return POINT{client.right / 2, client.bottom / 2};
}

// The box every drawn pixel of the graph lies in: disks, curves, arrowheads
// and weight labels. False for a graph without vertices.
bool GraphBox(RECT* box) {
  const int n = g_graph.VertexCount();
  if (n == 0) return false;
  // The union starts from a real vertex box; starting from an empty rectangle at (0, 0) would pull
  // that corner into every result.
  RECT all = VertexFootprint(g_graph, 0).bounds;
  auto join = [&all](const RECT& b) {
    if (b.right <= b.left || b.bottom <= b.top) return;
    all = RECT{std::min(all.left, b.left), std::min(all.top, b.top), std::max(all.right, b.right),
               std::max(all.bottom, b.bottom)};
  };
  for (int i = 0; i < n; ++i) {
    join(VertexFootprint(g_graph, i).bounds);
    // Goes through every ordered pair, i == j included, so the cost grows with the square of the
    // vertex count.
    for (int j = 0; j < n; ++j) {
      if (g_graph.HasEdge(i, j)) join(EdgeFootprint(g_graph, i, j).bounds);
    }
  }
  *box = all;
  return true;
}

bool Inside(const RECT& box, const RECT& area) {
  return box.left >= area.left && box.top >= area.top && box.right <= area.right &&
         box.bottom <= area.bottom;
}

// Accelerators are translated for the main window even while the output window is active, so the
// active window decides whose view a command changes.
HWND Focused(HWND window) {
  HWND active = GetActiveWindow();
  if (active == g_outputWindow && IsWindowVisible(g_outputWindow)) return g_outputWindow;
  return window;
}

// The macros keep the sign, which matters for points left of or above the origin: -5 stays -5
// instead of becoming 65531.
POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

bool OnWheel(HWND window, WPARAM wParam, LPARAM lParam) {
  const int keys = GET_KEYSTATE_WPARAM(wParam);
  wheelRest += GET_WHEEL_DELTA_WPARAM(wParam);
  // Division truncates toward zero, so both directions work alike: three turns of 50 add up to
  // 150, which gives one notch and leaves 30; -150 gives -1 and leaves -30.
  const int notches = wheelRest / WHEEL_DELTA;
  wheelRest -= notches * WHEEL_DELTA;
  if (notches == 0) return true;
  const GraphView& view = ViewOf(window);
  if (keys & MK_CONTROL) {
    // Wheel messages carry screen coordinates, unlike the button and move messages, so the point
    // is converted before zooming about it.
    POINT at = PointOf(lParam);
    ScreenToClient(window, &at);
    // The sign of the notches picks the direction: two notches back give 1.25 to the power -2, a
    // factor of 0.64.
    ZoomAbout(window, std::pow(kStepFactor, notches), at, Paint::WhenIdle);
  } else if (keys & MK_SHIFT) {
    SetView(window, view.zoom, POINT{view.origin.x + notches * kWheelPanStep, view.origin.y}, true,
            Paint::WhenIdle);
  } else {
    SetView(window, view.zoom, POINT{view.origin.x, view.origin.y + notches * kWheelPanStep}, true,
            Paint::WhenIdle);
  }
  return true;
}

}  // namespace

GraphView& ViewOf(HWND window) {
  // The null test matters before the windows exist, when a null `window` would equal the null
  // global and be given the main view.
  if (window != nullptr && window == g_mainWindow) return mainView;
  if (window != nullptr && window == g_outputWindow) return outputView;
  otherView = GraphView{};
  return otherView;
}

void SetLeaveGesture(bool (*leave)()) { leaveGesture = leave; }

// Only the state changes; nothing is invalidated here, and the gesture callback and the reserved
// bands stay as they are.
void ResetViews() {
  mainView = GraphView{};
  outputView = GraphView{};
  pan = Pan{};
  wheelRest = 0;
}

void ApplyView(HWND window, HDC dc) {
  const GraphView& view = ViewOf(window);
  if (dc == nullptr || view.Actual()) return;
  // The mode comes first because GDI ignores the extent calls in its fixed mapping modes. The DC
  // then maps x to x * zoom / 1000 + origin: at zoom 2500 with origin 30, graph x 100 lands on
  // client x 280.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, kActualZoom, kActualZoom, nullptr);
  SetViewportExtEx(dc, view.zoom, view.zoom, nullptr);
  SetViewportOrgEx(dc, view.origin.x, view.origin.y, nullptr);
}

void ClearView(HDC dc) {
  SetMapMode(dc, MM_TEXT);
  // MM_TEXT restores the one-to-one scale but keeps the viewport origin, which has to be put back
  // separately.
  SetViewportOrgEx(dc, 0, 0, nullptr);
}

HDC GetViewDC(HWND window) {
  HDC dc = GetDC(window);
  ApplyView(window, dc);
  return dc;
}

ScreenPoint GraphPointAt(HWND window, LPARAM clientPoint) {
  const GraphView& view = ViewOf(window);
  if (view.Actual()) return ScreenPoint::FromLParam(clientPoint);
  const POINT at = PointOf(clientPoint);
  const double x = (at.x - view.origin.x) * 1000.0 / view.zoom;
  const double y = (at.y - view.origin.y) * 1000.0 / view.zoom;
  // Far outside the graph's 16-bit plane a point stays at its edge.
  auto fit = [](double v) { return static_cast<int>(std::clamp(std::lround(v), -32768L, 32767L)); };
  return ScreenPoint::FromXY(fit(x), fit(y));
}

// Below 100% several graph points share a client pixel, so going there and back through
// GraphPointAt is not exact: at zoom 500, graph 101 shows at 51, which maps back to 102.
POINT ClientPointOf(HWND window, ScreenPoint graphPoint) {
  const GraphView& view = ViewOf(window);
  const double s = view.zoom / 1000.0;
  return POINT{static_cast<LONG>(std::lround(graphPoint.X() * s)) + view.origin.x,
               static_cast<LONG>(std::lround(graphPoint.Y() * s)) + view.origin.y};
}

RECT ClientBoxOf(HWND window, const RECT& graphBox) {
  const GraphView& view = ViewOf(window);
  if (view.Actual()) return graphBox;
  const double s = view.zoom / 1000.0;
  // Rounds outward, so the box never cuts off a partly covered pixel: at zoom 1500 and origin 0,
  // left 11 becomes 16 - 1 = 15 and right 21 becomes 32 + 1 = 33.
  return RECT{static_cast<LONG>(std::floor(graphBox.left * s)) + view.origin.x - 1,
              static_cast<LONG>(std::floor(graphBox.top * s)) + view.origin.y - 1,
              static_cast<LONG>(std::ceil(graphBox.right * s)) + view.origin.x + 1,
              static_cast<LONG>(std::ceil(graphBox.bottom * s)) + view.origin.y + 1};
}

RECT GraphBoxOf(HWND window, const RECT& clientBox) {
  const GraphView& view = ViewOf(window);
  if (view.Actual()) return clientBox;
  const double s = view.zoom / 1000.0;
  return RECT{static_cast<LONG>(std::floor((clientBox.left - view.origin.x) / s)) - 1,
              static_cast<LONG>(std::floor((clientBox.top - view.origin.y) / s)) - 1,
              static_cast<LONG>(std::ceil((clientBox.right - view.origin.x) / s)) + 1,
              static_cast<LONG>(std::ceil((clientBox.bottom - view.origin.y) / s)) + 1};
}

int StatusBandBottom() {
  RECT client{0, 0, 0, 0};
  GetClientRect(g_mainWindow, &client);
  HDC dc = GetDC(g_mainWindow);
  if (dc == nullptr) return 0;
  RECT box = client;
  // DT_CALCRECT measures without drawing and sets box.bottom to the height of the wrapped text; a
  // narrower window can therefore give a taller band.
  DrawTextA(dc, g_statusText, -1, &box, DT_EXPANDTABS | DT_WORDBREAK | DT_CALCRECT);
  ReleaseDC(g_mainWindow, dc);
  return box.bottom;
}

bool ReachesStatusBand(HWND window, LPARAM clientPoint) {
  // Multiplies before dividing: zoom / kActualZoom alone would be 0 at any zoom below 100%.
  const int radius = kVertexRadius * ViewOf(window).zoom / kActualZoom;
  return GET_Y_LPARAM(clientPoint) - radius < StatusBandBottom();
}

bool VertexReachesStatusBand(HWND window, ScreenPoint graphPoint) {
  const POINT at = ClientPointOf(window, graphPoint);
  return ReachesStatusBand(window, MAKELPARAM(at.x, at.y));
}

// The dots are placed and sized in client pixels, so the DC must not have the view applied.
void DrawSnapGrid(HWND window, HDC dc) {
  if (g_snapToGrid != 1) return;
  const GraphView& view = ViewOf(window);
  const double gap = kGridStep * view.zoom / 1000.0;
  // With 60 graph pixels between dots, this leaves them out below zoom 134: 133 gives a gap of
  // 7.98, 134 gives 8.04.
  if (gap < kLeastGridGap) return;
  RECT client{0, 0, 0, 0};
  GetClientRect(window, &client);
  const RECT graph = GraphBoxOf(window, client);
  HBRUSH brush = CreateSolidBrush(kGridDotColor);
  // The first grid line at or after the box's edge, for either sign.
  auto first = [](LONG edge) {
    // Division truncates toward zero, so only a multiple that falls short of the edge moves up: 70
    // gives 60 and then 120, while -70 gives -60 at once.
    const LONG q = edge / kGridStep;
    return (q * kGridStep < edge ? q + 1 : q) * kGridStep;
  };
  for (LONG gy = first(graph.top); gy <= graph.bottom; gy += kGridStep) {
    for (LONG gx = first(graph.left); gx <= graph.right; gx += kGridStep) {
      const POINT at = ClientPointOf(window, ScreenPoint::FromXY(gx, gy));
      const RECT dot{at.x, at.y, at.x + 2, at.y + 2};
      FillRect(dc, &dot, brush);
    }
  }
  DeleteObject(brush);
}

namespace {
// Widths of bands in client pixels, not coordinates; FitGraph applies them to the output window
// alone.
int g_reservedTop = 0;
int g_reservedRight = 0;
int g_reservedBottom = 0;

// The zoom that fits `box` into `area` with the fit's margin, at most `most`.
int ZoomToFit(const RECT& box, const RECT& area, int most) {
  const int width = std::max(1, static_cast<int>(box.right - box.left));
  const int height = std::max(1, static_cast<int>(box.bottom - box.top));
  // Holding the room at 1 or more keeps the ratio positive when the window is smaller than its
  // margins.
  const int roomX = std::max(1, static_cast<int>(area.right - area.left) - 2 * kFitMargin);
  const int roomY = std::max(1, static_cast<int>(area.bottom - area.top) - 2 * kFitMargin);
  // The tighter direction decides, and rounding down keeps the graph inside the room: a 1200 x 600
  // box in an 824 x 624 area has 800 x 600 of room, hence zoom 666.
  const int zoom = static_cast<int>(std::floor(
      1000.0 * std::min(static_cast<double>(roomX) / width, static_cast<double>(roomY) / height)));
  return std::clamp(zoom, kLeastZoom, most);
}

}  // namespace

// Stores the bands without refitting or repainting; they take effect at the next FitGraph.
void ReserveOutputBands(int top, int right, int bottom) {
  g_reservedTop = top;
  g_reservedRight = right;
  g_reservedBottom = bottom;
}

int AutomaticFitZoom(const RECT& area) {
  RECT box;
  // GraphBox is tested first because it leaves `box` unset for an empty graph, and Inside must not
  // read it then.
  if (!GraphBox(&box) || Inside(box, area)) return kActualZoom;
  return ZoomToFit(box, area, kActualZoom);
}

bool GraphClientBox(HWND window, RECT* box) {
  RECT graph;
  if (!GraphBox(&graph)) return false;
  *box = ClientBoxOf(window, graph);
  return true;
}

void FitGraph(HWND window, int top, bool automatic) {
  GraphView& view = ViewOf(window);
  if (automatic && view.chosen) return;
  RECT client{0, 0, 0, 0};
  GetClientRect(window, &client);
  if (window == g_outputWindow) {
    top = std::max(top, g_reservedTop);
    // The lower bounds keep the area from turning inside out when the bands are larger than the
    // client.
    client.right = std::max(client.left, client.right - g_reservedRight);
    client.bottom = std::max(client.top + top, client.bottom - g_reservedBottom);
  }
  RECT box;
  const RECT area{client.left, client.top + top, client.right, client.bottom};
  if (!GraphBox(&box) || (automatic && Inside(box, area))) {
    if (automatic && view.Actual()) return;
    // `chosen` is false here and at the end, even for a fit the user asked for, so later automatic
    // fits may still adjust the view.
    SetView(window, kActualZoom, POINT{0, 0}, false);
    return;
  }
  const int width = std::max(1, static_cast<int>(box.right - box.left));
  const int height = std::max(1, static_cast<int>(box.bottom - box.top));
  const int zoom = ZoomToFit(box, area, automatic ? kActualZoom : kMostFitZoom);
  // Centred in the area.
  const double s = zoom / 1000.0;
  // Half the spare room goes before the scaled box, whose own offset is then taken off: for box
  // left 100, width 1200, zoom 666 and an area from 0 to 824, 12.4 - 66.6 rounds to -54.
  const POINT origin{static_cast<LONG>(std::lround(
                         area.left + (area.right - area.left - width * s) / 2 - box.left * s)),
                     static_cast<LONG>(std::lround(
                         area.top + (area.bottom - area.top - height * s) / 2 - box.top * s))};
  // An automatic fit that would change nothing stops here, which spares a repaint of the whole
  // window.
  if (automatic && view.zoom == zoom && view.origin.x == origin.x && view.origin.y == origin.y)
    return;
  SetView(window, zoom, origin, false);
}

int OnViewCommand(HWND window, WPARAM command) {
  const HWND target = Focused(window);
  const GraphView& view = ViewOf(target);
  switch (command) {
    case IDM_ZOOM_IN:
      ZoomAbout(target, kStepFactor, ClientCentre(target));
      return 1;
    case IDM_ZOOM_OUT:
      ZoomAbout(target, 1.0 / kStepFactor, ClientCentre(target));
      return 1;
    case IDM_FIT_WINDOW:
      FitGraph(target, target == g_mainWindow ? StatusBandBottom() : 0, false);
      return 1;
    case IDM_ACTUAL_SIZE:
      // Marked as chosen, so that an automatic fit does not shrink a large graph again.
      if (!view.Actual()) SetView(target, kActualZoom, POINT{0, 0}, true);
      return 1;
    default:
      return 0;
  }
}

bool OnViewMouse(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEWHEEL:
      return OnWheel(window, wParam, lParam);
    case WM_MBUTTONDOWN:
      pan.window = window;
      pan.last = PointOf(lParam);
      return true;
    case WM_MBUTTONUP:
      pan.window = nullptr;
      return true;
    case WM_MOUSEMOVE: {
      if (pan.window != window) return false;
      // The release happened outside the window, where no message reports it.
      if ((wParam & MK_MBUTTON) == 0) {
        pan.window = nullptr;
        return false;
      }
      const POINT at = PointOf(lParam);
      const GraphView& view = ViewOf(window);
      const POINT origin{view.origin.x + at.x - pan.last.x, view.origin.y + at.y - pan.last.y};
      // Moves on with each message, because the origin already holds the earlier moves; measuring
      // from the starting point would add them again.
      pan.last = at;
      if (origin.x != view.origin.x || origin.y != view.origin.y)
        SetView(window, view.zoom, origin, true, Paint::WhenIdle);
      return true;
    }
    default:
      return false;
  }
}

// pan.window is null when no drag is under way, so a null `window` would match without the second
// test.
bool Panning(HWND window) { return pan.window == window && window != nullptr; }
