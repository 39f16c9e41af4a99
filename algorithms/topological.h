// A topological order of a directed graph, two ways: by a depth-first search
// (the reverse of the order in which the vertices finish) and by Kahn's
// removal of vertices with no edge coming in. A graph with a cycle has no
// order: each search names the cycle it finds instead.
//
// Every occupied cell [u][v] is an edge from u to v, so a record left in both
// cells by an undirected past is a cycle of two. Vertices and neighbours are
// taken in index order.
#pragma once

#include <cstdint>

#include "algorithms/trace.h"
#include "graph/graph.h"

struct TopologicalOrder {
  bool hasCycle = false;
  int placed = 0;                  // vertices with a position
  int32_t order[kMaxVertices];     // the placed vertices, first first
  int32_t position[kMaxVertices];  // 1 for the first, 0 for a vertex not placed
  int32_t state[kMaxVertices];     // the fill each vertex ends with
  // The cycle, from its lowest vertex and closed by it again; its records.
  int cycleLength = 0;
  int32_t cycle[kMaxVertices + 1];
  int32_t cycleEdge[kMaxVertices];
  Trace trace;
};

TopologicalOrder TopologicalByDfs(const Graph& graph);
TopologicalOrder TopologicalByKahn(const Graph& graph);

// "Ordine: B, A, D, C", or "Il grafo ha un ciclo: A -> B -> C -> A"; at most
// size - 1 characters.
void FormatOrder(const TopologicalOrder& order, char* text, int size);

// The sentences of their steps, as Step::line numbers them.
enum TopologicalLine : uint8_t {
  kTopoDiscover,
  kTopoFinish,
  kTopoPlace,
  kTopoBackEdge,
  kTopoCycle
};
enum KahnLine : uint8_t { kKahnReady, kKahnTake, kKahnRemove, kKahnFreed, kKahnStuck, kKahnCycle };
// The DFS's data: its stack of vertices still open. Kahn's: the vertices with
// no edge coming in, lowest index first.
extern const StepTexts kTopologicalTexts;
extern const StepTexts kKahnTexts;
