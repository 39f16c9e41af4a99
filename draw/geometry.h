// Geometry of the drawn graph: the vertex radius, the one conversion from double
// to pixel, and the shape of a directed edge (curve, arrowhead, weight label).
#pragma once

#include "platform/win32.h"

constexpr int kVertexRadius = 25;

// Truncation toward zero, never rounding or flooring: the arrow and label
// points are defined to the pixel by it. NaN gives 0 and values beyond the int
// range saturate, so no input makes the conversion undefined.
int TruncateTowardZero(double value);

struct DirectedEdgeShape {
  POINT control;     // both inner points of the Bezier curve
  POINT labelPoint;  // centre of the weight label
  RECT labelRect;
  bool hasArrow;  // false when tail and head coincide: the curve has no direction
  POINT base;     // on the end tangent, 1.5 radii from the head's centre
  POINT tip;      // on the head vertex's circle
  POINT firstBarb;
  POINT secondBarb;
};

// The box of a weight label of `characters` characters around its centre: the
// 30 x 20 of the directed edges, wider where the text needs it (the digits
// and the minus of the drawing's font are at most 9 pixels wide), so that no
// 32-bit weight is ever cut.
RECT WeightLabelRect(POINT centre, int characters);

// The weight label of the straight edge a-b: beside its midpoint, on the side
// facing `inner` (the middle of the graph, so that labels of the outer edges
// stay inside the picture; below, or right of a horizontal normal, when
// `inner` lies on the line), far enough out that the widest pen's stroke
// never touches the box.
RECT StraightLabelRect(POINT a, POINT b, POINT inner, int characters);

// The edge from tail to head, vertex centres with 16-bit coordinates; bent when the opposite edge
// exists as well, so that the two curves bulge to opposite sides.
DirectedEdgeShape ShapeDirectedEdge(POINT tail, POINT head, bool bent);
