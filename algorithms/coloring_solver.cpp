// The branch and bound behind CanColor. Each node keeps, for every open
// vertex, the colours its coloured neighbours already hold, how many are left
// and how many open neighbours it has. It sets aside the open vertices that
// will always find a free colour (fewer open neighbours than free colours)
// and colours them last, then branches on the open vertex with the fewest
// free colours, most open neighbours first among equals, trying first the
// colour a hint gives it (a colouring found for a nearby question). Colours
// that nobody holds yet are interchangeable, so only the first of them is
// tried. A node is cut when a clique of open vertices has fewer free colours
// among them than members; at the root, a clique larger than the colour
// count settles the question at once. A capped vertex is never set aside and
// is branched on first. A search that runs past its node budget starts again
// with ties broken another way and twice the budget. Recursion depth is at
// most the number of open vertices; all state lives in fixed arrays.
#include "algorithms/coloring_solver.h"

#include <algorithm>
#include <climits>

#include "algorithms/clique_solver.h"

namespace coloring {
namespace {

using search::Bit;
using search::Count;
using search::Lowest;
using search::VertexSet;

using ColorSet = uint32_t;

constexpr long kFirstBudget = 64000;
constexpr uint32_t kLimitedOrders = 10;

struct Node {
  VertexSet open;
  ColorSet used;                    // colours somebody holds
  ColorSet blocked[kMaxVertices];   // per open vertex: colours its neighbours hold
  int8_t free[kMaxVertices];        // per open vertex: colours not blocked
  int8_t degree[kMaxVertices];      // per open vertex: open neighbours
  void Close(const VertexSet* neighbours, int u) {
    open &= ~Bit(u);
    for (VertexSet near = neighbours[u] & open; near != 0; near &= near - 1) {
      --degree[Lowest(near)];
    }
  }
};

class Search {
 public:
  Search(const VertexSet* neighbours, const Palette& palette, int8_t* colorOf, const int8_t* hint,
         uint32_t order, long budget)
      : neighbours_(neighbours), all_((1u << palette.colorCount) - 1),
        colorCount_(palette.colorCount), capped_(palette.cappedVertex), cap_(palette.cap),
        colorOf_(colorOf), hint_(hint), order_(order), budget_(budget) {}

  bool Run(Node& node);
  // True when the search gave up at its budget; its answer means nothing then.
  bool GaveUp() const { return budget_ < 0; }

 private:
  bool HallFails(const Node& node, int start, const int8_t freeCount[kMaxVertices]) const;
  bool Branch(const Node& node, int u);
  bool Try(const Node& node, int u, int c);
  // Unused colours are interchangeable except that the capped vertex, while
  // open, tells those below its cap from the others.
  int UnusedGroup(const Node& node, int c) const {
    return capped_ >= 0 && (node.open & Bit(capped_)) != 0 && c >= cap_ ? 1 : 0;
  }
  void ColorSetAside(const Node& node, VertexSet colored, const int order[kMaxVertices],
                     int count);

  const VertexSet* neighbours_;
  ColorSet all_;
  int colorCount_;
  int capped_;
  int cap_;
  int8_t* colorOf_;
  const int8_t* hint_;
  uint32_t order_;  // how ties between equally good branch vertices are broken
  long budget_;     // nodes left
};

// Ranks vertices that are equally good to branch on: by index one way or the
// other, or scrambled by the order number.
uint32_t TieRank(uint32_t order, int u) {
  if (order == 0) return kMaxVertices - u;
  if (order == 1) return static_cast<uint32_t>(u);
  uint32_t h = (static_cast<uint32_t>(u) + 1) * 0x9E3779B1u + order * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  return h ^ (h >> 12);
}

// `colored` holds the vertices this node's branch coloured; the set-aside
// vertices go in reverse order, each seeing fewer constraints than colours.
void Search::ColorSetAside(const Node& node, VertexSet colored, const int order[kMaxVertices],
                           int count) {
  for (int i = count - 1; i >= 0; --i) {
    const int u = order[i];
    ColorSet taken = node.blocked[u];
    for (VertexSet near = neighbours_[u] & colored; near != 0; near &= near - 1) {
      taken |= ColorSet{1} << colorOf_[Lowest(near)];
    }
    colorOf_[u] = static_cast<int8_t>(std::countr_zero(~taken & all_));
    colored |= Bit(u);
  }
}

// Grows a clique of open vertices from `start`, taking the candidate with the
// fewest free colours each time; its members need colours of their own.
bool Search::HallFails(const Node& node, int start,
                       const int8_t freeCount[kMaxVertices]) const {
  VertexSet candidates = neighbours_[start] & node.open;
  ColorSet colors = ~node.blocked[start] & all_;
  int size = 1;
  while (candidates != 0) {
    int best = Lowest(candidates);
    for (VertexSet rest = candidates & (candidates - 1); rest != 0; rest &= rest - 1) {
      const int u = Lowest(rest);
      if (freeCount[u] < freeCount[best]) best = u;
    }
    candidates &= neighbours_[best];
    colors |= ~node.blocked[best] & all_;
    if (Count(colors) < ++size) return true;
  }
  return false;
}

bool Search::Run(Node& node) {
  if (--budget_ < 0) return false;
  int order[kMaxVertices];
  int asideCount = 0;
  int best = -1;
  // One pass picks the branch vertex; a vertex set aside changes the degrees
  // of the others, so the pass is repeated then.
  for (bool again = true; again;) {
    again = false;
    best = -1;
    int bestFree = kMaxColors + 1;
    int bestDegree = -1;
    uint32_t bestRank = 0;
    for (VertexSet rest = node.open; rest != 0; rest &= rest - 1) {
      const int u = Lowest(rest);
      const int free = node.free[u];
      const int degree = node.degree[u];
      if (degree < free && u != capped_) {
        node.Close(neighbours_, u);
        order[asideCount++] = u;
        again = true;
        continue;
      }
      if (free == 0) return false;
      if (free > bestFree || (free == bestFree && degree < bestDegree)) continue;
      const uint32_t rank = TieRank(order_, u);
      if (free == bestFree && degree == bestDegree && rank < bestRank) continue;
      best = u;
      bestFree = free;
      bestDegree = degree;
      bestRank = rank;
    }
  }
  // The capped vertex goes first, its colours in ascending order, so that a
  // success gives it the smallest colour any colouring allows.
  if (capped_ >= 0 && (node.open & Bit(capped_)) != 0) best = capped_;
  if (best >= 0 && (HallFails(node, best, node.free) || !Branch(node, best))) return false;
  ColorSetAside(node, node.open, order, asideCount);
  return true;
}

bool Search::Branch(const Node& node, int u) {
  ColorSet free = ~node.blocked[u] & all_;
  bool triedUnused[2] = {false, false};
  auto firstOfItsKind = [&](int c) {
    if ((node.used & (ColorSet{1} << c)) != 0) return true;
    bool& tried = triedUnused[UnusedGroup(node, c)];
    if (tried) return false;
    tried = true;
    return true;
  };
  if (hint_ != nullptr && u != capped_ && hint_[u] >= 0 && hint_[u] < colorCount_ &&
      (free & (ColorSet{1} << hint_[u])) != 0) {
    const int c = hint_[u];
    firstOfItsKind(c);
    if (Try(node, u, c)) return true;
    free &= ~(ColorSet{1} << c);
  }
  for (; free != 0 && !GaveUp(); free &= free - 1) {
    const int c = std::countr_zero(free);
    if (firstOfItsKind(c) && Try(node, u, c)) return true;
  }
  return false;
}

bool Search::Try(const Node& node, int u, int c) {
  Node next = node;
  next.Close(neighbours_, u);
  next.used |= ColorSet{1} << c;
  for (VertexSet near = neighbours_[u] & next.open; near != 0; near &= near - 1) {
    const int w = Lowest(near);
    if ((next.blocked[w] & (ColorSet{1} << c)) == 0) {
      next.blocked[w] |= ColorSet{1} << c;
      --next.free[w];
    }
  }
  colorOf_[u] = static_cast<int8_t>(c);
  return Run(next);
}

}  // namespace

bool CanColor(const VertexSet neighbours[kMaxVertices], const Palette& palette, VertexSet open,
              int8_t colorOf[kMaxVertices], const int8_t* hint) {
  const int k = palette.colorCount;
  if (k < 1 || k > kMaxColors) return open == 0;
  if (k < kMaxVertices && clique::HasClique(neighbours, open, k + 1)) return false;
  Node node{};
  node.open = open;
  const int capped = palette.cappedVertex;
  if (capped >= 0 && (open & Bit(capped)) != 0 && palette.cap < k) {
    node.blocked[capped] = ((1u << k) - 1) & ~((1u << std::max(palette.cap, 0)) - 1);
  }
  for (int c = 0; c < k; ++c) {
    if (palette.members[c] == 0) continue;
    node.used |= ColorSet{1} << c;
    for (VertexSet rest = open; rest != 0; rest &= rest - 1) {
      const int u = Lowest(rest);
      if ((neighbours[u] & palette.members[c]) != 0) node.blocked[u] |= ColorSet{1} << c;
    }
  }
  for (VertexSet rest = open; rest != 0; rest &= rest - 1) {
    const int u = Lowest(rest);
    node.free[u] = static_cast<int8_t>(k - Count(node.blocked[u]));
    node.degree[u] = static_cast<int8_t>(Count(neighbours[u] & open));
  }
  // Searches differ wildly in size with the order of branching; rather than
  // stay with one order that happens to be bad, try the next with twice the
  // budget, and from some point on without any.
  for (uint32_t order = 0;; ++order) {
    const long budget = order < kLimitedOrders ? kFirstBudget << order : LONG_MAX;
    Node start = node;
    Search search(neighbours, palette, colorOf, hint, order, budget);
    const bool colored = search.Run(start);
    if (!search.GaveUp()) return colored;
  }
}

}  // namespace coloring
