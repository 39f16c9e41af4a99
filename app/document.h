// The document: the file the graph was opened from or saved to last, the graph
// as it was then, whether the graph differs from it, and the main window's
// title, which shows them. The file commands, the changes of the graph and the
// recovery copies all read and set this state; it knows none of them.
#pragma once

#include <string>

#include "graph/graph.h"

constexpr int kPathCapacity = 4096;

// The file the graph was opened from or saved to last ("" for none), and
// whether the graph changed since.
extern char g_filePath[kPathCapacity];
extern bool g_graphChanged;
// The graph as it was last opened, saved or started: undoing back to it
// leaves nothing unsaved.
extern Graph g_savedGraph;

// "grafo.graphml* \x97 Verticello Editor rev. 1" (without the * when saved),
// "Senza nome* \x97 ..." for changes without a file, the plain title for none.
void ShowFileTitle();
// The file's name without its folder as the user reads it, or "Senza nome".
std::string FileTitle();
// The name of the file at `path`, without its folders.
const char* BaseName(const char* path);
