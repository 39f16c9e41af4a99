// The drivers of the four algorithm commands of the "Applicationi" menu. Each
// is called by OnApplicationCommand with the main window's handle, runs its
// search on g_graph, folds the result into g_annotation, draws and shows its
// messages.
#pragma once

#include "platform/win32.h"

void RunBfsCommand(HWND window);          // "&BFS"
void RunDfsCommand(HWND window);          // "&DFS"
void RunBellmanFordCommand(HWND window);  // "Bellmann Ford"
void RunColoringCommand(HWND window);     // "Colorabilit\xE1"
void RunCliqueCommand(HWND window);       // "Clique"
