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

// The edge from tail to head, vertex centres with 16-bit coordinates; bent when the opposite edge
// exists as well, so that the two curves bulge to opposite sides.
DirectedEdgeShape ShapeDirectedEdge(POINT tail, POINT head, bool bent);
