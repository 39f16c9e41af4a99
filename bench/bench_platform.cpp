// The cost of the platform layer: one full repaint of a heavy picture (26
// ellipses, 650 cubic curves of widths 2–4, 27 text boxes) drawn through the
// layer into a window's surface, and the same primitives drawn with QPainter
// straight into a QImage. LayerVsDirect times both in one run and reports their
// ratio (target: layer ≤ 1.3 × direct). PostGetDispatch is the cost of one
// message through the queue.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/testing.h"
#include "platform/win32.h"

namespace {

// These size the window in LayerWindow and the image in DirectImage, so changing them here keeps
// the two pictures comparable.
constexpr int kWidth = 1024;
constexpr int kHeight = 749;
constexpr int kVertices = 26;

// The points are in PolyBezier's order: start, two controls, end.
struct Curve {
  POINT points[4];
  int width;
  COLORREF color;
};

// centres and labels run in parallel, one entry per vertex, and both drawers index them with the
// same i.
struct Picture {
  std::vector<POINT> centres;
  std::vector<Curve> curves;
  std::vector<char> labels;
};

// Built once, on the first call, and then shared, so the layer and the direct drawing read the
// very same primitives.
const Picture& Scene() {
  static const Picture scene = [] {
    Picture p;
    const double pi = 2 * std::asin(1.0);
    for (int i = 0; i < kVertices; ++i) {
      // The vertices lie on a circle of radius 330 about (512, 380): i = 0 gives (842, 380). The
      // cast drops the fraction of the offset, not of the sum.
      p.centres.push_back({512 + static_cast<LONG>(330 * std::cos(2 * pi * i / kVertices)),
                           380 + static_cast<LONG>(330 * std::sin(2 * pi * i / kVertices))});
      p.labels.push_back(static_cast<char>('A' + i));
    }
    for (int i = 0; i < kVertices; ++i) {
      for (int j = 0; j < kVertices; ++j) {
        if (i == j) continue;
        const POINT a = p.centres[i], b = p.centres[j];
        // The control point is the chord's midpoint pushed sideways by an eighth of the chord.
        // From (0, 0) to (80, 0) it is (40, -10), and for the opposite edge (40, 10), so the two
        // directions of a pair bend apart instead of covering each other.
        const POINT k = {(a.x + b.x) / 2 + (b.y - a.y) / 8, (a.y + b.y) / 2 - (b.x - a.x) / 8};
        p.curves.push_back({{a, k, k, b}, 2 + (i + j) % 3, RGB(0, (i * 9) % 256, (j * 9) % 256)});
      }
    }
    return p;
  }();
  return scene;
}

const char kStatus[] = "Selezionare il vertice di partenza dell'arco";

LRESULT CALLBACK PaintProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The WM_USER messages of BM_PostGetDispatch leave here too, so that benchmark pays for no
  // drawing.
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  const Picture& scene = Scene();
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  DrawTextA(dc, kStatus, -1, &client, DT_EXPANDTABS | DT_WORDBREAK);
  for (const Curve& curve : scene.curves) {
    // A new pen for each curve keeps the cost of creating, selecting and deleting it in the
    // measurement. Win32 draws dashed pens wider than one pixel as solid, which is why DrawDirect
    // uses plain solid pens.
    HPEN pen = CreatePen(PS_DASH, curve.width, curve.color);
    HGDIOBJ old = SelectObject(dc, pen);
    PolyBezier(dc, curve.points, 4);
    // The old pen goes back first, because a GDI object must not be deleted while a device context
    // still has it selected.
    SelectObject(dc, old);
    DeleteObject(pen);
  }
  for (int i = 0; i < kVertices; ++i) {
    const POINT c = scene.centres[i];
    HPEN pen = CreatePen(PS_DASH, 3, 0);
    HBRUSH brush = CreateSolidBrush(RGB(196, 196, 196));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    Ellipse(dc, c.x - 25, c.y - 25, c.x + 25, c.y + 25);
    char label[2] = {scene.labels[i], '\0'};
    RECT box = {c.x - 16, c.y - 16, c.x, c.y};
    DrawTextA(dc, label, -1, &box, DT_EXPANDTABS | DT_WORDBREAK);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
  }
  EndPaint(window, &paint);
  return 0;
}

// The window is made on the first call and kept for the process. Events are processed before it is
// returned, so the work of showing it is not left to the first caller's repaint.
HWND LayerWindow() {
  static HWND window = [] {
    WNDCLASSA cls = {};
    cls.lpfnWndProc = PaintProc;
    cls.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    cls.lpszClassName = "BenchPlatform";
    RegisterClassA(&cls);
    HWND w = CreateWindowExA(0, "BenchPlatform", "Bench", WS_OVERLAPPEDWINDOW, 0, 0, kWidth,
                             kHeight, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(w, SW_SHOW);
    platform::testing::ProcessEvents();
    return w;
  }();
  return window;
}

void DrawLayer() {
  HWND window = LayerWindow();
  // Invalidating the whole client area with erase makes each repaint a full one. UpdateWindow then
  // sends WM_PAINT straight to PaintProc and returns when it is done, so a clock around this
  // function covers the drawing.
  InvalidateRect(window, nullptr, TRUE);
  UpdateWindow(window);
}

void DrawDirect(QImage& image) {
  const Picture& scene = Scene();
  QPainter painter(&image);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(13);
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  // A device context fills the background behind text by default, so the painter is set to do the
  // same.
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(Qt::white);
  painter.fillRect(image.rect(), Qt::white);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, 0, kWidth, kHeight), Qt::TextWordWrap | Qt::TextExpandTabs,
                   QString::fromLatin1(kStatus));
  painter.setBrush(Qt::NoBrush);
  for (const Curve& curve : scene.curves) {
    QPen pen(QColor(GetRValue(curve.color), GetGValue(curve.color), GetBValue(curve.color)));
    pen.setWidth(curve.width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    const POINT* p = curve.points;
    // The half pixel moves integer coordinates from the pixel's corner, where QPainter puts them,
    // to its centre.
    QPainterPath path(QPointF(p[0].x + 0.5, p[0].y + 0.5));
    path.cubicTo(QPointF(p[1].x + 0.5, p[1].y + 0.5), QPointF(p[2].x + 0.5, p[2].y + 0.5),
                 QPointF(p[3].x + 0.5, p[3].y + 0.5));
    painter.drawPath(path);
  }
  for (int i = 0; i < kVertices; ++i) {
    const POINT c = scene.centres[i];
    QPen pen(Qt::black);
    pen.setWidth(3);
    painter.setPen(pen);
    painter.setBrush(QColor(196, 196, 196));
    // Ellipse leaves out the right and bottom edges of its 50-pixel box, so the outline through
    // pixel centres runs from c - 24.5 to c + 24.5, 49 wide.
    painter.drawEllipse(QRectF(c.x - 24.5, c.y - 24.5, 49, 49));
    painter.setPen(Qt::black);
    painter.drawText(QRect(c.x - 16, c.y - 16, 16, 16), Qt::TextWordWrap,
                     QString(QChar(scene.labels[i])));
  }
}

QImage& DirectImage() {
  // One image serves every iteration, so its allocation is not counted as drawing.
  static QImage image(kWidth, kHeight, QImage::Format_RGB32);
  return image;
}

void BM_Layer(benchmark::State& state) {
  for (auto _ : state) DrawLayer();
}
BENCHMARK(BM_Layer)->Unit(benchmark::kMillisecond);

void BM_Direct(benchmark::State& state) {
  for (auto _ : state) DrawDirect(DirectImage());
}
BENCHMARK(BM_Direct)->Unit(benchmark::kMillisecond);

// Both in the same run, alternating, so that the machine's load falls on both.
void BM_LayerVsDirect(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Clock::duration layer{}, direct{};
  for (auto _ : state) {
    auto start = Clock::now();
    DrawLayer();
    layer += Clock::now() - start;
    start = Clock::now();
    DrawDirect(DirectImage());
    direct += Clock::now() - start;
  }
  const double layerMs = std::chrono::duration<double, std::milli>(layer).count();
  const double directMs = std::chrono::duration<double, std::milli>(direct).count();
  const double n = static_cast<double>(state.iterations());
  state.counters["layer_ms"] = layerMs / n;
  state.counters["direct_ms"] = directMs / n;
  // The ratio is taken of the totals, not averaged over iterations: 60 ms against 50 ms gives 1.2.
  state.counters["ratio"] = layerMs / directMs;
}
BENCHMARK(BM_LayerVsDirect)->Unit(benchmark::kMillisecond);

// One message through the queue: post, get, dispatch to the procedure.
void BM_PostGetDispatch(benchmark::State& state) {
  HWND window = LayerWindow();
  MSG msg;
  for (auto _ : state) {
    PostMessageA(window, WM_USER, 0, 0);
    // GetMessageA blocks on an empty queue, so the post has to come first in each round.
    GetMessageA(&msg, nullptr, 0, 0);
    DispatchMessageA(&msg);
  }
}
BENCHMARK(BM_PostGetDispatch);

}  // namespace

int main(int argc, char** argv) {
  // The application object must exist before a benchmark creates the window or draws text with
  // QPainter.
  platform::testing::EnsureApplication(&argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
