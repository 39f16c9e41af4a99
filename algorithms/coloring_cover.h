// Exact k-colourability as a partition of a vertex set into at most k
// independent sets, filled a whole class at a time. It settles in a few
// thousand steps questions on sparse graphs that take the vertex-by-vertex
// search millions of nodes, and is slower than it on dense ones: the two are
// asked in turn, each with a growing budget.
#pragma once

#include <cstdint>

#include "algorithms/search_masks.h"

namespace coloring {

enum class CoverAnswer { kColored, kNotColorable, kGaveUp };

// Whether `open` can be coloured with colorCount colours (1 .. 26) so that no
// two neighbours share one; gives up after about `budget` steps. On kColored,
// colorOf holds the colour of every vertex of `open`. `neighbours` must be
// symmetric and hold no vertex as its own neighbour.
CoverAnswer CoverColor(const search::VertexSet neighbours[kMaxVertices], int colorCount,
                       search::VertexSet open, int8_t colorOf[kMaxVertices], long budget);

}  // namespace coloring
