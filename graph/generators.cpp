// The generators. Random choices come from mt19937 bits alone, never from a
// standard distribution, so that one seed gives one graph on every library.
#include "graph/generators.h"

#include <random>

namespace {

struct Range {
  int lowest;
  int highest;
};

// The lower limits keep Build from naming a pair twice. A cycle of 2 would close with the pair it
// already has, and a wheel needs a hub and at least 3 rim vertices, so 4.
Range VertexRange(GeneratorKind kind) {
  switch (kind) {
    case GeneratorKind::Cycle:
      return {3, kMaxVertices};
    case GeneratorKind::Star:
      return {2, kMaxVertices};
    case GeneratorKind::Wheel:
      return {4, kMaxVertices};
    default:
      return {1, kMaxVertices};
  }
}

std::string Between(const char* what, Range range) {
  return std::string(what) + " deve essere un numero intero tra " + std::to_string(range.lowest) +
         " e " + std::to_string(range.highest);
}

// Build relies on these limits and tests nothing itself. Each refusal uses the comma operator to
// store the reason and return false in one statement.
bool Check(GeneratorKind kind, const GeneratorParams& p, std::string* reason) {
  const GeneratorFields fields = FieldsOf(kind);
  if (kind == GeneratorKind::Grid || kind == GeneratorKind::CompleteBipartite) {
    if (p.m < 1 || p.m > kMaxVertices) return *reason = Between("m", {1, kMaxVertices}), false;
    if (p.n < 1 || p.n > kMaxVertices) return *reason = Between("n", {1, kMaxVertices}), false;
    // m and n are each known to be at most 26 here, so the product cannot overflow. A 5 x 5 grid
    // has 25 vertices and passes; 4 x 7 has 28 and is refused.
    if (kind == GeneratorKind::Grid && p.m * p.n > kMaxVertices) {
      return *reason = "la griglia m \xD7 n ha pi\xF9 di 26 vertici", false;
    }
    if (kind == GeneratorKind::CompleteBipartite && p.m + p.n > kMaxVertices) {
      return *reason = "m + n supera 26 vertici", false;
    }
  } else if (fields.n) {
    const Range range = VertexRange(kind);
    if (p.n < range.lowest || p.n > range.highest) return *reason = Between("n", range), false;
  }
  // Tested only for the kinds that read it, so a stale percentage does not block a cycle or a
  // star.
  if (fields.percent && (p.percent < 0 || p.percent > 100)) {
    return *reason = Between("p (in percentuale)", {0, 100}), false;
  }
  // Equal limits are allowed and give every edge the same weight. WeightIn needs this order for
  // its span.
  if (p.weighted && p.lowestWeight > p.highestWeight) {
    return *reason = "il peso minimo supera il peso massimo", false;
  }
  return true;
}

// The remainder is 0 to 99, so 0 percent never succeeds and 100 always does. One number is drawn
// either way, which keeps the sequence in step.
bool Chance(std::mt19937& random, int percent) {
  return static_cast<int>(random() % 100) < percent;
}

void AddVertices(Graph& graph, int count) {
  for (int i = 0; i < count; ++i) graph.AddVertex(ScreenPoint());
}

// Expects parameters that passed Check and an empty graph whose direction is already set. Edges
// get weight 1; Generate replaces it afterwards if weights are wanted.
void Build(GeneratorKind kind, const GeneratorParams& p, std::mt19937& random, Graph& g) {
  const int n = p.n;
  switch (kind) {
    case GeneratorKind::Complete:
      AddVertices(g, n);
      for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) g.AddEdge(i, j, 1);
      }
      return;
    case GeneratorKind::Cycle:
    case GeneratorKind::Path:
      AddVertices(g, n);
      for (int i = 0; i + 1 < n; ++i) g.AddEdge(i, i + 1, 1);
      if (kind == GeneratorKind::Cycle) g.AddEdge(n - 1, 0, 1);
      return;
    case GeneratorKind::Star:
      AddVertices(g, n);
      for (int i = 1; i < n; ++i) g.AddEdge(0, i, 1);
      return;
    case GeneratorKind::Wheel:
      AddVertices(g, n);
      for (int i = 1; i < n; ++i) g.AddEdge(0, i, 1);
      // The rim runs over 1 to n - 1 and closes on 1, since 0 is the hub. For n = 5 it is 1-2,
      // 2-3, 3-4, 4-1.
      for (int i = 1; i < n; ++i) g.AddEdge(i, i + 1 < n ? i + 1 : 1, 1);
      return;
    case GeneratorKind::Grid:
      AddVertices(g, p.m * n);
      for (int row = 0; row < p.m; ++row) {
        for (int column = 0; column < n; ++column) {
          // Vertices are numbered row by row, so the right neighbour is at + 1 and the one below
          // at + n. With n = 3, row 1 and column 2 give 5, which has no right neighbour and has 8
          // below it if there is a third row.
          const int at = row * n + column;
          if (column + 1 < n) g.AddEdge(at, at + 1, 1);
          if (row + 1 < p.m) g.AddEdge(at, at + n, 1);
        }
      }
      return;
    case GeneratorKind::CompleteBipartite:
      AddVertices(g, p.m + n);
      for (int i = 0; i < p.m; ++i) {
        for (int j = 0; j < n; ++j) g.AddEdge(i, p.m + j, 1);
      }
      return;
    case GeneratorKind::Petersen:
      // The outer pentagon A-E, each joined to its spoke F-J, the spokes
      // joined as a pentagram.
      AddVertices(g, 10);
      for (int i = 0; i < 5; ++i) {
        g.AddEdge(i, (i + 1) % 5, 1);
        g.AddEdge(i, i + 5, 1);
        // Steps two places round the inner five: 5-7, 6-8, 7-9, 8-5, 9-6.
        g.AddEdge(i + 5, (i + 2) % 5 + 5, 1);
      }
      return;
    case GeneratorKind::Random:
    case GeneratorKind::RandomDag:
      AddVertices(g, n);
      // Edges always go from a lower index to a higher one, which is what keeps the directed kind
      // free of cycles. The order of the pairs is part of the result: changing it changes the
      // graph that a seed gives.
      for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
          if (Chance(random, p.percent)) g.AddEdge(i, j, 1);
        }
      }
      return;
    case GeneratorKind::RandomTree:
      AddVertices(g, n);
      // The parent is drawn from 0 to i - 1, so every vertex joins the part already built and the
      // n - 1 edges form a tree. Starting at 1 also avoids a remainder by 0.
      for (int i = 1; i < n; ++i) g.AddEdge(static_cast<int>(random() % i), i, 1);
      return;
  }
}

int32_t WeightIn(std::mt19937& random, int32_t lowest, int32_t highest) {
  // Worked out in 64 bits because the full int32_t range spans 2^32 values. For 1 to 9 the span is
  // 9, the remainder 0 to 8 and the weight 1 to 9.
  const uint64_t span = static_cast<uint64_t>(int64_t{highest} - lowest) + 1;
  const uint64_t bits = (uint64_t{random()} << 32) | random();
  return static_cast<int32_t>(lowest + static_cast<int64_t>(bits % span));
}

}  // namespace

// The values are in the order n, m, percent, seed. Check uses n and percent to decide what to
// validate, so a kind listed wrongly here would reach Build with values nobody tested.
GeneratorFields FieldsOf(GeneratorKind kind) {
  switch (kind) {
    case GeneratorKind::Grid:
    case GeneratorKind::CompleteBipartite:
      return {true, true, false, false};
    case GeneratorKind::Petersen:
      return {false, false, false, false};
    case GeneratorKind::Random:
    case GeneratorKind::RandomDag:
      return {true, false, true, true};
    case GeneratorKind::RandomTree:
      return {true, false, false, true};
    default:
      return {true, false, false, false};
  }
}

bool Generate(GeneratorKind kind, const GeneratorParams& params, const char* name, Graph* graph,
              std::string* reason) {
  std::string why;
  if (!Check(kind, params, &why)) {
    if (reason != nullptr) *reason = why;
    return false;
  }
  Graph g(name != nullptr ? name : "");
  // Set for every kind, since a new Graph starts directed, and before Build, because AddEdge fills
  // both cells of a pair only when undirected.
  g.SetDirected(kind == GeneratorKind::RandomDag);
  std::mt19937 random(params.seed);
  Build(kind, params, random, g);
  g.SetWeighted(params.weighted);
  // Weights continue the same random sequence after the structure is finished, so turning them on
  // leaves the edges of a given seed unchanged. They are drawn in record order, one for each edge.
  if (params.weighted) {
    for (int id = 0; id < g.RecordCount(); ++id) {
      const Edge& edge = g.Record(id);
      g.SetWeight(edge.from, edge.to, WeightIn(random, params.lowestWeight, params.highestWeight));
    }
  }
  *graph = g;
  return true;
}
