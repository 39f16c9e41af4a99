// The graph as a GraphML document and back. Our files name the vertices A...Z
// and carry a position per vertex, a weight per edge and the weighted flag;
// annotations are never stored. Files of other tools are read too: any node
// ids (mapped to A... in document order), positions missing (laid out on a
// circle), weights missing (1). What does not fit the model is refused with a
// reason for the user; self-loops and repeated edges are skipped and counted.
#pragma once

#include <string>

#include "graph/graph.h"
#include "platform/graphml.h"
#include "platform/win32.h"

platform::GraphmlDocument DocumentFromGraph(const Graph& graph);

// Builds the document's graph into *graph, named `name`; vertices without a
// position go on a circle inside `area`. False, leaving *graph alone, with the
// reason (Windows-1252) in *reason.
bool GraphFromDocument(const platform::GraphmlDocument& document, const char* name,
                       const RECT& area, Graph* graph, int* skippedEdges, std::string* reason);

// The reason a file could not be read, for the user (Windows-1252).
std::string DescribeReadFailure(const platform::GraphmlError& error);
