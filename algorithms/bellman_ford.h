// Bellman-Ford shortest distances from one source with negative-cycle
// detection.
//
// There is no infinite distance: a vertex not yet reached carries kNoDistance
// (32767) and takes part in every sum, so an unreached vertex can still lower
// another through a negative edge. Sums wrap around in 32 bits. Every
// occupied cell is an edge from its row to its column, whatever the graph's
// current type. The passes stop after the first one that lowers no distance:
// every later one would lower none either, and the check would find nothing.
#pragma once

#include <cstdint>

#include "algorithms/negative_cycle.h"
#include "algorithms/trace.h"
#include "graph/graph.h"

struct ShortestPaths {
  int source = 0;
  int32_t distance[kMaxVertices];
  int32_t parent[kMaxVertices];  // -1 for none
  bool negativeCycle = false;
  // When negativeCycle: the first cell, in row-major order, whose edge could
  // still be relaxed, and the numbers of that check: head > tail + weight = sum.
  int violatingFrom = -1;
  int violatingTo = -1;
  int32_t headDistance = 0;
  int32_t tailDistance = 0;
  int32_t weight = 0;
  int32_t sum = 0;
  // The cycle that the parents lead to from the violating edge, when it can be
  // named (see WalkNegativeCycle).
  NegativeCycle cycle;
  // The passes that ran, and whether that was fewer than n - 1 because the
  // last of them lowered no distance.
  int passes = 0;
  bool stoppedEarly = false;
  // A step before each pass and one for each relaxation that lowered a
  // distance; when a cycle was found, one for the violating cell and one for
  // each record of the named cycle.
  Trace trace;
};

// The lines of its steps, as Step::line numbers them.
// kBfCycleReach is the cycle's last record, which also marks what the cycle
// reaches; kBfOffPath, kBfPathLength and kBfUnreached are the steps to a
// chosen target (see AppendPathSteps); kBfQuietPass is a pass that lowered no
// distance before the last one: the passes end there.
enum BellmanFordLine : uint8_t {
  kBfPass,
  kBfImprove,
  kBfViolation,
  kBfCycle,
  kBfCycleReach,
  kBfOffPath,
  kBfPathLength,
  kBfUnreached,
  kBfQuietPass,
};

// An empty graph, or a source that is not a vertex, gives every distance
// kNoDistance and no cycle.
ShortestPaths BellmanFord(const Graph& graph, int source = 0);
// What its steps say: the row of distances.
extern const StepTexts kBellmanFordTexts;
