// The exports a teacher puts into slides and scripts: the picture as TikZ,
// the graph as Graphviz DOT.
#pragma once

#include "platform/win32.h"

void OnExportTikz(HWND window);
void OnExportDot(HWND window);
