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

// A directed graph of about `density` of the 650 cells, with about `oneWay`
// of its joined pairs joined one way only (in a random direction), the
// others both ways. The colouring reads either cell as a join, so it sees a
// denser undirected graph: at 0.55 and a half, about 0.73 of the pairs.
Cells OneWaySeed(std::mt19937_64& random, double density, double oneWay);

}  // namespace adversary
