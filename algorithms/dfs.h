// Depth-first search over the whole graph, vertices in index order, with
// discovery/finish times and the class of every examined edge record.
//
// The search walks the matrix as stored and never asks for the graph's type:
// an edge added while the graph was undirected sits in both of its cells and
// is classified once from each end, the later class standing.
#pragma once

#include <cstdint>

#include "algorithms/trace.h"
#include "graph/annotation.h"
#include "graph/graph.h"

struct DfsResult {
  int32_t discovery[kMaxVertices];
  int32_t finish[kMaxVertices];
  int32_t parent[kMaxVertices];  // -1 for a root
  // By record id; Unclassified for a record that no cell holds.
  EdgeClass edgeClass[kMaxEdgeRecords];
  // A vertex discovered, a record classified, a vertex finished: each step in
  // the order the search took it.
  Trace trace;
};

// The lines of its steps, as Step::line numbers them. The classifying lines follow kDfsTree in the
// order of EdgeClass.
enum DfsLine : uint8_t {
  kDfsDiscoverRoot,
  kDfsDiscover,
  kDfsFinish,
  kDfsTree,
  kDfsBack,
  kDfsCross,
  kDfsForward,
};

DfsResult Dfs(const Graph& graph);
// What its steps say: a stack of the vertices under way.
extern const StepTexts kDfsTexts;
