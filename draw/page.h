// A page to keep, as print and export make it: the graph drawn as the windows
// show it, a heading line with the graph's title where the main window has its
// status line, the legend of the result in its corner, and under the picture
// a foot line with the result's one-line summary. Everything is drawn in the
// window's client coordinates, so that a mapping that scales the drawing
// scales the texts with it. Lines of text with one of them marked are drawn
// here too, for the playback's strip and for the pages of a run alike.
#pragma once

#include <string>
#include <vector>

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

// The height of one of the lines DrawMarkedLines draws.
constexpr int kMarkedLineHeight = 16;

// Where each of `lines` goes: one under the other from the top of `box`, each
// `inset` in from its sides; a line too long for the box wraps, going on
// under its own first word so that the nesting of a pseudocode still shows.
// A line that would reach past the box's bottom, and every one after it, gets
// an empty box.
std::vector<RECT> MarkedLinesLayout(HDC dc, RECT box, int inset,
                                    const std::vector<std::string>& lines);
// The lines where MarkedLinesLayout puts them, on `back`; the line `marked`
// (from 0, or -1) on light amber across the whole box.
void DrawMarkedLines(HDC dc, RECT box, int inset, const std::vector<std::string>& lines, int marked,
                     COLORREF back);

// Maps `logical` (a box of logical units, its top above 0 if need be) onto the
// whole printer page of `dc`, scaled alike in both directions and centred.
void FitOntoPage(HDC dc, RECT logical);
