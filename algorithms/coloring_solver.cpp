// The branch and bound behind CanColor. Each node first sets aside the open
// vertices that will always find a free colour (fewer constraints than
// colours), colours them last, then branches on the open vertex with the
// fewest free colours. Colours that nobody holds yet are interchangeable, so
// only the first of them is tried. Recursion depth is at most the number of
// open vertices; all state lives in fixed arrays.
#include "algorithms/coloring_solver.h"

namespace coloring {
namespace {

using search::Bit;
using search::Count;
using search::Lowest;
using search::VertexSet;

class Search {
 public:
  Search(const VertexSet* neighbours, const Palette& palette, int8_t* colorOf)
      : neighbours_(neighbours), palette_(palette), colorOf_(colorOf) {}

  bool Run(VertexSet open);

 private:
  uint32_t FreeColors(int u) const {
    uint32_t free = 0;
    for (int c = 0; c < palette_.colorCount; ++c) {
      if ((palette_.members[c] & neighbours_[u]) == 0) free |= uint32_t{1} << c;
    }
    return free;
  }
  void Give(int u, int c) {
    palette_.members[c] |= Bit(u);
    colorOf_[u] = static_cast<int8_t>(c);
  }
  void Take(int u, int c) { palette_.members[c] &= ~Bit(u); }
  VertexSet SetAside(VertexSet& open, int order[kMaxVertices], int& count) const;
  void ColorSetAside(const int order[kMaxVertices], int count);
  bool Branch(VertexSet open, int u, uint32_t free);

  const VertexSet* neighbours_;
  Palette palette_;
  int8_t* colorOf_;
};

// A vertex with fewer open neighbours plus blocked colours than colours can be
// coloured after all the others, whatever they got.
VertexSet Search::SetAside(VertexSet& open, int order[kMaxVertices], int& count) const {
  VertexSet removed = 0;
  bool changed = true;
  while (changed) {
    changed = false;
    for (VertexSet rest = open; rest != 0; rest &= rest - 1) {
      const int u = Lowest(rest);
      const int blocked = palette_.colorCount - Count(FreeColors(u));
      if (Count(neighbours_[u] & open) + blocked < palette_.colorCount) {
        open &= ~Bit(u);
        removed |= Bit(u);
        order[count++] = u;
        changed = true;
      }
    }
  }
  return removed;
}

void Search::ColorSetAside(const int order[kMaxVertices], int count) {
  for (int i = count - 1; i >= 0; --i) {
    const int u = order[i];
    Give(u, std::countr_zero(FreeColors(u)));
  }
}

bool Search::Run(VertexSet open) {
  int order[kMaxVertices];
  int asideCount = 0;
  SetAside(open, order, asideCount);
  int best = -1;
  uint32_t bestFree = 0;
  int bestFreeCount = kMaxColors + 1;
  int bestDegree = -1;
  for (VertexSet rest = open; rest != 0; rest &= rest - 1) {
    const int u = Lowest(rest);
    const uint32_t free = FreeColors(u);
    const int freeCount = Count(free);
    if (freeCount == 0) return false;
    const int degree = Count(neighbours_[u] & open);
    if (freeCount < bestFreeCount || (freeCount == bestFreeCount && degree > bestDegree)) {
      best = u;
      bestFree = free;
      bestFreeCount = freeCount;
      bestDegree = degree;
    }
  }
  if (best >= 0 && !Branch(open, best, bestFree)) return false;
  ColorSetAside(order, asideCount);
  return true;
}

bool Search::Branch(VertexSet open, int u, uint32_t free) {
  bool triedUnused = false;
  for (; free != 0; free &= free - 1) {
    const int c = std::countr_zero(free);
    if (palette_.members[c] == 0) {
      if (triedUnused) continue;
      triedUnused = true;
    }
    Give(u, c);
    if (Run(open & ~Bit(u))) return true;
    Take(u, c);
  }
  return false;
}

}  // namespace

bool CanColor(const VertexSet neighbours[kMaxVertices], const Palette& palette, VertexSet open,
              int8_t colorOf[kMaxVertices]) {
  if (palette.colorCount < 1 || palette.colorCount > kMaxColors) return open == 0;
  Search search(neighbours, palette, colorOf);
  return search.Run(open);
}

}  // namespace coloring
