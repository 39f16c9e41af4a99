// Breadth-first search from one source: the level of every vertex reached (its
// distance in edges), the tree of first discoveries, and the steps it took.
//
// Like the other searches it walks the matrix as stored: every occupied cell
// [u][v] is an edge from u to v, so a directed edge is followed forward and an
// undirected one, sitting in both of its cells, both ways. Neighbours are taken
// in index order.
#pragma once

#include <cstdint>

#include "algorithms/trace.h"
#include "graph/annotation.h"
#include "graph/graph.h"

struct BfsResult {
  int source = 0;
  int reached = 0;
  int32_t level[kMaxVertices];   // -1 for a vertex not reached
  int32_t parent[kMaxVertices];  // -1 for the source and the unreached
  // The record through which each reached vertex other than the source was
  // first seen, or Graph::kNoEdge.
  int32_t treeEdge[kMaxVertices];
  // A vertex put in the queue or taken out of it, the source's first.
  Trace trace;
};

// The lines of its steps, as Step::line numbers them.
enum BfsLine : uint8_t { kBfsEnqueueSource, kBfsEnqueue, kBfsDequeue };

// A source that is not a vertex (an empty graph, say) reaches nothing.
BfsResult Bfs(const Graph& graph, int source = 0);
// What its steps say: the queue.
extern const StepTexts kBfsTexts;
