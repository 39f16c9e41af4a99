// The source of the breadth-first search and Bellman-Ford: A unless the user
// picked another vertex in the "Scegli S&orgente" mode. The depth-first search
// keeps its order over all vertices and has no source. The shortest paths
// also take a target, none until the user picks one in "Scegli
// &Destinazione".
#pragma once

#include "graph/graph.h"
#include "platform/win32.h"

// The chosen vertex, or A (0) when the choice is no longer a vertex.
int SourceVertex();
// A again, as at start-up.
void ResetSourceVertex();
// The Edit command: clicks then pick the source.
void SelectChooseSourceMode(HWND window);
// A press in that mode: on a vertex it becomes the source, marked in both
// windows; elsewhere nothing happens.
void OnChooseSourceClick(ScreenPoint point);
// Vertex `index` becomes the source, marked in both windows, as a press on it
// in that mode makes it.
void ChooseSourceVertex(int index);
// After vertex `index` was deleted: the source falls back to A if it was that
// vertex, and follows its vertex down one index if it came later; so does the
// target, except that it is gone with its vertex.
void OnSourceVertexRemoved(int index);

// Both choices at once, as a file keeps them (-1: none; the source is then A,
// unmarked), marked in both windows; the status line is left as it is.
void RestoreChosenVertices(int source, int target);

// The chosen target, or -1 for none.
int TargetVertex();
// None again, as at start-up.
void ResetTargetVertex();
// The Edit command: clicks then pick the target.
void SelectChooseTargetMode(HWND window);
// A press in that mode: on a vertex it becomes the target, marked in both
// windows; elsewhere nothing happens.
void OnChooseTargetClick(ScreenPoint point);
