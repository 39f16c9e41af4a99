// A 26-vertex graph as the adversary handles it: its cells as bit rows (bit j
// of row i: an edge from i to j) and whether it is directed. An undirected one
// keeps both cells of a pair set. Written and read as the graph literals of
// bench_searches.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "graph/graph.h"

namespace adversary {

constexpr int kN = kMaxVertices;
constexpr uint32_t kAll = (uint32_t{1} << kN) - 1;

struct Cells {
  bool directed = false;
  uint32_t rows[kN] = {};
  bool operator==(const Cells&) const = default;

  bool Has(int i, int j) const { return ((rows[i] >> j) & 1) != 0; }
  void Set(int i, int j, bool on) {
    if (on) {
      rows[i] |= uint32_t{1} << j;
    } else {
      rows[i] &= ~(uint32_t{1} << j);
    }
  }
  // Sets or clears the cell, and its reverse when undirected.
  void Join(int i, int j, bool on) {
    if (i == j) return;
    Set(i, j, on);
    if (!directed) Set(j, i, on);
  }
  // Either cell of the pair: what joins two vertices for the colouring.
  bool Joined(int i, int j) const { return Has(i, j) || Has(j, i); }
  uint64_t Hash() const;
};

Graph ToGraph(const Cells& cells);
// The vertices renumbered: vertex i becomes order[i].
Cells Renumbered(const Cells& cells, const int order[kN]);
// Each edge of an undirected graph one way or the other, some both ways.
Cells Oriented(const Cells& cells, std::mt19937_64& random);

// `{"name", false, {0x..., ...}},` as in bench_searches.
std::string Literal(const std::string& name, const Cells& cells, const std::string& comment);
// Every graph literal in `text`, with its name.
std::vector<std::pair<std::string, Cells>> ParseLiterals(const std::string& text);

}  // namespace adversary
