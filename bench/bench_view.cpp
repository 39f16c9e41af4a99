// One zoom step on the heaviest graph (26 vertices, all 650 weighted directed
// edges), through the whole program: a Ctrl+wheel notch arrives through the
// platform's input path, the main window's view changes about the pointer and
// the window repaints through its mapped DC. The target is 8 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/globals.h"
#include "app/view.h"
#include "platform/resource_types.h"
#include "platform/testing.h"
#include "platform/win32.h"
#include "resources/resource.h"

namespace {

namespace pt = platform::testing;

constexpr int kClientWidth = 1024;
constexpr int kClientHeight = 749;

// The grid of the drawing benchmark: seven columns and four rows of vertices.
void BuildHeaviestGraph() {
  SendMessageA(g_mainWindow, WM_COMMAND, IDM_WEIGHTED, 0);
  for (int i = 0; i < kMaxVertices; ++i) {
    g_graph.AddVertex(ScreenPoint::FromXY(60 + 120 * (i % 7), 60 + 180 * (i / 7)));
  }
  SendMessageA(g_mainWindow, WM_COMMAND, IDM_COMPLETE_GRAPH, 0);
}

void FitClientArea() {
  RECT frame{};
  RECT client{};
  GetWindowRect(g_mainWindow, &frame);
  GetClientRect(g_mainWindow, &client);
  MoveWindow(g_mainWindow, 0, 0, kClientWidth + (frame.right - frame.left) - client.right,
             kClientHeight + (frame.bottom - frame.top) - client.bottom, TRUE);
  pt::ProcessEvents();
}

// Alternately one notch in and one out about the same point, so the picture
// stays around 100% to 125%, where it fills the window.
void BM_ZoomStep(benchmark::State& state) {
  FitClientArea();
  BuildHeaviestGraph();
  // Each run starts at 100%: the benchmark calls this more than once.
  ViewOf(g_mainWindow) = GraphView{};
  pt::ProcessEvents();
  int step = 0;
  for (auto _ : state) {
    ++step;
    pt::MouseWheel(g_mainWindow, 400, 300, step % 2 == 1 ? WHEEL_DELTA : -WHEEL_DELTA, true);
    pt::ProcessEvents();
  }
  state.counters["zoom"] = ViewOf(g_mainWindow).zoom;
  state.counters["edges"] = g_graph.EdgeCount();
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond);

// The same window repainted at 100%, beside it: the machine's load moves both.
void BM_RepaintAtActualSize(benchmark::State& state) {
  FitClientArea();
  BuildHeaviestGraph();
  ViewOf(g_mainWindow) = GraphView{};
  pt::ProcessEvents();
  for (auto _ : state) {
    InvalidateRect(g_mainWindow, nullptr, TRUE);
    UpdateWindow(g_mainWindow);
    pt::ProcessEvents();
  }
}
BENCHMARK(BM_RepaintAtActualSize)->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmark runs from inside the program's own message loop, as a user's
// wheel does, and then closes the main window.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  pt::EnsureApplication(&argc, argv);
  benchmark::Initialize(&argc, argv);
  pt::RunSoon([] {
    benchmark::RunSpecifiedBenchmarks();
    DestroyWindow(g_mainWindow);
  });
  char commandLine[] = "";
  WinMain(platform::RegisterModule(&g_moduleResources), nullptr, commandLine, SW_SHOWDEFAULT);
  benchmark::Shutdown();
  return 0;
}
