// The driver of exact colouring questions: whether a set of open vertices can
// be coloured around vertices already coloured, answered by two exact
// searches taken in turn. It answers the same questions the plain
// backtracking of the colouring command answers, without its exponential
// walks: the lexicographic build of coloring.cpp asks a handful of these.
#pragma once

#include <cstdint>

#include "algorithms/coloring_contraction.h"
#include "algorithms/search_masks.h"

namespace coloring {

class FailedSets;

// True when every vertex of `open` can get a colour below colorCount such that
// no two neighbours share one, the vertices already in `palette` keeping
// theirs (their mutual conflicts are not looked at). On success colorOf holds
// the colour of every open vertex; otherwise colorOf is unspecified. `hint`,
// when given, names for each vertex a colour to try first (any value).
//
// Worst cost: the question becomes at most colorCount plain ones (the capped
// vertex's palette colours asked together, then again below the one each
// answer gives it, and one colour of its own), each answered in rounds
// r = 0, 1, ... 13 of at most 1,000 * 2^r vertex-search nodes and
// 16,000 * 2^r class-search steps, about 16 M nodes and 262 M steps in all
// (seconds), and once the fractional bound of at most 20,000 steps
// (coloring_fractional); only a question none of them settles goes on to an
// unbudgeted vertex search, at most colorCount^n nodes. How far real
// questions get is in docs/coloring-measurements.md.
//
// `known`, when given, is a record of failed vertex sets shared by questions
// about the same `neighbours` (the questions of one command): failures proved
// for sets of open vertices hold for every palette and prefix.
//
// `held`, when given, is a record of failed sets that hold drawn-together
// vertices, shared by questions whose palettes only grow from one to the next
// (the same colour count, each colour's holder the same vertex, new members
// and colours taken only from open vertices): each contraction then has, on
// the vertices it shares with the one before, every edge that one had, so
// what failed there fails again.
bool CanColor(const search::VertexSet neighbours[kMaxVertices], const Palette& palette,
              search::VertexSet open, int8_t colorOf[kMaxVertices], const int8_t* hint = nullptr,
              FailedSets* known = nullptr, FailedSets* held = nullptr);

}  // namespace coloring
