// The graph as text, one edge a line, for typing a graph in and for pasting
// one: "A B 5", "A-B", "A->B 3", a lone letter for a vertex without edges,
// `#` starting a comment, and the lines "orientato" / "non orientato" and
// "pesato" / "non pesato" setting the type. Also a square matrix of numbers,
// one row a line, as the adjacency matrix is copied.
//
// Text describes the whole edge set: applying it to a graph keeps that graph's
// vertices where they are, creates the vertices named beyond them, and
// replaces every edge with those listed. A vertex is never removed by text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graph/graph.h"

struct EdgeListError {
  int line = 0;        // 1-based
  std::string reason;  // Windows-1252
};

// The graph of `text` on the vertices of `base`, or the reasons why not, every
// bad line listed; `result` is written only when there are none. Vertices that
// the text creates sit at (0, 0) for the caller to place: they are the indices
// from base.VertexCount() on. A weight on some line makes the graph weighted and
// an arrow makes it directed, unless a type line says otherwise; with neither
// the type of `base` stays.
bool ApplyEdgeList(const std::string& text, const Graph& base, Graph* result,
                   std::vector<EdgeListError>* errors);

// The text of `graph`: its two type lines, then one line an edge in record
// order ("A->B 3" directed, "A-B 3" undirected, without the weight when
// unweighted), then the vertices that no edge names. Applying it to an empty
// graph and writing that again gives the same text.
std::string EdgeListFromGraph(const Graph& graph);

// A whole 32-bit integer with an optional sign and surrounding spaces, and
// nothing else.
bool ParseWholeWeight(const std::string& text, int32_t* weight);

// "Riga 3: ..." for each error, one a line (a reason of line 0 without the prefix).
std::string DescribeEdgeListErrors(const std::vector<EdgeListError>& errors, size_t most);
