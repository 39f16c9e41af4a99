// The algorithm commands: each runs its search, folds the result into the
// annotation that both windows paint, draws it and reports. Earlier results
// stay where a search leaves a field alone, so a later repaint shows them all.
#include "app/algorithm_commands.h"

#include <cstdio>

#include "algorithms/bellman_ford.h"
#include "algorithms/clique.h"
#include "algorithms/coloring.h"
#include "algorithms/dfs.h"
#include "app/globals.h"
#include "app/shell.h"
#include "draw/palette.h"

namespace {

// The fills of the search states: the depth-first search leaves every vertex
// finished, and clique members are drawn as finished ones are.
constexpr int32_t kFinishedState = 2;

void FoldDfs(const DfsResult& result) {
  for (int i = 0; i < g_graph.VertexCount(); ++i) {
    VertexAnnotation& vertex = g_annotation.vertices[i];
    vertex.fill = VertexFill(kFinishedState);
    vertex.discovery = result.discovery[i];
    vertex.finish = result.finish[i];
  }
  for (int id = 0; id < g_graph.RecordCount(); ++id) {
    if (result.edgeClass[id] != EdgeClass::Unclassified)
      g_annotation.edges[id] = result.edgeClass[id];
  }
}

// Edges off the shortest-path tree keep what an earlier search left on them.
void FoldShortestPaths(const ShortestPaths& paths) {
  const int n = g_graph.VertexCount();
  for (int k = 0; k < n; ++k) g_annotation.vertices[k].distance = paths.distance[k];
  for (int k = 0; k < n; ++k) {
    const int id = g_graph.EdgeId(paths.parent[k], k);
    if (id != Graph::kNoEdge) g_annotation.edges[id] = EdgeClass::Tree;
  }
  if (paths.negativeCycle) {
    g_annotation.edges[g_graph.EdgeId(paths.violatingFrom, paths.violatingTo)] = EdgeClass::Back;
  }
}

// A vertex not reached yet has no colour and is drawn white.
void FoldColoring(const ColoringAttempt& attempt) {
  for (int i = 0; i < g_graph.VertexCount(); ++i) {
    g_annotation.vertices[i].fill = VertexFill(attempt.state[i]);
  }
}

void FoldClique(const CliqueAttempt& attempt) {
  for (int i = 0; i < g_graph.VertexCount(); ++i) {
    g_annotation.vertices[i].fill = attempt.member[i] ? VertexFill(kFinishedState) : kWhiteFill;
  }
}

// The picture goes straight onto the output window, over whatever it showed; if
// the window was hidden, showing it also queues its own repaint of the same graph.
void ShowOnOutputWindow() {
  ShowWindow(g_outputWindow, SW_SHOW);
  DrawGraphOnto(g_outputWindow);
}

}  // namespace

void RunDfsCommand(HWND) {
  const DfsResult result = Dfs(g_graph);
  FoldDfs(result);
  ShowOnOutputWindow();
}

void RunBellmanFordCommand(HWND window) {
  const ShortestPaths paths = BellmanFord(g_graph, 0);
  FoldShortestPaths(paths);
  if (!paths.negativeCycle) {
    ShowOnOutputWindow();
    return;
  }
  char text[96];
  std::snprintf(text, sizeof text, "Ciclo negativo !\n %d > %d + %d = %d", paths.headDistance,
                paths.tailDistance, paths.weight, paths.sum);
  MessageBoxA(g_mainWindow, text, "", MB_ICONINFORMATION);
  MessageBoxA(window, "Esistono cicli negativi !", g_graph.Name(), MB_ICONINFORMATION);
}

// Tries 1, 2, ... 11 colours, draws every attempt onto the main window and
// reports the first count that works, or that 11 do not. Nothing to colour in
// a graph without vertices.
void RunColoringCommand(HWND window) {
  const ColoringRun run = ColorGraph(g_graph);
  if (run.attemptCount == 0) return;
  char text[64];
  for (int a = 0; a < run.attemptCount; ++a) {
    const ColoringAttempt& attempt = run.attempts[a];
    FoldColoring(attempt);
    DrawGraphOnto(window);
    if (attempt.colored) {
      const int k = attempt.colors;
      wsprintfA(text, "Il Grafo \xE9 colorabile con %d color%c", k, k == 1 ? 'e' : '\xED');
      MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
      return;
    }
  }
  wsprintfA(text, "Il Grafo non \xE9 colorabile con %d colori", kMostColors);
  MessageBoxA(window, text, g_graph.Name(), MB_ICONINFORMATION);
}

// Tries every size from the vertex count down, draws every attempt onto the
// main window and reports the first size found. A graph without vertices tries
// no size and shows nothing.
void RunCliqueCommand(HWND window) {
  const CliqueRun run = FindLargestClique(g_graph);
  char text[64];
  for (int a = 0; a < run.attemptCount; ++a) {
    const CliqueAttempt& attempt = run.attempts[a];
    FoldClique(attempt);
    DrawGraphOnto(window);
    if (attempt.found) {
      const int size = attempt.size;
      wsprintfA(text, "Il Grafo contiene una clique di %d vertic%c", size,
                size == 1 ? 'e' : '\xED');
      MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
      return;
    }
  }
}
