// The "Matrice delle distanze" window: Floyd-Warshall's distances between
// every pair of vertices, a row for each vertex from and a column for each
// vertex to, "inf" where there is no way. While its search is played back it
// shows the matrix at the current step, the cell that step lowered
// highlighted. Made on first use; closing it only hides it.
#pragma once

#include "algorithms/floyd_warshall.h"
#include "app/playback.h"
#include "graph/graph.h"

// Shows the window with the result of a run on `graph`.
void ShowDistanceMatrix(const Graph& graph, const AllPairs& pairs);
// A playback started or moved to `step` (nullptr: it ended): the window
// follows it when it plays Floyd-Warshall back. The playback outlives the call.
void DistanceMatrixFollows(const Playback* playback, int step);
// The window, or null before its first use.
HWND DistanceMatrixWindow();
// The cell's box in the window's client area.
RECT DistanceMatrixCellBox(int from, int to);
// The text of cell [from][to] as the window shows it now ("inf", "oltre" or
// the number) and whether it is highlighted; for the tests.
bool DistanceMatrixCell(int from, int to, char* text, int size);
