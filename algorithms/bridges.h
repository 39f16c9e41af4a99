// The bridges and cut vertices of an undirected graph: an edge is a bridge
// when removing it disconnects its ends, a vertex is a cut vertex when
// removing it disconnects two of its neighbours. One depth-first walk in
// index order gives every vertex a discovery index and a low-link (the
// lowest index its subtree reaches through one edge other than the one it was
// reached by): the tree edge p-v is a bridge when low[v] > index[p], and p is
// a cut vertex when low[v] >= index[p] for a child v (a root: when it has two
// children). Two vertices whose both cells hold a record (a graph switched
// from directed) are joined once, by the record of the cell from the vertex
// reached first.
#pragma once

#include <cstdint>

#include "algorithms/trace.h"
#include "graph/annotation.h"
#include "graph/graph.h"

struct BridgesResult {
  int bridgeCount = 0;
  int16_t bridge[kMaxVertices];     // record ids, in the order found
  int8_t bridgeFrom[kMaxVertices];  // the end reached first
  int8_t bridgeTo[kMaxVertices];
  bool cut[kMaxVertices] = {};
  int32_t index[kMaxVertices];  // -1 past the last vertex
  int32_t low[kMaxVertices];
  // The record through which each vertex was reached, Graph::kNoEdge for a root.
  int32_t treeEdge[kMaxVertices];
  Trace trace;
};

BridgesResult BridgesAndCutVertices(const Graph& graph);

enum BridgesLine : uint8_t {
  kBridgesDiscover,
  kBridgesLowFromChild,
  kBridgesLowFromBack,
  kBridgesCutVertex,
  kBridgesBridge,
  kBridgesFinish,
  kBridgesRootCut,
};
// What its steps say: the stack of the walk, the vertices being explored.
extern const StepTexts kBridgesTexts;

// "Ponti: A-B, C-D\nPunti di articolazione: B, C", "nessuno" for none; each
// list in index order.
void FormatBridges(const BridgesResult& result, char* text, int size);
