// The Grafo menu: building a graph without drawing it. The adjacency matrix
// window, the graph as text and pasted, the generators and the layouts. Each
// change is one undo step and marks the graph changed.
#pragma once

#include <string>
#include <vector>

#include "graph/edge_list.h"
#include "graph/layouts.h"
#include "platform/win32.h"

// Returns 1 for the Grafo menu's identifiers, 0 for any other.
int OnBuildCommand(HWND window, WPARAM command);

// Where the layouts may put centres: the graph points the main window shows
// below the status line, a vertex radius and a little more in from each side.
LayoutBox ClientLayoutBox();

// Applies text (an edge list or a square matrix) to g_graph, new vertices
// placed in free spots. False, changing nothing, with the reasons in `errors`
// (or one reason of its own when the new vertices do not fit the window).
bool ApplyGraphText(HWND window, const std::string& text, std::vector<EdgeListError>* errors);

// The Grafo commands that open a dialog or read the clipboard.
void OnEditAsText(HWND window);
void OnPasteGraph(HWND window);
void OnGenerateGraph(HWND window, WPARAM command);
