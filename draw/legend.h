// The legend in a corner of the output window: after a depth-first search the
// four edge classes in their pens with their names, after a breadth-first
// search or Bellman-Ford what the numbers in the disks mean.
#pragma once

#include "graph/annotation.h"
#include "platform/win32.h"

// The box the legend takes in the bottom right corner of `client`; empty for
// LegendKind::None.
RECT LegendRect(const Annotation& annotation, RECT client);
// A white box with a thin outline, one row per entry. Nothing for None.
BOOL DrawLegend(HDC dc, const Annotation& annotation, RECT client);
