// Vertex sets of the searches as bit masks over vertex indices (26 fit in 32
// bits), and the two adjacency views the searches read from the edge matrix.
#pragma once

#include <bit>
#include <cstdint>

#include "graph/graph.h"

namespace search {

using VertexSet = uint32_t;

constexpr VertexSet Bit(int index) { return VertexSet{1} << index; }

// Vertices first .. last - 1; empty when last <= first.
constexpr VertexSet Range(int first, int last) {
  if (last <= first) return 0;
  const VertexSet below = last >= 32 ? ~VertexSet{0} : Bit(last) - 1;
  return below & ~(Bit(first) - 1);
}

// Inline bit counting: without a target popcount instruction std::popcount
// becomes a library call, and the searches count bits at every node.
constexpr int Count(uint32_t set) {
  set = set - ((set >> 1) & 0x55555555u);
  set = (set & 0x33333333u) + ((set >> 2) & 0x33333333u);
  set = (set + (set >> 4)) & 0x0F0F0F0Fu;
  return static_cast<int>((set * 0x01010101u) >> 24);
}
constexpr int Lowest(VertexSet set) { return std::countr_zero(set); }

// Joined for colouring: an edge in either cell direction.
void ColoringNeighbours(const Graph& graph, VertexSet neighbours[kMaxVertices]);

// Joined for a clique: i < a count only through the cell from i to a. The
// result is symmetric, so i and a are neighbours of each other.
void CliqueNeighbours(const Graph& graph, VertexSet neighbours[kMaxVertices]);

}  // namespace search
