// A lower bound on the colours a vertex set needs: its fractional chromatic
// number, the least total weight of independent sets covering every vertex
// once, which no colouring can beat (its classes are such sets of weight 1).
// Dense graphs whose largest clique is far below their colour count often
// need fractionally more than the count in question: a proof that the
// class-by-class search makes in a million steps is then one linear program.
#pragma once

#include "algorithms/search_masks.h"

namespace coloring {

// True only when `open` on `neighbours` (symmetric, no vertex its own
// neighbour) provably needs more than colorCount colours. The linear program
// is solved by column generation: a simplex over a basis of at most 26
// independent sets, each entering set the one of largest dual weight, found
// by an exact branch and bound. Any dual solution scaled down by the weight of
// its heaviest independent set bounds the fractional number from below, so
// the answer is sound at every step, rounding included (a margin of 1e-6).
// Stops as soon as the program's value is at most colorCount (nothing to
// prove) or after about `budget` steps (pivots and nodes of the weight search,
// each O(n) to O(n^2) operations on 26 vertices), answering false then.
bool NeedsMoreColors(const search::VertexSet neighbours[kMaxVertices], search::VertexSet open,
                     int colorCount, long budget);

}  // namespace coloring
