// The legend in a corner of the output window: after a depth-first search the
// four edge classes in their pens with their Italian names, after a
// breadth-first search or Bellman-Ford what the numbers in the disks mean;
// after a negative cycle also the cycle's pen, the edge that can still be
// relaxed and the vertices whose numbers are no distances.
#pragma once

#include "graph/annotation.h"
#include "platform/win32.h"

// The box the legend takes in `client`: the first corner, of bottom right, top
// right, bottom left and top left, that no vertex disk reaches into, else
// bottom right. The top corners keep clear of a status line at the top.
// Empty for LegendKind::None.
RECT LegendRect(const Graph& graph, const Annotation& annotation, RECT client);
// A white box with a thin outline, one row per entry. Nothing for None. It is
// drawn before the graph, so that where no corner is free the graph stays on top.
BOOL DrawLegend(HDC dc, const Graph& graph, const Annotation& annotation, RECT client);
