// The maximum flow from a source to a target by Edmonds and Karp: augmenting
// paths found breadth first over the residual graph (the lower index first),
// each filled to its bottleneck, until the target cannot be reached. The
// vertices reached by that last search are the source's side of a minimum
// cut. Capacities are the weights (1 each in an unweighted graph); an
// undirected edge carries its capacity both ways. Sums are 64-bit.
#pragma once

#include <cstdint>

#include "algorithms/trace.h"
#include "graph/annotation.h"
#include "graph/graph.h"

struct MaxFlowResult {
  int source = -1;
  int target = -1;
  bool negativeCapacity = false;  // nothing was searched
  int64_t value = 0;
  int paths = 0;  // augmenting paths
  // Per record: its capacity and the flow it carries (never more).
  int32_t capacity[kMaxEdgeRecords] = {};
  int32_t flow[kMaxEdgeRecords] = {};
  // Which way the flow goes through record id: from Record(id).from to .to,
  // or back (only an undirected record or one in both cells).
  bool backward[kMaxEdgeRecords] = {};
  bool sourceSide[kMaxVertices] = {};
  // The records across the cut from the source's side, each saturated.
  int cutCount = 0;
  int16_t cut[kMaxEdgeRecords];
  Trace trace;
};

// Source and target must be two vertices of the graph.
MaxFlowResult MaxFlow(const Graph& graph, int source, int target);
// The capacity a record has: its weight, or 1 in an unweighted graph.
int32_t CapacityOf(const Graph& graph, int id);

enum MaxFlowLine : uint8_t {
  kFlowSearch,
  kFlowTake,
  kFlowReach,
  kFlowPath,
  kFlowAugment,
  kFlowShare,
  kFlowClear,
  kFlowUnreach,
  kFlowNoPath,
  kFlowCut,
  kFlowSaturated,
};
extern const StepTexts kMaxFlowTexts;

// "Flusso massimo da A a F: 23; taglio minimo: {A, B, C} | {D, E, F}".
void FormatMaxFlow(const Graph& graph, const MaxFlowResult& result, char* text, int size);
