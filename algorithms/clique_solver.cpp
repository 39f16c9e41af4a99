// The branch and reduce behind HasClique and LargestClique. Depth is at most
// the number of candidates; all state lives in fixed arrays.
#include "algorithms/clique_solver.h"

namespace clique {
namespace {

using search::Bit;
using search::Count;
using search::Lowest;
using search::VertexSet;

class Search {
 public:
  // Stops at a clique of `target`; with `enough`, cuts any branch that cannot
  // reach that many.
  Search(const VertexSet* neighbours, int target, int enough)
      : neighbours_(neighbours), target_(target), enough_(enough) {}

  // Grows `members`, a clique all of whose members are joined to every
  // candidate, into the largest clique found so far, until one has target_.
  void Run(VertexSet candidates, VertexSet members);
  VertexSet Best() const { return best_; }

 private:
  bool Done() const { return Count(best_) >= target_; }
  VertexSet Missing(int v, VertexSet candidates) const {
    return candidates & ~neighbours_[v] & ~Bit(v);
  }
  int ColorBound(VertexSet candidates) const;
  VertexSet FromCycles(VertexSet candidates) const;
  void Offer(VertexSet members) {
    if (Count(members) > Count(best_)) best_ = members;
  }

  const VertexSet* neighbours_;
  int target_;
  int enough_;
  VertexSet best_ = 0;
};

// How many classes a greedy colouring of the candidates takes.
int Search::ColorBound(VertexSet candidates) const {
  int classes = 0;
  for (; candidates != 0; ++classes) {
    for (VertexSet open = candidates; open != 0;) {
      const int u = Lowest(open);
      open &= ~(Bit(u) | neighbours_[u]);
      candidates &= ~Bit(u);
    }
  }
  return classes;
}

// A largest clique of candidates that each miss exactly two others: every
// second vertex around each cycle of missing pairs.
VertexSet Search::FromCycles(VertexSet candidates) const {
  VertexSet members = 0;
  while (candidates != 0) {
    int previous = Lowest(candidates);
    const int first = previous;
    int current = Lowest(Missing(first, candidates));
    members |= Bit(first);
    candidates &= ~Bit(first);
    bool take = false;
    while (current != first && (candidates & Bit(current)) != 0) {
      // Of a cycle of odd length the last vertex misses the first one taken.
      const int next = Lowest(Missing(current, candidates | Bit(first)) & ~Bit(previous));
      if (take && next != first) members |= Bit(current);
      take = !take;
      candidates &= ~Bit(current);
      previous = current;
      current = next;
    }
  }
  return members;
}

void Search::Run(VertexSet candidates, VertexSet members) {
  if (Done()) return;
  // Vertices that miss at most one candidate are in some largest clique.
  for (bool again = true; again;) {
    again = false;
    for (VertexSet rest = candidates; rest != 0; rest &= rest - 1) {
      const int v = Lowest(rest);
      if (Count(Missing(v, candidates)) <= 1) {
        members |= Bit(v);
        candidates &= neighbours_[v];
        again = true;
        break;
      }
    }
  }
  if (candidates == 0) return Offer(members);
  const int reach = Count(members) + ColorBound(candidates);
  if (reach <= Count(best_) || reach < enough_) return;
  int branch = -1;
  int most = 0;
  for (VertexSet rest = candidates; rest != 0; rest &= rest - 1) {
    const int missing = Count(Missing(Lowest(rest), candidates));
    if (missing > most) {
      most = missing;
      branch = Lowest(rest);
    }
  }
  if (most == 2) return Offer(members | FromCycles(candidates));
  Run(candidates & neighbours_[branch], members | Bit(branch));
  Run(candidates & ~Bit(branch), members);
}

}  // namespace

bool HasClique(const VertexSet neighbours[kMaxVertices], VertexSet candidates, int size,
               VertexSet* witness) {
  if (size <= 0) {
    if (witness != nullptr) *witness = 0;
    return true;
  }
  Search search(neighbours, size, size);
  search.Run(candidates, 0);
  if (Count(search.Best()) < size) return false;
  if (witness != nullptr) {
    // Exactly `size` of the members found.
    VertexSet members = search.Best();
    while (Count(members) > size) members &= members - 1;
    *witness = members;
  }
  return true;
}

VertexSet LargestClique(const VertexSet neighbours[kMaxVertices], VertexSet candidates) {
  Search search(neighbours, kMaxVertices + 1, 0);
  search.Run(candidates, 0);
  return search.Best();
}

}  // namespace clique
