// The exports a teacher puts into slides and scripts: the picture as TikZ,
// the graph as Graphviz DOT, and the playback under way as a PDF handout of
// one page per step.
#pragma once

#include "platform/win32.h"

void OnExportTikz(HWND window);
void OnExportDot(HWND window);
void OnExportSteps(HWND window);
