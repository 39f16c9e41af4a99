// Every change of g_graph ends here. It becomes one step of the undo history;
// it wipes what the searches left, whose records would no longer fit the graph;
// and it marks the graph as changed. The results also go when the user clears
// them, or when a search starts, so that each drawing shows one result only.
#pragma once

#include "app/history.h"
#include "graph/graph.h"
#include "platform/win32.h"

extern History g_history;

// Every change of the graph, and every undo and redo, calls this: the graph
// counts as changed while it differs from the one last opened or saved
// (document.h), and its recovery copy is kept or dropped to match.
void MarkGraphChanged();

// Call after changing g_graph, with its copy from just before. Does nothing
// and returns false when the graph is the same.
bool CommitGraphChange(const Graph& before);
// Back or forward one step: the graph, its type's check marks and both windows
// follow. A beep when there is no step to take.
void UndoGraphChange(HWND window);
void RedoGraphChange(HWND window);

bool HasResults();
// Wipes the results. When there were any, both windows are invalidated with
// erase, so their next paint shows the plain graph.
void ClearResults();
// What every algorithm command does first: the results go, and both windows
// are painted without them before the search draws its own.
void StartFromCleanResults();

// The check marks of the type items, from g_graph's type.
void MarkGraphType(HWND window);

// After g_graph was changed from `before` as a whole (built from text, a
// matrix cell, a generator): one undo step, the type's check marks, and both
// windows painted again (the matrix window follows the main window's paint).
void ShowBuiltGraph(HWND window, const Graph& before);
