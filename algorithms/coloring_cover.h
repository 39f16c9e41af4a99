// Exact k-colourability as a partition of a vertex set into at most k
// independent sets, filled a whole class at a time. It settles in a few
// thousand steps questions on sparse graphs that take the vertex-by-vertex
// search millions of nodes, and is slower than it on dense ones: the two are
// asked in turn, each with a growing budget.
#pragma once

#include <cstdint>
#include <memory>

#include "algorithms/coloring_answer.h"
#include "algorithms/search_masks.h"

namespace coloring {

class Cover;
class FailedSets;

// Whether `open` can be coloured with colorCount colours (1 .. 26) so that no
// two neighbours share one. `neighbours` must be symmetric, hold no vertex as
// its own neighbour and outlive the search. `known`, when given, records the
// failures of sets inside `plain`, where this graph is the same as that of
// other searches sharing the record (the one graph of a colouring command,
// whose prefixes and palettes vary from question to question): what one of
// them proved, the others need not prove again.
class CoverSearch {
 public:
  // `held`, when given, records the failures of the other sets that hold none
  // of `own`, for searches whose graphs only gain edges from one to the next
  // (see CanColor); sets that hold some of `own`, vertices whose edges are
  // this search's alone, are recorded by this search only.
  CoverSearch(const search::VertexSet neighbours[kMaxVertices], int colorCount,
              search::VertexSet open, FailedSets* known = nullptr, search::VertexSet plain = 0,
              FailedSets* held = nullptr, search::VertexSet own = 0);
  ~CoverSearch();
  CoverSearch(const CoverSearch&) = delete;
  CoverSearch& operator=(const CoverSearch&) = delete;

  // Gives up after about `budget` steps. On kColored, colorOf holds the colour
  // of every vertex of `open`. A later call goes faster over the ground an
  // earlier one covered: what failed there is remembered. `weights`, when
  // given, weigh each vertex so that no independent set of this graph weighs
  // more than 1; a node whose uncovered vertices weigh more than the classes
  // left is cut. With `tied` (one vertex) and `anyOf`, only colourings in
  // which the tied vertex shares its colour with one of anyOf count; the
  // tied vertex must then be in `own`, since what fails with it is this
  // question's alone.
  Answer Ask(int8_t colorOf[kMaxVertices], long budget, const double* weights = nullptr,
             search::VertexSet tied = 0, search::VertexSet anyOf = 0);

 private:
  std::unique_ptr<Cover> cover_;  // none when there was no memory for it
  search::VertexSet open_;
  int colorCount_;
  bool listed_ = false;  // the largest independent sets, which every answer needs
};

}  // namespace coloring
