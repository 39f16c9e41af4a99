// The colouring and clique commands' searches (every attempt, without drawing)
// on the hardest 26-vertex graphs found, each beside the plain backtracking the
// results are defined by, where that finishes within a bounded number of
// calls. Counters: plain_ms is the plain search's time for the same sequence
// (0 when it gave up), ratio the plain time over ours. The target is every
// case well inside one 60 Hz frame. At the end a table gives the slowest
// cases of each search, the worst with its graph as a literal of the kind
// kClimbed holds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "algorithms/clique.h"
#include "algorithms/coloring.h"
#include "graph/graph.h"

namespace {

// Makes n vertices with indices 0 to n - 1 and no edges. The builders below add edges by those
// indices, and a vertex they leave untouched stays isolated. The direction is set before any edge
// goes in.
Graph Empty(int n, bool directed = false) {
  Graph graph("bench");
  graph.SetDirected(directed);
  for (int i = 0; i < n; ++i) graph.AddVertex(ScreenPoint::FromXY(i, i));
  return graph;
}

// The seed fixes the whole graph for one standard library. An undirected graph spends one draw on
// each of the 325 pairs above the diagonal, a directed one on each of the 650 ordered pairs, so
// the same seed gives unrelated graphs in the two modes.
Graph Random(double p, uint32_t seed, bool directed) {
  std::mt19937 random(seed);
  std::bernoulli_distribution edge(p);
  Graph graph = Empty(26, directed);
  for (int i = 0; i < 26; ++i) {
    for (int j = 0; j < 26; ++j) {
      // The index test comes before the draw, so cells that can hold no edge leave the random
      // stream alone. Swapping the two operands would change every random case.
      if ((directed ? i != j : i < j) && edge(random)) graph.AddEdge(i, j, 1);
    }
  }
  return graph;
}

// The isolated vertices come first on purpose of the order: the plain search colours by index, so
// when the complete part cannot be coloured it is tried again for every colouring of the isolated
// ones. With isolated = 14, vertices 14 to 25 form a clique of 12, joined by 66 edges, which 11
// colours cannot cover. With 0 the whole graph is complete.
Graph IsolatedThenComplete(int isolated) {
  Graph graph = Empty(26);
  for (int i = isolated; i < 26; ++i)
    for (int j = i + 1; j < 26; ++j) graph.AddEdge(i, j, 1);
  return graph;
}

// The Mycielski construction repeated from one edge: triangle-free graphs
// whose chromatic number grows by one each step (2, 5, 11, 23 vertices).
Graph Mycielski(int steps, int offset) {
  // The current graph is kept as an edge list over vertices 0 to n - 1, starting from one edge on
  // two vertices. A Graph is built only after the last step, because each step adds vertices that
  // must be numbered after the present ones.
  std::vector<std::pair<int, int>> edges = {{0, 1}};
  int n = 2;
  for (int s = 0; s < steps; ++s) {
    std::vector<std::pair<int, int>> next = edges;
    // Vertex v gets a twin n + v that is joined to v's neighbours but not to v itself. Each old
    // edge therefore yields two more, one from each end to the other end's twin. The loop reads
    // edges while it appends to next, so the new edges are not themselves doubled in the same
    // step.
    for (auto [u, v] : edges) {
      next.push_back({u, n + v});
      next.push_back({v, n + u});
    }
    // One more vertex, numbered 2n, is joined to all the twins and to no original vertex. This is
    // what forces the extra colour.
    for (int i = 0; i < n; ++i) next.push_back({n + i, 2 * n});
    edges = next;
    // The originals, their twins and the added vertex make 2n + 1. Three steps take the vertices
    // through 2, 5, 11 and 23 and the edges through 1, 5, 20 and 71.
    n = 2 * n + 1;
  }
  Graph graph = Empty(26);
  // The offset moves the graph up the index order and leaves isolated vertices before it. With 23
  // vertices it may be 0 to 3: at 0 the three spare vertices come last, at 3 they come first.
  for (auto [u, v] : edges) graph.AddEdge(u + offset, v + offset, 1);
  return graph;
}

// Pairs of a seven-element set, joined when disjoint: 21 vertices, needing 5
// colours with no clique above 3.
Graph KneserSevenTwo(int offset) {
  // Each two-element subset is a mask with two of the low seven bits set, so {0,1} is 3 and {0,2}
  // is 5. There are 21 of them, and a mask's place in the vector is its vertex number before the
  // offset.
  std::vector<unsigned> pairs;
  for (int a = 0; a < 7; ++a)
    for (int b = a + 1; b < 7; ++b) pairs.push_back((1u << a) | (1u << b));
  Graph graph = Empty(26);
  // Two subsets are disjoint when their masks share no bit: 3 and 12 are joined, 3 and 5 share bit
  // 0 and are not. Each subset is disjoint from the 10 pairs of the other five elements, which
  // makes 105 edges. The offset may be 0 to 5, as 21 vertices must fit into 26.
  for (size_t i = 0; i < pairs.size(); ++i)
    for (size_t j = i + 1; j < pairs.size(); ++j)
      if ((pairs[i] & pairs[j]) == 0) graph.AddEdge(int(i) + offset, int(j) + offset, 1);
  return graph;
}

// Queens on a 5 x 5 board that attack each other: 25 vertices, 5 colours.
Graph Queens(int offset) {
  // The board takes 25 of the 26 vertices, so the offset may only be 0 or 1. It decides whether
  // the isolated vertex comes last or first.
  Graph graph = Empty(26);
  for (int a = 0; a < 25; ++a)
    for (int b = a + 1; b < 25; ++b) {
      // Cells are numbered along the rows, so a / 5 is the row and a % 5 the column. Cells 7 and
      // 19 are (1,2) and (3,4): both differences are -2, which puts them on one diagonal and joins
      // them.
      const int dr = a / 5 - b / 5, dc = a % 5 - b % 5;
      // The four tests are same row, same column and the two diagonal directions. Cells between
      // the two are not looked at, so the distance does not matter, and the board gives 160 edges.
      if (dr == 0 || dc == 0 || dr == dc || dr == -dc) graph.AddEdge(a + offset, b + offset, 1);
    }
  return graph;
}

// Graphs found by hill climbing from random ones towards the most search
// work, given as the cells of each row (bit j of row i: an edge from i to j).
struct ClimbedGraph {
  // Names the case in the reports and is its key in the result table and the cache of plain times.
  // It has to be unique, as a second entry of the same name would overwrite the first one's
  // result.
  const char* name;
  // Says how much of rows is read: all cells off the diagonal when true, only those above it when
  // false.
  bool directed;
  // There are exactly 26 rows with bits 0 to 25 in use, so a row is at most 0x3ffffff. A list with
  // fewer rows would still compile, and the rest would be zero.
  uint32_t rows[26];
};

// Each entry is run by both the colouring and the clique search, whatever its name says. The array
// has static storage, and the cases made from it hold references to its entries, so it must
// outlive the benchmark run. A line printed by Literal can be pasted in here once its name is made
// unique.
const ClimbedGraph kClimbed[] = {
    {"climbed_coloring_1", false, {0x17e3c8c, 0x3378085, 0x1da39a9, 0x0ac4097, 0x1d8426d, 0x3cbf55d,
                                   0x25bf2a6, 0x37e3a45, 0x2f1fcce, 0x0ff99f4, 0x3d5f971, 0x35c333d,
                                   0x2f8afed, 0x0e6d2a5, 0x2ef8e68, 0x3e77743, 0x29ee74a, 0x1ecebcf,
                                   0x25bfb47, 0x33678fd, 0x28b1fdb, 0x35aa0bd, 0x0bffdc7, 0x15bff3c,
                                   0x06dc9df, 0x0d5c72a}},
    {"climbed_coloring_2", false, {0x355308e, 0x066f2dd, 0x356bb0b, 0x0400c97, 0x06ff92a, 0x33b5d90,
                                   0x29eff82, 0x3bdd26b, 0x31b7c74, 0x3fce8c6, 0x29ed968, 0x0b7877c,
                                   0x3db05f7, 0x12e4357, 0x0eea7f2, 0x2a64ed6, 0x33a19b1, 0x0edfd76,
                                   0x0eaeed7, 0x3b777f0, 0x3c91fe5, 0x18feab2, 0x016521f, 0x03edec0,
                                   0x23933a5, 0x11997e5}},
    {"climbed_coloring_3", false, {0x08dec92, 0x11bfead, 0x3e2b9fa, 0x2e21d76, 0x0255d6d, 0x1e6445e,
                                   0x3e7753c, 0x1daeb07, 0x2ec36dc, 0x198e582, 0x2bd537b, 0x019a09f,
                                   0x366455e, 0x3ffcbc7, 0x11f36f3, 0x00d2a87, 0x3a6ec53, 0x37170ee,
                                   0x3a1f571, 0x2b0ef83, 0x10a6e82, 0x2cf357c, 0x3a231ec, 0x26d27ed,
                                   0x05772e6, 0x0ef354c}},
    {"climbed_coloring_4", false, {0x017dfc2, 0x3b7da79, 0x3f931b8, 0x3ed70f6, 0x324446e, 0x329421e,
                                   0x3dae41b, 0x369730d, 0x35fb685, 0x037dde3, 0x17d3351, 0x0fae203,
                                   0x035258f, 0x0fd1dcc, 0x0ee9afb, 0x0da4b43, 0x03437be, 0x0d8cbe7,
                                   0x32a771b, 0x0e6edec, 0x1c3bf47, 0x3cf7ebe, 0x0baedcd, 0x07aa84e,
                                   0x03405fe, 0x02481fe}},
    {"climbed_coloring_5", false, {0x1fd8e6e, 0x01d2df1, 0x07ea279, 0x3fadb55, 0x03abbce, 0x3f56dc7,
                                   0x115e1bf, 0x3372d72, 0x3977efa, 0x37e8d1d, 0x0ef6ba3, 0x06b17bb,
                                   0x39c4918, 0x01f85f6, 0x1b81578, 0x17e225d, 0x06e2de3, 0x169af9c,
                                   0x051b7e7, 0x363fe5f, 0x384f3ff, 0x04bcebd, 0x12f8e2d, 0x3105529,
                                   0x2dad3e9, 0x19813a8}},
    {"climbed_coloring_6", false, {0x2eef5c6, 0x36fdb0d, 0x226ed73, 0x17a37e2, 0x1f27de4, 0x1732fdc,
                                   0x07fe63d, 0x2f5d339, 0x3322cbf, 0x37cccea, 0x2b57b7d, 0x3b5f736,
                                   0x0124c9b, 0x0f70d7d, 0x3fd9ed7, 0x35e4ac7, 0x0986ce2, 0x158b17f,
                                   0x268eec7, 0x357c24b, 0x1cbfff8, 0x2046fff, 0x11ee2fb, 0x1116c91,
                                   0x2dacb3a, 0x12ccf87}},
    {"climbed_coloring_7", false, {0x354ff7e, 0x040506d, 0x0ca04a3, 0x0615b03, 0x3e4ab21, 0x0a7be57,
                                   0x15fe1a3, 0x3bf1744, 0x3bfead9, 0x2a799b9, 0x39eb8a5, 0x3e4e739,
                                   0x2fac6ab, 0x31ccd71, 0x1dbb94b, 0x3147f71, 0x0be43e8, 0x2fd57e4,
                                   0x3bbaff1, 0x3b775c4, 0x34ff5c1, 0x28f1bb8, 0x012585f, 0x22f5fb4,
                                   0x21cedd1, 0x1bebf91}},
    {"climbed_coloring_8", false, {0x2a5ecee, 0x3ef1b9d, 0x200202b, 0x2468827, 0x318f742, 0x3f2f64d,
                                   0x318ee31, 0x1ef5b03, 0x3ff1a92, 0x1d971f2, 0x0f4f871, 0x0efe5cb,
                                   0x1bf07b2, 0x370ce75, 0x35aaef1, 0x1346c79, 0x1ae1b83, 0x26d59aa,
                                   0x0eb9d8b, 0x1d75bd2, 0x148f770, 0x087bda3, 0x11e6faa, 0x02d1fa3,
                                   0x059f3f2, 0x002617f}},
    {"climbed_directed_coloring_1",
     true,
     {0x1dcd844, 0x02891b0, 0x12919f2, 0x0a28320, 0x15155cc, 0x2d00097, 0x1b41d3d,
      0x01ae22c, 0x03de8c6, 0x23441d8, 0x0883b41, 0x297d160, 0x08063c5, 0x0af571a,
      0x0720f81, 0x1982592, 0x0c2b9a7, 0x3ed602d, 0x0a0f741, 0x2a7a902, 0x0404778,
      0x2dd63b6, 0x20322a8, 0x12c0528, 0x0549c79, 0x1366eb1}},
    {"climbed_directed_coloring_2",
     true,
     {0x0d6d774, 0x02a8409, 0x0ca3d6a, 0x2815231, 0x0218767, 0x140204e, 0x179f414,
      0x08d4b71, 0x16a888c, 0x0d3447a, 0x20b113e, 0x2a8e0c1, 0x3d0c848, 0x2031194,
      0x048b2a0, 0x0ad5096, 0x220a54d, 0x1a0a5bd, 0x2bada41, 0x2079cb4, 0x383f9c9,
      0x302b4a5, 0x2a81f1b, 0x014f3c5, 0x03dbcf7, 0x0cc46e9}},
    // Climbed again against each version of the searches since, each the
    // worst of a dozen five-minute climbs.
    {"climbed_coloring_9", false, {0x0d8e094, 0x1801634, 0x07ba083, 0x303e640, 0x286ce03, 0x0111702,
                                   0x38f9088, 0x07e0445, 0x100de20, 0x1a85d3a, 0x214cbba, 0x1a44710,
                                   0x1400362, 0x371c00d, 0x1812f19, 0x219255d, 0x332e06c, 0x2ed00dc,
                                   0x2e20cd0, 0x0f282c5, 0x069a4a5, 0x25f2a84, 0x0be3085, 0x14e4a53,
                                   0x0817b4a, 0x027a458}},
    {"climbed_coloring_10",
     false,
     {0x0c42148, 0x318a5a0, 0x1269030, 0x1135811, 0x136120c, 0x0274806, 0x2a80281,
      0x0ceae42, 0x1500c03, 0x20904d0, 0x000a382, 0x21151a8, 0x111c81c, 0x0880483,
      0x0111828, 0x2801486, 0x0905a28, 0x12400bc, 0x32200b5, 0x04022c2, 0x341591a,
      0x1460074, 0x0b80181, 0x041a0c1, 0x036111e, 0x0148a42}},
    {"climbed_coloring_11",
     false,
     {0x0d85128, 0x220cc08, 0x28e04e0, 0x2f94303, 0x12a3280, 0x0c684c5, 0x3ac14a4,
      0x1800674, 0x0d82a09, 0x122a198, 0x0c700e6, 0x224c102, 0x37c0051, 0x001c310,
      0x033a80b, 0x0006a22, 0x3206408, 0x00c4634, 0x06a1c64, 0x016115d, 0x0c85109,
      0x1455a5a, 0x0341529, 0x11005ed, 0x0a112d0, 0x001184e}},
    {"climbed_directed_coloring_3",
     true,
     {0x3438b62, 0x1600265, 0x1052c79, 0x0c42001, 0x19410a4, 0x068481f, 0x34b0303,
      0x0176004, 0x1136826, 0x2b6d0d7, 0x11c1190, 0x050200d, 0x2866484, 0x2914db6,
      0x1a0180f, 0x12a1152, 0x0322506, 0x22833c2, 0x2d0b0c4, 0x3a32563, 0x085358c,
      0x1800343, 0x004201c, 0x04ab698, 0x03dc341, 0x0aa8893}},
    {"climbed_directed_coloring_4",
     true,
     {0x02649ba, 0x0642301, 0x011ae59, 0x0200934, 0x0910424, 0x283049d, 0x0ca84a9,
      0x0505403, 0x300520b, 0x024000d, 0x323c36b, 0x00b3071, 0x3dd0130, 0x0100603,
      0x0502202, 0x33e0509, 0x1820050, 0x34598a1, 0x11a9c1e, 0x1528889, 0x38ce809,
      0x004a705, 0x19fb8c2, 0x350846c, 0x2098110, 0x1d90040}},
    {"climbed_directed_coloring_5",
     true,
     {0x00cee84, 0x222997c, 0x1045909, 0x022d262, 0x1d45480, 0x288ea07, 0x3201208,
      0x2781142, 0x2450c90, 0x0a2b446, 0x005500d, 0x18c0420, 0x116211b, 0x00d0a94,
      0x0489601, 0x091503a, 0x384f910, 0x0001846, 0x0903915, 0x2524845, 0x00c00d1,
      0x3109208, 0x0896ef0, 0x15c8310, 0x01c1c03, 0x06019a1}},
    {"climbed_coloring_12",
     false,
     {0x1b9fd2c, 0x39fead0, 0x31b3f89, 0x3be5555, 0x2c6d7ca, 0x0eb1641, 0x286d9ba,
      0x30fa856, 0x286d65d, 0x2d90136, 0x3ef713d, 0x189f0c7, 0x0a9ed7d, 0x30b9c87,
      0x0869d5b, 0x08579d3, 0x3fcbea7, 0x30c65fe, 0x383c5da, 0x3733eaf, 0x0e9020f,
      0x0d91429, 0x2b90630, 0x075df7b, 0x20f2c8f, 0x14f27de}},
    {"climbed_coloring_13",
     false,
     {0x09bfe14, 0x00cad78, 0x385fc71, 0x028cd62, 0x153d6e7, 0x37d75de, 0x0008f3e,
      0x3ff4630, 0x10a8c6a, 0x1f3d8d1, 0x2bea9ff, 0x3aeb74f, 0x14dea35, 0x3a49c27,
      0x15392bd, 0x09b7f5f, 0x15ad2b5, 0x2f9cf91, 0x3e03ca6, 0x0039dab, 0x2e3c6b1,
      0x3d62ea8, 0x33752b0, 0x236ae85, 0x2657bb4, 0x1f62ca4}},
    {"climbed_coloring_14",
     false,
     {0x2745d44, 0x12928d4, 0x37b7df3, 0x09f97b0, 0x3a02e8e, 0x0db8bcc, 0x286bd27,
      0x12d2e3e, 0x0b4ca6d, 0x1a791b8, 0x32000dd, 0x34101f7, 0x2c7624d, 0x39450d6,
      0x3753105, 0x1b70368, 0x252daae, 0x2f1926c, 0x280f3c9, 0x1e000ae, 0x263e12d,
      0x15ac797, 0x33b5825, 0x10eb378, 0x0e8ee96, 0x0577c55}},
    {"climbed_directed_coloring_6",
     true,
     {0x07f5260, 0x04ea884, 0x12b8382, 0x00003b5, 0x0c940e2, 0x3291750, 0x23279a8,
      0x297a550, 0x11b06e2, 0x0af2932, 0x1282946, 0x0c6a287, 0x3f04c89, 0x1125161,
      0x2f03e28, 0x20a4305, 0x18e8302, 0x2851003, 0x009ab0c, 0x111c007, 0x26965a1,
      0x259d870, 0x0b98e6d, 0x040cad2, 0x01617e6, 0x0606c41}},
    {"climbed_coloring_15",
     false,
     {0x1b29eb6, 0x1cb5639, 0x2401e11, 0x1260612, 0x202160f, 0x1f343c3, 0x2f9f820,
      0x1f57821, 0x3ff8420, 0x200303f, 0x338011f, 0x21db0c5, 0x26eead7, 0x34fdac0,
      0x3acb0e2, 0x22e7941, 0x39e29e2, 0x111b13b, 0x309f988, 0x245fd42, 0x1a30de1,
      0x1d0d5e9, 0x3a831e6, 0x17141e3, 0x0f765ab, 0x04dff54}},
    {"climbed_coloring_16",
     false,
     {0x3c7b9ae, 0x3be15f5, 0x144139b, 0x1cd5705, 0x13ec5c6, 0x1d18103, 0x0bcfc12,
      0x25e3617, 0x049163f, 0x0fae58c, 0x0bbc3da, 0x265f041, 0x2cd69cf, 0x255dac1,
      0x1f9be58, 0x0776e71, 0x36afd29, 0x2fd8693, 0x372b8df, 0x2b357da, 0x1aee6f2,
      0x39fce52, 0x287fbad, 0x27a566b, 0x035403f, 0x0ef3883}},
    {"climbed_directed_coloring_7",
     true,
     {0x0d92004, 0x20c7b40, 0x0d41b13, 0x12220b0, 0x0d43101, 0x12253c0, 0x2095326,
      0x2a4f028, 0x0081856, 0x3001104, 0x2c51095, 0x006c19c, 0x0004600, 0x008104c,
      0x2289b26, 0x2b414b8, 0x08024c4, 0x1209180, 0x2e2000c, 0x10372a7, 0x0e54101,
      0x294c828, 0x0812015, 0x246280f, 0x0861366, 0x0a0cc4e}},
    {"climbed_coloring_17",
     false,
     {0x23faefe, 0x31ec375, 0x2f6f773, 0x34f2891, 0x26f088f, 0x18d9007, 0x1355687,
      0x3ad6d59, 0x1e8f686, 0x276e547, 0x1a5fbc5, 0x3af9499, 0x1e6cd64, 0x3d9c78d,
      0x1f4b7c6, 0x1fa7f27, 0x3ae2cf9, 0x27d9a1f, 0x3235eff, 0x3d3a9bb, 0x28ae247,
      0x187dfd5, 0x38af31c, 0x179fda4, 0x0edfdea, 0x05f2a9f}},
    {"climbed_directed_coloring_8",
     true,
     {0x30b1612, 0x2745188, 0x38d0020, 0x0e820a0, 0x202d202, 0x069340e, 0x181bb0c,
      0x0303522, 0x0042207, 0x0a68510, 0x041b889, 0x14d8544, 0x2c50028, 0x17b8e6c,
      0x3b2a201, 0x2461051, 0x0c8b5db, 0x0148411, 0x030d113, 0x3050875, 0x0262628,
      0x2164210, 0x008ac99, 0x2013852, 0x0056944, 0x0be4212}},
    {"climbed_coloring_18",
     false,
     {0x23fe87e, 0x1fb4a75, 0x3f97b53, 0x32fdda1, 0x2f54bc7, 0x36ff4cb, 0x1286637,
      0x3d6d738, 0x3d55e9c, 0x1d6fdd6, 0x3cef3e8, 0x2bdc31f, 0x3ce07ac, 0x004c665,
      0x235afff, 0x0066ea9, 0x23c493f, 0x1fc96ab, 0x253ffb9, 0x3e31c6f, 0x0e74b97,
      0x39b487f, 0x19e17b6, 0x17a1f96, 0x2ea17ee, 0x12d5dbd}},
    {"climbed_coloring_19",
     false,
     {0x153eb58, 0x37091b8, 0x08f26a0, 0x341f1c3, 0x1728963, 0x3bebe96, 0x153cd19,
      0x3ef772e, 0x15364db, 0x08e50a5, 0x08f09e4, 0x233d471, 0x261caaa, 0x28b01ad,
      0x2631bc9, 0x331187b, 0x262fdcd, 0x1fd6ff5, 0x0aa06a4, 0x08626a4, 0x3228973,
      0x217d8b2, 0x10351db, 0x00e26a4, 0x05281fb, 0x031f8aa}},
    {"climbed_coloring_20",
     false,
     {0x12bbc24, 0x2653e74, 0x26c6cfb, 0x3a28b24, 0x2549fc6, 0x36b740f, 0x074aa96,
      0x17eea54, 0x2aa1a18, 0x3d79dda, 0x30fd237, 0x1f4a3df, 0x21fc733, 0x07b48e7,
      0x2fb34a4, 0x21f1ed9, 0x33af623, 0x3b9f7a9, 0x2509ed6, 0x233f5a5, 0x06ffad0,
      0x1db69ef, 0x0346af6, 0x3224b08, 0x2a30ea9, 0x18fd73e}},
    {"climbed_directed_coloring_9",
     true,
     {0x10ca212, 0x322a0c0, 0x20a3209, 0x20c4150, 0x08c7368, 0x3c54341, 0x0137923,
      0x2a18a00, 0x321022a, 0x2083014, 0x26d308c, 0x0538283, 0x00a032f, 0x20004ff,
      0x3b28220, 0x2c01e25, 0x14804e2, 0x288d24a, 0x3a05420, 0x0531044, 0x22308c2,
      0x1954024, 0x08a83ac, 0x2620231, 0x2110d34, 0x1e56f8e}},
    // Found by bench/adversary: many hill climbers in parallel from
    // structured seed families, each climb against the searches of its day.
    // the first climb, against the searches before: 66 ms there in the packing bound
    {"adversary_coloring_1",
     true,
     {0x1ae3d10, 0x28aa838, 0x360f4b1, 0x02d7270, 0x3400260, 0x3dc11de, 0x36900ba,
      0x23d0c6b, 0x2025e6a, 0x144f87a, 0x389fb00, 0x000a1ca, 0x01c022a, 0x111da87,
      0x210385d, 0x0904b3d, 0x20a6d5f, 0x3081e66, 0x08922f3, 0x0b02241, 0x00c4e2d,
      0x28d01fa, 0x2029b6f, 0x21882f4, 0x0927165, 0x1c04011}},
    // climbed against the counted searches
    {"adversary_coloring_2",
     false,
     {0x0300cec, 0x26ee2c0, 0x3b117f1, 0x13804a1, 0x1d79984, 0x03044cd, 0x29e6fa7,
      0x1329c7f, 0x18bba54, 0x22df146, 0x340a8ed, 0x1e435d1, 0x3c58b94, 0x31ecf42,
      0x27ea262, 0x14d7792, 0x1d49314, 0x38c61d2, 0x283fa52, 0x342e34a, 0x04160fd,
      0x1804aaf, 0x399dc12, 0x3671954, 0x0ebbd9c, 0x0ce7646}},
    // climbed against finer rounds
    {"adversary_coloring_3",
     true,
     {0x154a3e0, 0x0068604, 0x040c092, 0x0c50851, 0x2800ec6, 0x0258d48, 0x1427820,
      0x300941b, 0x1060848, 0x0608845, 0x2abea16, 0x14284ff, 0x2ad6450, 0x33c4609,
      0x210a956, 0x0002e81, 0x0cca460, 0x3d0012b, 0x069206b, 0x3901680, 0x18a5d00,
      0x2990030, 0x1078964, 0x3312c00, 0x0143048, 0x09128a2}},
    // the worst of 30 minutes against the final searches
    {"adversary_coloring_4",
     true,
     {0x0202c18, 0x00b3460, 0x1240a52, 0x10082b0, 0x29002ac, 0x140800d, 0x0e40d92,
      0x211a001, 0x16b5c44, 0x000a90f, 0x14c1047, 0x262c3b8, 0x29e6030, 0x03a8a39,
      0x300bc44, 0x144202b, 0x17a0c44, 0x2f91302, 0x388e002, 0x01424a0, 0x28c3606,
      0x3c26101, 0x002c0a4, 0x20f2842, 0x061cd6c, 0x0887a83}},
    // the same climb
    {"adversary_coloring_5",
     true,
     {0x0600c52, 0x0200050, 0x0001720, 0x0101067, 0x0612545, 0x3e91308, 0x2a01111,
      0x3d3ac08, 0x1001040, 0x1185900, 0x020c89b, 0x26c04c2, 0x102096c, 0x0470011,
      0x2521924, 0x1547580, 0x1ae33a4, 0x105b304, 0x29a38d0, 0x0212a84, 0x08ee2c0,
      0x201536e, 0x0bcc45b, 0x268a140, 0x021440e, 0x07ca031}},
    // climbed against the searches before the fractional bound: 34 ms there
    {"adversary_coloring_6",
     true,
     {0x0009140, 0x1484734, 0x1291dd2, 0x00040e1, 0x0083f40, 0x100da83, 0x220f091,
      0x2049063, 0x2201007, 0x2809124, 0x18a0a17, 0x3220220, 0x221c34a, 0x0119029,
      0x102001b, 0x28a4928, 0x1802716, 0x2308880, 0x262ac50, 0x0766c24, 0x0a79102,
      0x0c49840, 0x1331594, 0x21e4e40, 0x041171e, 0x03cbb41}},
    // climbed against the first fractional bound; its bound equals its 8 colours
    {"adversary_coloring_7",
     false,
     {0x000d94e, 0x0819d45, 0x1929dfb, 0x118a905, 0x1ba5784, 0x2dfa044, 0x27d3f27,
      0x1ea5614, 0x201505f, 0x136f4d0, 0x32b8ad6, 0x3c6144f, 0x164cbd7, 0x3f78268,
      0x1ea1391, 0x151362f, 0x2dea562, 0x1856eb4, 0x25b3a60, 0x2d544f8, 0x32da27c,
      0x3d076d0, 0x2adf8e0, 0x36b68b6, 0x2b2fe9c, 0x1fd2d60}},
    // climbed against the weights in the class search
    {"adversary_coloring_8",
     false,
     {0x00ce366, 0x219c7fd, 0x208432b, 0x2981226, 0x293e9a2, 0x004705f, 0x1f55f23,
      0x2c3e912, 0x38b0ad7, 0x361e14f, 0x1fd9042, 0x23b71d0, 0x37f8c68, 0x2c3cab1,
      0x2622af7, 0x3c73693, 0x224bfd2, 0x350f990, 0x1f99461, 0x2541d0f, 0x3ae1c5a,
      0x1d55e40, 0x1aef6c0, 0x174a5d8, 0x2f69740, 0x11bfb9e}},
    // climbed against the branching on the least weight to spare
    {"adversary_coloring_9",
     false,
     {0x08b1eee, 0x0828e95, 0x2020e5b, 0x2560405, 0x048a826, 0x2b58b51, 0x2e78b25,
      0x15d7f03, 0x23bcae0, 0x32705e7, 0x3894a8f, 0x26885f7, 0x1df6081, 0x3dfd090,
      0x3fb3580, 0x2b52972, 0x280f7e1, 0x240734f, 0x1d8b2e8, 0x1747d91, 0x32cf1a8,
      0x3d8cb60, 0x1ae78d8, 0x365f463, 0x2fc7680, 0x1b3ef6c}},
    // the worst of 35 minutes against the final searches
    {"adversary_coloring_10",
     false,
     {0x0309d80, 0x02b8f7c, 0x2719002, 0x26c8412, 0x0e4ac0a, 0x2551ec2, 0x2551ea2,
      0x3364f61, 0x1cafe83, 0x20de5e2, 0x2a093fb, 0x2d681f3, 0x1cf2565, 0x3cf5310,
      0x3fb2380, 0x2b30f1f, 0x2dcf266, 0x1d8f982, 0x3193af8, 0x1e7730a, 0x3c7c8e5,
      0x248c49f, 0x0bb797c, 0x35bfd10, 0x29e7180, 0x1b5eeec}},
    // the worst of 24 minutes more against the final searches, climbed from
    // the 35 minutes' finds: 1.5 times slower than the searches before
    {"adversary_coloring_11",
     false,
     {0x2110c22, 0x0833bfd, 0x2400a3a, 0x0010e36, 0x1c10a2e, 0x2252b1f, 0x3156782,
      0x3456f42, 0x288f6e2, 0x2048dfe, 0x39b4bc9, 0x24406bf, 0x0fea102, 0x36cd1e2,
      0x395a5c0, 0x2fe7300, 0x3e244fb, 0x1fd9402, 0x0f2fae0, 0x3f2b500, 0x3aed441,
      0x3dfb020, 0x1afb894, 0x07fd512, 0x27b64d0, 0x139efe5}},
    // climbed against the capped vertex's palette colours asked as one question
    {"adversary_coloring_12",
     false,
     {0x2112842, 0x0833edd, 0x2409c5a, 0x0010d56, 0x1c10c4e, 0x345a7c0, 0x2212e3f,
      0x345af22, 0x39b8ea8, 0x288f5e2, 0x2044bfe, 0x24405df, 0x0fe6206, 0x36cd2e3,
      0x2feb600, 0x39563a4, 0x3e281fb, 0x1fd5102, 0x0f2fca0, 0x3f27300, 0x3aed101,
      0x3df7040, 0x1af78b4, 0x07fd312, 0x27ba1b0, 0x139efe5}},
    // climbed against the failures kept from one vertex's questions to the next
    {"adversary_coloring_13",
     false,
     {0x260a0a4, 0x24004bc, 0x084b7fb, 0x004acb6, 0x00884ae, 0x238a49f, 0x22baf04,
      0x3420d3f, 0x24baec4, 0x3817d44, 0x3020bfe, 0x2adc7c8, 0x1f66204, 0x35b536d,
      0x3fc3a00, 0x2dd097d, 0x2aaab40, 0x1f535c0, 0x1fad80c, 0x275e970, 0x3eef020,
      0x39f5861, 0x19ef183, 0x177da04, 0x2f67680, 0x139efe3}},
    // climbed against a merged vertex's class filled first
    {"adversary_coloring_14",
     false,
     {0x260a0a4, 0x24004bc, 0x084b7fb, 0x004acb6, 0x00884ae, 0x238a49f, 0x22baf04,
      0x3420d3f, 0x24baec4, 0x3817d44, 0x3020bfe, 0x2adc7c8, 0x1f66204, 0x35b536d,
      0x3fc3a00, 0x2dd097d, 0x2aaab40, 0x1f535c0, 0x1fad80c, 0x275e970, 0x3eef020,
      0x39f5861, 0x19ef183, 0x177da04, 0x2f67680, 0x139efe3}},
    // climbed against the tied vertex's class filled first
    {"adversary_coloring_15",
     false,
     {0x3109064, 0x041087c, 0x084bbfb, 0x0049c76, 0x008886e, 0x338985f, 0x2420c3f,
      0x21b9f04, 0x24b9e84, 0x3817d84, 0x29dcbc8, 0x20247fe, 0x36b63ad, 0x1f65204,
      0x3fc3e00, 0x2ed05bd, 0x31a9782, 0x1f539c0, 0x1fae40c, 0x275d5b0, 0x3af64a1,
      0x3def020, 0x1aef142, 0x176e604, 0x2f77221, 0x139dfe1}},
    // climbed against classes left short of a tied vertex's holders, eleven
    // colours: 42 ms there
    {"adversary_coloring_16",
     false,
     {0x0775922, 0x1d28231, 0x38cecc0, 0x3211790, 0x3ce2f6a, 0x3df1cd3, 0x28cff34,
      0x17fdf2c, 0x3a3f6d9, 0x227fdda, 0x35713fc, 0x2fce2f5, 0x337c7e9, 0x2eecb54,
      0x2bdbbc5, 0x3b97bc6, 0x3f2d7a9, 0x17d37b3, 0x25a7ef5, 0x1f6e8f4, 0x1efdca3,
      0x1dbfb89, 0x1bf2cb3, 0x379e976, 0x0fb95be, 0x085ff7c}},
    // the worst of 70 minutes against the final searches, climbed from the
    // finds of every climb before
    {"adversary_coloring_17",
     false,
     {0x3485042, 0x081decd, 0x2406c72, 0x0014572, 0x1c1446c, 0x34b17dc, 0x201563f,
      0x34b5722, 0x397c6a8, 0x2863de2, 0x20843fe, 0x0fcb206, 0x36e2ae3, 0x2fe9a04,
      0x24805df, 0x1fd2902, 0x3e281fa, 0x39933a0, 0x3f0bb00, 0x0f2fca1, 0x3aea900,
      0x3ddb800, 0x1adf8b5, 0x07fab12, 0x27791b1, 0x13777e5}},
    // the worst of 8 minutes against the searches that put vertices aside,
    // climbed from the finds of every climb before
    {"adversary_coloring_18",
     false,
     {0x1c1504a, 0x201dec9, 0x0c06470, 0x0034573, 0x341446c, 0x1c717dc, 0x081563f,
      0x1c75722, 0x39bc6a8, 0x28a3de2, 0x0a443fe, 0x27cb202, 0x1ee2ae3, 0x2fc9a04,
      0x0cc05df, 0x37d2902, 0x3e281fb, 0x39513a8, 0x272fca0, 0x3f0fb00, 0x3aea900,
      0x3ddbc00, 0x32df8b5, 0x13b77e5, 0x0fb91b1, 0x07fab12}},
    // the worst of a fresh 10-minute climb against the same searches: five
    // colours, from a Kneser-like seed
    {"adversary_coloring_19",
     false,
     {0x2014804, 0x0004c00, 0x34a89b1, 0x13a3200, 0x2204c04, 0x0488a84, 0x2461b00,
      0x0209924, 0x22424c4, 0x2026068, 0x2907112, 0x03410f7, 0x301acc8, 0x2105708,
      0x0832613, 0x15810a4, 0x1a25001, 0x071424c, 0x2580940, 0x1d4802c, 0x1aeac08,
      0x3930998, 0x20e8064, 0x3394400, 0x0b9900c, 0x0e43755}},
    // the one-way climbers' worst of the same climbs: eleven colours, from
    // 0.55 of the cells with about half of the joined pairs one way
    {"adversary_one_way_1", true, {0x28a3092, 0x3971c60, 0x0428b10, 0x0b8b3c5, 0x309b80e, 0x26d499a,
                                   0x2142cb3, 0x03aa11d, 0x062664d, 0x0515c4a, 0x2b55a20, 0x24514e4,
                                   0x38fea0c, 0x3b0431d, 0x2472fed, 0x1d51318, 0x39ce416, 0x158a05c,
                                   0x1e10302, 0x3b3b116, 0x24edc92, 0x0db866a, 0x01284cd, 0x1342a91,
                                   0x2338e00, 0x1855200}},
    // a complement of cycles: 0.56 ms for the clique search before
    {"adversary_clique_1", false, {0x3fffff4, 0x3fffff8, 0x3fffff9, 0x3fffff6, 0x3ffff8f, 0x3fffccf,
                                   0x3ffffaf, 0x3fffa7f, 0x3fffc5f, 0x3fffcdf, 0x3fffb7f, 0x3bff7ff,
                                   0x3ffafff, 0x1dfdfff, 0x3ffafff, 0x3fb7fff, 0x3fcffff, 0x3fcffff,
                                   0x3fb7fff, 0x377ffff, 0x2efffff, 0x1dfdfff, 0x3bff7ff, 0x377ffff,
                                   0x2efffff, 0x1dfdfff}},
    // the worst clique of 30 minutes against the final searches
    {"adversary_clique_2", false, {0x3bfb3ba, 0x1f92f6d, 0x3bff3ba, 0x3dffcd7, 0x1f92f6d, 0x35fffd7,
                                   0x3bff3ba, 0x0fd2f6d, 0x34ffef7, 0x35efdf7, 0x3bff3ba, 0x3f7f3ba,
                                   0x0f92f6d, 0x3a7dfff, 0x0f92f6c, 0x0f92f6d, 0x3e6fdff, 0x0f92f6d,
                                   0x0f92fed, 0x3f6d7ff, 0x3eedeff, 0x3dffcd7, 0x3bfdbba, 0x37ffcdf,
                                   0x0f92f7f, 0x0f92f6d}},
    // the clique search's worst of the same climb
    {"adversary_clique_3", false, {0x3fff84c, 0x37fe86c, 0x3fd1fbb, 0x1faffd7, 0x37fe86c, 0x0ffffd6,
                                   0x3fd1fbb, 0x37fe86c, 0x37fe06c, 0x37fe06c, 0x37fe06c, 0x37de0ff,
                                   0x37fe06d, 0x3fd1fbb, 0x3bd9fbb, 0x3dd5fbb, 0x0f6fff7, 0x3fd17bb,
                                   0x0ebfff7, 0x3c6ffff, 0x3a3ffff, 0x3977fff, 0x38fbfff, 0x37fe06d,
                                   0x2faffdf, 0x1faffd7}},
    // the worst clique of 70 minutes against the final searches
    {"adversary_clique_4", false, {0x2efbfaa, 0x3fb52f5, 0x2efbfaa, 0x3fb52f5, 0x2efbfaa, 0x3beef5f,
                                   0x2efbfaa, 0x1bffd5f, 0x3fb52f5, 0x3d7fd7f, 0x37b52f5, 0x37b52f5,
                                   0x19fefdf, 0x37b52f5, 0x26fbfaa, 0x3fb52f5, 0x1beffdf, 0x3c5ffff,
                                   0x37b52f5, 0x2f5fdff, 0x3edbfaa, 0x3ddedff, 0x33eef5f, 0x33b93ff,
                                   0x2f7bfaa, 0x1feef7f}},
};

// Turns the row masks back into a graph, the reverse of Literal. The weight of 1 is only a filler,
// as the graph is not marked as weighted.
Graph Climbed(const ClimbedGraph& climbed) {
  Graph graph = Empty(26, climbed.directed);
  // A directed graph reads the full row and skips the diagonal. An undirected one starts at i + 1,
  // so each pair is added once and the lower half of the table is not consulted. For example, a
  // row 0 of 0x0000006 joins vertex 0 to vertices 1 and 2.
  for (int i = 0; i < 26; ++i)
    for (int j = climbed.directed ? 0 : i + 1; j < 26; ++j)
      if (i != j && ((climbed.rows[i] >> j) & 1) != 0) graph.AddEdge(i, j, 1);
  return graph;
}

// The commands' sequences, run by the plain search (over its own states) or
// by ours; each answers the colour count found (12 for none within 11) or the
// clique size.
struct Plain {
  // Held by reference, so the graph must outlive this object.
  const Graph& graph;
  // The recursive calls still allowed, shared by all attempts of one sequence and never refilled.
  // Once it is negative, every further call returns false at once, so the whole search unwinds
  // quickly. The sign is also how the caller learns that the search gave up.
  long budget;
  // The colour of each vertex. While vertex v is being tried, entries above v may be left over
  // from an abandoned branch, which is harmless because the checks look only at lower indices.
  int32_t state[kMaxVertices] = {};
  bool member[kMaxVertices] = {};
  // Compares v with the vertices before it, which already fit one another, so a true answer
  // extends a valid colouring by one vertex. Both directions are asked, so in a directed graph an
  // arc either way keeps two vertices from sharing a colour.
  bool ColorFits(int v) {
    for (int i = 0; i < v; ++i)
      if (state[i] == state[v] && (graph.HasEdge(v, i) || graph.HasEdge(i, v))) return false;
    return true;
  }
  // Colours vertices v and up, trying colours in rising order, and stops at the first full
  // colouring, which stays in state. It expects v to be a vertex of the graph. On a triangle with
  // k = 2 it takes 5 calls to fail: one for vertex 0, then one each for vertices 1 and 2 under
  // both colours of vertex 0.
  bool ColorFrom(int v, int k) {
    // A false here looks the same to the callers above as a true dead end. Only the sign of budget
    // tells them apart afterwards.
    if (--budget < 0) return false;
    for (int c = 0; c < k; ++c) {
      // No undo is needed on failure: the next colour overwrites this one, and a return to a lower
      // vertex means v is set again before it is read.
      state[v] = c;
      if (ColorFits(v) && (v + 1 == graph.VertexCount() || ColorFrom(v + 1, k))) return true;
    }
    return false;
  }
  // A vertex that was left out cannot break the clique. For a member, only the edge from the lower
  // index to the higher is asked, unlike in ColorFits. In a directed graph the arcs that run
  // upwards therefore decide, and those that run downwards do not count.
  bool CliqueFits(int a) {
    if (!member[a]) return true;
    for (int i = 0; i < a; ++i)
      if (member[i] && !graph.HasEdge(i, a)) return false;
    return true;
  }
  // Decides on vertex a and those after it, where count is the number of members chosen below a.
  // Leaving a out is tried before taking it in, so the search reaches the high indices first. On a
  // complete graph of 4 vertices with size 2 it finds {2, 3}. There is no cut when too few
  // vertices remain: such branches run on to the end of the graph.
  bool CliqueFrom(int a, int count, int size) {
    if (--budget < 0 || a >= graph.VertexCount()) return false;
    member[a] = false;
    if (CliqueFrom(a + 1, count, size)) return true;
    member[a] = true;
    // The size test comes before the recursion, so the search ends as soon as the last member
    // fits. Without it, a clique completed at the last vertex would be missed, as the call beyond
    // the end answers false.
    if (CliqueFits(a) && (count + 1 == size || CliqueFrom(a + 1, count + 1, size))) return true;
    // Vertices above a were tried earlier, in the branch that left a out. Clearing the mark on
    // failure means that on success member holds exactly the clique found and nothing from those
    // attempts.
    member[a] = false;
    return false;
  }

  // Asks for 1 colour, then 2, and so on, so the first success is the smallest number that works.
  // It returns kMostColors + 1 both when no attempt succeeds and when the budget runs out, after
  // which each remaining k fails on its first call. The graph needs at least one vertex, because
  // ColorFrom ends by comparing v + 1 with the vertex count.
  int ColoringSequence() {
    for (int k = 1; k <= kMostColors; ++k) {
      for (int32_t& color : state) color = kNoColor;
      if (ColorFrom(0, k)) return k;
    }
    return kMostColors + 1;
  }
  // Goes down from the full vertex count, so the first size found is the largest. Any graph with a
  // vertex has a clique of size 1, so 0 means an empty graph or a spent budget.
  int CliqueSequence() {
    for (int size = graph.VertexCount(); size != 0; --size) {
      for (bool& in : member) in = false;
      if (CliqueFrom(0, 0, size)) return size;
    }
    return 0;
  }
};

// Runs the program's search and reads its answer from the last attempt in the run, in the same
// terms as Plain::ColoringSequence: the number of colours, or kMostColors + 1 for none. The run
// must hold at least one attempt, since the last is taken without a check.
int OurColoring(const Graph& graph) {
  const ColoringRun run = ColorGraph(graph);
  const ColoringAttempt& last = run.attempts[run.attemptCount - 1];
  return last.colored ? last.colors : kMostColors + 1;
}

// The clique counterpart, which likewise relies on at least one attempt and gives 0 when the last
// one found nothing.
int OurClique(const Graph& graph) {
  const CliqueRun run = FindLargestClique(graph);
  const CliqueAttempt& last = run.attempts[run.attemptCount - 1];
  return last.found ? last.size : 0;
}

// Counts calls, not time, so whether a case gives up does not depend on the speed of the machine.
constexpr long kPlainBudget = 40'000'000;

// Milliseconds of one plain run, or 0 when it gave up.
double PlainMilliseconds(const Graph& graph, int (Plain::*sequence)()) {
  // A fresh object for each measurement, so the budget is full and both arrays start cleared.
  Plain plain{graph, kPlainBudget};
  const auto start = std::chrono::steady_clock::now();
  (plain.*sequence)();
  // The clock is read straight after the sequence returns. Its answer is dropped, as only the time
  // is wanted here.
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - start;
  // The test is for below zero because the call that brings the budget to exactly 0 is still
  // carried out. A search of 40,000,000 calls thus counts as finished, and one more call makes it
  // give up.
  return plain.budget < 0 ? 0.0 : elapsed.count();
}

// A name and a recipe for a graph. The graph is built when its benchmark runs and not when the
// list is made.
struct Case {
  std::string name;
  std::function<Graph()> make;
};

std::vector<Case> Cases() {
  // A name gives the parts in index order, so "3+mycielski23" has its three isolated vertices
  // first and "mycielski23+3" has them last. Pairs like this show how much a search depends on the
  // order of the vertices.
  std::vector<Case> cases = {
      {"complete26", [] { return IsolatedThenComplete(0); }},
      {"isolated14+complete12", [] { return IsolatedThenComplete(14); }},
      {"isolated10+complete16", [] { return IsolatedThenComplete(10); }},
      {"mycielski23+3", [] { return Mycielski(3, 0); }},
      {"3+mycielski23", [] { return Mycielski(3, 3); }},
      {"kneser7_2+5", [] { return KneserSevenTwo(0); }},
      {"5+kneser7_2", [] { return KneserSevenTwo(5); }},
      {"queens5x5+1", [] { return Queens(0); }},
      {"1+queens5x5", [] { return Queens(1); }},
  };
  for (const ClimbedGraph& climbed : kClimbed) {
    // Capturing by reference is sound here because climbed names an element of the static array,
    // not a copy that ends with the loop.
    cases.push_back({climbed.name, [&climbed] { return Climbed(climbed); }});
  }
  for (double p : {0.3, 0.5, 0.7, 0.8, 0.9, 0.95}) {
    // The density and seed are captured by value below, as these loop variables are gone by the
    // time the graph is made.
    for (uint32_t seed : {1u, 2u}) {
      // std::to_string writes 0.3 as "0.300000", and four characters of it leave "0.30", which
      // gives "random_p0.30_seed1". Densities that first differ in the third decimal would share a
      // name and so a result.
      cases.push_back({"random_p" + std::to_string(p).substr(0, 4) + "_seed" + std::to_string(seed),
                       [p, seed] { return Random(p, seed, false); }});
    }
    // One directed graph for each density, with a seed of its own.
    cases.push_back(
        {"directed_p" + std::to_string(p).substr(0, 4), [p] { return Random(p, 3, true); }});
  }
  return cases;
}

// What the closing table needs from one case: our mean time, the answer and a copy of the graph,
// since the benchmark's own graph is gone by the time the table prints. The defaults matter
// because the map creates an entry before it is filled.
struct Result {
  double ms = 0;
  int answer = 0;
  Graph graph;
};

// Every case's time, by search and name, for the closing table.
std::map<std::string, std::map<std::string, Result>>& Results() {
  // Created on first use and kept to the end of the program. A std::map does not move its entries
  // when others are added, so references and pointers into it stay good.
  static std::map<std::string, std::map<std::string, Result>> results;
  return results;
}

// The graph as a literal: the cells of each row, bit j of row i an edge from
// i to j.
std::string Literal(const std::string& name, const Graph& graph) {
  // Writes the name, the direction and the rows in the order of ClimbedGraph's members, so the
  // text can serve as an initialiser.
  std::string text = "{\"" + name + "\", " + (graph.IsDirected() ? "true" : "false") + ",\n {";
  char hex[16];
  for (int i = 0; i < graph.VertexCount(); ++i) {
    uint32_t row = 0;
    // Each row fits in 32 bits because a graph has at most 26 vertices. Edges to 1 and 3 give
    // binary 1010, printed as 0x000000a.
    for (int j = 0; j < graph.VertexCount(); ++j) row |= graph.HasEdge(i, j) ? 1u << j : 0;
    // Seven digits cover the 26 bits and pad shorter rows, so the columns line up. With the prefix
    // and the ending zero that is 10 characters of the 16.
    std::snprintf(hex, sizeof hex, "0x%07x", row);
    // Nothing goes before the first row, and rows 7, 14 and 21 each start a new line.
    text += std::string(i == 0 ? "" : i % 7 == 0 ? ",\n  " : ", ") + hex;
  }
  return text + "}},";
}

// Prints a block for each search that has results, in the map's order, which puts "clique" before
// "coloring". It must run after the benchmarks, as they are what fills the results.
void PrintWorst() {
  for (const auto& [search, cases] : Results()) {
    std::vector<std::pair<std::string, const Result*>> sorted;
    // Only the names are copied. The pointers refer to entries of the static map, which spares a
    // copy of every graph while sorting.
    for (const auto& [name, result] : cases) sorted.push_back({name, &result});
    // Slowest first, so entry 0 is the one printed as a literal below.
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a.second->ms > b.second->ms; });
    std::printf("\nSlowest %s cases of %zu (ms per whole command search):\n", search.c_str(),
                sorted.size());
    // At most eight lines, fewer if a filter let fewer cases run. A colouring answer of
    // kMostColors + 1 means that no colouring was found within kMostColors.
    for (size_t i = 0; i < sorted.size() && i < 8; ++i) {
      std::printf("  %-36s %9.3f ms  answer %d\n", sorted[i].first.c_str(), sorted[i].second->ms,
                  sorted[i].second->answer);
    }
    if (!sorted.empty()) {
      std::printf("The worst, %s:\n%s\n", sorted[0].first.c_str(),
                  Literal(sorted[0].first, sorted[0].second->graph).c_str());
    }
  }
}

// Ties one case to one of our searches and to the plain one it is set against. The name must have
// the form "search/case", as the part before the slash chooses the table and the rest the row.
void Register(const std::string& name, const Case& c, int (*ours)(const Graph&),
              int (Plain::*plain)()) {
  // Everything is captured by value, because the benchmark runs long after the caller's loop and
  // its list of cases have ended.
  benchmark::RegisterBenchmark(name.c_str(), [name, c, ours, plain](benchmark::State& state) {
    const Graph graph = c.make();
    int answer = 0;
    // The graph is already built at this point, so only the searches are timed. The time is taken
    // by hand because the closing table and the ratio need it as a number.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
      answer = ours(graph);
      benchmark::DoNotOptimize(answer);
    }
    const std::chrono::duration<double, std::milli> total =
        std::chrono::steady_clock::now() - start;
    // The mean over the iterations of this call: 50 ms over 200 iterations gives 0.25 ms.
    const double oursMs = total.count() / static_cast<double>(state.iterations());
    // Google Benchmark calls this more than once; the plain run is slow.
    static std::map<std::string, double> plainCache;
    // The cache is one object shared by all the benchmarks registered here, so its key is the full
    // name, which keeps "coloring/x" apart from "clique/x". A 0 from a search that gave up is
    // stored too, so that costly attempt is not repeated either. This runs outside the timed loop.
    if (plainCache.count(name) == 0) plainCache[name] = PlainMilliseconds(graph, plain);
    const double plainMs = plainCache[name];
    // Splits at the first slash, so "coloring/queens5x5+1" goes to the table "coloring" under
    // "queens5x5+1".
    const size_t slash = name.find('/');
    Result& result = Results()[name.substr(0, slash)][name.substr(slash + 1)];
    // Each call for the same case replaces the result, so the table shows the figures of the last
    // call.
    result = {oursMs, answer, graph};
    state.counters["answer"] = answer;
    state.counters["plain_ms"] = plainMs;
    // A plain time of 12 ms against 0.05 ms of ours gives 240. When the plain search gave up there
    // is no time to compare, and the ratio is 0 as well.
    state.counters["ratio"] = plainMs > 0 ? plainMs / oursMs : 0;
  })->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  // Registers every case under both searches, each with the plain sequence that answers the same
  // question. This has to come before the run, which sees only what is registered by then.
  for (const Case& c : Cases()) {
    Register("coloring/" + c.name, c, OurColoring, &Plain::ColoringSequence);
    Register("clique/" + c.name, c, OurClique, &Plain::CliqueSequence);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // Only cases that ran have results, so with a benchmark filter the table covers just the chosen
  // ones.
  PrintWorst();
  benchmark::Shutdown();
  return 0;
}
