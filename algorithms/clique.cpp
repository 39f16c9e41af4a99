// The clique search: ResetClique, CliqueFits and CliqueFrom. CliqueFrom leaves
// exactly the states of a backtracking search that, vertex by vertex in index
// order, first leaves each vertex out and then takes it in: of all ways to
// complete the members already marked, the one that leaves vertices out as
// early as possible. It decides each vertex with one exact clique test
// (clique_solver) instead of walking the 2^n partial sets.
#include <cstdint>

#include "algorithms/clique_solver.h"
#include "graph/graph.h"

namespace {

using clique::HasClique;
using search::Bit;
using search::Range;
using search::VertexSet;

constexpr int32_t kMember = 2;

// The members, taken from `candidates`, of the completion that leaves each
// vertex out whenever the rest can still make up `needed` members.
VertexSet FirstCompletion(const VertexSet* neighbours, VertexSet candidates, int needed) {
  VertexSet members = 0;
  while (needed > 0) {
    const int u = search::Lowest(candidates);
    candidates &= ~Bit(u);
    if (HasClique(neighbours, candidates, needed)) continue;
    members |= Bit(u);
    candidates &= neighbours[u];
    --needed;
  }
  return members;
}

}  // namespace

void Graph::ResetClique() {
  for (int i = 0; i < vertexCount; ++i) vertices[i]->state = 0;
}

bool Graph::CliqueFits(int a) {
  if (a < 0 || a >= vertexCount || vertices[a]->state != kMember) return true;
  for (int i = 0; i < a; ++i) {
    if (vertices[i]->state == kMember && EdgeAt(i, a) == nullptr) return false;
  }
  return true;
}

bool Graph::CliqueFrom(int a, int count, int size) {
  const int n = vertexCount;
  if (a < 0 || a >= n) return false;
  VertexSet neighbours[kMaxVertices];
  search::CliqueNeighbours(*this, neighbours);
  VertexSet candidates = Range(a, n);
  for (int i = 0; i < a; ++i) {
    if (vertices[i]->state == kMember) candidates &= neighbours[i];
  }
  for (int u = a; u < n; ++u) vertices[u]->state = 0;
  const int64_t needed = int64_t{size} - count;
  if (needed < 1 || needed > n - a) return false;
  if (!HasClique(neighbours, candidates, static_cast<int>(needed))) return false;
  const VertexSet members = FirstCompletion(neighbours, candidates, static_cast<int>(needed));
  for (int u = a; u < n; ++u) {
    if ((members & Bit(u)) != 0) vertices[u]->state = kMember;
  }
  return true;
}
