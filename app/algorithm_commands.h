// The drivers of the algorithm commands that do not fit RunSearch: graph
// information, which runs no search, and the colouring and clique searches,
// which draw every attempt onto the main window as they go.
#pragma once

#include "app/algorithm_entry.h"
#include "platform/win32.h"

void RunGraphInfoCommand(HWND window, const AlgorithmCommand& command);  // "Graph &Info"
void RunColoringCommand(HWND window, const AlgorithmCommand& command);   // "Colorabilit\xE1"
void RunCliqueCommand(HWND window, const AlgorithmCommand& command);     // "Clique"
