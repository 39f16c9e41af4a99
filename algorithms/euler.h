// An Euler path or circuit by Hierholzer's search: a walk that takes every
// edge once. In an undirected graph every record is an edge between its two
// ends (two records between one pair, left by a switch from directed, are two
// edges); in a directed graph every cell is an arc. When none exists the
// result says why: too many vertices of odd degree, out- and in-degrees that
// do not balance, or edges in more than one component.
#pragma once

#include <cstdint>

#include "algorithms/trace.h"
#include "graph/annotation.h"
#include "graph/graph.h"

enum class EulerAnswer : uint8_t {
  Circuit,     // a closed walk over every edge
  Path,        // an open one, from one unbalanced vertex to the other
  NoEdges,     // nothing to walk
  OddDegrees,  // undirected: more than two vertices of odd degree
  Unbalanced,  // directed: out- and in-degrees break the rule
  Disconnected,
};

constexpr int kMostArcs = kMaxVertices * (kMaxVertices - 1);

struct EulerResult {
  EulerAnswer answer = EulerAnswer::NoEdges;
  int start = -1;
  // The walk: length edges, length + 1 vertices, edge[i] the record from
  // vertex[i] to vertex[i + 1].
  int length = 0;
  int8_t vertex[kMostArcs + 1];
  int16_t edge[kMostArcs];
  // Per vertex, for the reasons: the degree (undirected) or out- and
  // in-degree (directed).
  int32_t out[kMaxVertices] = {};
  int32_t in[kMaxVertices] = {};
  Trace trace;
};

// Starts at `source` when a walk can start there, else at the lowest vertex
// that can start one.
EulerResult EulerPath(const Graph& graph, int source);

enum EulerLine : uint8_t { kEulerStart, kEulerWalk, kEulerPlace, kEulerDone };
// What its steps say: the stack of the walk not yet placed in the path.
extern const StepTexts kEulerTexts;

// "Circuito euleriano da A: A -> B -> C -> A" (cut with " ..." when it does
// not fit), or the reason there is none.
void FormatEuler(const Graph& graph, const EulerResult& result, char* text, int size);
