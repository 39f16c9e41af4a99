// Graphs of the textbook families, and random ones from a seed. A generator
// builds only the structure; its vertices sit at (0, 0) until a layout places
// them. Every generated graph is undirected except the random DAG.
#pragma once

#include <cstdint>
#include <string>

#include "graph/graph.h"

enum class GeneratorKind {
  Complete,           // K_n
  Cycle,              // C_n
  Path,               // P_n
  Star,               // one centre joined to n - 1 leaves
  Wheel,              // a hub joined to every vertex of C_(n-1)
  Grid,               // m rows of n
  CompleteBipartite,  // K_(m,n): A... the m side, then the n side
  Petersen,
  Random,      // G(n, p): each pair an edge with probability p
  RandomTree,  // each vertex after A hangs from an earlier one
  RandomDag,   // each pair i < j an edge i -> j with probability p
};

struct GeneratorParams {
  int n = 5;
  int m = 2;         // Grid and CompleteBipartite
  int percent = 30;  // p in hundredths: Random and RandomDag
  uint32_t seed = 1;
  bool weighted = false;
  int32_t lowestWeight = 1;
  int32_t highestWeight = 9;
};

// Which fields a kind reads beyond the weights: n, m, the percentage, the seed.
struct GeneratorFields {
  bool n;
  bool m;
  bool percent;
  bool seed;
};
GeneratorFields FieldsOf(GeneratorKind kind);

// The graph, named `name`, or false and an Italian reason why the parameters
// cannot give one. Weights, when asked for, are drawn uniformly from the range
// with the seed, after the structure.
bool Generate(GeneratorKind kind, const GeneratorParams& params, const char* name, Graph* graph,
              std::string* reason);
