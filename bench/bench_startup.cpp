// Start to first paint: a main window made through the layer (class, window
// with its size by default, show, first WM_PAINT drawing a status line) until
// Qt delivers its first paint to the screen, against a bare Qt widget of the
// same size drawing the same text. The application object exists already in
// both, as it does before WinMain runs. Target: layer within 1.3 x bare Qt.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <chrono>
#include <cstdio>

#include "platform/testing.h"
#include "platform/win32.h"

namespace {

// Notes the first paint that reaches any widget.
class PaintWatch : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

PaintWatch& Watch() {
  static PaintWatch* watch = [] {
    auto* w = new PaintWatch;
    qApp->installEventFilter(w);
    return w;
  }();
  return *watch;
}

void WaitForFirstPaint() {
  for (int turns = 0; !Watch().painted && turns < 1000; ++turns) {
    QCoreApplication::processEvents();
  }
}

LRESULT CALLBACK StatusProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  DrawTextA(dc, "Editare un grafo", -1, &client, DT_EXPANDTABS | DT_WORDBREAK);
  EndPaint(window, &paint);
  return 0;
}

double LayerStart() {
  using Clock = std::chrono::steady_clock;
  Watch().painted = false;
  const auto start = Clock::now();
  WNDCLASSA windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = StatusProc;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "StartupBench";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, "StartupBench", "Startup", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                nullptr, nullptr);
  ShowWindow(window, SW_SHOWDEFAULT);
  UpdateWindow(window);
  WaitForFirstPaint();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  platform::testing::ResetPlatform();
  return ms;
}

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, "Editare un grafo");
  }
};

double BareStart() {
  using Clock = std::chrono::steady_clock;
  Watch().painted = false;
  const auto start = Clock::now();
  auto* window = new BareWindow;
  window->setWindowTitle("Startup");
  window->resize(800, 600);
  window->show();
  WaitForFirstPaint();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  delete window;
  QCoreApplication::processEvents();
  return ms;
}

// Both in the same run, alternating, so that the machine's load falls on both.
void BM_StartToFirstPaint(benchmark::State& state) {
  double layer = 0, bare = 0;
  for (auto _ : state) {
    layer += LayerStart();
    bare += BareStart();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["layer_ms"] = layer / n;
  state.counters["bare_qt_ms"] = bare / n;
  state.counters["ratio"] = layer / bare;
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  platform::testing::EnsureApplication(&argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
