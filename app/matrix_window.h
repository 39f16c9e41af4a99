// The "Matrice di Adiacenza" window: the graph's matrix with the letters as
// headers, kept in step with the graph, edited from the keyboard. Arrows move
// the cell; digits (and a minus) and Enter set its weight, or 1 / 0 in an
// unweighted graph; Delete removes its edge; Ctrl+C copies the matrix as
// text, tab-separated, one row a line. Closing it only hides it.
#pragma once

#include <string>

#include "graph/graph.h"
#include "platform/win32.h"

// Creates the window the first time, then shows and activates it.
void ShowMatrixWindow();
HWND MatrixWindow();
// Repaints the window when the matrix it shows is no longer the graph's.
void OnMatrixGraphChanged();
// The keys the window keeps from the main window's accelerators.
bool MatrixTakesKey(const MSG& message);

// The matrix as the window shows it and Copy writes it: weights, or 1 / 0 when
// unweighted; an empty cell for no edge in a weighted graph.
std::string MatrixText(const Graph& graph);
