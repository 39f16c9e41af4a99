// Minimum spanning trees of an undirected graph, by Kruskal and by Prim: a
// tree for each connected piece, so a disconnected graph gets a forest.
//
// Every record that sits in a cell is an edge between its two ends, whichever
// cell holds it (a graph switched from directed may keep two records for one
// pair, or a record in one cell only). An unweighted graph's edges weigh 1.
// Ties go to the lower vertex index, then the lower record id. Weights are
// summed in 64 bits.
#pragma once

#include <cstdint>

#include "algorithms/trace.h"
#include "graph/graph.h"

struct SpanningForest {
  int trees = 0;       // one per connected piece
  int64_t weight = 0;  // of every tree edge together
  int edgeCount = 0;
  int32_t edges[kMaxVertices];  // the tree records, in the order they were taken
  bool inTree[kMaxEdgeRecords];
  // Kruskal: each edge considered, taken or refused. Prim: each tree started,
  // each vertex taken with its edge, each key lowered, each edge left out.
  Trace trace;
};

SpanningForest Kruskal(const Graph& graph);
// From `source` first; each piece it does not reach from the lowest vertex
// not yet in a tree.
SpanningForest Prim(const Graph& graph, int source);

// "Foresta minima: 3 alberi, peso totale 17", or for one tree "Albero minimo:
// peso totale 17"; at most size - 1 characters.
void FormatForest(const SpanningForest& forest, char* text, int size);

// The sentences of their steps, as Step::line numbers them.
enum KruskalLine : uint8_t { kKrTake, kKrRefuse };
enum PrimLine : uint8_t { kPrStart, kPrTake, kPrLower, kPrLeave };
// Kruskal's data: the pieces joined so far. Prim's: its queue, vertex:key.
extern const StepTexts kKruskalTexts;
extern const StepTexts kPrimTexts;
