// The algorithm commands: each runs its search, folds the result into the
// annotation that both windows paint, draws it (or, with "Passo a Passo" on,
// plays its trace back in the output window) and reports. With playback the
// annotation holds the result from the start, for Escape and the main window.
#include "app/algorithm_commands.h"

#include <cstdio>

#include "algorithms/bellman_ford.h"
#include "algorithms/bfs.h"
#include "algorithms/clique.h"
#include "algorithms/coloring.h"
#include "algorithms/dfs.h"
#include "app/globals.h"
#include "app/handout.h"
#include "app/placement.h"
#include "app/playback_window.h"
#include "app/result_folds.h"
#include "app/shell.h"
#include "app/source_vertex.h"
#include "app/view.h"
#include "draw/legend.h"
#include "draw/palette.h"

namespace {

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
  ShowOutputWindow();
  // A view that changes repaints the window whole, the result included.
  const GraphView before = ViewOf(g_outputWindow);
  FitGraph(g_outputWindow, 0, true);
  const GraphView& after = ViewOf(g_outputWindow);
  if (after.zoom != before.zoom || after.origin.x != before.origin.x ||
      after.origin.y != before.origin.y)
    return;
  if (HDC dc = GetDC(g_outputWindow)) {
    RECT client;
    GetClientRect(g_outputWindow, &client);
    DrawLegend(dc, g_graph, g_annotation, client);
    ReleaseDC(g_outputWindow, dc);
  }
  DrawGraphOnto(g_outputWindow);
}

void ReportNegativeCycle(HWND window, const ShortestPaths& paths) {
  char text[192];
  int used = std::snprintf(text, sizeof text, "Ciclo negativo !\n %d > %d + %d = %d",
                           paths.headDistance, paths.tailDistance, paths.weight, paths.sum);
  if (paths.cycle.length > 0) {
    used += std::snprintf(text + used, sizeof text - used, "\nCiclo: ");
    FormatCycle(paths.cycle, text + used, static_cast<int>(sizeof text) - used);
  }
  MessageBoxA(g_mainWindow, text, "", MB_ICONINFORMATION);
  MessageBoxA(window, "Esistono cicli negativi !", g_graph.Name(), MB_ICONINFORMATION);
}

// The lines print and export put under the picture.
void SummariseDfs(const DfsResult& result) {
  int count[5] = {};
  for (int id = 0; id < g_graph.RecordCount(); ++id) {
    const int edgeClass = static_cast<int>(result.edgeClass[id]);
    if (edgeClass >= 0 && edgeClass < 4) ++count[edgeClass];
  }
  char text[128];
  wsprintfA(text, "DFS: archi %d albero, %d all'indietro, %d in avanti, %d trasversali",
            count[static_cast<int>(EdgeClass::Tree)], count[static_cast<int>(EdgeClass::Back)],
            count[static_cast<int>(EdgeClass::Forward)], count[static_cast<int>(EdgeClass::Cross)]);
  SetResultSummary(text);
}

void SummariseShortestPaths(const ShortestPaths& paths) {
  char text[192];
  const char source = Graph::VertexName(paths.source);
  if (!paths.negativeCycle) {
    std::snprintf(text, sizeof text, "Bellmann Ford da %c: distanze minime", source);
  } else if (paths.cycle.length > 0) {
    const int used =
        std::snprintf(text, sizeof text, "Bellmann Ford da %c: ciclo negativo ", source);
    FormatCycle(paths.cycle, text + used, static_cast<int>(sizeof text) - used);
  } else {
    std::snprintf(text, sizeof text, "Bellmann Ford da %c: esistono cicli negativi", source);
  }
  SetResultSummary(text);
}

}  // namespace

void RunBfsCommand(HWND window) {
  EndPlayback();
  if (g_graph.VertexCount() == 0) {
    MessageBoxA(window, "BFS: il grafo non ha vertici", g_graph.Name(), MB_ICONINFORMATION);
    return;
  }
  const BfsResult result = Bfs(g_graph, SourceVertex());
  const Annotation before = g_annotation;
  FoldBfs(g_annotation, g_graph, result);
  char text[64];
  wsprintfA(text, "BFS da %c: %d %s", Graph::VertexName(result.source), result.reached,
            result.reached == 1 ? "vertice raggiunto" : "vertici raggiunti");
  SetResultSummary(text);
  if (StepByStepOn()) {
    StartPlayback(MakeBfsPlayback(g_graph, before, result));
    return;
  }
  ShowOnOutputWindow();
  MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
  // The box gave the activation back to the main window; the picture comes
  // to the front again.
  ShowOutputWindow();
}

void RunDfsCommand(HWND) {
  EndPlayback();
  const DfsResult result = Dfs(g_graph);
  const Annotation before = g_annotation;
  FoldDfs(g_annotation, g_graph, result);
  SummariseDfs(result);
  if (StepByStepOn()) {
    StartPlayback(MakeDfsPlayback(g_graph, before, result));
  } else {
    ShowOnOutputWindow();
  }
}

// A negative cycle is reported in two boxes first; then the output window
// shows it, its records marked Back.
void RunBellmanFordCommand(HWND window) {
  EndPlayback();
  const ShortestPaths paths = BellmanFord(g_graph, SourceVertex());
  const Annotation before = g_annotation;
  FoldShortestPaths(g_annotation, g_graph, paths);
  SummariseShortestPaths(paths);
  if (paths.negativeCycle) ReportNegativeCycle(window, paths);
  if (StepByStepOn()) {
    StartPlayback(MakeBellmanFordPlayback(g_graph, before, paths));
  } else {
    ShowOnOutputWindow();
  }
}

// Tries 1, 2, ... 11 colours, draws every attempt onto the main window and
// reports the first count that works, or that 11 do not. Nothing to colour in
// a graph without vertices.
void RunColoringCommand(HWND window) {
  EndPlayback();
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
      SetResultSummary(text);
      MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
      return;
    }
  }
  wsprintfA(text, "Il Grafo non \xE9 colorabile con %d colori", kMostColors);
  SetResultSummary(text);
  MessageBoxA(window, text, g_graph.Name(), MB_ICONINFORMATION);
}

// Tries every size from the vertex count down, draws every attempt onto the
// main window and reports the first size found. A graph without vertices tries
// no size and shows nothing.
void RunCliqueCommand(HWND window) {
  EndPlayback();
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
      SetResultSummary(text);
      MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
      return;
    }
  }
}
