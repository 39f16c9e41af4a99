// The branch and bound behind HasClique. Each node colours its candidates
// greedily, class by class, and expands them from the last class backwards:
// a candidate of class k can only lead to cliques of at most k more members,
// and every candidate before it has a class no higher. Depth is at most the
// clique size; all state lives in fixed arrays.
#include "algorithms/clique_solver.h"

namespace clique {
namespace {

using search::Bit;
using search::Count;
using search::Lowest;
using search::VertexSet;

// Fills order with the candidates class by class and bound[i] with the
// number of classes up to order[i]'s; returns the number of candidates.
int ColorClasses(const VertexSet* neighbours, VertexSet candidates, int order[kMaxVertices],
                 int bound[kMaxVertices]) {
  int count = 0;
  int classes = 0;
  while (candidates != 0) {
    ++classes;
    VertexSet open = candidates;
    while (open != 0) {
      const int u = Lowest(open);
      open &= ~(Bit(u) | neighbours[u]);
      candidates &= ~Bit(u);
      order[count] = u;
      bound[count] = classes;
      ++count;
    }
  }
  return count;
}

bool Expand(const VertexSet* neighbours, VertexSet candidates, int size) {
  if (size <= 0) return true;
  if (Count(candidates) < size) return false;
  if (size == 1) return true;
  int order[kMaxVertices];
  int bound[kMaxVertices];
  for (int i = ColorClasses(neighbours, candidates, order, bound) - 1; i >= 0; --i) {
    if (bound[i] < size) return false;
    const int u = order[i];
    if (Expand(neighbours, candidates & neighbours[u], size - 1)) return true;
    candidates &= ~Bit(u);
  }
  return false;
}

}  // namespace

bool HasClique(const VertexSet neighbours[kMaxVertices], VertexSet candidates, int size) {
  return Expand(neighbours, candidates, size);
}

}  // namespace clique
