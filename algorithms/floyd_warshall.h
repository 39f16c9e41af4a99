// Floyd-Warshall: the shortest distance between every pair of vertices, any
// weight allowed, in 64-bit sums; it stops at the first negative entry on the
// diagonal, a vertex that reaches itself for less than nothing, and names that
// negative cycle.
//
// Every occupied cell [u][v] is an edge from u to v (so an undirected edge of
// negative weight is a negative cycle of two); an unweighted graph's edges
// weigh 1. Intermediate vertices k, rows i and columns j go in index order and
// only a strictly shorter way replaces a distance.
#pragma once

#include <cstdint>

#include "algorithms/dijkstra.h"
#include "algorithms/negative_cycle.h"
#include "algorithms/trace.h"
#include "graph/graph.h"

struct AllPairs {
  int source = -1;
  int64_t distance[kMaxVertices][kMaxVertices];  // kUnreachable for none
  // The vertex after i on the way from i to j, -1 for none.
  int8_t next[kMaxVertices][kMaxVertices];
  bool negativeCycle = false;
  NegativeCycle cycle;  // when negativeCycle
  PathTo path;          // from the source to the target, without a negative cycle
  // A step for each intermediate vertex and each distance lowered (its row in
  // `other`, its column in `vertex`); then the cycle's records, or the path's.
  Trace trace;
};

// The distances before any intermediate vertex: 0 on the diagonal, each
// edge's weight, kUnreachable elsewhere.
void DirectDistances(const Graph& graph, int64_t distance[kMaxVertices][kMaxVertices]);
// `source` and `target` -1 for none: the row of the source is the one drawn on
// the vertices, and the path goes between them.
AllPairs FloydWarshall(const Graph& graph, int source, int target);

// The sentences of its steps, as Step::line numbers them.
// A lowered cell of the source's row also writes the distance on the vertex.
enum FloydWarshallLine : uint8_t {
  kFwThrough,
  kFwLower,
  kFwLowerSource,
  kFwNegative,
  kFwCycle,
  kFwPathEdge,
  kFwPathLength,
  kFwUnreached,
};
// Whether the step lowers a cell: [other][vertex] takes its value.
constexpr bool LowersCell(const Step& step) {
  return step.line == kFwLower || step.line == kFwLowerSource;
}
// What its steps say; its matrix is shown by the "Matrice delle distanze"
// window, which replays the lowered cells.
extern const StepTexts kFloydWarshallTexts;
