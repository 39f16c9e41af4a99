// Graph information, and the two searches that draw as they go: with playback
// or without, each attempt of the colouring and of the clique search is drawn
// onto the main window before the next one is tried.
#include "app/algorithm_commands.h"

#include "algorithms/clique.h"
#include "algorithms/coloring.h"
#include "app/globals.h"
#include "app/handout.h"
#include "app/result_folds.h"
#include "app/search_driver.h"

void RunGraphInfoCommand(HWND window, const AlgorithmCommand&) {
  MessageBeep(0);
  char text[256];
  wsprintfA(text, "Orientato\t%s\nPesato\t%s\nVertici\t%2d\nArchi\t%2d",
            g_graph.IsDirected() ? "SI" : "NO", g_graph.IsWeighted() ? "SI" : "NO",
            g_graph.VertexCount(), g_graph.EdgeCount());
  MessageBoxA(window, text, g_graph.Name(), MB_ICONINFORMATION);
}

// Tries 1, 2, ... 11 colours, draws every attempt onto the main window and
// reports the first count that works, or that 11 do not. Nothing to colour in
// a graph without vertices.
void RunColoringCommand(HWND window, const AlgorithmCommand& command) {
  BeginSearch();
  const ColoringRun run = ColorGraph(g_graph);
  if (run.attemptCount == 0) return;
  char text[64];
  for (int a = 0; a < run.attemptCount; ++a) {
    const ColoringAttempt& attempt = run.attempts[a];
    FoldColoring(g_annotation, g_graph, attempt);
    ShowResult(window, command);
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
void RunCliqueCommand(HWND window, const AlgorithmCommand& command) {
  BeginSearch();
  const CliqueRun run = FindLargestClique(g_graph);
  char text[64];
  for (int a = 0; a < run.attemptCount; ++a) {
    const CliqueAttempt& attempt = run.attempts[a];
    FoldClique(g_annotation, g_graph, attempt);
    ShowResult(window, command);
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
