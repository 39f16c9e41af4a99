// Automatic placement of the vertices: on a circle, on a grid, in layers by
// topological level, and by simulated forces. Each puts every centre inside
// the box it is given and keeps any two centres at least `spacing` apart, or
// refuses, moving nothing, when the box is too small for that; each is a pure
// function of the graph and the box, so the same graph is laid out the same.
#pragma once

#include "graph/graph.h"
#include "platform/win32.h"

// Where the centres may go, and how close two may come.
struct LayoutBox {
  RECT centres;
  int spacing;
};

enum class LayoutResult { Done, TooSmall, NotAcyclic };

// In index order clockwise from the top.
LayoutResult LayoutCircle(Graph& graph, const LayoutBox& box);
// Two circles about one centre, both in index order clockwise from the top:
// `innerCount` vertices from `innerFirst` on a circle of half the radius (one
// alone at the centre), the others on the outer one. A wheel's hub, a star's
// centre, the Petersen graph's pentagram.
LayoutResult LayoutRings(Graph& graph, const LayoutBox& box, int innerFirst, int innerCount);
// Row by row in index order; `columns` 0 picks them from the box's shape.
LayoutResult LayoutGrid(Graph& graph, const LayoutBox& box, int columns = 0);
// A directed acyclic graph in rows by longest path from a source, top down,
// each row in index order. NotAcyclic for an undirected graph or a cycle.
LayoutResult LayoutLayered(Graph& graph, const LayoutBox& box);
// Fruchterman and Reingold's spring embedder from a fixed seed, run until no
// vertex moves more than half a pixel, then scaled into the box and pushed
// apart where two came too close.
LayoutResult LayoutForces(Graph& graph, const LayoutBox& box);

// True when every centre is inside the box and no two are closer than spacing.
bool IsLaidOut(const Graph& graph, const LayoutBox& box);

// The first point of the grid of step `step` over the box, row by row, that no
// centre comes closer to than the spacing; false when there is none.
bool NextFreeGridPoint(const Graph& graph, const LayoutBox& box, int step, ScreenPoint* point);

// Places the vertices from `first` on: all of them by forces when there were
// none before, else each at the next free grid point. False when they do not fit.
bool PlaceNewVertices(Graph& graph, int first, const LayoutBox& box, int step);
