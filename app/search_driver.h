// What every algorithm command does around its search: results wiped and any
// playback ended first, the graph checked against what the command needs, then
// the search, its fold into g_annotation, the picture (or, with "Passo a
// Passo" on, the playback of its steps) in the command's window, and its
// boxes. RunSearch does all of it for a search that draws once; a command that
// draws several attempts calls the steps itself.
#pragma once

#include "app/algorithm_entry.h"
#include "app/globals.h"
#include "app/handout.h"
#include "app/placement.h"
#include "app/playback.h"
#include "app/playback_window.h"
#include "app/source_vertex.h"
#include "graph/annotation.h"
#include "platform/win32.h"

// Every search starts here, so that a drawing shows one search's result and
// never a mix of two.
void BeginSearch();
// False, after answering, when the graph lacks what the command needs: a box
// with the command's emptyAnswer for a graph without vertices, a warning for a
// graph of the wrong kind.
bool MeetsNeeds(HWND window, const AlgorithmCommand& command);
// g_graph with g_annotation drawn onto the command's window: the output window
// is shown first and gets its legend, the main window only the graph.
void ShowResult(HWND window, const AlgorithmCommand& command);

// A search as RunSearch drives it. `Search` has
//   Result Run(const Graph&, int source)
//   void Fold(Annotation&, const Graph&, const Result&)
// and may have
//   Playback Start(const Graph&, const Annotation& before, const Result&)
//     (the picture before its first step; with it, "Passo a Passo" plays back)
//   void Describe(const Result&, char* text, int size)   (its one line: the
//     summary print and export put under the picture, and the box after it)
//   void Summarise(const Result&)   (a summary other than that line, through
//     SetResultSummary)
//   void Announce(HWND, const Result&)   (boxes before the picture, either way)
//   void Report(HWND, const Result&)     (boxes other than that line, after the
//     picture, without playback)
template <class Search>
void RunSearch(HWND window, const AlgorithmCommand& command) {
  BeginSearch();
  if (!MeetsNeeds(window, command)) return;
  const auto result = Search::Run(g_graph, SourceVertex());
  const Annotation before = g_annotation;
  Search::Fold(g_annotation, g_graph, result);
  char line[512] = "";
  constexpr bool kDescribes = requires { Search::Describe(result, line, int{}); };
  if constexpr (kDescribes) {
    Search::Describe(result, line, static_cast<int>(sizeof line));
    SetResultSummary(line);
  }
  if constexpr (requires { Search::Summarise(result); }) Search::Summarise(result);
  if constexpr (requires { Search::Announce(window, result); }) Search::Announce(window, result);
  if constexpr (requires { Search::Start(g_graph, before, result); }) {
    if (StepByStepOn()) {
      StartPlayback(Search::Start(g_graph, before, result));
      return;
    }
  }
  ShowResult(window, command);
  if constexpr (kDescribes || requires { Search::Report(window, result); }) {
    if constexpr (kDescribes) MessageBoxA(g_outputWindow, line, g_graph.Name(), MB_ICONINFORMATION);
    if constexpr (requires { Search::Report(window, result); }) Search::Report(window, result);
    // The box gave the activation back to the main window; the picture comes
    // to the front again.
    if (command.window == ResultWindow::Output) ShowOutputWindow();
  }
}
