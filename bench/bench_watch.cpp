// Watching the searches on the heaviest graph (26 vertices on a 60-pixel grid,
// all 650 directed, weighted edges): the depth-first search with its whole
// event trace, and one playback step in the program's own output window, which
// redraws only what the step changed, also with the copy to the screen that
// follows it. A whole repaint of the same window is beside it for scale.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "algorithms/bellman_ford.h"
#include "algorithms/bfs.h"
#include "algorithms/dfs.h"
#include "app/globals.h"
#include "app/playback.h"
#include "app/playback_window.h"
#include "app/shell.h"
#include "graph/graph.h"
#include "platform/testing.h"
#include "platform/win32.h"

namespace {

constexpr int kClientWidth = 1024;
constexpr int kClientHeight = 749;

Graph HeaviestGraph() {
  Graph graph("bench");
  graph.SetDirected(true);
  graph.SetWeighted(true);
  for (int i = 0; i < kMaxVertices; ++i) {
    graph.AddVertex(ScreenPoint::FromXY(60 + 120 * (i % 7), 60 + 180 * (i / 7)));
  }
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      if (i != j) graph.AddEdge(i, j, (7 * i + j) % 50 - 10);
    }
  }
  return graph;
}

// The complete directed graph on 26 vertices: every cell holds an edge.
void BM_DfsTraceCompleteGraph(benchmark::State& state) {
  const Graph graph = HeaviestGraph();
  for (auto _ : state) {
    DfsResult result = Dfs(graph);
    benchmark::DoNotOptimize(result.trace.data());
  }
  state.counters["events"] = static_cast<double>(Dfs(graph).trace.size());
}
BENCHMARK(BM_DfsTraceCompleteGraph)->Unit(benchmark::kMicrosecond);

void EnsureOutputWindow() {
  if (g_outputWindow != nullptr) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "bench_watch";
  static char* argv[] = {name, nullptr};
  platform::testing::EnsureApplication(&argc, argv);
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = OutputWndProc;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "BenchOutput";
  RegisterClassA(&windowClass);
  g_outputWindow = CreateWindowExA(0, "BenchOutput", "Output Window", WS_OVERLAPPEDWINDOW, 0, 0,
                                   kClientWidth, kClientHeight, nullptr, nullptr, nullptr, nullptr);
  ShowWindow(g_outputWindow, SW_SHOW);
  platform::testing::ProcessEvents();
  g_graph = HeaviestGraph();
}

enum Search { kDfs, kBfs, kBellmanFord };

Playback PlaybackOf(Search search) {
  switch (search) {
    case kDfs:
      return MakeDfsPlayback(g_graph, Annotation{}, Dfs(g_graph));
    case kBfs:
      return MakeBfsPlayback(g_graph, Annotation{}, Bfs(g_graph, 0));
    case kBellmanFord:
      break;
  }
  return MakeBellmanFordPlayback(g_graph, Annotation{}, BellmanFord(g_graph, 0));
}

// Right steps through the whole trace; at its end Home (not timed) starts over.
// With `onScreen` each step is also copied from the window's image to the
// screen, as the event loop would before the next key.
void StepThrough(benchmark::State& state, bool onScreen) {
  EnsureOutputWindow();
  const Playback playback = PlaybackOf(static_cast<Search>(state.range(0)));
  const int steps = StepCount(playback);
  StartPlayback(playback);
  platform::testing::ProcessEvents();
  for (auto _ : state) {
    if (PlaybackStep() == steps) {
      state.PauseTiming();
      OnOutputKey(VK_HOME);
      platform::testing::ProcessEvents();
      state.ResumeTiming();
    }
    OnOutputKey(VK_RIGHT);
    if (onScreen) platform::testing::ProcessEvents();
  }
  EndPlayback();
  platform::testing::ProcessEvents();
  state.counters["steps"] = steps;
}

void BM_PlaybackStep(benchmark::State& state) { StepThrough(state, false); }
void BM_PlaybackStepOnScreen(benchmark::State& state) { StepThrough(state, true); }
// Enough iterations for the whole of the longest trace, not only its first steps.
BENCHMARK(BM_PlaybackStep)
    ->Arg(kDfs)
    ->Arg(kBfs)
    ->Arg(kBellmanFord)
    ->Iterations(2600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaybackStepOnScreen)
    ->Arg(kDfs)
    ->Arg(kBfs)
    ->Arg(kBellmanFord)
    ->Iterations(2600)
    ->Unit(benchmark::kMillisecond);

void BM_OutputWindowWholeRepaint(benchmark::State& state) {
  EnsureOutputWindow();
  StartPlayback(PlaybackOf(kDfs));
  for (auto _ : state) {
    InvalidateRect(g_outputWindow, nullptr, TRUE);
    UpdateWindow(g_outputWindow);
  }
  EndPlayback();
}
BENCHMARK(BM_OutputWindowWholeRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
