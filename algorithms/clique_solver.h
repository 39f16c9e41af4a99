// Cliques of a vertex set, seen as independent sets of the complement: branch
// and reduce on bit masks. A vertex joined to all candidates but one or none
// is taken at once; when every candidate misses exactly two others the
// missing pairs form cycles, whose largest cliques are counted directly; else
// the search branches on a vertex missing the most others, at least three,
// first taking it and then leaving it out. So a question about n candidates
// visits at most T(n) = T(n - 1) + T(n - 4) nodes, about 1.38^n (4,400 for
// 26), each of O(n^2) mask operations, whatever the graph; a greedy colouring
// bound (a colour class holds at most one member) cuts most of them.
#pragma once

#include "algorithms/search_masks.h"

namespace clique {

// `neighbours` must be symmetric and hold no vertex as its own neighbour.
// Whether `candidates` hold a clique of `size` members; when they do and
// `witness` is given, it receives one such clique.
bool HasClique(const search::VertexSet neighbours[kMaxVertices], search::VertexSet candidates,
               int size, search::VertexSet* witness = nullptr);

// The members of a largest clique of `candidates` (none when they are empty).
search::VertexSet LargestClique(const search::VertexSet neighbours[kMaxVertices],
                                search::VertexSet candidates);

}  // namespace clique
