// Conversions of the adversary's cell rows: to the model, renumbered,
// oriented, and to and from graph literals.
#include "bench/adversary/cells.h"

#include <cstdio>
#include <regex>

namespace adversary {

// Equal cells hash alike, since the same two fields enter here that operator== compares; unequal
// ones may still collide. The start value depends on directed, so the same rows give another start
// as a directed graph.
uint64_t Cells::Hash() const {
  uint64_t h = directed ? 0x9E3779B97F4A7C15ull : 0x2545F4914F6CDD1Dull;
  for (uint32_t row : rows) {
    h ^= row;
    h *= 0x100000001B3ull;
    // The product carries bits only upwards; the shift brings the high ones back down before the
    // next row.
    h ^= h >> 29;
  }
  return h;
}

Graph ToGraph(const Cells& cells) {
  Graph graph("adversary");
  graph.SetDirected(cells.directed);
  for (int i = 0; i < kN; ++i) graph.AddVertex(ScreenPoint::FromXY(40 + 30 * i, 40 + 20 * i));
  for (int i = 0; i < kN; ++i) {
    // An undirected pair is added once, read from the cell above the diagonal, so both cells must
    // agree.
    for (int j = cells.directed ? 0 : i + 1; j < kN; ++j) {
      if (i != j && cells.Has(i, j)) graph.AddEdge(i, j, 1);
    }
  }
  return graph;
}

// order must be a permutation of 0 to kN - 1: a repeated number would merge two vertices. With
// order[0] = 3 and order[1] = 5, cell (0, 1) becomes (3, 5).
Cells Renumbered(const Cells& cells, const int order[kN]) {
  Cells out;
  out.directed = cells.directed;
  for (int i = 0; i < kN; ++i) {
    for (int j = 0; j < kN; ++j) {
      if (cells.Has(i, j)) out.Set(order[i], order[j], true);
    }
  }
  return out;
}

Cells Oriented(const Cells& cells, std::mt19937_64& random) {
  Cells out;
  out.directed = true;
  for (int i = 0; i < kN; ++i) {
    for (int j = i + 1; j < kN; ++j) {
      if (!cells.Joined(i, j)) continue;
      // 0 gives only j to i, 1 gives both and 2 to 4 only i to j, so no joined pair is lost.
      const uint64_t way = random() % 5;
      out.Set(i, j, way != 0);
      out.Set(j, i, way <= 1);
    }
  }
  return out;
}

std::string Literal(const std::string& name, const Cells& cells, const std::string& comment) {
  std::string text = "    // " + comment + "\n    {\"" + name + "\", " +
                     (cells.directed ? "true" : "false") + ",\n     {";
  char hex[16];
  for (int i = 0; i < kN; ++i) {
    std::snprintf(hex, sizeof hex, "0x%07x", cells.rows[i]);
    text += hex;
    if (i + 1 < kN) text += i % 7 == 6 ? ",\n      " : ", ";
  }
  return text + "}},\n";
}

std::vector<std::pair<std::string, Cells>> ParseLiterals(const std::string& text) {
  std::vector<std::pair<std::string, Cells>> found;
  static const std::regex literal(R"re(\{"([^"]+)",\s*(true|false),\s*\{([^}]*)\}\})re");
  static const std::regex number(R"(0x[0-9a-fA-F]+)");
  for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
    Cells cells;
    cells.directed = (*it)[2] == "true";
    const std::string rows = (*it)[3];
    int i = 0;
    for (std::sregex_iterator n(rows.begin(), rows.end(), number); n != end && i < kN; ++n) {
      cells.rows[i++] = static_cast<uint32_t>(std::stoul(n->str(), nullptr, 16)) & kAll;
    }
    // A literal with too few rows is dropped whole; numbers past the kN-th were not read.
    if (i != kN) continue;
    for (int v = 0; v < kN; ++v) cells.Set(v, v, false);
    // As bench_searches reads them: of an undirected graph only the cells
    // above the diagonal count.
    if (!cells.directed) {
      for (int a = 0; a < kN; ++a)
        for (int b = a + 1; b < kN; ++b) cells.Set(b, a, cells.Has(a, b));
    }
    found.push_back({(*it)[1], cells});
  }
  return found;
}

}  // namespace adversary
