// The clique search: CliqueFits, CliqueFrom and the command's attempts.
// CliqueFrom leaves exactly the membership of a backtracking search that,
// vertex by vertex in index order, first leaves each vertex out and then takes
// it in: of all ways to complete the members already marked, the one that
// leaves vertices out as early as possible. It decides each vertex with one
// exact clique test (clique_solver) instead of walking the 2^n partial sets.
#include "algorithms/clique.h"

#include <cstdint>

#include "algorithms/clique_solver.h"

namespace {

using clique::HasClique;
using search::Bit;
using search::Range;
using search::VertexSet;

// The members, taken from `candidates`, of the completion that leaves each
// vertex out whenever the rest can still make up `needed` members. `witness`
// is such a completion; leaving out a vertex outside it needs no search, and
// each search that succeeds gives the next witness.
VertexSet FirstCompletion(const VertexSet* neighbours, VertexSet candidates, int needed,
                          VertexSet witness) {
  VertexSet members = 0;
  while (needed > 0) {
    const int u = search::Lowest(candidates);
    candidates &= ~Bit(u);
    if ((witness & Bit(u)) == 0 || HasClique(neighbours, candidates, needed, &witness)) continue;
    members |= Bit(u);
    candidates &= neighbours[u];
    witness &= ~Bit(u);
    --needed;
  }
  return members;
}

// CliqueFrom over adjacency masks already read, so that the command's
// attempts read the matrix once.
bool CliqueFromMasks(const VertexSet* neighbours, int n, int a, int count, int size,
                     bool member[kMaxVertices]) {
  if (a < 0 || a >= n) return false;
  VertexSet candidates = Range(a, n);
  for (int i = 0; i < a; ++i) {
    if (member[i]) candidates &= neighbours[i];
  }
  for (int u = a; u < n; ++u) member[u] = false;
  const int64_t needed = int64_t{size} - count;
  if (needed < 1 || needed > n - a) return false;
  VertexSet witness = 0;
  if (!HasClique(neighbours, candidates, static_cast<int>(needed), &witness)) return false;
  const VertexSet members =
      FirstCompletion(neighbours, candidates, static_cast<int>(needed), witness);
  for (int u = a; u < n; ++u) member[u] = (members & Bit(u)) != 0;
  return true;
}

}  // namespace

bool CliqueFits(const Graph& graph, int a, const bool member[kMaxVertices]) {
  if (a < 0 || a >= graph.VertexCount() || !member[a]) return true;
  for (int i = 0; i < a; ++i) {
    if (member[i] && !graph.HasEdge(i, a)) return false;
  }
  return true;
}

bool CliqueFrom(const Graph& graph, int a, int count, int size, bool member[kMaxVertices]) {
  VertexSet neighbours[kMaxVertices];
  search::CliqueNeighbours(graph, neighbours);
  return CliqueFromMasks(neighbours, graph.VertexCount(), a, count, size, member);
}

CliqueRun FindLargestClique(const Graph& graph) {
  CliqueRun run;
  const int n = graph.VertexCount();
  VertexSet neighbours[kMaxVertices];
  search::CliqueNeighbours(graph, neighbours);
  // One search for a largest clique answers every size: those above it fail
  // and leave every vertex out, and it is the witness for its own size.
  const VertexSet largest = clique::LargestClique(neighbours, Range(0, n));
  for (int size = n; size != 0; --size) {
    CliqueAttempt& attempt = run.attempts[run.attemptCount++];
    attempt.size = size;
    for (bool& in : attempt.member) in = false;
    attempt.found = size <= search::Count(largest);
    if (!attempt.found) continue;
    const VertexSet members = FirstCompletion(neighbours, Range(0, n), size, largest);
    for (int u = 0; u < n; ++u) attempt.member[u] = (members & Bit(u)) != 0;
    break;
  }
  return run;
}
