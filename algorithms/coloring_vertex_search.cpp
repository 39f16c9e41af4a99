// The branch and bound behind SearchVertices. Each node keeps, for every open
// vertex, the colours its coloured neighbours already hold, how many are left
// and how many open neighbours it has. It sets aside the open vertices that
// will always find a free colour (fewer open neighbours than free colours) and
// colours them last, then branches on the open vertex with the fewest free
// colours, ties broken in one of two ways by order, trying first the colour a
// hint gives it (a colouring found for a nearby question). Colours that nobody
// holds yet are interchangeable, so only the first of them is tried. A node is
// cut when a clique of open vertices has fewer free colours among them than
// members. All state lives in fixed arrays.
#include "algorithms/coloring_vertex_search.h"

#include <algorithm>

namespace coloring {
namespace {

using search::Bit;
using search::Count;
using search::Lowest;
using search::VertexSet;

using ColorSet = uint32_t;

struct Node {
  VertexSet open;
  ColorSet used;                   // colours somebody holds
  ColorSet blocked[kMaxVertices];  // per open vertex: colours its neighbours hold
  int8_t free[kMaxVertices];       // per open vertex: colours not blocked
  int8_t degree[kMaxVertices];     // per open vertex: open neighbours
  void Close(const VertexSet* neighbours, int u) {
    open &= ~Bit(u);
    for (VertexSet near = neighbours[u] & open; near != 0; near &= near - 1) {
      --degree[Lowest(near)];
    }
  }
};

class Search {
 public:
  Search(const VertexSet* neighbours, int colorCount, int8_t* colorOf, const int8_t* hint,
         uint32_t order, long budget)
      : neighbours_(neighbours),
        all_((ColorSet{1} << colorCount) - 1),
        colorCount_(colorCount),
        colorOf_(colorOf),
        hint_(hint),
        order_(order),
        budget_(budget) {}

  bool Run(Node& node);
  // True when the search gave up at its budget; its answer means nothing then.
  bool GaveUp() const { return budget_ < 0; }

 private:
  bool HallFails(const Node& node, int start, const int8_t freeCount[kMaxVertices]) const;
  int MostShared(const Node& node, int best) const;
  bool Branch(const Node& node, int u);
  bool Try(const Node& node, int u, int c);
  void ColorSetAside(const Node& node, VertexSet colored, const int order[kMaxVertices], int count);

  const VertexSet* neighbours_;
  ColorSet all_;
  int colorCount_;
  int8_t* colorOf_;
  const int8_t* hint_;
  // How ties between equally good branch vertices are broken: odd orders by
  // shared free colours, then all by open neighbours and a rank by order.
  uint32_t order_;
  long budget_;  // nodes left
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
bool Search::HallFails(const Node& node, int start, const int8_t freeCount[kMaxVertices]) const {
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

// Among the open vertices with as few free colours as `best`, the one whose
// free colours overlap most with those of its neighbours among them (more
// open neighbours first among equals): a different way of breaking ties that
// on some graphs shrinks a proof a thousandfold and on others grows it.
int Search::MostShared(const Node& node, int best) const {
  VertexSet tied = 0;
  for (VertexSet rest = node.open; rest != 0; rest &= rest - 1) {
    if (node.free[Lowest(rest)] == node.free[best]) tied |= Bit(Lowest(rest));
  }
  int bestScore = -1;
  for (VertexSet rest = tied; rest != 0; rest &= rest - 1) {
    const int u = Lowest(rest);
    const ColorSet free = ~node.blocked[u] & all_;
    int score = 0;
    for (VertexSet near = tied & neighbours_[u]; near != 0; near &= near - 1) {
      score += Count(free & ~node.blocked[Lowest(near)]);
    }
    if (score > bestScore || (score == bestScore && node.degree[u] > node.degree[best])) {
      bestScore = score;
      best = u;
    }
  }
  return best;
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
    int bestFree = kMaxVertices + 1;
    int bestDegree = -1;
    uint32_t bestRank = 0;
    for (VertexSet rest = node.open; rest != 0; rest &= rest - 1) {
      const int u = Lowest(rest);
      const int free = node.free[u];
      const int degree = node.degree[u];
      if (degree < free) {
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
  if (best >= 0 && (order_ & 1) != 0) best = MostShared(node, best);
  if (best >= 0 && (HallFails(node, best, node.free) || !Branch(node, best))) return false;
  ColorSetAside(node, node.open, order, asideCount);
  return true;
}

bool Search::Branch(const Node& node, int u) {
  ColorSet free = ~node.blocked[u] & all_;
  bool triedUnused = false;
  auto firstOfItsKind = [&](int c) {
    if ((node.used & (ColorSet{1} << c)) != 0) return true;
    if (triedUnused) return false;
    triedUnused = true;
    return true;
  };
  if (hint_ != nullptr && hint_[u] >= 0 && hint_[u] < colorCount_ &&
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

Answer SearchVertices(const VertexSet neighbours[kMaxVertices], int colorCount, VertexSet open,
                      int8_t colorOf[kMaxVertices], const int8_t* hint, uint32_t order, long budget,
                      const ColorLimits* limits) {
  if (colorCount < 1 || colorCount > kMaxVertices) {
    return open == 0 ? Answer::kColored : Answer::kNotColorable;
  }
  const ColorSet all = (ColorSet{1} << colorCount) - 1;
  Node node{};
  node.open = open;
  if (limits != nullptr) node.used = limits->used & all;
  for (VertexSet rest = open; rest != 0; rest &= rest - 1) {
    const int u = Lowest(rest);
    if (limits != nullptr) node.blocked[u] = ~limits->allowed[u] & all;
    node.free[u] = static_cast<int8_t>(Count(~node.blocked[u] & all));
    node.degree[u] = static_cast<int8_t>(Count(neighbours[u] & open));
  }
  Search search(neighbours, colorCount, colorOf, hint, order, budget);
  const bool colored = search.Run(node);
  if (search.GaveUp()) return Answer::kGaveUp;
  return colored ? Answer::kColored : Answer::kNotColorable;
}

}  // namespace coloring
