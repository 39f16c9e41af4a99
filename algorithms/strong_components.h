// The strongly connected components of a directed graph, by Tarjan's search:
// one depth-first walk in index order that gives every vertex a discovery
// index and a low-link (the lowest index it reaches through its subtree and
// one more edge to a vertex still on the stack). A vertex whose low-link is
// its own index is the root of a component, which is then taken off the
// stack. Components are numbered from 0 in the order of their lowest vertex.
#pragma once

#include <cstdint>

#include "algorithms/trace.h"
#include "graph/annotation.h"
#include "graph/graph.h"

struct StrongComponentsResult {
  int count = 0;
  int32_t component[kMaxVertices];  // -1 past the last vertex
  int32_t index[kMaxVertices];      // the order of discovery, from 0
  int32_t low[kMaxVertices];        // the low-link when the vertex finished
  // A vertex discovered, a low-link lowered, a root found, a vertex taken
  // off the stack into its component.
  Trace trace;
};

StrongComponentsResult StrongComponents(const Graph& graph);

// The sentences of its steps, as Step::line numbers them.
enum StrongComponentsLine : uint8_t {
  kStrongDiscover,
  kStrongLowFromChild,
  kStrongLowFromStack,
  kStrongRoot,
  kStrongTake,
};
// What its steps say: Tarjan's stack of vertices not yet in a component.
extern const StepTexts kStrongComponentsTexts;

// Copies `part` into `text`, cut at size - 1 characters; returns the
// characters written.
int FormatText(const char* part, char* text, int size);
// "{A, B, C}" for the vertices of bit set `members`, in index order, cut at
// size - 1 characters; returns the characters written.
int FormatVertexSet(uint32_t members, char* text, int size);
// "{A, B, C}, {D}, {E, F}": the components in their order.
void FormatComponents(const StrongComponentsResult& result, char* text, int size);
