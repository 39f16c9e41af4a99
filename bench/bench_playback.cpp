// One playback step on screen, with the playback strip showing, for every
// search that plays back over the heaviest graphs: the 26 vertices of the
// drawing benchmark's grid with every edge, directed and weighted for the
// searches over arcs, undirected for the spanning trees. Through the whole
// program: "Passo a Passo" on, the command from the menu, then Right after
// Right in the output window, each followed by the copy to the screen; a step
// repaints what it changed of the picture, the step line, the strip and, for
// Floyd Warshall, the distance matrix. The target is 4 ms a step.
//
// The output window is a full-HD screen's, and the user's view leaves the
// strip its room at the right: at 100% (Dimensioni reali) and a wheel notch
// smaller. Fitted automatically, the picture would sit in the middle and the
// strip would not show.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "app/algorithm_table.h"
#include "app/globals.h"
#include "app/playback_panel.h"
#include "app/playback_window.h"
#include "app/view.h"
#include "platform/resource_types.h"
#include "platform/testing.h"
#include "platform/win32.h"
#include "resources/resource.h"

namespace {

namespace pt = platform::testing;

constexpr int kClientWidth = 1920;
constexpr int kClientHeight = 1000;
constexpr int kZooms[] = {1000, 800};

enum class Kind { Arcs, ArcsNonNegative, Edges };

struct Case {
  const char* command;  // the menu text without its '&'
  Kind kind;
};

const Case kCases[] = {
    {"DFS", Kind::Arcs},
    {"BFS", Kind::Arcs},
    {"Bellmann Ford", Kind::Arcs},
    {"Dijkstra", Kind::ArcsNonNegative},
    {"Prim", Kind::Edges},
    {"Kruskal", Kind::Edges},
    {"Floyd Warshall", Kind::ArcsNonNegative},
    {"Componenti Fortemente Connesse", Kind::Arcs},
    {"Flusso Massimo", Kind::ArcsNonNegative},
};

UINT CommandId(const char* name) {
  for (const AlgorithmCommand& command : AlgorithmCommands()) {
    char plain[64];
    PlainMenuText(command.menuText, plain, sizeof plain);
    if (std::strcmp(plain, name) == 0) return command.id;
  }
  return 0;
}

// Weights from -10 to 39 (0 to 49 where the search refuses a negative one),
// spread so that the searches keep changing their minds.
void BuildGraph(Kind kind) {
  Graph graph("bench");
  graph.SetDirected(kind != Kind::Edges);
  graph.SetWeighted(true);
  for (int i = 0; i < kMaxVertices; ++i)
    graph.AddVertex(ScreenPoint::FromXY(60 + 120 * (i % 7), 60 + 180 * (i / 7)));
  const int shift = kind == Kind::Arcs ? 10 : 0;
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      if (i != j && !graph.HasEdge(i, j)) graph.AddEdge(i, j, (7 * i + j) % 50 - shift);
    }
  }
  g_graph = graph;
  g_annotation = Annotation{};
}

void SizeOutputWindow() {
  ShowWindow(g_outputWindow, SW_SHOW);
  RECT frame{};
  RECT client{};
  GetWindowRect(g_outputWindow, &frame);
  GetClientRect(g_outputWindow, &client);
  MoveWindow(g_outputWindow, 0, 0, kClientWidth + (frame.right - frame.left) - client.right,
             kClientHeight + (frame.bottom - frame.top) - client.bottom, TRUE);
  pt::ProcessEvents();
}

// Right steps through the whole trace; at its end Home (not timed) starts
// over. Each step is copied to the screen, as the event loop does before the
// next key.
void BM_PlaybackStepWithStrip(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  const int zoom = kZooms[state.range(1)];
  state.SetLabel(c.command);
  const UINT id = CommandId(c.command);
  if (id == 0) {
    state.SkipWithError("no such command");
    return;
  }
  SizeOutputWindow();
  BuildGraph(c.kind);
  // Below the step line, at the left.
  ViewOf(g_outputWindow) = GraphView{zoom, POINT{0, zoom == 1000 ? 0 : 18}, true};
  SendMessageA(g_mainWindow, WM_COMMAND, id, 0);
  pt::ProcessEvents();
  const RECT strip = PanelRect(g_outputWindow);
  if (!PlaybackActive() || strip.right <= strip.left) {
    RECT client{};
    GetClientRect(g_outputWindow, &client);
    RECT box{};
    GraphClientBox(g_outputWindow, &box);
    char why[200];
    snprintf(why, sizeof why, "%s: client %d x %d, zoom %d, picture %d..%d",
             PlaybackActive() ? "no strip" : "no playback", client.right, client.bottom,
             ViewOf(g_outputWindow).zoom, box.left, box.right);
    state.SkipWithError(why);
    return;
  }
  const int steps = StepCount(CurrentPlayback());
  for (auto _ : state) {
    if (PlaybackStep() == steps) {
      state.PauseTiming();
      OnOutputKey(VK_HOME);
      pt::ProcessEvents();
      state.ResumeTiming();
    }
    OnOutputKey(VK_RIGHT);
    pt::ProcessEvents();
  }
  state.counters["steps"] = steps;
  state.counters["zoom"] = ViewOf(g_outputWindow).zoom;
  state.counters["strip"] = strip.right - strip.left;
  state.counters["edges"] = g_graph.EdgeCount();
  EndPlayback();
  pt::ProcessEvents();
}
// Enough iterations for the whole of the longest trace, not only its first steps.
BENCHMARK(BM_PlaybackStepWithStrip)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kCases)) - 1, 1),
                   {0, 1}})
    ->Iterations(2600)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmark runs from inside the program's own message loop, as a user's
// keys do, and then closes the main window. Every box a command shows is
// answered at once.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  pt::EnsureApplication(&argc, argv);
  benchmark::Initialize(&argc, argv);
  pt::SetMessageBoxResponder([](const pt::MessageBoxCall&) { return IDOK; });
  pt::RunSoon([] {
    SendMessageA(g_mainWindow, WM_COMMAND, IDM_STEP_BY_STEP, 0);
    benchmark::RunSpecifiedBenchmarks();
    DestroyWindow(g_mainWindow);
  });
  char commandLine[] = "";
  WinMain(platform::RegisterModule(&g_moduleResources), nullptr, commandLine, SW_SHOWDEFAULT);
  benchmark::Shutdown();
  return 0;
}
