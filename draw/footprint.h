// Boxes that together cover every pixel one element of the drawing paints, so
// that part of a picture can be redrawn by drawing only the elements that meet
// it: within the redrawn part the pixels are those of a whole Draw, as long as
// the device context is clipped to it.
#pragma once

#include "graph/annotation.h"
#include "graph/graph.h"
#include "platform/win32.h"

constexpr int kFootprintBoxes = 40;

struct Footprint {
  int count = 0;
  RECT bounds{0, 0, 0, 0};  // of all the boxes
  RECT boxes[kFootprintBoxes];
  // The EdgePart whose pixels each box holds (kEdgeStroke for a vertex).
  unsigned char part[kFootprintBoxes];
};

// Of every element of a graph, computed once for a graph that does not change.
struct Footprints {
  Footprint vertex[kMaxVertices];
  Footprint cell[kMaxVertices][kMaxVertices];  // count 0 for an empty cell
};

Footprint VertexFootprint(const Graph& graph, int index);
Footprint EdgeFootprint(const Graph& graph, int from, int to);
void ComputeFootprints(const Graph& graph, Footprints& footprints);

// Whether two boxes share a pixel, and the box of the pixels they share
// (empty, right <= left or bottom <= top, when none).
bool Overlap(const RECT& a, const RECT& b);
RECT Intersection(const RECT& a, const RECT& b);

bool Meets(const Footprint& footprint, const RECT* boxes, int count);
// The parts (EdgePart bits) that have a box meeting one of `boxes`.
unsigned PartsMeeting(const Footprint& footprint, const RECT* boxes, int count);

// An element's place in Draw's order: cell [i][j] is i * n + j, the source
// marker n * n, vertex v n * n + 1 + v (n vertices).
int CellOrder(const Graph& graph, int from, int to);
int VertexOrder(const Graph& graph, int index);

// Draw's order, every edge cell, the source marker and every vertex, from the
// element at place `first` on, skipping the elements whose footprints meet
// none of `boxes`, and the parts of an edge that meet none of them.
BOOL DrawWithin(HDC dc, const Graph& graph, const Annotation& annotation,
                const Footprints& footprints, const RECT* boxes, int count, int first = 0);
// The same with a place of its own for each box. An element is drawn where it
// meets a box whose place it has reached, and where an element drawn before it
// put something into a box whose place is still to come. A box whose pixels
// are right already, except where elements from its place on lie, then shows
// the whole picture; the boxes may be painted together or in any grouping.
BOOL DrawFrom(HDC dc, const Graph& graph, const Annotation& annotation,
              const Footprints& footprints, const RECT* boxes, const int* firsts, int count);
