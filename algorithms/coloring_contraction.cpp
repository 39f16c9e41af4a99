// The contraction of a palette and the questions asked about it.
#include "algorithms/coloring_contraction.h"

#include <algorithm>

namespace coloring {

using search::Bit;
using search::Lowest;
using search::VertexSet;

// Builds the contracted graph in three passes: the edges among open vertices, then one holder per
// colour with its edges to them, then the edges between holders. The last pass must wait for the
// second, which assigns each holder's row outright and would wipe edges put there earlier.
Contraction::Contraction(const VertexSet neighbours[kMaxVertices], const Palette& palette,
                         VertexSet open)
    : colorCount_(palette.colorCount), open_(open) {
  for (int v = 0; v < kMaxVertices; ++v) neighbours_[v] = 0;
  for (VertexSet rest = open; rest != 0; rest &= rest - 1) {
    neighbours_[Lowest(rest)] = neighbours[Lowest(rest)] & open;
  }
  // -1 marks a colour that no vertex outside `open` holds; Held tests for it, and it must never be
  // used as a vertex index.
  for (int c = 0; c < kMaxColors; ++c) holders_[c] = -1;
  for (int c = 0; c < palette.colorCount; ++c) {
    const VertexSet members = palette.members[c] & ~open;
    if (members == 0) continue;
    const int holder = Lowest(members);
    holders_[c] = static_cast<int8_t>(holder);
    VertexSet near = 0;
    for (VertexSet rest = members; rest != 0; rest &= rest - 1) near |= neighbours[Lowest(rest)];
    // Edges to other coloured vertices are dropped here, since those vertices are not in the
    // contracted graph; their holders are joined below.
    near &= open;
    neighbours_[holder] = near;
    for (; near != 0; near &= near - 1) neighbours_[Lowest(near)] |= Bit(holder);
    holderSet_ |= Bit(holder);
  }
  for (VertexSet rest = holderSet_; rest != 0; rest &= rest - 1) {
    neighbours_[Lowest(rest)] |= holderSet_ & ~Bit(Lowest(rest));
  }
}

// Resets all but `pinned`, which only Joined fills, so one question can be reused.
void Contraction::Plain(PlainQuestion& question) const {
  std::copy(neighbours_, neighbours_ + kMaxVertices, question.neighbours);
  question.open = open_ | holderSet_;
  question.together = question.anyOf = 0;
  question.named = question.name = -1;
}

// Requires a held colour c: a holder of -1 would index outside the array. As u is not next to the
// holder, the loop never gives the holder an edge to itself.
void Contraction::Merged(int u, int c, PlainQuestion& question) const {
  Plain(question);
  VertexSet* merged = question.neighbours;
  const int holder = holders_[c];
  for (VertexSet near = merged[u]; near != 0; near &= near - 1) {
    merged[Lowest(near)] = (merged[Lowest(near)] & ~Bit(u)) | Bit(holder);
  }
  merged[holder] |= merged[u];
  merged[u] = 0;
  question.open &= ~Bit(u);
  question.together = Bit(u) | Bit(holder);
}

void Contraction::Apart(int u, int c, PlainQuestion& question) const {
  Plain(question);
  VertexSet* apart = question.neighbours;
  // With an edge to every holder, u must get a colour none of them has, so Rename can give it
  // `name` without a clash.
  apart[u] |= holderSet_;
  for (VertexSet rest = holderSet_; rest != 0; rest &= rest - 1) apart[Lowest(rest)] |= Bit(u);
  question.together = Bit(u);
  question.named = u;
  question.name = c;
}

void Contraction::Joined(int u, uint32_t colors, PlainQuestion& question) const {
  Plain(question);
  std::fill(question.pinned, question.pinned + kMaxVertices, int8_t{-1});
  for (int c = 0; c < colorCount_; ++c) {
    if (holders_[c] < 0) continue;
    question.pinned[holders_[c]] = static_cast<int8_t>(c);
    // Bits of `colors` without a holder are skipped: with colours 0 and 1 held, 0b101 puts only
    // colour 0's holder in anyOf.
    if (((colors >> c) & 1) != 0) question.anyOf |= Bit(holders_[c]);
  }
  question.together = Bit(u);
  // The other holders' colours are not u's to take.
  VertexSet* joined = question.neighbours;
  for (VertexSet rest = holderSet_ & ~question.anyOf; rest != 0; rest &= rest - 1) {
    joined[u] |= Bit(Lowest(rest));
    joined[Lowest(rest)] |= Bit(u);
  }
}

void Contraction::Rename(const PlainQuestion& question, const int8_t found[kMaxVertices],
                         int8_t colorOf[kMaxVertices]) const {
  // Holders are pairwise joined, so their found colours differ and `rename` becomes a permutation.
  // With k = 4, if the holders of 0 and 2 were found with 3 and 1, then 3 becomes 0, 1 becomes 2,
  // and the unused 0 and 2 become 1 and 3.
  const int k = colorCount_;
  int8_t rename[kMaxColors];
  bool taken[kMaxColors] = {};
  for (int c = 0; c < k; ++c) rename[c] = -1;
  for (int c = 0; c < k; ++c) {
    if (holders_[c] < 0) continue;
    rename[found[holders_[c]]] = static_cast<int8_t>(c);
    taken[c] = true;
  }
  if (question.named >= 0) {
    rename[found[question.named]] = static_cast<int8_t>(question.name);
    taken[question.name] = true;
  }
  int next = 0;
  for (int c = 0; c < k; ++c) {
    if (rename[c] >= 0) continue;
    while (taken[next]) ++next;
    rename[c] = static_cast<int8_t>(next);
    taken[next] = true;
  }
  // Only open vertices are written; entries of the palette's own vertices stay as they were.
  for (VertexSet rest = open_; rest != 0; rest &= rest - 1) {
    const int v = Lowest(rest);
    // A merged vertex is no vertex of the question; it shares its holder's
    // colour, which the question's `together` names.
    const int from = (question.open & Bit(v)) != 0 ? v : Lowest(question.together & ~Bit(v));
    colorOf[v] = rename[found[from]];
  }
}

}  // namespace coloring
