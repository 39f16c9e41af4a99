// The undo history of g_graph and the wiping of results that goes with every
// change of it.
#include "app/graph_changes.h"

#include "app/document.h"
#include "app/edit_mode.h"
#include "app/globals.h"
#include "app/recovery.h"
#include "app/shell.h"
#include "app/source_vertex.h"
#include "resources/resource.h"

History g_history;

namespace {

// The source's ring is no result: it says which vertex the next BFS or
// Bellman-Ford starts from, for as long as that vertex is the source. The
// target's ring likewise says where the next shortest path goes.
void ClearResultsKeepingSource() {
  const bool marked = g_annotation.source >= 0;
  const bool targeted = g_annotation.target >= 0;
  g_annotation.Clear();
  if (marked) g_annotation.source = SourceVertex();
  if (targeted) g_annotation.target = TargetVertex();
}

void InvalidateBoth() {
  InvalidateRect(g_mainWindow, nullptr, TRUE);
  InvalidateRect(g_outputWindow, nullptr, TRUE);
}

void AfterStep(HWND window) {
  MarkGraphChanged();
  ClearResultsKeepingSource();
  MarkGraphType(window);
  InvalidateBoth();
  UpdateWindow(g_mainWindow);
  UpdateWindow(g_outputWindow);
}

}  // namespace

void MarkGraphChanged() {
  const bool changed = !(g_graph == g_savedGraph);
  if (changed) {
    ScheduleRecoveryCopy();
  } else {
    // Back to what the file holds: there is nothing to recover.
    DropRecoveryCopy();
  }
  if (changed == g_graphChanged) return;
  g_graphChanged = changed;
  ShowFileTitle();
}

bool CommitGraphChange(const Graph& before) {
  if (before == g_graph) return false;
  g_history.Push(before);
  ClearResults();
  MarkGraphChanged();
  return true;
}

// A gesture under way holds vertex indices and positions of the graph that is
// about to be replaced, so it ends first.
void UndoGraphChange(HWND window) {
  LeaveDrag();
  if (!g_history.Undo(g_graph)) {
    MessageBeep(0);
    return;
  }
  AfterStep(window);
}

void RedoGraphChange(HWND window) {
  LeaveDrag();
  if (!g_history.Redo(g_graph)) {
    MessageBeep(0);
    return;
  }
  AfterStep(window);
}

bool HasResults() {
  Annotation plain;
  plain.source = g_annotation.source;
  plain.target = g_annotation.target;
  return !(g_annotation == plain);
}

void ClearResults() {
  if (!HasResults()) return;
  ClearResultsKeepingSource();
  InvalidateBoth();
}

void StartFromCleanResults() {
  if (!HasResults()) return;
  ClearResults();
  UpdateWindow(g_mainWindow);
  UpdateWindow(g_outputWindow);
}

void MarkGraphType(HWND window) {
  const bool directed = g_graph.IsDirected();
  const bool weighted = g_graph.IsWeighted();
  MarkMenuItem(window, IDM_DIRECTED, directed);
  MarkMenuItem(window, IDM_UNDIRECTED, !directed);
  MarkMenuItem(window, IDM_WEIGHTED, weighted);
  MarkMenuItem(window, IDM_UNWEIGHTED, !weighted);
}

void ShowBuiltGraph(HWND window, const Graph& before) {
  if (!CommitGraphChange(before)) return;
  MarkGraphType(window);
  InvalidateRect(g_mainWindow, nullptr, TRUE);
  InvalidateRect(g_outputWindow, nullptr, TRUE);
  UpdateWindow(g_mainWindow);
  UpdateWindow(g_outputWindow);
}
