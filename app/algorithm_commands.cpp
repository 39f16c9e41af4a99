// Graph information, and the two searches that draw as they go: each attempt
// of the colouring and of the clique search is drawn onto the main window
// before the next one is tried; with "Passo a Passo" on, the plain
// backtracking of the attempt that works is played back instead.
#include "app/algorithm_commands.h"

#include "algorithms/clique.h"
#include "algorithms/clique_steps.h"
#include "algorithms/coloring.h"
#include "algorithms/coloring_steps.h"
#include "app/globals.h"
#include "app/handout.h"
#include "app/result_folds.h"
#include "app/search_driver.h"

namespace {

// The two commands' lines, for the summary and the box alike.
void ColourableText(int k, char (&text)[64]) {
  wsprintfA(text, "Il Grafo \xE9 colorabile con %d color%c", k, k == 1 ? 'e' : '\xED');
}

void CliqueText(int size, char (&text)[64]) {
  wsprintfA(text, "Il Grafo contiene una clique di %d vertic%c", size, size == 1 ? 'e' : '\xED');
}

// The picture before the first step: every vertex white, as neither search
// has chosen anything yet.
Annotation Unfilled(const Annotation& before, const Graph& graph, COLORREF fill) {
  Annotation start = before;
  for (int i = 0; i < graph.VertexCount(); ++i) start.vertices[i].fill = fill;
  return start;
}

// With "Passo a Passo" on, the attempt that works is played back instead of
// every attempt drawn: its result folded, its line as the summary, and no
// box. False, playing nothing, when no attempt worked.
bool PlayColoring(const ColoringRun& run) {
  const ColoringAttempt& shown = run.attempts[run.attemptCount - 1];
  if (!shown.colored) return false;
  const Annotation before = g_annotation;
  FoldColoring(g_annotation, g_graph, shown);
  const int k = shown.colors;
  char text[64];
  ColourableText(k, text);
  SetResultSummary(text);
  DataSnapshot data;
  data.kind = DataKind::Colours;
  data.count = g_graph.VertexCount();
  for (int v = 0; v < data.count; ++v) data.row[v] = kNoColor;
  data.bound = k;
  // No vertex has a colour yet, not even the first, which is white.
  StartPlayback(MakePlayback(g_graph, Unfilled(before, g_graph, kUncolouredFill), kColoringTexts,
                             RecordColoring(g_graph, shown).trace, data));
  return true;
}

bool PlayClique(const CliqueRun& run) {
  if (run.attemptCount == 0) return false;
  const CliqueAttempt& shown = run.attempts[run.attemptCount - 1];
  if (!shown.found) return false;
  const Annotation before = g_annotation;
  FoldClique(g_annotation, g_graph, shown);
  const int size = shown.size;
  char text[64];
  CliqueText(size, text);
  SetResultSummary(text);
  DataSnapshot data;
  data.kind = DataKind::Clique;
  data.bound = size;
  data.set = static_cast<int32_t>((1u << g_graph.VertexCount()) - 1);
  StartPlayback(MakePlayback(g_graph, Unfilled(before, g_graph, kWhiteFill), kCliqueTexts,
                             RecordClique(g_graph, shown).trace, data));
  return true;
}

}  // namespace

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
  if (StepByStepOn() && PlayColoring(run)) return;
  for (int a = 0; a < run.attemptCount; ++a) {
    const ColoringAttempt& attempt = run.attempts[a];
    FoldColoring(g_annotation, g_graph, attempt);
    ShowResult(window, command);
    if (attempt.colored) {
      ColourableText(attempt.colors, text);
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
  if (StepByStepOn() && PlayClique(run)) return;
  for (int a = 0; a < run.attemptCount; ++a) {
    const CliqueAttempt& attempt = run.attempts[a];
    FoldClique(g_annotation, g_graph, attempt);
    ShowResult(window, command);
    if (attempt.found) {
      CliqueText(attempt.size, text);
      SetResultSummary(text);
      MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
      return;
    }
  }
}
