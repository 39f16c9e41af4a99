// Euler paths: named graphs with their boxes, and seeded random graphs, each
// answer checked against the graph: a walk over every edge once from the
// right start, or a reason that holds (with a brute-force search over small
// graphs that no walk exists where none is found).
#include "algorithms/euler.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/algorithms/structure_graphs.h"

namespace {

using namespace paths_test;

std::string Boxed(const Graph& graph, int source = 0) {
  char text[400];
  FormatEuler(graph, EulerPath(graph, source), text, sizeof text);
  return text;
}

TEST(EulerTest, NamedGraphs) {
  const struct {
    const char* name;
    bool directed;
    int vertexCount;
    const char* edges;
    int source;
    const char* box;
  } cases[] = {
      {"NoEdges", kUndirected, 2, "", 0, "Il grafo non ha archi: nessun cammino euleriano"},
      {"Triangle", kUndirected, 3, "AB BC CA", 0, "Circuito euleriano da A: A -> B -> C -> A"},
      {"TriangleFromTheSource", kUndirected, 3, "AB BC CA", 2,
       "Circuito euleriano da C: C -> A -> B -> C"},
      // Two odd vertices, B and D: the source A cannot start, so B does.
      {"Path", kUndirected, 4, "AB BC CD DA BD", 0,
       "Cammino euleriano da B a D: B -> A -> D -> B -> C -> D"},
      {"OddDegrees", kUndirected, 4, "AB AC AD", 0,
       "I vertici A e B hanno grado dispari e anche C e D: nessun cammino euleriano"},
      {"Disconnected", kUndirected, 5, "AB BC CA DE", 0,
       "Il grafo non \xE8 connesso: nessun cammino euleriano"},
      // An isolated vertex does not matter.
      {"IsolatedVertex", kUndirected, 4, "BC CD DB", 0,
       "Circuito euleriano da B: B -> C -> D -> B"},
      {"DirectedCircuit", kDirected, 3, "AB BC CA", 1, "Circuito euleriano da B: B -> C -> A -> B"},
      {"DirectedPath", kDirected, 3, "BA AC", 0, "Cammino euleriano da B a C: B -> A -> C"},
      {"Unbalanced", kDirected, 3, "AB AC", 0,
       "Archi uscenti ed entranti non bilanciati in A (uscenti 2, entranti 0), B (uscenti 0, "
       "entranti 1), C (uscenti 0, entranti 1): nessun cammino euleriano"},
      // The lowest neighbour first: A's detour A-B-C-A is walked before A-D.
      {"Detour", kUndirected, 5, "AD DE EA AB BC CA", 0,
       "Circuito euleriano da A: A -> B -> C -> A -> D -> E -> A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Boxed(MakeGraph(c.directed, c.vertexCount, c.edges), c.source), c.box);
  }
}

TEST(EulerTest, ALongWalkIsCutInItsBox) {
  Graph graph("Prova");
  graph.SetDirected(true);
  AddVertices(graph, 26);
  for (int u = 0; u < 26; ++u) {
    for (int v = 0; v < 26; ++v) {
      if (u != v) graph.AddEdge(u, v, 1);
    }
  }
  char text[100];
  FormatEuler(graph, EulerPath(graph, 0), text, sizeof text);
  const std::string box = text;
  EXPECT_EQ(box.rfind("Circuito euleriano da A: A -> B -> A -> C", 0), 0u) << box;
  EXPECT_EQ(box.substr(box.size() - 4), " ...");
  EXPECT_LT(box.size(), sizeof text);
}

struct Edge2 {
  int from, to, key;
};

// The edges as the walk must take them: records of an undirected graph, cells
// of a directed one.
std::vector<Edge2> EdgesOf(const Graph& graph) {
  std::vector<Edge2> edges;
  const int n = graph.VertexCount();
  std::vector<bool> seen(kMaxEdgeRecords, false);
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      const int id = graph.EdgeId(u, v);
      if (id == Graph::kNoEdge) continue;
      if (graph.IsDirected()) {
        edges.push_back({u, v, id});
      } else if (!seen[id]) {
        seen[id] = true;
        edges.push_back({graph.Record(id).from, graph.Record(id).to, id});
      }
    }
  }
  return edges;
}

// Whether any walk takes every edge once, tried from every start.
bool AnyWalk(const Graph& graph, const std::vector<Edge2>& edges, std::vector<bool>& used, int at,
             int left) {
  if (left == 0) return true;
  for (size_t e = 0; e < edges.size(); ++e) {
    if (used[e]) continue;
    int to = -1;
    if (edges[e].from == at) to = edges[e].to;
    if (!graph.IsDirected() && edges[e].to == at) to = edges[e].from;
    if (to < 0) continue;
    used[e] = true;
    if (AnyWalk(graph, edges, used, to, left - 1)) return true;
    used[e] = false;
  }
  return false;
}

bool AnyWalkFrom(const Graph& graph, const std::vector<Edge2>& edges, int start) {
  std::vector<bool> used(edges.size(), false);
  return AnyWalk(graph, edges, used, start, static_cast<int>(edges.size()));
}

void ExpectWalk(const Graph& graph, const EulerResult& result, const std::vector<Edge2>& edges,
                int source) {
  ASSERT_EQ(result.length, static_cast<int>(edges.size()));
  std::vector<bool> used(edges.size(), false);
  for (int i = 0; i < result.length; ++i) {
    const int a = result.vertex[i], b = result.vertex[i + 1];
    bool found = false;
    for (size_t e = 0; e < edges.size() && !found; ++e) {
      if (used[e] || edges[e].key != result.edge[i]) continue;
      const bool forward = edges[e].from == a && edges[e].to == b;
      const bool backward = !graph.IsDirected() && edges[e].from == b && edges[e].to == a;
      if (forward || backward) found = used[e] = true;
    }
    ASSERT_TRUE(found) << "step " << i << " " << Graph::VertexName(a) << Graph::VertexName(b);
  }
  const bool closed = result.vertex[0] == result.vertex[result.length];
  EXPECT_EQ(closed, result.answer == EulerAnswer::Circuit);
  // The source starts it whenever a walk can start there: tried on small
  // graphs, and on large ones where a walk must start by the degrees.
  if (source < graph.VertexCount()) {
    bool sourceCan = false;
    if (edges.size() <= 9) {
      sourceCan = AnyWalkFrom(graph, edges, source);
    } else {
      int out = 0, in = 0;
      for (const Edge2& e : edges) {
        out += e.from == source || (!graph.IsDirected() && e.to == source);
        in += e.to == source;
      }
      sourceCan = closed ? out > 0 : graph.IsDirected() ? out - in == 1 : out % 2 == 1;
    }
    if (sourceCan) {
      EXPECT_EQ(result.vertex[0], source);
    } else {
      EXPECT_NE(result.vertex[0], source);
    }
  }
  // A trace replays onto the numbers: each walked edge placed once, from the last.
  int placed = 0;
  for (const Step& step : result.trace) {
    if (kEulerTexts.lines[step.line].number != StepNumber::EdgeNumber) continue;
    EXPECT_EQ(step.value, result.length - placed);
    EXPECT_EQ(step.edge, result.edge[result.length - 1 - placed]);
    ++placed;
  }
  EXPECT_EQ(placed, result.length);
}

TEST(EulerTest, RandomGraphsAgainstTheirEdges) {
  std::mt19937 gen(37);
  int walks = 0;
  for (int round = 0; round < 1500; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Small graphs often, so that walks exist and the brute force can look.
    Graph graph = structure_test::RandomGraph(gen);
    if (round % 2 == 0) {
      Graph small("Prova");
      small.SetDirected(gen() % 2 == 0);
      AddVertices(small, 1 + static_cast<int>(gen() % 6));
      const int n = small.VertexCount();
      for (int k = 0; k < 8; ++k) small.AddEdge(gen() % n, gen() % n, 1);
      graph = small;
    }
    const int source = static_cast<int>(gen() % kMaxVertices);
    const EulerResult result = EulerPath(graph, source);
    const std::vector<Edge2> edges = EdgesOf(graph);
    const int n = graph.VertexCount();
    int out[kMaxVertices] = {}, in[kMaxVertices] = {};
    for (const Edge2& e : edges) {
      ++out[e.from];
      ++(graph.IsDirected() ? in[e.to] : out[e.to]);
    }
    switch (result.answer) {
      case EulerAnswer::Circuit:
      case EulerAnswer::Path:
        ++walks;
        ExpectWalk(graph, result, edges, source);
        break;
      case EulerAnswer::NoEdges:
        EXPECT_TRUE(edges.empty());
        break;
      case EulerAnswer::OddDegrees: {
        EXPECT_FALSE(graph.IsDirected());
        int odd = 0;
        for (int v = 0; v < n; ++v) odd += out[v] % 2;
        EXPECT_GT(odd, 2);
        break;
      }
      case EulerAnswer::Unbalanced: {
        EXPECT_TRUE(graph.IsDirected());
        int starts = 0, ends = 0, worse = 0;
        for (int v = 0; v < n; ++v) {
          starts += out[v] - in[v] == 1;
          ends += in[v] - out[v] == 1;
          worse += out[v] - in[v] > 1 || in[v] - out[v] > 1;
        }
        EXPECT_TRUE(worse > 0 || starts > 1 || ends > 1);
        break;
      }
      case EulerAnswer::Disconnected: {
        int first = -1;
        bool split = false;
        for (int v = 0; v < n; ++v) {
          if (out[v] + in[v] == 0) continue;
          if (first < 0) first = v;
          split |= !(structure_test::Reached(graph, first, true) & (1u << v));
        }
        EXPECT_TRUE(split);
        break;
      }
    }
    if (!(result.answer == EulerAnswer::Circuit || result.answer == EulerAnswer::Path) &&
        !edges.empty() && edges.size() <= 9) {
      bool any = false;
      for (int s = 0; s < n && !any; ++s) any = AnyWalkFrom(graph, edges, s);
      EXPECT_FALSE(any) << "a walk exists";
    }
  }
  EXPECT_GT(walks, 200) << "the random graphs should have walks to check";
}

}  // namespace
