// The connected components of the graph: every edge joins its two ends,
// whichever way it points, so a directed graph's components are those of its
// undirected shadow. Components are numbered from 0 in the order of their
// lowest vertex.
#pragma once

#include <cstdint>

#include "algorithms/trace.h"
#include "graph/annotation.h"
#include "graph/graph.h"

struct ComponentsResult {
  int count = 0;
  int32_t component[kMaxVertices];  // -1 past the last vertex
  // The record through which each vertex joined its component, or
  // Graph::kNoEdge for the first vertex of each.
  int32_t treeEdge[kMaxVertices];
  // A component opened, a vertex taken from the stack, a vertex joining.
  Trace trace;
};

ComponentsResult ConnectedComponents(const Graph& graph);

// The lines of its steps, as Step::line numbers them.
enum ComponentsLine : uint8_t { kComponentsOpen, kComponentsTake, kComponentsJoin };
// What its steps say: the stack of vertices whose neighbours are still to see.
extern const StepTexts kComponentsTexts;

// The fill state of component k: the colouring's colours in turn.
constexpr int32_t ComponentState(int k) { return kFirstColourState + k % kColourStates; }
