// Exact k-colourability of a set of open vertices around vertices already
// coloured, by two exact searches on bit masks taken in turn: a DSATUR-style
// branch and bound and a class-by-class partition search. Answers the same
// questions the plain backtracking of the colouring search answers, without
// its exponential walks: the searches built on it ask a handful of these.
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

// True when every vertex of `open` can get a colour below colorCount such that
// no two neighbours share one, the vertices already in `palette` keeping
// theirs (their mutual conflicts are not looked at). On success colorOf holds
// the colour of every open vertex; otherwise colorOf is unspecified. `hint`,
// when given, names for each vertex a colour to try first (any value).
bool CanColor(const search::VertexSet neighbours[kMaxVertices], const Palette& palette,
              search::VertexSet open, int8_t colorOf[kMaxVertices],
              const int8_t* hint = nullptr);

}  // namespace coloring
