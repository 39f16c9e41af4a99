// What print and export keep of the picture: the graph's title, the result
// shown with its legend, and that result's one-line summary, which the command
// that showed it leaves here.
#pragma once

#include "platform/win32.h"

// The line that sums up the result just shown ("BFS da A: 4 vertici
// raggiunti"); it goes with the results, and is not kept once they are cleared.
void SetResultSummary(const char* text);

// The page for a client area of the main window's size (the foot band of
// draw/page.h under it): the step of a playback under way with its step line,
// else g_graph with its results.
void DrawHandout(HDC dc, RECT client);
