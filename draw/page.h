// A page to keep, as print and export make it: the graph drawn as the windows
// show it, a heading line with the graph's title where the main window has its
// status line, the legend of the result in its corner, and under the picture
// a foot line with the result's one-line summary. Everything is drawn in the
// window's client coordinates, so that a mapping that scales the drawing
// scales the texts with it.
#pragma once

#include "graph/annotation.h"
#include "graph/graph.h"
#include "platform/win32.h"

// The band under the client area that holds the foot line.
constexpr int kPageFootHeight = 24;

// The whole page for a client area: the area and the foot band under it.
RECT PageRect(RECT client);

// `summary` may be empty: then the foot band stays white.
BOOL DrawPage(HDC dc, const Graph& graph, const Annotation& annotation, RECT client,
              const char* title, const char* summary);
