// A largest clique, as a backtracking search defines it: vertices in index
// order, each first left out and then taken in; i < a are joined only through
// the cell from i to a.
#pragma once

#include "graph/graph.h"

// The membership that backtracking from vertex a leaves with `count` members
// already chosen below a, looking for `size` members in all: of all ways to
// complete the members, the one that leaves vertices out as early as
// possible. Vertices from a on are cleared first.
bool CliqueFrom(const Graph& graph, int a, int count, int size, bool member[kMaxVertices]);
// Whether member vertex a is joined to every member below it.
bool CliqueFits(const Graph& graph, int a, const bool member[kMaxVertices]);

struct CliqueAttempt {
  int size = 0;
  bool found = false;
  bool member[kMaxVertices];
};

// The command's attempts at every size from the vertex count down to the
// first found; none for a graph without vertices.
struct CliqueRun {
  int attemptCount = 0;
  CliqueAttempt attempts[kMaxVertices];
};

CliqueRun FindLargestClique(const Graph& graph);
