// Structured graphs to start climbs from: each a known hard core for
// colouring or clique searches, padded to 26 vertices and renumbered at
// random, since the searches follow vertex order.
#pragma once

#include <random>

#include "bench/adversary/cells.h"

namespace adversary {

// One undirected graph from a family drawn at random; `family` is set to its
// name.
Cells SeedGraph(std::mt19937_64& random, const char** family);

}  // namespace adversary
