// A lower bound on the colours a vertex set needs: its fractional chromatic
// number, the least total weight of independent sets covering every vertex
// once, which no colouring can beat (its classes are such sets of weight 1).
// Dense graphs whose largest clique is far below their colour count often
// need fractionally more than the count in question: a proof that the
// class-by-class search makes in a million steps is then one linear program.
#pragma once

#include "algorithms/search_masks.h"

namespace coloring {

// What the bound found: whether the count is proven too small, and a weight
// for every vertex of `open` (0 elsewhere) under which no independent set
// weighs more than 1. A set of vertices whose weights add up to more than c
// cannot be coloured with c colours: each class takes at most 1 of the sum.
struct FractionalBound {
  bool needsMore = false;
  bool weighted = false;  // whether weight holds such a solution
  double weight[kMaxVertices] = {};
};

// True in needsMore only when `open` on `neighbours` (symmetric, no vertex its
// own neighbour) provably needs more than colorCount colours. The linear
// program is solved by column generation: a simplex over a basis of at most
// 26 independent sets, each entering set the one of largest dual weight,
// found by an exact branch and bound. Any dual solution scaled down by the
// weight of its heaviest independent set bounds the fractional number from
// below, so the answer is sound at every step, rounding included (a margin of
// 1e-6); the weights returned are the best such solution seen. Stops at the
// optimum or after about `budget` steps (pivots and nodes of the weight
// search, each O(n) to O(n^2) operations on 26 vertices).
FractionalBound BoundColors(const search::VertexSet neighbours[kMaxVertices],
                            search::VertexSet open, int colorCount, long budget);

inline bool NeedsMoreColors(const search::VertexSet neighbours[kMaxVertices],
                            search::VertexSet open, int colorCount, long budget) {
  return BoundColors(neighbours, open, colorCount, budget).needsMore;
}

// The margin by which a sum of weights must pass a count to rule it out.
constexpr double kWeightMargin = 1e-6;

}  // namespace coloring
