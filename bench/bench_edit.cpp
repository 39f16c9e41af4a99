// One drag step of "S&posta Vertice" on the heaviest graph (26 vertices, all
// 650 weighted directed edges), through the whole program: the move arrives
// through the platform's input path, the main window procedure moves the vertex
// and redraws, and the window's picture reaches the screen. The target is 4 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/globals.h"
#include "platform/resource_types.h"
#include "platform/testing.h"
#include "platform/win32.h"
#include "resources/resource.h"

namespace {

namespace pt = platform::testing;

constexpr int kClientWidth = 1024;
constexpr int kClientHeight = 749;
constexpr int kDragged = 10;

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

void BM_MoveVertexDragStep(benchmark::State& state) {
  FitClientArea();
  BuildHeaviestGraph();
  SendMessageA(g_mainWindow, WM_COMMAND, IDM_MOVE_VERTEX, 0);
  pt::ProcessEvents();
  const int x = g_graph.Position(kDragged).X();
  const int y = g_graph.Position(kDragged).Y();
  pt::MousePress(g_mainWindow, x, y);
  pt::ProcessEvents();
  int step = 0;
  for (auto _ : state) {
    ++step;
    pt::MouseMove(g_mainWindow, x + (step % 2 == 0 ? 37 : -37), y + 23, true);
    pt::ProcessEvents();
  }
  pt::MouseRelease(g_mainWindow, x, y);
  pt::ProcessEvents();
  RECT client{};
  GetClientRect(g_mainWindow, &client);
  state.counters["client_w"] = client.right;
  state.counters["client_h"] = client.bottom;
  state.counters["edges"] = g_graph.EdgeCount();
  state.counters["dropped"] = g_editMode == kModeMoveVertex ? 1 : 0;
}
BENCHMARK(BM_MoveVertexDragStep)->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmarks run from inside the program's own message loop, as a user's
// drag does, and then close the main window.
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
