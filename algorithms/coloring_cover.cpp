// The class-by-class search behind CoverSearch. Colours are interchangeable,
// so each step opens the next class with the uncovered vertex that has the
// fewest uncovered non-neighbours, and fills it with every maximal
// independent set around that vertex among the uncovered ones in turn: a
// partition that puts the vertex in a smaller set stays a partition when the
// set grows, the other classes giving up what it took. A node is cut when the
// uncovered vertices hold a clique (grown greedily) larger than the classes
// left, or when the classes left, none larger than the largest independent
// set of the uncovered vertices, cannot hold them all. States known to fail
// are remembered, since the same uncovered vertices are reached by filling
// classes in other orders, and a state fails at once when one vertex fewer is
// known to fail.
#include "algorithms/coloring_cover.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <new>

namespace coloring {
namespace {

using search::Bit;
using search::Count;
using search::Lowest;
using search::VertexSet;

constexpr int kMemoBits = 16;
constexpr int kMaxLargestSets = 64;

uint64_t Key(VertexSet set, int classesLeft) {
  return uint64_t{set} | uint64_t(classesLeft) << 32;
}

}  // namespace

class Cover {
 public:
  Cover(const VertexSet* neighbours, int colorCount)
      : neighbours_(neighbours), colorCount_(colorCount),
        failed_(new (std::nothrow) uint64_t[size_t{1} << kMemoBits]()) {}

  void Start(int8_t* colorOf, long budget) {
    colorOf_ = colorOf;
    budget_ = budget;
  }

  // Lists the largest independent sets of `open`, for the bound.
  void SetLargest(VertexSet open) {
    largest_ = LargestIndependent(open, 0, 0);
    limit_ = largest_;
    ListLargest(0, 0, open);
  }
  bool Run(VertexSet uncovered, int classes);
  // Run with the first class holding all of `together` and none of `apart`.
  bool RunWith(VertexSet uncovered, VertexSet together, VertexSet apart);
  bool GaveUp() const { return budget_ < 0; }

 private:
  bool Branch(VertexSet uncovered, int classes);
  int GreedyClique(VertexSet set) const;
  int CliqueCover(VertexSet set) const;
  int LargestIndependent(VertexSet candidates, int size, int best);
  int Room(VertexSet uncovered, int classesLeft);
  int Packing(const VertexSet* sets, int count, VertexSet used, int enough) const;
  void ListLargest(VertexSet taken, int size, VertexSet candidates);
  bool Fill(VertexSet uncovered, int classes, VertexSet taken, VertexSet candidates,
            VertexSet excluded);
  // Counts a step; true once the budget is spent. Whatever is computed after
  // that is thrown away.
  bool Spend() { return --budget_ < 0; }
  VertexSet NonNeighbours(int v) const { return ~neighbours_[v] & ~Bit(v); }
  bool KnownToFail(VertexSet uncovered, int classesLeft) {
    const uint64_t* slot = Slot(uncovered, classesLeft);
    return slot != nullptr && *slot == Key(uncovered, classesLeft);
  }
  uint64_t* Slot(VertexSet uncovered, int classesLeft) {
    if (failed_ == nullptr) return nullptr;
    return &failed_[(Key(uncovered, classesLeft) * 0x9E3779B97F4A7C15ull) >> (64 - kMemoBits)];
  }

  const VertexSet* neighbours_;
  int colorCount_;
  int8_t* colorOf_ = nullptr;
  long budget_ = 0;
  // A lossy record of states already known to fail, by uncovered vertices and
  // classes left; none when there was no memory for it.
  std::unique_ptr<uint64_t[]> failed_;
  int largest_ = kMaxVertices;  // no independent set of the open vertices is larger
  // No independent set of the uncovered vertices is larger: that of the
  // parent node, whose uncovered vertices include them.
  int limit_ = kMaxVertices;
  VertexSet largestSets_[kMaxLargestSets] = {};
  int largestSetCount_ = 0;  // past kMaxLargestSets when too many to list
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
  const int most = LargestIndependent(uncovered, 0, 0);
  limit_ = most;
  // Every class holds at most `most`; those that do are disjoint largest
  // independent sets, and there may be fewer of those than classes.
  const int room = classesLeft * (most - 1);
  if (most == largest_ && largestSetCount_ <= kMaxLargestSets) {
    VertexSet inside[kMaxLargestSets];
    int count = 0;
    for (int i = 0; i < largestSetCount_; ++i) {
      if ((largestSets_[i] & ~uncovered) == 0) inside[count++] = largestSets_[i];
    }
    return room + Packing(inside, count, 0, classesLeft);
  }
  return room + classesLeft;
}

// The most disjoint sets among sets[0 .. count - 1] outside `used`, up to
// `enough`.
int Cover::Packing(const VertexSet* sets, int count, VertexSet used, int enough) const {
  if (enough == 0) return 0;
  int best = 0;
  for (int i = 0; i < count && best < enough; ++i) {
    if ((sets[i] & used) != 0) continue;
    best = std::max(best, 1 + Packing(sets + i + 1, count - i - 1, used | sets[i], enough - 1));
  }
  return best;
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
    if (size + Count(candidates) < largest_) return;
    const int v = Lowest(candidates);
    ListLargest(taken | Bit(v), size + 1, (candidates & (candidates - 1)) & NonNeighbours(v));
  }
}

bool Cover::Run(VertexSet uncovered, int classes) {
  if (uncovered == 0) return true;
  if (classes == colorCount_ || Spend()) return false;
  const int classesLeft = colorCount_ - classes;
  if (KnownToFail(uncovered, classesLeft)) return false;
  // Nor can the uncovered vertices be coloured when one fewer of them could
  // not: filling classes in other orders often leaves sets a vertex apart.
  for (VertexSet rest = uncovered; rest != 0; rest &= rest - 1) {
    if (KnownToFail(uncovered & ~Bit(Lowest(rest)), classesLeft)) return false;
  }
  const int limit = limit_;
  const bool colored = Branch(uncovered, classes);
  limit_ = limit;
  uint64_t* slot = Slot(uncovered, classesLeft);
  if (!colored && !GaveUp() && slot != nullptr) *slot = Key(uncovered, classesLeft);
  return colored;
}

// The largest of the cliques grown in `set` from each of its vertices, each
// time taking the lowest vertex next to all so far. On these graphs it cuts
// nearly every node an exact clique search would, at a fraction of its cost.
int Cover::GreedyClique(VertexSet set) const {
  int largest = 0;
  for (VertexSet start = set; start != 0; start &= start - 1) {
    int size = 1;
    for (VertexSet grow = set & neighbours_[Lowest(start)]; grow != 0;
         grow &= neighbours_[Lowest(grow)]) {
      ++size;
    }
    largest = std::max(largest, size);
  }
  return largest;
}

bool Cover::Branch(VertexSet uncovered, int classes) {
  const int classesLeft = colorCount_ - classes;
  if (GreedyClique(uncovered) > classesLeft) return false;
  if (Count(uncovered) > Room(uncovered, classesLeft)) return false;
  int best = -1;
  int fewest = INT_MAX;
  for (VertexSet rest = uncovered; rest != 0; rest &= rest - 1) {
    const int v = Lowest(rest);
    const int around = Count(uncovered & NonNeighbours(v));
    if (around < fewest) {
      best = v;
      fewest = around;
    }
  }
  return Fill(uncovered, classes, Bit(best), uncovered & NonNeighbours(best), 0);
}

// The first class is grown from `together` among the uncovered vertices that
// may join it; a colouring with that class smaller stays one when it grows.
bool Cover::RunWith(VertexSet uncovered, VertexSet together, VertexSet apart) {
  VertexSet candidates = uncovered & ~together & ~apart;
  for (VertexSet rest = together; rest != 0; rest &= rest - 1) {
    const int v = Lowest(rest);
    if ((neighbours_[v] & together) != 0) return false;
    candidates &= NonNeighbours(v);
  }
  return Fill(uncovered, 0, together, candidates, 0);
}

// Grows `taken` into every maximal independent set of the uncovered vertices
// (Bron and Kerbosch, on the graph of non-neighbours) and goes on with the
// rest; `excluded` holds the vertices that would have grown it further but
// were left out on an earlier branch.
bool Cover::Fill(VertexSet uncovered, int classes, VertexSet taken, VertexSet candidates,
                 VertexSet excluded) {
  if (candidates == 0) {
    if (excluded != 0) return false;
    for (VertexSet rest = taken; rest != 0; rest &= rest - 1) {
      colorOf_[Lowest(rest)] = static_cast<int8_t>(classes);
    }
    return Run(uncovered & ~taken, classes + 1);
  }
  if (Spend()) return false;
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

CoverSearch::CoverSearch(const VertexSet neighbours[kMaxVertices], int colorCount, VertexSet open)
    : open_(open), colorCount_(colorCount) {
  if (colorCount < 1 || colorCount > kMaxVertices) return;
  cover_.reset(new (std::nothrow) Cover(neighbours, colorCount));
  if (cover_ == nullptr) return;
  // The largest sets are listed once, without a budget: on 26 vertices that is
  // quick, and every later answer relies on the list.
  cover_->Start(nullptr, LONG_MAX);
  cover_->SetLargest(open);
}

CoverSearch::~CoverSearch() = default;

CoverAnswer CoverSearch::Answer(int8_t colorOf[kMaxVertices], long budget, VertexSet together,
                                VertexSet apart) {
  if (colorCount_ < 1 || colorCount_ > kMaxVertices) return CoverAnswer::kNotColorable;
  if (cover_ == nullptr) return CoverAnswer::kGaveUp;
  cover_->Start(colorOf, budget);
  const bool colored = together == 0 ? cover_->Run(open_, 0)
                                     : cover_->RunWith(open_, together & open_, apart);
  if (cover_->GaveUp()) return CoverAnswer::kGaveUp;
  return colored ? CoverAnswer::kColored : CoverAnswer::kNotColorable;
}

}  // namespace coloring
