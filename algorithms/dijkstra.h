// Dijkstra's shortest distances from one source, for graphs whose edges weigh
// nothing below 0; and the shortest path to a chosen target.
//
// Every occupied cell [u][v] is an edge from u to v, so an undirected edge,
// sitting in both of its cells, works both ways. An unweighted graph's edges
// weigh 1 whatever their records hold. Sums are 64-bit, so that no weight near
// 2^31 wraps a long path into a short one.
#pragma once

#include <cstdint>

#include "algorithms/trace.h"
#include "graph/graph.h"

constexpr int64_t kUnreachable = INT64_MAX;

// A path from a source to a target, in vertex order.
struct PathTo {
  int target = -1;  // -1: no target was asked for
  bool reached = false;
  int length = 0;  // vertices on it, the source and the target included
  int vertex[kMaxVertices];
  int64_t weight = 0;  // the sum of its edges' weights
};

struct DijkstraResult {
  int source = 0;
  // A negative weight was found before any work: nothing else is filled in.
  bool negativeWeight = false;
  int64_t distance[kMaxVertices];  // kUnreachable for a vertex not reached
  int32_t parent[kMaxVertices];    // -1 for the source and the unreached
  int32_t treeEdge[kMaxVertices];  // the record from the parent, or Graph::kNoEdge
  int settled = 0;                 // vertices taken from the queue
  int32_t order[kMaxVertices];     // the vertices in the order they were taken
  PathTo path;
  // Each vertex taken from the queue, each edge from it to a vertex still
  // open (lowering its distance or not) and, with a target, the tree records
  // left off the path given back.
  Trace trace;
};

// The weight Dijkstra and the spanning trees give the record: 1 in an
// unweighted graph.
inline int32_t EdgeWeight(const Graph& graph, int id) {
  return graph.IsWeighted() ? graph.Record(id).weight : 1;
}
// True when an edge weighs less than 0 as EdgeWeight reads it.
bool HasNegativeEdge(const Graph& graph);

// `target` -1 for none. A source that is not a vertex reaches nothing.
DijkstraResult Dijkstra(const Graph& graph, int source, int target = -1);

// The path the parents give from `source` to `target`, with its weight summed
// in 64 bits over the edges as EdgeWeight reads them; not reached when the
// target has no parent chain back to the source.
PathTo PathFromParents(const Graph& graph, const int32_t* parent, int source, int target);
// The lines a search's texts give the path's steps.
struct PathLines {
  uint8_t offPath;    // "{u}->{v}" left off the path
  uint8_t length;     // {v} the target, {n} the length
  uint8_t unreached;  // {v} the target
};
// The steps that leave only the path in the tree: each tree record off it
// back to how it was before the search, by vertex index, then the path's
// length; or one step saying the target is not reached.
void AppendPathSteps(const Graph& graph, const int32_t* parent, const PathTo& path,
                     const PathLines& lines, Trace& trace);

// "Cammino minimo da A a F: A -> C -> F, lunghezza 7", or "F non \xE8
// raggiungibile da A"; at most size - 1 characters.
void FormatPath(const PathTo& path, int source, char* text, int size);

// The sentences of its steps, as Step::line numbers them.
enum DijkstraLine : uint8_t {
  kDjStart,
  kDjTake,
  kDjLower,
  kDjKeep,
  kDjOffPath,
  kDjPath,
  kDjUnreached,
};
// What its steps say: the queue of vertices reached but not yet taken, each
// with its distance.
extern const StepTexts kDijkstraTexts;
