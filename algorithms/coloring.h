// The smallest vertex colouring with up to kMostColors colours, as a
// backtracking search defines it: colours tried in ascending order, vertices
// in index order, an edge in either cell direction joining two vertices.
#pragma once

#include <cstdint>

#include "graph/graph.h"

constexpr int kMostColors = 11;
constexpr int32_t kNoColor = -1;

// The states that backtracking over vertices v.. with k colours leaves, given
// the colours of the vertices before v in state: on success the first proper
// colouring in that order, on failure the last colour (k - 1) on every vertex
// that search reaches. Vertices it does not reach keep their state.
bool ColorFrom(const Graph& graph, int v, int k, int32_t state[kMaxVertices]);
// Whether vertex v's colour differs from those of its neighbours below it.
bool ColorFits(const Graph& graph, int v, const int32_t state[kMaxVertices]);

struct ColoringAttempt {
  int colors = 0;
  bool colored = false;
  int32_t state[kMaxVertices];  // a colour index, or kNoColor
};

// The command's attempts with 1, 2, ... colours up to the first that works or
// kMostColors; none for a graph without vertices.
struct ColoringRun {
  int attemptCount = 0;
  ColoringAttempt attempts[kMostColors];
};

ColoringRun ColorGraph(const Graph& graph);
