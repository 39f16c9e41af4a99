// Whether the graph's vertices split into two sides with every edge between
// them, by a breadth-first 2-colouring from each vertex not yet coloured, in
// index order. Every edge joins its two ends whichever way it points, so a
// directed graph is read as its undirected shadow. The first edge found with
// both ends of one colour closes an odd cycle through the walk's tree, and
// the search stops there.
#pragma once

#include <cstdint>

#include "algorithms/trace.h"
#include "graph/annotation.h"
#include "graph/graph.h"

struct BipartiteResult {
  bool bipartite = true;
  // 0 or 1 for each vertex coloured, -1 for one not reached before an odd
  // cycle stopped the search (and past the last vertex).
  int8_t side[kMaxVertices];
  // The record through which each vertex was coloured, or Graph::kNoEdge.
  int32_t treeEdge[kMaxVertices];
  // The odd cycle: its vertices in order, the first not repeated, and the
  // record from each to the next (the last back to the first).
  int cycleLength = 0;
  int8_t cycle[kMaxVertices];
  int16_t cycleEdge[kMaxVertices];
  Trace trace;
};

BipartiteResult Bipartite(const Graph& graph);

enum BipartiteLine : uint8_t {
  kBipartiteStart,
  kBipartiteTake,
  kBipartiteColour,
  kBipartiteClash,
  kBipartiteCycle,
  kBipartiteDone,
};
// What its steps say: the queue of vertices whose neighbours are still to see.
extern const StepTexts kBipartiteTexts;

// The fill state of side k: the first two of the colouring's colours.
constexpr int32_t SideState(int side) { return kFirstColourState + side; }

// "Bipartito: {A, C} | {B, D}" or "Non bipartito: ciclo dispari A -> B -> C -> A";
// for a directed graph the first says that its edges count both ways.
void FormatBipartite(const Graph& graph, const BipartiteResult& result, char* text, int size);
