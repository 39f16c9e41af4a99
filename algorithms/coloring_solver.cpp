// How CanColor answers. The palette is first drawn into the graph
// (coloring_contraction), so that every question is a plain one: can these
// vertices be coloured, all colours alike. Two exact searches answer it in
// turn, each with a budget that doubles every round: the vertex-by-vertex
// branch and bound (coloring_vertex_search), quick on most graphs, and the
// class-by-class search (coloring_cover), far quicker on some that defeat the
// first. A question that the first vertex search leaves open is put to the
// fractional bound, which proves at once that dense graphs with largest
// cliques far below the count cannot be coloured (the climbed graphs of ten
// colours: a million class-search steps for the proof that 9 do not suffice).
// Where it proves nothing, its weights still cut the class search: when the
// bound equals the count, as on graphs climbed against it, every class must
// weigh exactly 1.
// The class-by-class searches share what they prove: failures of sets of
// open vertices for the whole command, failures of sets with drawn-together
// vertices for as long as the palette only grows. A question about a capped
// vertex (drawn into a holder, kept from the palette's colours, or held to
// some of them) is searched on its own graph, where the branching starts
// wherever that graph is tightest. Before any of it, the vertices that any
// colouring of the others leaves a colour for are put aside, to be coloured
// last.
#include "algorithms/coloring_solver.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <optional>

#include "algorithms/clique_solver.h"
#include "algorithms/coloring_cover.h"
#include "algorithms/coloring_fractional.h"
#include "algorithms/coloring_vertex_search.h"

namespace coloring {
namespace {

using search::Bit;
using search::VertexSet;

// The measurements behind these are in docs/coloring-measurements.md.
// Small first budgets in the ratio of the two searches' step costs, so that a
// question costs at most a few times what the better search for it needs.
constexpr long kFirstVertexBudget = 1000;
constexpr long kFirstCoverBudget = 16000;
// A capped question comes with a colouring one vertex away as its hint: the
// vertex search settles it within a few hundred nodes or not at all.
constexpr long kFirstCappedVertexBudget = 200;
// Ample for the bound's proofs on the hardest graphs known, far below a frame.
constexpr long kFractionalBudget = 20000;
// Rounds with budgets; the last vertex search has none, so that every
// question ends with an exact answer.
constexpr uint32_t kLimitedRounds = 14;

// The records that the class-by-class searches of one contraction's
// questions share, and the search of its plain question, made when first
// needed.
class SharedCover {
 public:
  SharedCover(const Contraction& contraction, FailedSets* known, VertexSet plain, FailedSets* held)
      : contraction_(contraction), known_(known), plain_(plain), held_(held) {}

  // `open`: the contraction's vertices less those put aside.
  Answer Ask(VertexSet open, int8_t colorOf[kMaxVertices], long budget, const double* weights) {
    if (!search_) {
      search_.emplace(contraction_.Neighbours(), colorCount_, open, known_, plain_, held_);
    }
    return search_->Ask(colorOf, budget, weights);
  }
  // A search of the question's own graph, which differs from the
  // contraction only at the vertices in `together`: sets without them share
  // the records, the others stay with the search. `open`: the question's
  // vertices less those put aside.
  void MakeOwn(const PlainQuestion& question, VertexSet open,
               std::optional<CoverSearch>& own) const {
    own.emplace(question.neighbours, colorCount_, open, known_, plain_ & ~question.together, held_,
                question.together);
  }
  void SetColorCount(int colorCount) { colorCount_ = colorCount; }

 private:
  const Contraction& contraction_;
  FailedSets* known_;
  VertexSet plain_;
  FailedSets* held_;
  int colorCount_ = 0;
  std::optional<CoverSearch> search_;
};

// The vertices of a question that any colouring of the others leaves a
// colour for, put aside to be coloured last, and the question's other
// vertices.
struct Aside {
  VertexSet open = 0;
  int count = 0;
  int8_t vertex[kMaxVertices];
  int8_t twin[kMaxVertices];  // the vertex whose colour it takes, or -1
};

// Puts aside, over and over, each vertex with fewer neighbours left than
// colours, and each whose neighbours left are all next to another vertex
// left that it is not next to (it can take that one's colour). Whatever
// colours the rest, the vertices put aside, coloured in the reverse order,
// find a colour, so the question is the same without them; only vertices in
// `fixed` (held to some colours) stay. On the graphs climbed against the
// searches, a third of the questions lose a few vertices so.
Aside PutAside(const VertexSet* neighbours, VertexSet open, VertexSet fixed, int colorCount) {
  Aside aside;
  aside.open = open;
  for (bool again = true; again;) {
    again = false;
    for (VertexSet rest = aside.open & ~fixed; rest != 0; rest &= rest - 1) {
      const int v = search::Lowest(rest);
      const VertexSet near = neighbours[v] & aside.open;
      int twin = -1;
      if (search::Count(near) >= colorCount) {
        for (VertexSet others = aside.open & ~near & ~Bit(v); others != 0 && twin < 0;
             others &= others - 1) {
          if ((near & ~neighbours[search::Lowest(others)]) == 0) twin = search::Lowest(others);
        }
        if (twin < 0) continue;
      }
      aside.open &= ~Bit(v);
      aside.vertex[aside.count] = static_cast<int8_t>(v);
      aside.twin[aside.count++] = static_cast<int8_t>(twin);
      again = true;
    }
  }
  return aside;
}

// Colours the vertices put aside around `found`, a colouring of the others.
void ColorAside(const VertexSet* neighbours, const Aside& aside, int8_t found[kMaxVertices]) {
  VertexSet colored = aside.open;
  for (int i = aside.count - 1; i >= 0; --i) {
    const int v = aside.vertex[i];
    if (aside.twin[i] >= 0) {
      found[v] = found[aside.twin[i]];
    } else {
      uint32_t taken = 0;
      for (VertexSet near = neighbours[v] & colored; near != 0; near &= near - 1) {
        taken |= uint32_t{1} << found[search::Lowest(near)];
      }
      found[v] = static_cast<int8_t>(std::countr_zero(~taken));
    }
    colored |= Bit(v);
  }
}

// Whether the question's vertices can be coloured with colorCount colours,
// nothing fixed; on success `found` holds the colours.
bool ColorFreely(const PlainQuestion& question, int colorCount, int8_t found[kMaxVertices],
                 const int8_t* hint, SharedCover& cover) {
  if (colorCount < kMaxVertices &&
      clique::HasClique(question.neighbours, question.open, colorCount + 1)) {
    return false;
  }
  // A question that holds a vertex to some of the palette's colours pins
  // each holder to its own colour and the vertex to theirs.
  ColorLimits limits;
  const bool limited = question.anyOf != 0;
  VertexSet fixed = 0;
  if (limited) {
    for (int v = 0; v < kMaxVertices; ++v) {
      const int pinned = question.pinned[v];
      limits.allowed[v] = pinned >= 0 ? uint32_t{1} << pinned : ~uint32_t{0};
      if (pinned >= 0) {
        limits.used |= uint32_t{1} << pinned;
        fixed |= Bit(v);
      }
    }
    const int u = search::Lowest(question.together);
    fixed |= Bit(u);
    limits.allowed[u] = 0;
    for (VertexSet rest = question.anyOf; rest != 0; rest &= rest - 1) {
      limits.allowed[u] |= uint32_t{1} << question.pinned[search::Lowest(rest)];
    }
  }
  const Aside aside = PutAside(question.neighbours, question.open, fixed, colorCount);
  const VertexSet open = aside.open;
  auto colored = [&](bool yes) {
    if (yes) ColorAside(question.neighbours, aside, found);
    return yes;
  };
  // A question about a capped vertex is searched on its own graph, whose
  // class search branches where that graph is tightest rather than on the
  // vertex's class first: on the graphs climbed against the searches that
  // filled that class first, a quarter less time.
  const bool capped = question.together != 0;
  std::optional<CoverSearch> own;
  FractionalBound bound;
  // Searches differ wildly in size with the order of branching, and the two
  // kinds of search with the graph; rather than stay with one that happens to
  // be bad, each is given a budget in turn, twice as large every round.
  for (uint32_t round = 0;; ++round) {
    long budget = round < kLimitedRounds ? kFirstVertexBudget << round : LONG_MAX;
    if (round == 0 && capped) budget = kFirstCappedVertexBudget;
    // Every other round goes back to the first branching order with twice
    // the budget: graphs it settles quickly no longer wait for the rounds of
    // the others.
    const uint32_t order = round % 2 == 0 ? 0 : round;
    const Answer vertices = SearchVertices(question.neighbours, colorCount, open, found, hint,
                                           order, budget, limited ? &limits : nullptr);
    if (vertices != Answer::kGaveUp) return colored(vertices == Answer::kColored);
    if (round >= kLimitedRounds) continue;
    if (round == 0) {
      bound = BoundColors(question.neighbours, open, colorCount, kFractionalBudget);
      if (bound.needsMore) return false;
    }
    const long steps = kFirstCoverBudget << round;
    const double* weights = bound.weighted ? bound.weight : nullptr;
    Answer classes;
    if (capped) {
      if (!own) cover.MakeOwn(question, open, own);
      classes = own->Ask(found, steps, weights, question.together, question.anyOf);
    } else {
      classes = cover.Ask(open, found, steps, weights);
    }
    if (classes != Answer::kGaveUp) return colored(classes == Answer::kColored);
  }
}

}  // namespace

bool CanColor(const VertexSet neighbours[kMaxVertices], const Palette& palette, VertexSet open,
              int8_t colorOf[kMaxVertices], const int8_t* hint, FailedSets* known,
              FailedSets* held) {
  const int k = palette.colorCount;
  if (k < 1 || k > kMaxColors) return open == 0;
  const Contraction contraction(neighbours, palette, open);
  // The contraction leaves the open vertices' edges among themselves as they
  // are: sets of them fail or not whatever the palette.
  SharedCover cover(contraction, known, open, held);
  cover.SetColorCount(k);
  int8_t hints[kMaxVertices];
  for (int v = 0; v < kMaxVertices; ++v) hints[v] = hint != nullptr ? hint[v] : -1;
  for (int c = 0; c < k; ++c) {
    if (contraction.Held(c)) hints[contraction.Holder(c)] = static_cast<int8_t>(c);
  }
  PlainQuestion question;
  int8_t found[kMaxVertices];
  int8_t kept[kMaxVertices];
  auto ask = [&] {
    if (!ColorFreely(question, k, found, hints, cover)) return false;
    contraction.Rename(question, found, colorOf);
    return true;
  };
  const int capped = palette.cappedVertex;
  if (capped < 0 || (open & Bit(capped)) == 0) {
    contraction.Plain(question);
    return ask();
  }
  // The capped vertex's colours in ascending order, so that the first that
  // works is the smallest any colouring gives it. The palette's colours come
  // first (they are the lowest), asked together: one proof covers them all
  // when none works, and when one does the question is asked again below it.
  // Of the colours the palette does not hold, only the first is worth asking
  // about.
  uint32_t heldColors = 0;
  int fresh = -1;
  for (int c = 0; c < std::min(palette.cap, k); ++c) {
    if (!contraction.Held(c)) {
      if (fresh < 0) fresh = c;
    } else if (!contraction.NextTo(capped, c)) {
      heldColors |= uint32_t{1} << c;
    }
  }
  int best = -1;
  while (heldColors != 0) {
    if (std::has_single_bit(heldColors)) {
      contraction.Merged(capped, std::countr_zero(heldColors), question);
    } else {
      contraction.Joined(capped, heldColors, question);
    }
    if (!ask()) break;
    best = colorOf[capped];
    heldColors &= (uint32_t{1} << best) - 1;
    std::copy(colorOf, colorOf + kMaxVertices, kept);
  }
  if (fresh >= 0 && (best < 0 || fresh < best)) {
    contraction.Apart(capped, fresh, question);
    if (ask()) return true;
  }
  if (best < 0) return false;
  std::copy(kept, kept + kMaxVertices, colorOf);
  return true;
}

}  // namespace coloring
