// The negative cycle behind a Bellman-Ford violation: the check found a cell
// [j][k] that could still be relaxed, so k would take j as its parent; walking
// the parents back from k then ends on a cycle of the parent graph.
#pragma once

#include <cstdint>

#include "graph/graph.h"

struct NegativeCycle {
  // The cycle's vertices in edge order, starting at its lowest index and
  // closed by repeating that vertex; length 0 when there is none to name.
  int length = 0;
  int vertex[kMaxVertices + 1];
  // The record of each step vertex[i] -> vertex[i + 1].
  int edge[kMaxVertices];
};

// `parent` as the passes left it and the violating cell [from][to]. None when
// the walk meets no cycle whose true (unwrapped) weight is negative: sums that
// wrap around in 32 bits can make an edge look relaxable without any such cycle.
NegativeCycle WalkNegativeCycle(const Graph& graph, const int32_t* parent, int from, int to);

// The vertices whose distance the cycle leaves undefined: its own and every
// vertex an edge path leads to from it (every occupied cell counting as an
// edge from its row to its column). None when the cycle has no length.
void ReachedFromCycle(const Graph& graph, const NegativeCycle& cycle, bool* reached);

// "B -> C -> D -> B" into text (at most size - 1 characters and a terminator).
void FormatCycle(const NegativeCycle& cycle, char* text, int size);
