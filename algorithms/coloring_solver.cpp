// How CanColor answers. The palette is first drawn into the graph (see
// Contraction), so that every question is a plain one: can these vertices be
// coloured, all colours alike. Two exact searches answer it in turn, each
// with a budget that doubles every round: the vertex-by-vertex branch and
// bound below, quick on most graphs, and the class-by-class search of
// coloring_cover, far quicker on some that defeat the first.
//
// The branch and bound: each node keeps, for every open vertex, the colours
// its coloured neighbours already hold, how many are left and how many open
// neighbours it has. It sets aside the open vertices that will always find a
// free colour (fewer open neighbours than free colours) and colours them
// last, then branches on the open vertex with the fewest free colours, ties
// broken in one of two ways by round, trying first the colour a hint gives it
// (a colouring found for a nearby question). Colours that nobody holds yet
// are interchangeable, so only the first of them is tried. A node is cut when
// a clique of open vertices has fewer free colours among them than members;
// at the root, a clique larger than the colour count settles the question at
// once. Recursion depth is at most the number of open vertices; all state
// lives in fixed arrays.
#include "algorithms/coloring_solver.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "algorithms/clique_solver.h"
#include "algorithms/coloring_cover.h"

namespace coloring {
namespace {

using search::Bit;
using search::Count;
using search::Lowest;
using search::VertexSet;

using ColorSet = uint32_t;

constexpr long kFirstBudget = 2000;
constexpr long kFirstCoverBudget = 256000;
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
  Search(const VertexSet* neighbours, int colorCount, int8_t* colorOf, const int8_t* hint,
         uint32_t order, long budget)
      : neighbours_(neighbours), all_((ColorSet{1} << colorCount) - 1), colorCount_(colorCount),
        colorOf_(colorOf), hint_(hint), order_(order), budget_(budget) {}

  bool Run(Node& node);
  // True when the search gave up at its budget; its answer means nothing then.
  bool GaveUp() const { return budget_ < 0; }

 private:
  bool HallFails(const Node& node, int start, const int8_t freeCount[kMaxVertices]) const;
  int MostShared(const Node& node, int best) const;
  bool Branch(const Node& node, int u);
  bool Try(const Node& node, int u, int c);
  void ColorSetAside(const Node& node, VertexSet colored, const int order[kMaxVertices],
                     int count);

  const VertexSet* neighbours_;
  ColorSet all_;
  int colorCount_;
  int8_t* colorOf_;
  const int8_t* hint_;
  // How ties between equally good branch vertices are broken: odd orders by
  // shared free colours, then all by open neighbours and a rank by order.
  uint32_t order_;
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
    int bestFree = kMaxColors + 1;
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

// The class-by-class search over one graph, made when first needed and kept
// for every question about that graph: what fails for one question is
// remembered for the next.
class SharedCover {
 public:
  SharedCover(const VertexSet* neighbours, int colorCount)
      : neighbours_(neighbours), colorCount_(colorCount) {}
  // The graph's vertices; before the first answer.
  void SetOpen(VertexSet open) { open_ = open; }

  CoverAnswer Answer(int8_t colorOf[kMaxVertices], long budget, VertexSet together,
                     VertexSet apart) {
    if (!search_) search_.emplace(neighbours_, colorCount_, open_);
    return search_->Answer(colorOf, budget, together, apart);
  }

 private:
  const VertexSet* neighbours_;
  int colorCount_;
  VertexSet open_ = 0;
  std::optional<CoverSearch> search_;
};

// Whether `open` can be coloured with colorCount colours, nothing fixed; on
// success colorOf holds the colours. `cover` answers the same question about
// a graph that may hold more edges, with its first class holding all of
// `together` and none of `apart`.
bool ColorFreely(const VertexSet* neighbours, int colorCount, VertexSet open,
                 int8_t colorOf[kMaxVertices], const int8_t* hint, SharedCover& cover,
                 VertexSet together, VertexSet apart) {
  if (colorCount < kMaxVertices && clique::HasClique(neighbours, open, colorCount + 1)) {
    return false;
  }
  Node node{};
  node.open = open;
  for (VertexSet rest = open; rest != 0; rest &= rest - 1) {
    const int u = Lowest(rest);
    node.free[u] = static_cast<int8_t>(colorCount);
    node.degree[u] = static_cast<int8_t>(Count(neighbours[u] & open));
  }
  // Searches differ wildly in size with the order of branching, and the two
  // kinds of search with the graph; rather than stay with one that happens to
  // be bad, each is given a budget in turn, twice as large every round, and
  // from some point on the vertex-by-vertex one runs without any.
  for (uint32_t order = 0;; ++order) {
    const long budget = order < kLimitedOrders ? kFirstBudget << order : LONG_MAX;
    Node start = node;
    Search search(neighbours, colorCount, colorOf, hint, order, budget);
    const bool colored = search.Run(start);
    if (!search.GaveUp()) return colored;
    if (order >= kLimitedOrders) continue;
    const CoverAnswer answer = cover.Answer(colorOf, kFirstCoverBudget << order, together, apart);
    if (answer != CoverAnswer::kGaveUp) return answer == CoverAnswer::kColored;
  }
}

// The palette as graph: the holders of each colour drawn together into one
// vertex (the lowest of them), joined to every open vertex next to any of
// them and to the other such vertices. A colouring of this graph is one of
// the open vertices around the palette once its colours are renamed so that
// each drawn-together vertex gets its own back. Asked this way, the search
// is free to start where the question is hardest instead of next to the
// palette, and it treats all colours as interchangeable: on some graphs that
// turns hundreds of thousands of nodes into a few hundred.
class Contraction {
 public:
  Contraction(const VertexSet* neighbours, const Palette& palette, VertexSet open,
              const int8_t* hint)
      : palette_(palette), open_(open), cover_(neighbours_, palette.colorCount) {
    for (int v = 0; v < kMaxVertices; ++v) {
      neighbours_[v] = 0;
      hint_[v] = hint != nullptr ? hint[v] : -1;
    }
    for (VertexSet rest = open; rest != 0; rest &= rest - 1) {
      neighbours_[Lowest(rest)] = neighbours[Lowest(rest)] & open;
    }
    for (int c = 0; c < palette.colorCount; ++c) {
      holders_[c] = -1;
      const VertexSet members = palette.members[c] & ~open;
      if (members == 0) continue;
      const int holder = Lowest(members);
      holders_[c] = static_cast<int8_t>(holder);
      hint_[holder] = static_cast<int8_t>(c);
      VertexSet near = 0;
      for (VertexSet rest = members; rest != 0; rest &= rest - 1) near |= neighbours[Lowest(rest)];
      near &= open;
      neighbours_[holder] = near;
      for (; near != 0; near &= near - 1) neighbours_[Lowest(near)] |= Bit(holder);
      holderSet_ |= Bit(holder);
    }
    for (VertexSet rest = holderSet_; rest != 0; rest &= rest - 1) {
      neighbours_[Lowest(rest)] |= holderSet_ & ~Bit(Lowest(rest));
    }
    cover_.SetOpen(open | holderSet_);
  }

  // Colours the open vertices with `u` drawn into the holder of colour c, or
  // with no vertex drawn in when u < 0.
  bool Merged(int u, int c, int8_t colorOf[kMaxVertices]) {
    if (u < 0) return Solve(neighbours_, open_, -1, -1, 0, 0, colorOf);
    VertexSet merged[kMaxVertices];
    std::copy(neighbours_, neighbours_ + kMaxVertices, merged);
    const int holder = holders_[c];
    for (VertexSet near = merged[u]; near != 0; near &= near - 1) {
      merged[Lowest(near)] = (merged[Lowest(near)] & ~Bit(u)) | Bit(holder);
    }
    merged[holder] |= merged[u];
    merged[u] = 0;
    if (!Solve(merged, open_ & ~Bit(u), -1, -1, Bit(u) | Bit(holder), 0, colorOf)) return false;
    colorOf[u] = static_cast<int8_t>(c);
    return true;
  }

  // Colours the open vertices with u holding a colour of its own that the
  // palette does not hold, renamed to c.
  bool Apart(int u, int c, int8_t colorOf[kMaxVertices]) {
    VertexSet apart[kMaxVertices];
    std::copy(neighbours_, neighbours_ + kMaxVertices, apart);
    apart[u] |= holderSet_;
    for (VertexSet rest = holderSet_; rest != 0; rest &= rest - 1) apart[Lowest(rest)] |= Bit(u);
    return Solve(apart, open_, u, c, Bit(u), holderSet_, colorOf);
  }

  // Whether colour c is the palette's; u may join it only when not next to it.
  bool Held(int c) const { return holders_[c] >= 0; }
  bool NextTo(int u, int c) const { return (neighbours_[u] & Bit(holders_[c])) != 0; }

 private:
  // Solves on `graph` and renames the colours: each holder's to its own,
  // `named`'s (when not negative) to `name`, the others to the names left.
  // The same question on this contraction, with `together` sharing a colour
  // and `apart` kept from it, goes to the shared class-by-class search.
  bool Solve(const VertexSet* graph, VertexSet open, int named, int name, VertexSet together,
             VertexSet apart, int8_t colorOf[kMaxVertices]) {
    int8_t found[kMaxVertices];
    const int k = palette_.colorCount;
    if (!ColorFreely(graph, k, open | holderSet_, found, hint_, cover_, together, apart)) {
      return false;
    }
    int8_t rename[kMaxColors];
    bool taken[kMaxColors] = {};
    for (int c = 0; c < k; ++c) rename[c] = -1;
    for (int c = 0; c < k; ++c) {
      if (holders_[c] < 0) continue;
      rename[found[holders_[c]]] = static_cast<int8_t>(c);
      taken[c] = true;
    }
    if (named >= 0) {
      rename[found[named]] = static_cast<int8_t>(name);
      taken[name] = true;
    }
    int next = 0;
    for (int c = 0; c < k; ++c) {
      if (rename[c] >= 0) continue;
      while (taken[next]) ++next;
      rename[c] = static_cast<int8_t>(next);
      taken[next] = true;
    }
    for (VertexSet rest = open; rest != 0; rest &= rest - 1) {
      colorOf[Lowest(rest)] = rename[found[Lowest(rest)]];
    }
    return true;
  }

  const Palette& palette_;
  VertexSet open_;
  VertexSet neighbours_[kMaxVertices];
  int8_t hint_[kMaxVertices];
  int8_t holders_[kMaxColors];
  VertexSet holderSet_ = 0;
  SharedCover cover_;
};

}  // namespace

bool CanColor(const VertexSet neighbours[kMaxVertices], const Palette& palette, VertexSet open,
              int8_t colorOf[kMaxVertices], const int8_t* hint) {
  const int k = palette.colorCount;
  if (k < 1 || k > kMaxColors) return open == 0;
  Contraction contraction(neighbours, palette, open, hint);
  const int capped = palette.cappedVertex;
  if (capped < 0 || (open & Bit(capped)) == 0) return contraction.Merged(-1, -1, colorOf);
  // The capped vertex's colours in ascending order, so that the first that
  // works is the smallest any colouring gives it. Of the colours the palette
  // does not hold, only the first is worth asking about.
  bool apartAsked = false;
  for (int c = 0; c < std::min(palette.cap, k); ++c) {
    if (contraction.Held(c)) {
      if (!contraction.NextTo(capped, c) && contraction.Merged(capped, c, colorOf)) return true;
    } else if (!apartAsked) {
      apartAsked = true;
      if (contraction.Apart(capped, c, colorOf)) return true;
    }
  }
  return false;
}

}  // namespace coloring
