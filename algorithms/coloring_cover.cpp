// The class-by-class search behind CoverSearch. Colours are interchangeable,
// so each step opens the next class with the uncovered vertex that has the
// fewest uncovered non-neighbours, and fills it with every maximal
// independent set around that vertex among the uncovered ones in turn: a
// partition that puts the vertex in a smaller set stays a partition when the
// set grows, the other classes giving up what it took. A node is cut when the
// uncovered vertices hold a clique (grown greedily) larger than the classes
// left, or when the classes left, none larger than the largest independent
// set of the uncovered vertices, cannot hold them all. States known to fail
// are remembered exactly, since the same uncovered vertices are reached by
// filling classes in other orders, and a state fails at once when one vertex
// fewer is known to fail. A vertex with fewer uncovered neighbours than
// classes left is left out of a state and given a class once the others
// have theirs.
//
// With the weights of the fractional bound (no independent set heavier than
// 1) a node also fails when its uncovered vertices weigh more than the
// classes left, or when some vertex cannot be in a class heavy enough; the
// room of the largest sets is then asked only where the weights leave a
// class of slack. The branch vertex is the one with the least weight to
// spare, and a class being filled is cut as soon as what it cannot take
// weighs too much.
//
// A tied vertex (the capped vertex of a colouring question, held to some of
// the palette's colours) must share its class with one of a set of holders.
// The branching fills its class wherever it gets to it, and fills it at
// once instead of a class that could take it or one of those holders
// (growing such a class could take the one the tied vertex needs, or the
// tied vertex without one); "one vertex fewer" never drops one of them
// while the tied vertex is uncovered.
//
// Every piece of work is a counted step: a search node, a node of the
// largest-independent-set bound, a node of the packing bound and of the
// listing of the largest sets. Recursion is at most one level per class
// (colour) plus one per vertex of a class being filled, and the bounds recurse
// at most once per vertex.
#include "algorithms/coloring_cover.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <memory>
#include <new>

#include "algorithms/coloring_fractional.h"
#include "algorithms/failed_sets.h"

namespace coloring {
namespace {

using search::Bit;
using search::Count;
using search::Lowest;
using search::VertexSet;

// Largest sets listed for the packing bound, past which it falls back to one
// set per class: enough for proofs that lean on a few dozen of them.
constexpr int kMaxLargestSets = 64;
// Steps the packing bound may take at one node before it settles for one set
// per class: unlimited, it can take most of a search's time.
constexpr long kPackingSteps = 20000;

}  // namespace

class Cover {
 public:
  Cover(const VertexSet* neighbours, int colorCount, FailedSets* known, VertexSet plain,
        FailedSets* held, VertexSet own)
      : neighbours_(neighbours),
        colorCount_(colorCount),
        known_(known),
        plain_(plain),
        held_(held != nullptr ? held : &failed_),
        own_(own) {}

  void Start(int8_t* colorOf, long budget, const double* weights) {
    colorOf_ = colorOf;
    budget_ = budget;
    weighted_ = weights != nullptr;
    if (!weighted_) return;
    double weight[32] = {};
    std::copy(weights, weights + kMaxVertices, weight);
    for (int part = 0; part < 4; ++part) {
      weightOf_[part][0] = 0;
      for (int bits = 1; bits < 256; ++bits) {
        weightOf_[part][bits] = weightOf_[part][bits & (bits - 1)] +
                                weight[8 * part + std::countr_zero(static_cast<unsigned>(bits))];
      }
    }
  }

  // Lists the largest independent sets of `open`, for the bound; false when
  // the budget ran out first.
  bool SetLargest(VertexSet open) {
    largest_ = LargestIndependent(open, 0, 0);
    if (GaveUp()) {
      largest_ = kMaxVertices;
      return false;
    }
    limit_ = largest_;
    ListLargest(0, 0, open);
    for (int i = 0; i < std::min(largestSetCount_, kMaxLargestSets); ++i) {
      for (int j = 0; j < std::min(largestSetCount_, kMaxLargestSets); ++j) {
        if (i != j && (largestSets_[i] & largestSets_[j]) != 0) {
          overlapping_[i] |= uint64_t{1} << j;
        }
      }
    }
    return !GaveUp();
  }
  bool Run(VertexSet uncovered, int classes);
  // With a tied vertex, only colourings whose class of it holds one of anyOf.
  // What failed under another tie may not fail under this one: this search's
  // own record starts again.
  void Tie(VertexSet tied, VertexSet anyOf) {
    if (anyOf == 0) tied = 0;
    if (tied == 0) anyOf = 0;
    if (tied != tied_ || anyOf != anyOf_) failed_ = FailedSets();
    tied_ = tied;
    anyOf_ = anyOf;
  }
  bool GaveUp() const { return budget_ < 0; }

 private:
  bool Branch(VertexSet uncovered, int classes);
  bool GreedyClique(VertexSet set, int size) const;
  int CliqueCover(VertexSet set) const;
  bool Settle(VertexSet uncovered, int classes);
  bool TooHeavy(VertexSet uncovered, int classesLeft) const;
  int LargestIndependent(VertexSet candidates, int size, int best);
  int Room(VertexSet uncovered, int classesLeft);
  int Packing(uint64_t candidates, int size, int best, int enough);
  int SetCliqueCover(uint64_t candidates) const;
  void ListLargest(VertexSet taken, int size, VertexSet candidates);
  bool Fill(VertexSet uncovered, int classes, VertexSet taken, VertexSet candidates,
            VertexSet excluded);
  // Counts a step; true once the budget is spent. Whatever is computed after
  // that is thrown away.
  bool Spend() { return --budget_ < 0; }
  VertexSet NonNeighbours(int v) const { return ~neighbours_[v] & ~Bit(v); }
  double Weight(VertexSet set) const {
    return weightOf_[0][set & 255] + weightOf_[1][(set >> 8) & 255] +
           weightOf_[2][(set >> 16) & 255] + weightOf_[3][set >> 24];
  }
  // The record that holds what is known of `set`.
  FailedSets& Known(VertexSet set) {
    if (known_ != nullptr && (set & ~plain_) == 0) return *known_;
    return (set & own_) == 0 ? *held_ : failed_;
  }

  const VertexSet* neighbours_;
  int colorCount_;
  int8_t* colorOf_ = nullptr;
  long budget_ = 0;
  // The weights of the question, when given, as sums over each byte of a set.
  bool weighted_ = false;
  double weightOf_[4][256];
  // The states known to fail: uncovered vertices and classes left; those
  // inside plain_ in the shared record, when there is one.
  FailedSets failed_;
  FailedSets* known_;
  VertexSet plain_;
  FailedSets* held_;    // the others: failed_ or a record shared beyond this search
  VertexSet own_;       // sets with these vertices go to failed_ whatever held_ is
  VertexSet tied_ = 0;  // a vertex whose class must hold one of anyOf_, or none
  VertexSet anyOf_ = 0;
  long packingLeft_ = 0;
  int largest_ = kMaxVertices;  // no independent set of the open vertices is larger
  // No independent set of the uncovered vertices is larger: that of the
  // parent node, whose uncovered vertices include them.
  int limit_ = kMaxVertices;
  VertexSet largestSets_[kMaxLargestSets] = {};
  int largestSetCount_ = 0;                     // past kMaxLargestSets when too many to list
  uint64_t overlapping_[kMaxLargestSets] = {};  // per largest set: the others it meets
};

// How many cliques a greedy cover of `set` takes: an independent set has at
// most one vertex in each, and on dense graphs the cover is tight.
int Cover::CliqueCover(VertexSet set) const {
  int cliques = 0;
  while (set != 0) {
    VertexSet grow = set & neighbours_[Lowest(set)];
    set &= set - 1;
    for (; grow != 0; grow &= neighbours_[Lowest(grow)]) set &= ~Bit(Lowest(grow));
    ++cliques;
  }
  return cliques;
}

// The size of the largest independent set in `candidates` plus `size`, or
// `best` when none beats it; stops early once limit_ is reached.
int Cover::LargestIndependent(VertexSet candidates, int size, int best) {
  if (candidates == 0) return std::max(size, best);
  if (size + CliqueCover(candidates) <= best) return best;
  while (candidates != 0 && size + Count(candidates) > best && best < limit_) {
    if (Spend()) return best;
    const int v = Lowest(candidates);
    candidates &= candidates - 1;
    best = LargestIndependent(candidates & NonNeighbours(v), size + 1, best);
  }
  return best;
}

// How many uncovered vertices the classes left could hold at most.
int Cover::Room(VertexSet uncovered, int classesLeft) {
  // Every class holds at most the largest independent set; those that do
  // are disjoint largest sets, of which there may be fewer than classes (the
  // packing, known only for sets as large as the largest of all). So the
  // bound cuts only when that set is small, and the search for it can stop as
  // soon as it finds one too large to cut: on dense graphs that is at once.
  const int count = Count(uncovered);
  const int even = (count + classesLeft - 1) / classesLeft;
  const int enough = even >= largest_ ? even + 1 : even;
  const int limit = limit_;
  limit_ = std::min(limit_, enough);
  const int most = LargestIndependent(uncovered, 0, 0);
  if (most >= enough) {
    limit_ = limit;
    return classesLeft * most;
  }
  limit_ = most;
  const int room = classesLeft * (most - 1);
  if (most == largest_ && largestSetCount_ <= kMaxLargestSets) {
    uint64_t inside = 0;
    for (int i = 0; i < largestSetCount_; ++i) {
      if ((largestSets_[i] & ~uncovered) == 0) inside |= uint64_t{1} << i;
    }
    packingLeft_ = kPackingSteps;
    return room + Packing(inside, 0, 0, classesLeft);
  }
  return room + classesLeft;
}

// How many groups of pairwise overlapping sets a greedy cover of the
// candidate largest sets takes: disjoint sets lie in different groups.
int Cover::SetCliqueCover(uint64_t candidates) const {
  int groups = 0;
  for (; candidates != 0; ++groups) {
    uint64_t grow = candidates;
    while (grow != 0) {
      const int i = std::countr_zero(grow);
      candidates &= ~(uint64_t{1} << i);
      grow &= overlapping_[i];
    }
  }
  return groups;
}

// `size` plus the most disjoint sets among the candidate largest sets, or
// `best` when that is no more; stops at `enough`, and answers `enough`, which
// bounds it too, when its steps run out. A branch and bound over the sets:
// take the lowest, or leave it out.
int Cover::Packing(uint64_t candidates, int size, int best, int enough) {
  if (best >= enough) return best;
  if (candidates == 0) return std::max(size, best);
  if (--packingLeft_ < 0 || Spend()) return enough;
  if (size + SetCliqueCover(candidates) <= best) return best;
  const int i = std::countr_zero(candidates);
  const uint64_t rest = candidates & ~(uint64_t{1} << i);
  best = Packing(rest & ~overlapping_[i], size + 1, best, enough);
  return Packing(rest, size, best, enough);
}

// Lists the independent sets of `candidates` (with `taken`) as large as the
// largest, while they are few enough to bound with.
void Cover::ListLargest(VertexSet taken, int size, VertexSet candidates) {
  if (size == largest_) {
    if (largestSetCount_ < kMaxLargestSets) largestSets_[largestSetCount_] = taken;
    ++largestSetCount_;
    return;
  }
  for (; candidates != 0 && largestSetCount_ <= kMaxLargestSets; candidates &= candidates - 1) {
    if (size + Count(candidates) < largest_ || Spend()) return;
    const int v = Lowest(candidates);
    ListLargest(taken | Bit(v), size + 1, (candidates & (candidates - 1)) & NonNeighbours(v));
  }
}

bool Cover::Run(VertexSet uncovered, int classes) {
  if (uncovered == 0) return true;
  if (classes == colorCount_ || Spend()) return false;
  const int classesLeft = colorCount_ - classes;
  if (Known(uncovered).Fails(uncovered, classesLeft)) return false;
  // Nor can the uncovered vertices be coloured when one fewer of them could
  // not: filling classes in other orders often leaves sets a vertex apart.
  // With the tied vertex among them, a vertex of anyOf_ is no such vertex:
  // without it the tied vertex may have lost the one its class needed.
  const VertexSet spare = (uncovered & tied_) != 0 ? uncovered & ~anyOf_ : uncovered;
  for (VertexSet rest = spare; rest != 0; rest &= rest - 1) {
    const VertexSet fewer = uncovered & ~Bit(Lowest(rest));
    if (Known(fewer).Fails(fewer, classesLeft)) return false;
  }
  if (weighted_ && TooHeavy(uncovered, classesLeft)) {
    Known(uncovered).Add(uncovered, classesLeft);
    return false;
  }
  // A vertex with fewer uncovered neighbours than classes left finds a class
  // whatever the others do: it is left out of the search and put in one
  // afterwards, so that states a few such vertices apart are one state.
  int peeled[kMaxVertices];
  int peeledCount = 0;
  VertexSet kept = uncovered;
  const VertexSet stays = (uncovered & tied_) != 0 ? tied_ | anyOf_ : 0;
  for (bool again = true; again;) {
    again = false;
    for (VertexSet rest = kept & ~stays; rest != 0; rest &= rest - 1) {
      const int v = Lowest(rest);
      if (Count(neighbours_[v] & kept) >= classesLeft) continue;
      kept &= ~Bit(v);
      peeled[peeledCount++] = v;
      again = true;
    }
  }
  if (kept != uncovered && Known(kept).Fails(kept, classesLeft)) {
    Known(uncovered).Add(uncovered, classesLeft);
    return false;
  }
  const int limit = limit_;
  const bool colored = kept == 0 || Branch(kept, classes);
  limit_ = limit;
  if (colored) {
    VertexSet placed = kept;
    for (int i = peeledCount - 1; i >= 0; --i) {
      const int v = peeled[i];
      uint32_t taken = 0;
      for (VertexSet near = neighbours_[v] & placed; near != 0; near &= near - 1) {
        taken |= uint32_t{1} << colorOf_[Lowest(near)];
      }
      colorOf_[v] = static_cast<int8_t>(std::countr_zero(~taken >> classes << classes));
      placed |= Bit(v);
    }
  } else if (!GaveUp()) {
    Known(uncovered).Add(uncovered, classesLeft);
    if (kept != uncovered) Known(kept).Add(kept, classesLeft);
  }
  return colored;
}

// Whether the uncovered vertices weigh more than the classes left can hold.
// The weights hold for the question's graph, in which the vertices of the
// first class may be drawn together; every uncovered set below the first
// class lies outside it, where the two graphs agree, so what fails here fails
// for every question about this graph, and is remembered.
bool Cover::TooHeavy(VertexSet uncovered, int classesLeft) const {
  return Weight(uncovered) > classesLeft + kWeightMargin;
}

// Whether one of the cliques grown in `set` from each of its vertices, each
// time taking the lowest vertex next to all so far, reaches `size` members.
// On these graphs it cuts nearly every node an exact clique search would, at
// a fraction of its cost.
bool Cover::GreedyClique(VertexSet set, int size) const {
  for (VertexSet start = set; start != 0; start &= start - 1) {
    // Counting the neighbours first, to skip starts that cannot grow far
    // enough, cost more than the growth it saved.
    VertexSet grow = set & neighbours_[Lowest(start)];
    for (int members = 1; grow != 0; grow &= neighbours_[Lowest(grow)]) {
      if (++members >= size) return true;
    }
  }
  return false;
}

// Whether `uncovered` splits into the one or two classes left, by growing
// both sides of each component from its lowest vertex; writes the classes.
bool Cover::Settle(VertexSet uncovered, int classes) {
  VertexSet side[2] = {0, 0};
  // Each component's two sides; a component may be turned over, which a
  // tied vertex's class needs when it lacks a vertex of anyOf_.
  VertexSet sides[kMaxVertices][2];
  int components = 0;
  for (VertexSet left = uncovered; left != 0; left &= ~(side[0] | side[1])) {
    VertexSet frontier = Bit(Lowest(left));
    VertexSet grown[2] = {0, 0};
    for (int s = 0; frontier != 0; s ^= 1) {
      if (Spend()) return false;
      grown[s] |= frontier;
      VertexSet next = 0;
      for (VertexSet rest = frontier; rest != 0; rest &= rest - 1) {
        next |= neighbours_[Lowest(rest)];
      }
      frontier = next & uncovered & ~side[0] & ~side[1] & ~grown[0] & ~grown[1];
    }
    side[0] |= grown[0];
    side[1] |= grown[1];
    sides[components][0] = grown[0];
    sides[components][1] = grown[1];
    ++components;
  }
  if (colorCount_ - classes == 1 && side[1] != 0) return false;
  for (int s = 0; s < 2; ++s) {
    for (VertexSet rest = side[s]; rest != 0; rest &= rest - 1) {
      if ((neighbours_[Lowest(rest)] & side[s]) != 0) return false;
    }
  }
  if ((uncovered & tied_) != 0) {
    const int near = (side[0] & tied_) != 0 ? 0 : 1;
    if ((side[near] & anyOf_) == 0) {
      int turn = -1;
      for (int i = 0; i < components && turn < 0; ++i) {
        if ((sides[i][1 - near] & anyOf_) != 0 && ((sides[i][0] | sides[i][1]) & tied_) == 0) {
          turn = i;
        }
      }
      if (turn < 0) return false;
      side[0] ^= sides[turn][0] | sides[turn][1];
      side[1] ^= sides[turn][0] | sides[turn][1];
    }
  }
  for (int s = 0; s < 2; ++s) {
    for (VertexSet rest = side[s]; rest != 0; rest &= rest - 1) {
      colorOf_[Lowest(rest)] = static_cast<int8_t>(classes + s);
    }
  }
  return true;
}

bool Cover::Branch(VertexSet uncovered, int classes) {
  const int classesLeft = colorCount_ - classes;
  // Two classes or one are a question of bipartiteness, settled at once.
  if (classesLeft <= 2) return Settle(uncovered, classes);
  // Each class weighs at most 1 and together they weigh all the uncovered
  // vertices do, so each weighs at least 1 minus the slack: a vertex whose
  // class, itself and all its non-neighbours, cannot weigh that much is
  // left uncoloured. With weights the branch vertex is the one whose class
  // has the least room above that: its classes are the fewest that can be
  // heavy enough.
  // The clique cut first: on the graphs it matters for it cuts far more
  // nodes than the weights do, and costs less than choosing the branch.
  if (GreedyClique(uncovered, classesLeft + 1)) return false;
  const double least = weighted_ ? Weight(uncovered) - (classesLeft - 1) - kWeightMargin : 0;
  int best = -1;
  int fewest = INT_MAX;
  double lightest = 1e300;
  for (VertexSet rest = uncovered; rest != 0; rest &= rest - 1) {
    const int v = Lowest(rest);
    const VertexSet around = uncovered & NonNeighbours(v);
    const double room = weighted_ ? Weight(around | Bit(v)) : 0;
    if (weighted_ && room < least) return false;
    if (weighted_ ? room < lightest || (room == lightest && Count(around) < fewest)
                  : Count(around) < fewest) {
      best = v;
      fewest = Count(around);
      lightest = room;
    }
  }
  // Where the weights leave less than one class of slack they bound the room
  // of the classes better than the largest independent sets do, at a
  // fraction of the cost; where they leave more, the largest sets may cut.
  if ((!weighted_ || least <= 0) && Count(uncovered) > Room(uncovered, classesLeft)) return false;
  // While the tied vertex is uncovered, a class that could take it or one of
  // anyOf_ is not grown (it might take what the tied vertex's class needs, or
  // the tied vertex without what it needs): the tied vertex's own is filled
  // instead.
  if ((uncovered & tied_) != 0 && (uncovered & NonNeighbours(best) & (anyOf_ | tied_)) != 0) {
    best = Lowest(tied_);
  }
  return Fill(uncovered, classes, Bit(best), uncovered & NonNeighbours(best), 0);
}

// Grows `taken` into every maximal independent set of the uncovered vertices
// (Bron and Kerbosch, on the graph of non-neighbours) and goes on with the
// rest; `excluded` holds the vertices that would have grown it further but
// were left out on an earlier branch.
bool Cover::Fill(VertexSet uncovered, int classes, VertexSet taken, VertexSet candidates,
                 VertexSet excluded) {
  // The tied vertex's class must hold one of anyOf_.
  if ((taken & tied_) != 0 && ((taken | candidates) & anyOf_) == 0) return false;
  if (candidates == 0) {
    if (excluded != 0) return false;
    for (VertexSet rest = taken; rest != 0; rest &= rest - 1) {
      colorOf_[Lowest(rest)] = static_cast<int8_t>(classes);
    }
    return Run(uncovered & ~taken, classes + 1);
  }
  if (Spend()) return false;
  // Whatever this class becomes, it leaves at least the vertices it cannot
  // take to the classes after it.
  if (weighted_ && TooHeavy(uncovered & ~taken & ~candidates, colorCount_ - classes - 1)) {
    return false;
  }
  const int pivot = Lowest(candidates | excluded);
  for (VertexSet rest = candidates & ~NonNeighbours(pivot); rest != 0; rest &= rest - 1) {
    const int w = Lowest(rest);
    const VertexSet with = NonNeighbours(w);
    if (Fill(uncovered, classes, taken | Bit(w), candidates & with, excluded & with)) return true;
    if (GaveUp()) return false;
    candidates &= ~Bit(w);
    excluded |= Bit(w);
  }
  return false;
}

CoverSearch::CoverSearch(const VertexSet neighbours[kMaxVertices], int colorCount, VertexSet open,
                         FailedSets* known, VertexSet plain, FailedSets* held, VertexSet own)
    : open_(open), colorCount_(colorCount) {
  if (colorCount < 1 || colorCount > kMaxVertices) return;
  cover_.reset(new (std::nothrow) Cover(neighbours, colorCount, known, plain, held, own));
}

CoverSearch::~CoverSearch() = default;

Answer CoverSearch::Ask(int8_t colorOf[kMaxVertices], long budget, const double* weights,
                        VertexSet tied, VertexSet anyOf) {
  if (colorCount_ < 1 || colorCount_ > kMaxVertices) return Answer::kNotColorable;
  if (cover_ == nullptr) return Answer::kGaveUp;
  cover_->Start(colorOf, budget, weights);
  cover_->Tie(tied & open_, anyOf & open_);
  // The largest sets are listed once, from the first answer's budget; every
  // later answer relies on the list.
  if (!listed_) {
    if (!cover_->SetLargest(open_)) return Answer::kGaveUp;
    listed_ = true;
  }
  const bool colored = cover_->Run(open_, 0);
  if (cover_->GaveUp()) return Answer::kGaveUp;
  return colored ? Answer::kColored : Answer::kNotColorable;
}

}  // namespace coloring
