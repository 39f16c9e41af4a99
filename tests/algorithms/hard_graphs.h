// 26-vertex graphs that the adversary (bench/adversary) climbed towards the
// most search work, against each version of the searches, with the results
// the searches gave before they were rebuilt: for each failed colouring
// attempt the last vertex it reaches, the colouring found (when 11 colours
// do), and the clique found.
#pragma once

#include <cstdint>

#include "algorithms/coloring.h"
#include "tests/algorithms/search_graphs.h"

namespace search_test {

// One recorded graph together with the results that belong to it. The table below fills the fields
// by position, so their order here and in the entries must agree, and an array given fewer values
// than its size ends in zeros. The results hold for these exact rows and this numbering of the
// vertices: after changing an edge or renumbering, the rest of the entry has to be worked out
// again.
struct HardGraph {
  const char* name;
  // Decides how rows is read: true takes each cell as a one-way edge of its own, false takes just
  // the bits above the diagonal and leaves the other direction to the graph's undirected type.
  bool directed;
  // Bit 0 is the lowest. Row 0 of adversary_packing, 0x1ae3d10, ends in hex 10, where only bit 4
  // is set: among vertices 0 to 7 it has an edge to 4 alone.
  uint32_t rows[kMaxVertices];  // bit j of row i: an edge from i to j
  // Colours count from 0, so their number is the highest entry plus one: adversary_packing reaches
  // 9 and uses 10. This is one particular colouring, not just a count. Where no attempt succeeds,
  // the zeros are filler: in adversary_twelve_colours vertices 0 and 1 share an edge, yet both
  // show 0.
  int32_t colors[kMaxVertices];
  // Attempts go up from one colour, so for a coloured graph this equals the highest entry of
  // colors: in adversary_packing the attempts with 1 to 9 colours fail and the one with 10
  // succeeds.
  int failedAttempts;  // kMostColors when no attempt colours the graph
  // Entry k belongs to the attempt with k + 1 colours. In adversary_packing entry 0 is 2: vertices
  // 0 and 1 are not joined and can share the single colour, but vertex 2 has an edge to 0 and ends
  // the attempt. Entries from failedAttempts on are zeros and do not mean vertex 0.
  int stuck[kMostColors];
  // Equals the number of bits set in cliqueMembers, so the two change together.
  int cliqueSize;
  // Bit i stands for vertex i: 0x2400070 in adversary_packing is 4, 5, 6, 22 and 25. That graph is
  // directed, and row 4 holds bit 22 while row 22 lacks bit 4, so a one-way edge is enough to join
  // two members there.
  uint32_t cliqueMembers;
};

// Being inline, the array is one object shared by the sources that include it. The initialisers
// need kMaxVertices to be at least 26 and kMostColors at least 11, the number of stuck entries in
// adversary_twelve_colours.
inline const HardGraph kHardGraphs[] = {
    {"adversary_packing",
     true,
     {0x1ae3d10, 0x28aa838, 0x360f4b1, 0x02d7270, 0x3400260, 0x3dc11de, 0x36900ba,
      0x23d0c6b, 0x2025e6a, 0x144f87a, 0x389fb00, 0x000a1ca, 0x01c022a, 0x111da87,
      0x210385d, 0x0904b3d, 0x20a6d5f, 0x3081e66, 0x08922f3, 0x0b02241, 0x00c4e2d,
      0x28d01fa, 0x2029b6f, 0x21882f4, 0x0927165, 0x1c04011},
     {0, 1, 2, 3, 4, 5, 6, 4, 2, 0, 1, 7, 4, 5, 8, 9, 9, 3, 2, 7, 6, 8, 8, 3, 9, 7},
     9,
     {2, 4, 5, 6, 9, 13, 16, 20, 23},
     5,
     0x2400070},
    {"adversary_twelve_colours",
     false,
     {0x39ce9be, 0x322f8fd, 0x19dabfb, 0x2dfdd27, 0x125bbc7, 0x25ac4cf, 0x37b37b6,
      0x176fa77, 0x3dd1e5d, 0x1e73dd4, 0x2ff5b68, 0x184e79f, 0x36367da, 0x126dad7,
      0x2e6bcab, 0x3a668bf, 0x3ee175c, 0x2e1f6ea, 0x1c1ef9d, 0x391056d, 0x10805ed,
      0x343f6d2, 0x2a757e8, 0x24fcf0d, 0x03dbbd7, 0x0ebd56b},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     11,
     {1, 2, 3, 5, 9, 13, 15, 17, 21, 23, 25},
     9,
     0x104a895},
    {"adversary_eight_colours",
     false,
     {0x0300cec, 0x26ee2c0, 0x3b117f1, 0x13804a1, 0x1d79984, 0x03044cd, 0x29e6fa7,
      0x1329c7f, 0x18bba54, 0x22df146, 0x340a8ed, 0x1e435d1, 0x3c58b94, 0x31ecf42,
      0x27ea262, 0x14d7792, 0x1d49314, 0x38c61d2, 0x283fa52, 0x342e34a, 0x04160fd,
      0x1804aaf, 0x399dc12, 0x3671954, 0x0ebbd9c, 0x0ce7646},
     {0, 1, 2, 3, 4, 5, 6, 7, 7, 0, 1, 3, 1, 4, 3, 5, 3, 0, 2, 2, 1, 4, 0, 5, 6, 7},
     7,
     {2, 5, 6, 7, 10, 18, 23},
     7,
     0x1811114},
    {"adversary_ten_colours",
     true,
     {0x2331776, 0x0230405, 0x103001b, 0x2004547, 0x28b110a, 0x0e45300, 0x1045728,
      0x38fe000, 0x0101250, 0x2561120, 0x02300cc, 0x0589180, 0x1626840, 0x1c8d960,
      0x00ca301, 0x29d4008, 0x2920a0d, 0x1809041, 0x239c0e1, 0x2a53098, 0x289c891,
      0x2450097, 0x3813f61, 0x21e88b0, 0x0407f21, 0x065080b},
     {0, 1, 2, 3, 4, 1, 2, 0, 5, 3, 4, 1, 6, 3, 7, 2, 5, 7, 4, 8, 6, 3, 8, 9, 9, 7},
     9,
     {1, 2, 3, 4, 12, 14, 20, 23, 25},
     5,
     0x2918000},
    {"adversary_clique",
     false,
     {0x2efe7ba, 0x29ddf6d, 0x3efe7ba, 0x3f7bad7, 0x29dfd6d, 0x1f7fed7, 0x3efe7ba,
      0x29ddf6d, 0x1f7bad7, 0x29dddef, 0x1f3faf7, 0x3efe7ba, 0x37fe7ba, 0x29ddd7d,
      0x1f6bef7, 0x36b7fff, 0x37abfff, 0x29ddd6d, 0x3fa7bff, 0x3f7bad7, 0x3ef77ba,
      0x29ddd6d, 0x29ddd6d, 0x37e6fff, 0x29ddd6c, 0x1ffbadf},
     {0, 1, 0, 2, 1, 2, 0, 1, 2, 3, 4, 0, 0, 3, 5, 6, 7, 1, 4, 2, 6, 1, 1, 7, 1, 5},
     7,
     {1, 3, 9, 10, 14, 15, 23},
     7,
     0x29c0280},
    // its fractional bound is above 9, the count that fails last
    {"adversary_fractional_above",
     true,
     {0x0009140, 0x1484734, 0x1291dd2, 0x00040e1, 0x0083f40, 0x100da83, 0x220f091,
      0x2049063, 0x2201007, 0x2809124, 0x18a0a17, 0x3220220, 0x221c34a, 0x0119029,
      0x102001b, 0x28a4928, 0x1802716, 0x2308880, 0x262ac50, 0x0766c24, 0x0a79102,
      0x0c49840, 0x1331594, 0x21e4e40, 0x041171e, 0x03cbb41},
     {0, 0, 1, 1, 2, 2, 3, 4, 3, 4, 3, 0, 5, 4, 4, 6, 6, 1, 5, 7, 2, 4, 8, 8, 7, 9},
     9,
     {2, 4, 6, 9, 12, 16, 21, 23, 25},
     5,
     0x20090c0},
    // its fractional bound equals its 8 colours, as for the next two
    {"adversary_fractional_equal",
     false,
     {0x000d94e, 0x0819d45, 0x1929dfb, 0x118a905, 0x1ba5784, 0x2dfa044, 0x27d3f27,
      0x1ea5614, 0x201505f, 0x136f4d0, 0x32b8ad6, 0x3c6144f, 0x164cbd7, 0x3f78268,
      0x1ea1391, 0x151362f, 0x2dea562, 0x1856eb4, 0x25b3a60, 0x2d544f8, 0x32da27c,
      0x3d076d0, 0x2adf8e0, 0x36b68b6, 0x2b2fe9c, 0x1fd2d60},
     {0, 1, 2, 3, 4, 5, 6, 5, 5, 0, 3, 5, 7, 7, 3, 4, 2, 1, 3, 7, 1, 2, 1, 0, 6, 4},
     7,
     {1, 2, 6, 8, 12, 20, 24},
     7,
     0x24d0060},
    // climbed against the weights
    {"adversary_fractional_equal_2",
     false,
     {0x00ce366, 0x219c7fd, 0x208432b, 0x2981226, 0x293e9a2, 0x004705f, 0x1f55f23,
      0x2c3e912, 0x38b0ad7, 0x361e14f, 0x1fd9042, 0x23b71d0, 0x37f8c68, 0x2c3cab1,
      0x2622af7, 0x3c73693, 0x224bfd2, 0x350f990, 0x1f99461, 0x2541d0f, 0x3ae1c5a,
      0x1d55e40, 0x1aef6c0, 0x174a5d8, 0x2f69740, 0x11bfb9e},
     {0, 1, 2, 3, 4, 5, 6, 5, 3, 4, 3, 2, 7, 3, 7, 2, 0, 1, 4, 5, 0, 1, 0, 7, 5, 6},
     7,
     {1, 2, 5, 9, 16, 21, 24},
     7,
     0x1e40440},
    // climbed against the branching by weight
    {"adversary_fractional_equal_3",
     false,
     {0x08b1eee, 0x0828e95, 0x2020e5b, 0x2560405, 0x048a826, 0x2b58b51, 0x2e78b25,
      0x15d7f03, 0x23bcae0, 0x32705e7, 0x3894a8f, 0x26885f7, 0x1df6081, 0x3dfd090,
      0x3fb3580, 0x2b52972, 0x280f7e1, 0x240734f, 0x1d8b2e8, 0x1747d91, 0x32cf1a8,
      0x3d8cb60, 0x1ae78d8, 0x365f463, 0x2fc7680, 0x1b3ef6c},
     {0, 1, 2, 3, 4, 5, 4, 6, 2, 3, 4, 7, 4, 0, 7, 3, 1, 5, 7, 3, 1, 0, 1, 2, 5, 6},
     7,
     {1, 2, 9, 10, 16, 21, 24},
     7,
     0x14c3080},
    // the worst of 35 minutes against the searches with the fractional bound
    {"adversary_final_climb",
     false,
     {0x0309d80, 0x02b8f7c, 0x2719002, 0x26c8412, 0x0e4ac0a, 0x2551ec2, 0x2551ea2,
      0x3364f61, 0x1cafe83, 0x20de5e2, 0x2a093fb, 0x2d681f3, 0x1cf2565, 0x3cf5310,
      0x3fb2380, 0x2b30f1f, 0x2dcf266, 0x1d8f982, 0x3193af8, 0x1e7730a, 0x3c7c8e5,
      0x248c49f, 0x0bb797c, 0x35bfd10, 0x29e7180, 0x1b5eeec},
     {0, 1, 2, 3, 4, 5, 6, 3, 4, 0, 2, 7, 7, 1, 7, 5, 3, 2, 2, 5, 1, 6, 0, 6, 0, 4},
     7,
     {2, 4, 9, 10, 16, 20, 23},
     7,
     0x18a6100},
    // climbed against the capped vertex's palette colours asked as one question
    {"adversary_union_climb",
     false,
     {0x2112842, 0x0833edd, 0x2409c5a, 0x0010d56, 0x1c10c4e, 0x345a7c0, 0x2212e3f,
      0x345af22, 0x39b8ea8, 0x288f5e2, 0x2044bfe, 0x24405df, 0x0fe6206, 0x36cd2e3,
      0x2feb600, 0x39563a4, 0x3e281fb, 0x1fd5102, 0x0f2fca0, 0x3f27300, 0x3aed101,
      0x3df7040, 0x1af78b4, 0x07fd312, 0x27ba1b0, 0x139efe5},
     {0, 1, 2, 3, 4, 1, 5, 5, 2, 3, 0, 6, 0, 2, 1, 6, 7, 4, 7, 7, 3, 6, 3, 5, 0, 4},
     7,
     {1, 3, 4, 6, 10, 11, 24},
     7,
     0x0ea5000},
    // climbed against the failures kept from one vertex's questions to the next
    {"adversary_held_climb",
     false,
     {0x260a0a4, 0x24004bc, 0x084b7fb, 0x004acb6, 0x00884ae, 0x238a49f, 0x22baf04,
      0x3420d3f, 0x24baec4, 0x3817d44, 0x3020bfe, 0x2adc7c8, 0x1f66204, 0x35b536d,
      0x3fc3a00, 0x2dd097d, 0x2aaab40, 0x1f535c0, 0x1fad80c, 0x275e970, 0x3eef020,
      0x39f5861, 0x19ef183, 0x177da04, 0x2f67680, 0x139efe3},
     {0, 1, 2, 3, 4, 5, 6, 6, 5, 3, 0, 1, 0, 1, 7, 7, 0, 7, 4, 2, 6, 3, 3, 5, 2, 4},
     7,
     {2, 3, 4, 5, 7, 10, 24},
     7,
     0x1d61000},
    // climbed against a merged vertex's class filled first
    {"adversary_first_class_climb",
     false,
     {0x260a0a4, 0x24004bc, 0x084b7fb, 0x004acb6, 0x00884ae, 0x238a49f, 0x22baf04,
      0x3420d3f, 0x24baec4, 0x3817d44, 0x3020bfe, 0x2adc7c8, 0x1f66204, 0x35b536d,
      0x3fc3a00, 0x2dd097d, 0x2aaab40, 0x1f535c0, 0x1fad80c, 0x275e970, 0x3eef020,
      0x39f5861, 0x19ef183, 0x177da04, 0x2f67680, 0x139efe3},
     {0, 1, 2, 3, 4, 5, 6, 6, 5, 3, 0, 1, 0, 1, 7, 7, 0, 7, 4, 2, 6, 3, 3, 5, 2, 4},
     7,
     {2, 3, 4, 5, 7, 10, 24},
     7,
     0x1d61000},
    // climbed against the tied vertex's class filled first
    {"adversary_tied_first_climb",
     false,
     {0x3109064, 0x041087c, 0x084bbfb, 0x0049c76, 0x008886e, 0x338985f, 0x2420c3f,
      0x21b9f04, 0x24b9e84, 0x3817d84, 0x29dcbc8, 0x20247fe, 0x36b63ad, 0x1f65204,
      0x3fc3e00, 0x2ed05bd, 0x31a9782, 0x1f539c0, 0x1fae40c, 0x275d5b0, 0x3af64a1,
      0x3def020, 0x1aef142, 0x176e604, 0x2f77221, 0x139dfe1},
     {0, 1, 2, 3, 4, 5, 6, 5, 6, 3, 1, 0, 1, 0, 7, 7, 0, 7, 4, 2, 3, 6, 3, 5, 2, 4},
     7,
     {2, 3, 4, 5, 6, 11, 24},
     7,
     0x1e62000},
    // climbed against classes left short of a tied vertex's holders, which took 42 ms there
    {"adversary_tied_short_climb",
     false,
     {0x0775922, 0x1d28231, 0x38cecc0, 0x3211790, 0x3ce2f6a, 0x3df1cd3, 0x28cff34,
      0x17fdf2c, 0x3a3f6d9, 0x227fdda, 0x35713fc, 0x2fce2f5, 0x337c7e9, 0x2eecb54,
      0x2bdbbc5, 0x3b97bc6, 0x3f2d7a9, 0x17d37b3, 0x25a7ef5, 0x1f6e8f4, 0x1efdca3,
      0x1dbfb89, 0x1bf2cb3, 0x379e976, 0x0fb95be, 0x085ff7c},
     {0, 1, 2, 3, 0, 2, 1, 0, 2, 4, 5, 3, 6, 5, 7, 8, 1, 3, 9, 4, 10, 9, 8, 6, 7, 10},
     10,
     {1, 5, 9, 10, 12, 15, 18, 20, 22, 24},
     8,
     0x021d380},
    // the worst of 70 minutes against the final searches
    {"adversary_own_graph_climb",
     false,
     {0x3485042, 0x081decd, 0x2406c72, 0x0014572, 0x1c1446c, 0x34b17dc, 0x201563f,
      0x34b5722, 0x397c6a8, 0x2863de2, 0x20843fe, 0x0fcb206, 0x36e2ae3, 0x2fe9a04,
      0x24805df, 0x1fd2902, 0x3e281fa, 0x39933a0, 0x3f0bb00, 0x0f2fca1, 0x3aea900,
      0x3ddb800, 0x1adf8b5, 0x07fab12, 0x27791b1, 0x13777e5},
     {0, 1, 2, 3, 4, 1, 5, 5, 2, 3, 0, 0, 2, 1, 6, 4, 7, 0, 7, 7, 3, 5, 3, 6, 6, 4},
     7,
     {1, 5, 6, 10, 17, 21, 24},
     7,
     0x0e8a800},
    // the clique search's worst of that climb
    {"adversary_final_clique",
     false,
     {0x3fff84c, 0x37fe86c, 0x3fd1fbb, 0x1faffd7, 0x37fe86c, 0x0ffffd6, 0x3fd1fbb,
      0x37fe86c, 0x37fe06c, 0x37fe06c, 0x37fe06c, 0x37de0ff, 0x37fe06d, 0x3fd1fbb,
      0x3bd9fbb, 0x3dd5fbb, 0x0f6fff7, 0x3fd17bb, 0x0ebfff7, 0x3c6ffff, 0x3a3ffff,
      0x3977fff, 0x38fbfff, 0x37fe06d, 0x2faffdf, 0x1faffd7},
     {0, 0, 1, 2, 0, 2, 1, 0, 0, 0, 0, 3, 3, 1, 1, 4, 5, 1, 6, 5, 7, 4, 7, 3, 6, 2},
     7,
     {2, 3, 11, 15, 16, 18, 22},
     7,
     0x3488880},
};

// Row and bit numbers serve directly as vertex indices, which is what lets colors, stuck and
// cliqueMembers be set against a search on the returned graph.
inline Graph FromHard(const HardGraph& hard) {
  // The type must be set before any edge goes in, because an edge is stored the way the current
  // type says; MakeGraph sets it and adds no edges in this form.
  Graph graph = MakeGraph(kMaxVertices, hard.directed);
  // An undirected graph starts at i + 1, since one AddEdge covers both directions and the mirrored
  // bit would ask for the same edge again. A directed one must start at 0: adversary_packing has 2
  // to 0 in row 2 but no bit 2 in row 0, so the upper half alone would lose that edge.
  for (int i = 0; i < kMaxVertices; ++i)
    for (int j = hard.directed ? 0 : i + 1; j < kMaxVertices; ++j)
      if (i != j && ((hard.rows[i] >> j) & 1) != 0) graph.AddEdge(i, j, 1);
  return graph;
}

// Gives the count of leading stuck entries that hold a vertex: 7 for adversary_eight_colours, so
// stuck[0] to stuck[6]. Below kMostColors it is also the index of the first attempt that succeeds.
inline int FailedAttempts(const HardGraph& hard) { return hard.failedAttempts; }

}  // namespace search_test
