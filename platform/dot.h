// Graphviz DOT files, read by Graphviz's own parser into the same plain
// document as GraphML, so that one set of rules and refusals builds the graph
// from either: node names as ids in the file's order, positions as x and y
// data (from pos, in points with y pointing down as in a window), weights from
// an integer weight or, without one, an integer label.
#pragma once

#include <cstddef>

#include "platform/graphml.h"

namespace platform {

bool ParseDot(const char* bytes, size_t size, GraphmlDocument* document, GraphmlError* error);
bool ReadDotFile(const char* path, GraphmlDocument* document, GraphmlError* error);

}  // namespace platform
