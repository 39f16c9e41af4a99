// The seed families: random, Mycielski, Kneser-like, complements of
// triangle-free graphs and of cycle unions, critical graphs by Hajos joins,
// random regular graphs and planted colourings with hidden constraints.
#include "bench/adversary/families.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace adversary {
namespace {

// An undirected core of at most kN vertices.
struct Core {
  // Join never changes n, so each builder sets it; in a finished core the vertices are 0 to n - 1
  // and the rows from n on stay empty.
  int n = 0;
  // Symmetric: bit b of row a is set exactly when bit a of row b is. Loops over a < b rely on it,
  // so clearing an edge takes two writes.
  uint32_t adj[kN] = {};
  void Join(int a, int b) {
    if (a == b) return;
    adj[a] |= uint32_t{1} << b;
    adj[b] |= uint32_t{1} << a;
  }
  bool Joined(int a, int b) const { return ((adj[a] >> b) & 1) != 0; }
};

double Uniform(std::mt19937_64& random, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random);
}
int Between(std::mt19937_64& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

Core RandomCore(std::mt19937_64& random, int n, double p) {
  Core core;
  core.n = n;
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      if (Uniform(random, 0, 1) < p) core.Join(a, b);
  return core;
}

// Starts from a single edge and goes from n to 2n + 1 vertices a step, here 2, 5, 11, 23. Each
// step needs one more colour yet creates no triangle, so the clique size says nothing about the
// colours. The loop ends early when the next graph would not fit.
Core Mycielski(int steps) {
  Core core;
  core.n = 2;
  core.Join(0, 1);
  for (int s = 0; s < steps && 2 * core.n + 1 <= kN; ++s) {
    const int n = core.n;
    Core next = core;
    // Vertex n + v is the copy of v and gets v's neighbours, but not v itself. Edges are read from
    // core and written to next, so new ones are not copied again.
    for (int u = 0; u < n; ++u)
      for (int v = 0; v < n; ++v)
        if (core.Joined(u, v)) next.Join(u, n + v);
    for (int i = 0; i < n; ++i) next.Join(n + i, 2 * n);
    next.n = 2 * n + 1;
    core = next;
  }
  return core;
}

// Up to 26 of the k-subsets of an m-set, joined when disjoint.
Core KneserLike(std::mt19937_64& random, int m, int k) {
  std::vector<uint32_t> subsets;
  for (uint32_t s = 0; s < (uint32_t{1} << m); ++s)
    if (std::popcount(s) == k) subsets.push_back(s);
  // Shuffled before the cut, so that a different selection survives each time; otherwise the
  // numerically smallest subsets would always be kept.
  std::shuffle(subsets.begin(), subsets.end(), random);
  if (subsets.size() > static_cast<size_t>(kN)) subsets.resize(kN);
  Core core;
  core.n = static_cast<int>(subsets.size());
  for (int a = 0; a < core.n; ++a)
    for (int b = a + 1; b < core.n; ++b)
      if ((subsets[a] & subsets[b]) == 0) core.Join(a, b);
  return core;
}

Core Complement(const Core& core) {
  Core out;
  out.n = core.n;
  for (int a = 0; a < core.n; ++a)
    for (int b = a + 1; b < core.n; ++b)
      if (!core.Joined(a, b)) out.Join(a, b);
  return out;
}

// The complement has no three mutually unjoined vertices, so a colour covers at most two of them:
// 24 vertices need at least 12 colours.
Core TriangleFree(std::mt19937_64& random, int n) {
  Core core;
  core.n = n;
  const int tries = Between(random, n, 6 * n);
  for (int t = 0; t < tries; ++t) {
    const int a = Between(random, 0, n - 1), b = Between(random, 0, n - 1);
    // A common neighbour would close a triangle, so such a pair is skipped. Drawing a pair already
    // joined changes nothing.
    if (a != b && (core.adj[a] & core.adj[b]) == 0) core.Join(a, b);
  }
  return core;
}

// In the complement, vertices of different cycles are all joined, so the cycles share no colour
// and their colour counts add up.
Core CycleUnion(std::mt19937_64& random, int most) {
  Core core;
  while (true) {
    const int length = Between(random, 3, 9);
    if (core.n + length > most) break;
    for (int i = 0; i < length; ++i) core.Join(core.n + i, core.n + (i + 1) % length);
    core.n += length;
  }
  // Reached only when the very first length exceeds `most`; a 5-cycle then keeps the core from
  // being empty.
  if (core.n == 0) {
    core.n = 5;
    for (int i = 0; i < 5; ++i) core.Join(i, (i + 1) % 5);
  }
  return core;
}

Core Complete(int n) {
  Core core;
  core.n = n;
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b) core.Join(a, b);
  return core;
}

Core OddCycle(int length) {
  Core core;
  core.n = length;
  for (int i = 0; i < length; ++i) core.Join(i, (i + 1) % length);
  return core;
}

// Vertex 0 is the hub. The rim must be odd: it then needs three colours and the hub a fourth,
// while an even rim would need only three in all.
Core OddWheel(int rim) {
  Core core;
  core.n = rim + 1;
  for (int i = 1; i <= rim; ++i) {
    core.Join(0, i);
    core.Join(i, i % rim + 1);
  }
  return core;
}

// Hajos join: one vertex of g and h identified, an edge of each dropped and
// their other ends joined. Keeps k-criticality.
Core Hajos(std::mt19937_64& random, const Core& g, const Core& h) {
  // Draws pairs until one is joined and leaves its ends in a and b; gives up after 1000 draws, so
  // a core without edges cannot hang it.
  auto anyEdge = [&](const Core& c, int& a, int& b) {
    for (int t = 0; t < 1000; ++t) {
      a = Between(random, 0, c.n - 1);
      b = Between(random, 0, c.n - 1);
      if (c.Joined(a, b)) return true;
    }
    return false;
  };
  int x, y, u, v;
  // When the result would not fit or an edge is not found, g comes back unchanged.
  if (g.n + h.n - 1 > kN || !anyEdge(g, x, y) || !anyEdge(h, u, v)) return g;
  Core out = g;
  out.adj[x] &= ~(uint32_t{1} << y);
  out.adj[y] &= ~(uint32_t{1} << x);
  // h's vertices go after g's, u becoming x.
  int map[kN];
  int next = g.n;
  // Two triangles with x = u = 0 and y = v = 1 map h's vertices to 0, 3, 4, and the result is the
  // 5-cycle 0-2-1-3-4.
  for (int i = 0; i < h.n; ++i) map[i] = i == u ? x : next++;
  for (int a = 0; a < h.n; ++a)
    for (int b = a + 1; b < h.n; ++b)
      if (h.Joined(a, b) && !((a == u && b == v) || (a == v && b == u))) out.Join(map[a], map[b]);
  out.Join(y, map[v]);
  out.n = next;
  return out;
}

// All pieces of one core share the same k, since the join keeps criticality only between graphs
// critical for the same number of colours.
Core Critical(std::mt19937_64& random) {
  const int k = Between(random, 3, 7);
  auto piece = [&] {
    if (k == 4 && Between(random, 0, 1) == 0) return OddWheel(2 * Between(random, 1, 4) + 1);
    if (k == 3) return OddCycle(2 * Between(random, 1, 4) + 1);
    return Complete(k);
  };
  Core core = piece();
  for (int joins = Between(random, 1, 6); joins > 0; --joins) {
    const Core next = piece();
    // With k = 7 the sizes run 7, 13, 19, 25 and the next would be 31, so at most three joins are
    // made.
    if (core.n + next.n - 1 > kN) break;
    core = Hajos(random, core, next);
  }
  return core;
}

// Each vertex is put in the list d times and the shuffled list is paired off, so an accepted graph
// has degree d everywhere. A loop or repeated edge rejects the whole attempt.
Core RandomRegular(std::mt19937_64& random, int d) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    std::vector<int> points;
    for (int v = 0; v < kN; ++v)
      for (int i = 0; i < d; ++i) points.push_back(v);
    std::shuffle(points.begin(), points.end(), random);
    Core core;
    core.n = kN;
    bool ok = true;
    for (size_t i = 0; i + 1 < points.size() && ok; i += 2) {
      const int a = points[i], b = points[i + 1];
      if (a == b || core.Joined(a, b)) ok = false;
      core.Join(a, b);
    }
    if (ok) return core;
  }
  // The larger d is, the rarer a pairing without repeats; after 200 failures a random graph with
  // average degree about d stands in.
  return RandomCore(random, kN, static_cast<double>(d) / (kN - 1));
}

// Edges between groups alone leave a colouring with k colours, one for each group.
Core Planted(std::mt19937_64& random) {
  const int k = Between(random, 3, 10);
  const double p = Uniform(random, 0.4, 0.97);
  int group[kN];
  for (int& g : group) g = Between(random, 0, k - 1);
  Core core;
  core.n = kN;
  for (int a = 0; a < kN; ++a)
    for (int b = a + 1; b < kN; ++b)
      if (group[a] != group[b] && Uniform(random, 0, 1) < p) core.Join(a, b);
  // Each edge inside a group breaks the planted colouring and may force another colour. A draw
  // with a == b passes the test but Join ignores it.
  for (int hidden = Between(random, 0, 6); hidden > 0; --hidden) {
    const int a = Between(random, 0, kN - 1), b = Between(random, 0, kN - 1);
    if (group[a] == group[b]) core.Join(a, b);
  }
  return core;
}

// The core placed among 26 vertices; the others are left alone, joined at
// random, joined to every core vertex or made twins of core vertices.
Cells Padded(std::mt19937_64& random, const Core& core) {
  Cells cells;
  const int n = std::min(core.n, kN);
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b)
      if (a != b && core.Joined(a, b)) cells.Set(a, b, true);
  // One mode serves all the added vertices. A core that already has kN vertices gets none, and
  // only its numbering can change.
  const int mode = Between(random, 0, 3);
  const double p = Uniform(random, 0.1, 0.9);
  for (int v = n; v < kN; ++v) {
    if (mode == 0) continue;
    const int twin = Between(random, 0, n - 1);
    for (int w = 0; w < v; ++w) {
      // In modes 2 and 3 the added vertices are not joined to each other. A twin is not joined to
      // its original either, so it can take the same colour.
      const bool join = mode == 1   ? Uniform(random, 0, 1) < p
                        : mode == 2 ? w < n
                                    : (w < n && cells.Has(twin, w));
      if (join) cells.Join(v, w, true);
    }
  }
  int order[kN];
  std::iota(order, order + kN, 0);
  // Half the time shuffled, a quarter core last, and a quarter left as built with the core first.
  const int placement = Between(random, 0, 3);
  if (placement <= 1) {
    std::shuffle(order, order + kN, random);
  } else if (placement == 2) {
    // With n = 11 the core's 0 to 10 become 15 to 25 and the added vertices 0 to 14.
    for (int i = 0; i < kN; ++i) order[i] = (i + kN - n) % kN;  // core last
  }
  return Renumbered(cells, order);
}

}  // namespace

// The chance is capped at 1, so `density` is reached only up to 1 - oneWay / 2: with half the
// pairs one way, at most 0.75 of the cells.
Cells OneWaySeed(std::mt19937_64& random, double density, double oneWay) {
  // A pair joined one way holds one cell, both ways two: pairs are joined
  // with the chance that gives `density` of the cells.
  const double joined = std::min(1.0, 2 * density / (2 - oneWay));
  Cells cells;
  cells.directed = true;
  for (int a = 0; a < kN; ++a) {
    for (int b = a + 1; b < kN; ++b) {
      if (Uniform(random, 0, 1) >= joined) continue;
      if (Uniform(random, 0, 1) < oneWay) {
        const bool forward = Between(random, 0, 1) == 0;
        cells.Set(forward ? a : b, forward ? b : a, true);
      } else {
        cells.Set(a, b, true);
        cells.Set(b, a, true);
      }
    }
  }
  return cells;
}

Cells SeedGraph(std::mt19937_64& random, const char** family) {
  switch (Between(random, 0, 9)) {
    case 0:
      *family = "random";
      return Padded(random, RandomCore(random, kN, Uniform(random, 0.15, 0.95)));
    case 1:
      *family = "mycielski";
      return Padded(random, Mycielski(Between(random, 2, 3)));
    case 2: {
      *family = "kneser";
      const int choice = Between(random, 0, 4);
      // These give 10, 15, 21, 56 and 126 subsets; only the last two are cut to kN.
      const int m[] = {5, 6, 7, 8, 9}, k[] = {2, 2, 2, 3, 4};
      return Padded(random, KneserLike(random, m[choice], k[choice]));
    }
    case 3:
      *family = "co-triangle-free";
      return Padded(random, Complement(TriangleFree(random, Between(random, 12, 24))));
    case 4:
      *family = "co-cycles";
      // At least 10, so the first cycle, at most 9 long, fits.
      return Padded(random, Complement(CycleUnion(random, Between(random, 10, kN))));
    case 5:
      *family = "critical";
      return Padded(random, Critical(random));
    case 6:
      *family = "regular";
      return Padded(random, RandomRegular(random, 2 * Between(random, 2, 10)));
    case 7:
      *family = "planted";
      return Padded(random, Planted(random));
    case 8:
      *family = "co-planted";
      // Groups turn into cliques, less the hidden edges, which are now gaps in them.
      return Padded(random, Complement(Planted(random)));
    default:
      *family = "dense-random";
      return Padded(random, RandomCore(random, kN, Uniform(random, 0.6, 0.9)));
  }
}

}  // namespace adversary
