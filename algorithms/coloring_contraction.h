// The palette drawn into the graph. A colouring question with vertices already
// coloured (the prefix of the colouring command's build) becomes a plain one,
// all colours alike: the holders of each colour are drawn together into one
// vertex (the lowest of them), joined to every open vertex next to any of them
// and to the other such vertices. A colouring of the contracted graph is one
// of the open vertices around the palette once its colours are renamed so
// that each drawn-together vertex gets its own back. What it keeps true:
// every colouring of the open vertices around the palette is, renamed, a
// colouring of the contraction, and back. Asked this way a search may start
// where the question is hardest instead of next to the palette, and treats all
// colours as interchangeable (docs/coloring-measurements.md).
#pragma once

#include <cstdint>

#include "algorithms/search_masks.h"

namespace coloring {

// A graph of 26 vertices never needs more colours than this; larger counts
// behave exactly like it.
constexpr int kMaxColors = kMaxVertices;

struct Palette {
  int colorCount = 0;                          // 1 .. kMaxColors
  search::VertexSet members[kMaxColors] = {};  // the vertices holding each colour, none open
  // One open vertex may be held to the colours below a cap; -1 for none. On
  // success it has the smallest colour that any such colouring gives it.
  int cappedVertex = -1;
  int cap = 0;
};

// One plain question about a contraction: colour `open` on `neighbours`, a
// graph that differs from the contraction only at the vertices of `together`
// (a vertex drawn into a holder, with that holder, or a vertex kept from the
// palette's colours). With `anyOf`, the question is not quite plain: the
// vertex in `together` must share its colour with one of the holders in it
// (they are joined, so exactly one), and `pinned` names the colour each
// holder keeps.
struct PlainQuestion {
  search::VertexSet neighbours[kMaxVertices];
  search::VertexSet open = 0;
  search::VertexSet together = 0;
  search::VertexSet anyOf = 0;
  int8_t pinned[kMaxVertices];  // with anyOf: each holder's colour, -1 elsewhere
  int named = -1;               // a vertex whose colour is renamed to `name`, or -1
  int name = -1;
};

class Contraction {
 public:
  Contraction(const search::VertexSet neighbours[kMaxVertices], const Palette& palette,
              search::VertexSet open);

  // The contracted graph and its vertices: the open ones and the holders.
  const search::VertexSet* Neighbours() const { return neighbours_; }
  search::VertexSet Vertices() const { return open_ | holderSet_; }
  // Each holder's own colour, for a hint.
  int Holder(int c) const { return holders_[c]; }

  // The open vertices as they are.
  void Plain(PlainQuestion& question) const;
  // `u` drawn into the holder of colour c, which it is not next to.
  void Merged(int u, int c, PlainQuestion& question) const;
  // `u` holding a colour of its own that the palette does not hold, named c.
  void Apart(int u, int c, PlainQuestion& question) const;
  // `u` holding one of the palette's colours in `colors`, whichever: one
  // question instead of one per colour, whose proofs share most of their
  // ground. Each holder keeps its own colour, so a colouring found names u's.
  void Joined(int u, uint32_t colors, PlainQuestion& question) const;

  // The colours of the open vertices from `found`, a colouring of the
  // question's graph: each holder's colour renamed to its own, the named
  // vertex's to its name, the others to the names left; a merged vertex gets
  // its holder's colour.
  void Rename(const PlainQuestion& question, const int8_t found[kMaxVertices],
              int8_t colorOf[kMaxVertices]) const;

  // Whether colour c is the palette's; u may join it only when not next to it.
  bool Held(int c) const { return holders_[c] >= 0; }
  bool NextTo(int u, int c) const { return (neighbours_[u] & search::Bit(holders_[c])) != 0; }

 private:
  int colorCount_;
  search::VertexSet open_;
  search::VertexSet neighbours_[kMaxVertices];
  int8_t holders_[kMaxColors];
  search::VertexSet holderSet_ = 0;
};

}  // namespace coloring
