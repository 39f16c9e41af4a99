// The vertex colouring search: ColorFits, ColorFrom and the command's
// attempts. ColorFrom leaves exactly the states of a backtracking search that
// tries the colours of each vertex in ascending order, vertex by vertex in
// index order: on success the first proper colouring in that order, on
// failure the last colour on every vertex that search would reach. It gets
// there by asking an exact colourability test (coloring_solver) a few
// questions instead of walking the k^n partial colourings.
#include "algorithms/coloring.h"

#include <algorithm>

#include "algorithms/coloring_solver.h"
#include "algorithms/failed_sets.h"

namespace {

using coloring::CanColor;
using coloring::FailedSets;
using coloring::Palette;
using search::Bit;
using search::Range;
using search::VertexSet;

// The colours that w may not take: those of its neighbours in the palette and
// those `colorOf` gives its neighbours in `rest`.
uint32_t TakenColors(const VertexSet* neighbours, const Palette& palette, VertexSet rest,
                     const int8_t colorOf[kMaxVertices], int w) {
  uint32_t taken = 0;
  for (int c = 0; c < palette.colorCount; ++c) {
    if ((palette.members[c] & neighbours[w]) != 0) taken |= 1u << c;
  }
  for (VertexSet near = neighbours[w] & rest; near != 0; near &= near - 1) {
    taken |= 1u << colorOf[search::Lowest(near)];
  }
  return taken;
}

// Tries to free a colour for `next`, whose neighbours hold every colour, by
// one Kempe interchange in the colouring `grown` of `open`: for two colours a
// and b, the a-b components that hold next's neighbours of colour a swap the
// two, unless they hold a neighbour of colour b too or the swap would clash
// with the palette. The colouring stays proper; next takes a.
bool KempeFree(const VertexSet* neighbours, const Palette& palette, VertexSet open,
               int8_t grown[kMaxVertices], int next) {
  const int k = palette.colorCount;
  VertexSet byColor[coloring::kMaxColors] = {};
  for (VertexSet rest = open; rest != 0; rest &= rest - 1) {
    byColor[grown[search::Lowest(rest)]] |= Bit(search::Lowest(rest));
  }
  const VertexSet near = neighbours[next];
  for (int a = 0; a < k; ++a) {
    if ((palette.members[a] & near) != 0) continue;
    for (int b = 0; b < k; ++b) {
      if (b == a) continue;
      const VertexSet two = byColor[a] | byColor[b];
      VertexSet chain = byColor[a] & near;
      for (VertexSet frontier = chain; frontier != 0;) {
        VertexSet reached = 0;
        for (VertexSet rest = frontier; rest != 0; rest &= rest - 1) {
          reached |= neighbours[search::Lowest(rest)];
        }
        frontier = reached & two & ~chain;
        chain |= frontier;
      }
      if ((chain & near & byColor[b]) != 0) continue;
      bool clash = false;
      for (VertexSet rest = chain; rest != 0 && !clash; rest &= rest - 1) {
        const int v = search::Lowest(rest);
        clash = (neighbours[v] & palette.members[grown[v] == a ? b : a]) != 0;
      }
      if (clash) continue;
      for (VertexSet rest = chain; rest != 0; rest &= rest - 1) {
        int8_t& color = grown[search::Lowest(rest)];
        color = static_cast<int8_t>(color == a ? b : a);
      }
      grown[next] = static_cast<int8_t>(a);
      return true;
    }
  }
  return false;
}

// The first index m >= first such that first .. m cannot be coloured around
// the palette, or last when first .. last - 1 can, in which case colorOf holds
// such a colouring. The backtracking reaches exactly first .. m: a vertex is
// tried only when all before it could be. A colouring of a prefix is grown
// vertex by vertex, each taking a colour its neighbours leave free; only where
// none is left is the exact test asked about one vertex more, with the
// colouring so far as hint. So the one question that fails is about the
// shortest prefix that fails, and none about longer ones, whose proofs can
// cost far more.
int FirstStuckVertex(const VertexSet* neighbours, const Palette& palette, int first, int last,
                     int8_t colorOf[kMaxVertices], FailedSets& known) {
  int8_t grown[kMaxVertices];
  int8_t trial[kMaxVertices];
  std::fill(grown, grown + kMaxVertices, int8_t{-1});
  for (int next = first; next < last; ++next) {
    const uint32_t taken = TakenColors(neighbours, palette, Range(first, next), grown, next);
    const int lowest = std::countr_zero(~taken);
    if (lowest < palette.colorCount) {
      grown[next] = static_cast<int8_t>(lowest);
      continue;
    }
    if (KempeFree(neighbours, palette, Range(first, next), grown, next)) continue;
    if (!CanColor(neighbours, palette, Range(first, next + 1), trial, grown, &known)) return next;
    for (int v = first; v <= next; ++v) grown[v] = trial[v];
  }
  for (int v = first; v < last; ++v) colorOf[v] = grown[v];
  return last;
}

// Moves every vertex of `rest`, in index order, to the smallest colour its
// neighbours leave it; the colouring stays proper and tends towards the first.
void LowerColors(const VertexSet* neighbours, const Palette& palette, VertexSet rest,
                 int8_t colorOf[kMaxVertices]) {
  for (VertexSet open = rest; open != 0; open &= open - 1) {
    const int w = search::Lowest(open);
    const int lowest = std::countr_zero(~TakenColors(neighbours, palette, rest, colorOf, w));
    if (lowest < colorOf[w]) colorOf[w] = static_cast<int8_t>(lowest);
  }
}

// Tries to mend `colorOf` on `rest` after u, now in the palette, took the
// colour of some of its neighbours there: each of those moves to a colour
// still free for it. Cheap, and often enough to spare the exact test.
bool Mend(const VertexSet* neighbours, const Palette& palette, VertexSet rest, int u, int c,
          int8_t colorOf[kMaxVertices]) {
  for (VertexSet clash = neighbours[u] & rest; clash != 0; clash &= clash - 1) {
    const int w = search::Lowest(clash);
    if (colorOf[w] != c) continue;
    const uint32_t free = ~TakenColors(neighbours, palette, rest & ~Bit(w), colorOf, w);
    const int color = std::countr_zero(free);
    if (color >= palette.colorCount) return false;
    colorOf[w] = static_cast<int8_t>(color);
  }
  return true;
}

// Rewrites colorOf on u and `rest` so that u, not yet in the palette, has the
// smallest colour that any colouring of them allows. A cheap mend of colorOf
// is tried first, colour by colour; then one exact question settles the
// colours below what u has.
void LowestColorOf(const VertexSet* neighbours, Palette& palette, int u, VertexSet rest,
                   int8_t colorOf[kMaxVertices], FailedSets& known, FailedSets& held) {
  int8_t trial[kMaxVertices];
  for (int c = 0; c < colorOf[u]; ++c) {
    if ((palette.members[c] & neighbours[u]) != 0) continue;
    std::copy(colorOf, colorOf + kMaxVertices, trial);
    palette.members[c] |= Bit(u);
    const bool mended = Mend(neighbours, palette, rest, u, c, trial);
    palette.members[c] &= ~Bit(u);
    if (mended) {
      trial[u] = static_cast<int8_t>(c);
      std::copy(trial, trial + kMaxVertices, colorOf);
      break;
    }
  }
  if (colorOf[u] == 0) return;
  palette.cappedVertex = u;
  palette.cap = colorOf[u];
  const bool lower = CanColor(neighbours, palette, rest | Bit(u), trial, colorOf, &known, &held);
  palette.cappedVertex = -1;
  if (!lower) return;
  for (VertexSet open = rest | Bit(u); open != 0; open &= open - 1) {
    colorOf[search::Lowest(open)] = trial[search::Lowest(open)];
  }
}

// Renames the colours that no vertex of the palette holds, in the order in
// which the vertices of `open` first use them, to the lowest such names: the
// colouring stays proper and comes closer to the first one.
void RenameFreeColors(const Palette& palette, VertexSet open, int8_t colorOf[kMaxVertices]) {
  int8_t renamed[coloring::kMaxColors];
  for (int8_t& name : renamed) name = -1;
  int next = 0;
  for (VertexSet rest = open; rest != 0; rest &= rest - 1) {
    int8_t& color = colorOf[search::Lowest(rest)];
    if (palette.members[color] != 0) continue;
    if (renamed[color] < 0) {
      while (palette.members[next] != 0) ++next;
      renamed[color] = static_cast<int8_t>(next++);
    }
    color = renamed[color];
  }
}

// Gives each vertex of first .. last - 1 in turn the smallest colour that still
// lets the rest be coloured; `colorOf` holds a full colouring to start from and
// is rewritten whenever a smaller colour turns out to be possible.
void FirstColoring(const VertexSet* neighbours, Palette& palette, int first, int last,
                   int8_t colorOf[kMaxVertices], FailedSets& known) {
  LowerColors(neighbours, palette, Range(first, last), colorOf);
  // The palette only grows from here: what fails with the holders of one
  // vertex's questions fails for the next vertex's too.
  FailedSets held;
  for (int u = first; u < last; ++u) {
    const VertexSet rest = Range(u + 1, last);
    RenameFreeColors(palette, rest | Bit(u), colorOf);
    LowestColorOf(neighbours, palette, u, rest, colorOf, known, held);
    palette.members[colorOf[u]] |= Bit(u);
    LowerColors(neighbours, palette, rest, colorOf);
  }
}

// ColorFrom over adjacency masks already read, so that the command's attempts
// read the matrix once and share what their searches proved about it.
bool ColorFromMasks(const VertexSet* neighbours, int n, int v, int k, int32_t state[kMaxVertices],
                    FailedSets& known) {
  if (v < 0 || v > n) return false;
  if (v == n) return true;
  if (k <= 0) return false;
  Palette palette;
  palette.colorCount = std::min(k, coloring::kMaxColors);
  for (int i = 0; i < v; ++i) {
    const int32_t color = state[i];
    if (color >= 0 && color < palette.colorCount) palette.members[color] |= Bit(i);
  }
  int8_t colorOf[kMaxVertices];
  const int stuck = FirstStuckVertex(neighbours, palette, v, n, colorOf, known);
  if (stuck < n) {
    for (int u = v; u <= stuck; ++u) state[u] = k - 1;
    return false;
  }
  FirstColoring(neighbours, palette, v, n, colorOf, known);
  for (int u = v; u < n; ++u) state[u] = colorOf[u];
  return true;
}

}  // namespace

bool ColorFits(const Graph& graph, int v, const int32_t state[kMaxVertices]) {
  if (v < 0 || v >= graph.VertexCount()) return true;
  for (int i = 0; i < v; ++i) {
    if (state[i] == state[v] && (graph.HasEdge(v, i) || graph.HasEdge(i, v))) return false;
  }
  return true;
}

bool ColorFrom(const Graph& graph, int v, int k, int32_t state[kMaxVertices]) {
  VertexSet neighbours[kMaxVertices];
  search::ColoringNeighbours(graph, neighbours);
  FailedSets known;
  return ColorFromMasks(neighbours, graph.VertexCount(), v, k, state, known);
}

ColoringRun ColorGraph(const Graph& graph) {
  ColoringRun run;
  const int n = graph.VertexCount();
  if (n == 0) return run;
  VertexSet neighbours[kMaxVertices];
  search::ColoringNeighbours(graph, neighbours);
  FailedSets known;
  for (int k = 1; k <= kMostColors; ++k) {
    ColoringAttempt& attempt = run.attempts[run.attemptCount++];
    attempt.colors = k;
    for (int32_t& color : attempt.state) color = kNoColor;
    attempt.colored = ColorFromMasks(neighbours, n, 0, k, attempt.state, known);
    if (attempt.colored) break;
  }
  return run;
}
