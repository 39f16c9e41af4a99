// Whether a vertex set holds a clique of a given size, by branch and bound on
// bit masks with a greedy colouring bound (a colour class holds at most one
// clique member, so k classes bound the clique by k).
#pragma once

#include "algorithms/search_masks.h"

namespace clique {

// `neighbours` must be symmetric and hold no vertex as its own neighbour.
bool HasClique(const search::VertexSet neighbours[kMaxVertices], search::VertexSet candidates,
               int size);

}  // namespace clique
