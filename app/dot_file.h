// The graph as a Graphviz DOT document: what other tools' scripts read. The
// vertices keep their names and positions (pos="x,y!", in points with y up, for
// neato -n), a weighted graph's edges their weight and a label with it, and the
// shown result its colours, so a picture made with Graphviz looks like ours.
#pragma once

#include <string>

#include "graph/annotation.h"
#include "graph/graph.h"

// Layout weights past this make Graphviz's dot overflow and crash; the label
// still carries every weight.
constexpr int32_t kDotLayoutWeightLimit = 10000;

std::string DotFromGraph(const Graph& graph, const Annotation& annotation);
