// The graph as a GraphML document and back. Our files name the vertices A...Z
// and carry a position per vertex, a weight per edge and the weighted flag;
// annotations are never stored. Files of other tools are read too: any node
// ids (mapped to A... in document order), positions missing (laid out on a
// circle), weights missing (1). What does not fit the model is refused with a
// reason for the user; self-loops and repeated edges are skipped and counted,
// and a file whose nodes and edges are not all accounted for so is refused.
//
// Positions: our files' (they say whether the graph is weighted) are used as
// saved. Another tool's x and y data, or else the centre of yEd's y:Geometry
// box, are scaled and moved into the window with a margin, keeping their
// proportions, when they leave it or all fall within one vertex. Gephi's y
// axis points up: a file that names Gephi in a comment or description, or
// declares Gephi's node keys (x, y, size, r, g, b), has its y turned over.
#pragma once

#include <string>

#include "graph/graph.h"
#include "platform/graphml.h"
#include "platform/win32.h"

platform::GraphmlDocument DocumentFromGraph(const Graph& graph);

// What the reading of a file's edges came to.
struct ReadNotes {
  int taken = 0;           // edges in the graph
  int skipped = 0;         // self-loops and repeated edges
  int otherDirection = 0;  // edges whose own direction differed from the graph's
};

// Builds the document's graph into *graph, named `name`; vertices without a
// position go on a circle inside `area`, foreign positions are fitted to it.
// False, leaving *graph alone, with the reason (Windows-1252) in *reason.
bool GraphFromDocument(const platform::GraphmlDocument& document, const char* name,
                       const RECT& area, Graph* graph, ReadNotes* notes, std::string* reason);

// What the user is told after opening a file ("" for nothing), Windows-1252.
std::string DescribeReadNotes(const ReadNotes& notes, bool directed);

// The reason a file could not be read, for the user (Windows-1252).
std::string DescribeReadFailure(const platform::GraphmlError& error);
