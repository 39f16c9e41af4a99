// The vertex-by-vertex exact colouring search: the plain backtracking of the
// colouring command (each vertex in turn tries every colour not held by a
// neighbour), made a branch and bound. Instead of index order it colours next
// the open vertex with the fewest free colours (DSATUR), and it keeps true
// that a colouring it reports is proper and uses only colours below the
// count, and that "no colouring" is reported only when backtracking over the
// same vertices would find none. Unlike backtracking it treats colours that
// nobody holds yet as one, and it cuts a node when a clique of open vertices
// has fewer free colours among them than members.
#pragma once

#include <cstdint>

#include "algorithms/coloring_answer.h"
#include "algorithms/search_masks.h"

namespace coloring {

// Whether `open` can be coloured with colorCount colours (1 .. 26), all
// alike, so that no two neighbours share one; `neighbours` symmetric and
// restricted to `open`. Visits at most `budget` nodes, each of O(n^2) mask
// operations; recursion is one level per open vertex. On kColored colorOf
// holds the colour of every open vertex. `hint`, when given, names for each
// vertex a colour to try first (any value). `order` picks one of several
// ways to break ties between equally constrained vertices: searches differ
// wildly in size with it.
//
// `limits`, when given, holds each vertex to the colours `allowed` names, and
// `used` names the colours that count as held from the start: every other
// colour must be allowed to all vertices or to none, so that those stay
// interchangeable.
struct ColorLimits {
  uint32_t allowed[kMaxVertices];
  uint32_t used = 0;
};
Answer SearchVertices(const search::VertexSet neighbours[kMaxVertices], int colorCount,
                      search::VertexSet open, int8_t colorOf[kMaxVertices], const int8_t* hint,
                      uint32_t order, long budget, const ColorLimits* limits = nullptr);

}  // namespace coloring
