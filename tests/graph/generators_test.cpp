// The generators: counts, degrees and the shape of each family, the random
// ones' acyclicity and connectedness, seeds, weights and the refusals.
#include "graph/generators.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Checks the graphs that Generate builds, family by family. Make runs a generation that must
// succeed and returns the graph, and the helpers read its shape through HasEdge: degrees,
// connectedness and short cycles. A table fixes sizes and degrees, and later tests look at
// structure, seeds and weights. The refusals call Generate directly, because they need its return
// value, its reason and the output graph.
int Degree(const Graph& graph, int v) {
  int degree = 0;
  // HasEdge is asked from v to u, so on a directed graph this would count outgoing edges only.
  for (int u = 0; u < graph.VertexCount(); ++u) degree += graph.HasEdge(v, u) ? 1 : 0;
  return degree;
}

std::vector<int> Degrees(const Graph& graph) {
  std::vector<int> degrees;
  for (int v = 0; v < graph.VertexCount(); ++v) degrees.push_back(Degree(graph, v));
  return degrees;
}

// Depth-first search from vertex 0 that follows edges in both directions, so a directed graph is
// judged as if it were undirected. The graph must have at least one vertex.
bool Connected(const Graph& graph) {
  const int n = graph.VertexCount();
  std::vector<bool> seen(n, false);
  std::vector<int> stack{0};
  seen[0] = true;
  int reached = 1;
  while (!stack.empty()) {
    const int v = stack.back();
    stack.pop_back();
    for (int u = 0; u < n; ++u) {
      if (!seen[u] && (graph.HasEdge(v, u) || graph.HasEdge(u, v))) {
        // Marking a vertex when it is pushed, not when it is popped, keeps it from entering the
        // stack twice, so reached counts distinct vertices.
        seen[u] = true;
        ++reached;
        stack.push_back(u);
      }
    }
  }
  return reached == n;
}

// Walks a, b, c along two edges and tries to close the walk, directly for a triangle or through a
// fourth vertex d for a square. On the cycle 0-1-2-3 it finds a=0, b=1, c=2, d=3.
bool HasTriangleOrSquare(const Graph& g) {
  const int n = g.VertexCount();
  for (int a = 0; a < n; ++a) {
    for (int b = 0; b < n; ++b) {
      for (int c = 0; c < n; ++c) {
        if (a == c || !g.HasEdge(a, b) || !g.HasEdge(b, c)) continue;
        if (g.HasEdge(c, a)) return true;
        for (int d = 0; d < n; ++d) {
          // Without d != b the way back from c through b to a would pass for a square, and any
          // path of two edges would match.
          if (d != b && g.HasEdge(c, d) && g.HasEdge(d, a)) return true;
        }
      }
    }
  }
  return false;
}

// Uses EXPECT because a fatal ASSERT is allowed only in functions returning void; after a failed
// generation the caller still gets a graph, along with the recorded failure.
Graph Make(GeneratorKind kind, GeneratorParams params) {
  Graph graph;
  std::string reason;
  EXPECT_TRUE(Generate(kind, params, "g", &graph, &reason)) << reason;
  return graph;
}

GeneratorParams Params(int n, int m = 2, int percent = 30, uint32_t seed = 1) {
  GeneratorParams params;
  params.n = n;
  params.m = m;
  params.percent = percent;
  params.seed = seed;
  return params;
}

// The degrees are listed by vertex index, so they also fix the numbering. The grid from Params(3,
// 2) gives 2, 3, 2, 2, 3, 2, which means two rows of three numbered row by row; in K2,3 the side
// of m vertices comes first.
struct FamilyCase {
  const char* name;
  GeneratorKind kind;
  GeneratorParams params;
  int vertices;
  int edges;
  std::vector<int> degrees;  // empty: not checked
};

// At 0 and 100 percent the random families have a fixed edge count whatever the seed: G(8, 100)
// has 8 * 7 / 2 = 28 edges and DAG(7, 100) has 21. A tree on 20 vertices has 19.
TEST(GeneratorTest, EachFamilyHasItsCountsAndDegrees) {
  const FamilyCase cases[] = {
      {"K6", GeneratorKind::Complete, Params(6), 6, 15, {5, 5, 5, 5, 5, 5}},
      {"K26", GeneratorKind::Complete, Params(26), 26, 325, {}},
      {"C5", GeneratorKind::Cycle, Params(5), 5, 5, {2, 2, 2, 2, 2}},
      {"P4", GeneratorKind::Path, Params(4), 4, 3, {1, 2, 2, 1}},
      {"P1", GeneratorKind::Path, Params(1), 1, 0, {0}},
      {"star", GeneratorKind::Star, Params(5), 5, 4, {4, 1, 1, 1, 1}},
      {"wheel", GeneratorKind::Wheel, Params(6), 6, 10, {5, 3, 3, 3, 3, 3}},
      {"grid 2x3", GeneratorKind::Grid, Params(3, 2), 6, 7, {2, 3, 2, 2, 3, 2}},
      {"grid 5x5", GeneratorKind::Grid, Params(5, 5), 25, 40, {}},
      {"K2,3", GeneratorKind::CompleteBipartite, Params(3, 2), 5, 6, {3, 3, 2, 2, 2}},
      {"Petersen", GeneratorKind::Petersen, Params(0), 10, 15, std::vector<int>(10, 3)},
      {"G(8, 0)", GeneratorKind::Random, Params(8, 2, 0), 8, 0, {}},
      {"G(8, 100)", GeneratorKind::Random, Params(8, 2, 100), 8, 28, {}},
      {"tree", GeneratorKind::RandomTree, Params(20), 20, 19, {}},
      {"DAG(7, 100)", GeneratorKind::RandomDag, Params(7, 2, 100), 7, 21, {}},
  };
  for (const FamilyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Graph graph = Make(c.kind, c.params);
    EXPECT_EQ(graph.VertexCount(), c.vertices);
    EXPECT_EQ(graph.EdgeCount(), c.edges);
    EXPECT_EQ(graph.IsDirected(), c.kind == GeneratorKind::RandomDag);
    EXPECT_FALSE(graph.IsWeighted());
    if (!c.degrees.empty()) {
      EXPECT_EQ(Degrees(graph), c.degrees);
    }
  }
}

TEST(GeneratorTest, ShapesThatCountsDoNotShow) {
  const Graph petersen = Make(GeneratorKind::Petersen, Params(0));
  // Ten vertices of degree 3 without triangles or squares can only form the Petersen graph, so
  // this completes the degree check in the table.
  EXPECT_FALSE(HasTriangleOrSquare(petersen));
  EXPECT_TRUE(Connected(petersen));
  // No edge within a side of K_(m,n).
  const Graph bipartite = Make(GeneratorKind::CompleteBipartite, Params(4, 3));
  for (int i = 0; i < 7; ++i) {
    // With m = 3 the first side is 0 to 2 and the second 3 to 6, so an edge is expected exactly
    // when one index is below 3. The pairs with i equal to j also rule out loops.
    for (int j = 0; j < 7; ++j) EXPECT_EQ(bipartite.HasEdge(i, j), (i < 3) != (j < 3));
  }
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    // A connected graph with one edge fewer than its vertices is a tree; the table checks the edge
    // count and this checks the connection.
    EXPECT_TRUE(Connected(Make(GeneratorKind::RandomTree, Params(26, 2, 0, seed))));
    // Every edge runs forward in index order: no cycle.
    const Graph dag = Make(GeneratorKind::RandomDag, Params(26, 2, 40, seed));
    for (int i = 0; i < 26; ++i) {
      for (int j = 0; j <= i; ++j) EXPECT_FALSE(dag.HasEdge(i, j));
    }
  }
}

TEST(GeneratorTest, OneSeedOneGraph) {
  for (GeneratorKind kind :
       {GeneratorKind::Random, GeneratorKind::RandomTree, GeneratorKind::RandomDag}) {
    EXPECT_EQ(Make(kind, Params(26, 2, 50, 7)), Make(kind, Params(26, 2, 50, 7)));
    // Guards against a generator that ignores its seed, which would pass the equality above.
    EXPECT_FALSE(Make(kind, Params(26, 2, 50, 7)) == Make(kind, Params(26, 2, 50, 8)));
  }
}

TEST(GeneratorTest, WeightsStayInTheirRange) {
  GeneratorParams params = Params(26);
  params.weighted = true;
  params.lowestWeight = -3;
  params.highestWeight = 4;
  // K26 has 325 edges for the 8 values from -3 to 4, about 40 for each, so a missing end points to
  // a wrong range and hardly to chance.
  const Graph graph = Make(GeneratorKind::Complete, params);
  EXPECT_TRUE(graph.IsWeighted());
  bool sawLowest = false, sawHighest = false;
  for (int id = 0; id < graph.RecordCount(); ++id) {
    const int32_t w = graph.Record(id).weight;
    EXPECT_GE(w, -3);
    EXPECT_LE(w, 4);
    sawLowest |= w == -3;
    sawHighest |= w == 4;
  }
  EXPECT_TRUE(sawLowest && sawHighest);
  // Equal bounds are valid and leave a single possible weight. The lowest 32-bit value also
  // exercises the end of the range.
  params.lowestWeight = params.highestWeight = INT32_MIN;
  EXPECT_EQ(Make(GeneratorKind::Path, params).Record(0).weight, INT32_MIN);
}

TEST(GeneratorTest, BadParametersAreRefusedWithAReason) {
  struct Case {
    GeneratorKind kind;
    GeneratorParams params;
    const char* reasonPart;
  };
  // n = 5 is valid for a complete graph, so the reversed bounds, 5 above 4, are the one ground for
  // refusal.
  GeneratorParams weights = Params(5);
  weights.weighted = true;
  weights.lowestWeight = 5;
  weights.highestWeight = 4;
  // The sizes sit just past a limit where they can: 14 + 13 = 27 vertices is one too many, and a
  // wheel of 3 lacks a rim of three around its hub. The grid of 6 by 5 would need 30.
  const Case cases[] = {
      {GeneratorKind::Complete, Params(27), "tra 1 e 26"},
      {GeneratorKind::Complete, Params(0), "tra 1 e 26"},
      {GeneratorKind::Cycle, Params(2), "tra 3 e 26"},
      {GeneratorKind::Wheel, Params(3), "tra 4 e 26"},
      {GeneratorKind::Grid, Params(6, 5), "26 vertici"},
      {GeneratorKind::Grid, Params(3, 0), "m deve"},
      {GeneratorKind::CompleteBipartite, Params(14, 13), "m + n"},
      {GeneratorKind::Random, Params(5, 2, 101), "percentuale"},
      {GeneratorKind::Complete, weights, "peso minimo"},
  };
  for (const Case& c : cases) {
    // Generate is given the name "g", so a graph written before the refusal would no longer be
    // called "untouched".
    Graph graph("untouched");
    std::string reason;
    EXPECT_FALSE(Generate(c.kind, c.params, "g", &graph, &reason));
    EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << reason;
    EXPECT_STREQ(graph.Name(), "untouched");
  }
}

}  // namespace
