// Dijkstra alone: named graphs for its rules (weights of an unweighted graph,
// undirected edges, sums beyond 32 bits, the path box's texts) and seeded
// random graphs against a textbook search over an ordered set, with the
// distances checked again by plain relaxation to a fixed point.
#include "algorithms/dijkstra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/algorithms/random_graphs.h"

namespace {

using namespace paths_test;

struct Reference {
  int64_t distance[kMaxVertices];
  int parent[kMaxVertices];
  // The queue, front first, as (vertex, distance), before each extraction.
  std::vector<std::vector<std::pair<int, int64_t>>> queues;
};

int32_t WeightOf(const Graph& graph, int u, int v) {
  return graph.IsWeighted() ? graph.EdgeAt(u, v)->weight : 1;
}

// Lowest distance first, then lowest index: the set's own order.
Reference TextbookDijkstra(const Graph& graph, int source) {
  Reference ref;
  const int n = graph.VertexCount();
  for (int v = 0; v < kMaxVertices; ++v) {
    ref.distance[v] = kUnreachable;
    ref.parent[v] = -1;
  }
  std::set<std::pair<int64_t, int>> queue;
  bool done[kMaxVertices] = {};
  ref.distance[source] = 0;
  queue.insert({0, source});
  while (!queue.empty()) {
    std::vector<std::pair<int, int64_t>> snapshot;
    for (auto [d, v] : queue) snapshot.push_back({v, d});
    ref.queues.push_back(snapshot);
    const int u = queue.begin()->second;
    queue.erase(queue.begin());
    done[u] = true;
    for (int v = 0; v < n; ++v) {
      if (!graph.HasEdge(u, v) || done[v]) continue;
      const int64_t d = ref.distance[u] + WeightOf(graph, u, v);
      if (d >= ref.distance[v]) continue;
      queue.erase({ref.distance[v], v});
      ref.distance[v] = d;
      ref.parent[v] = u;
      queue.insert({d, v});
    }
  }
  return ref;
}

// Every edge relaxed until nothing changes: the distances, with no order at all.
std::vector<int64_t> RelaxedDistances(const Graph& graph, int source) {
  const int n = graph.VertexCount();
  std::vector<int64_t> d(n, kUnreachable);
  d[source] = 0;
  for (bool changed = true; changed;) {
    changed = false;
    for (int u = 0; u < n; ++u) {
      for (int v = 0; v < n; ++v) {
        if (d[u] == kUnreachable || !graph.HasEdge(u, v)) continue;
        if (d[u] + WeightOf(graph, u, v) < d[v]) {
          d[v] = d[u] + WeightOf(graph, u, v);
          changed = true;
        }
      }
    }
  }
  return d;
}

std::vector<std::pair<int, int64_t>> Queue(const DataSnapshot& data) {
  std::vector<std::pair<int, int64_t>> queue;
  for (int i = 0; i < data.count; ++i)
    queue.push_back({data.vertices[i], data.row[data.vertices[i]]});
  return queue;
}

std::vector<std::pair<int, int64_t>> Shown(std::vector<std::pair<int, int64_t>> queue) {
  for (auto& [v, d] : queue) d = Shown32(d);
  return queue;
}

std::vector<std::pair<int, int64_t>> ByVertex(std::vector<std::pair<int, int64_t>> queue) {
  std::sort(queue.begin(), queue.end());
  return queue;
}

bool AllFit(const std::vector<std::pair<int, int64_t>>& queue) {
  for (auto [v, d] : queue) {
    if (Shown32(d) == kBeyond32Bits) return false;
  }
  return true;
}

TEST(DijkstraTest, RandomGraphsMatchTheTextbookSearch) {
  std::mt19937 gen(42);
  for (int round = 0; round < 1500; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Graph graph = RandomGraph(gen);
    const int n = graph.VertexCount();
    const int source = static_cast<int>(gen() % n);
    const int target = static_cast<int>(gen() % n);
    const DijkstraResult result = Dijkstra(graph, source, target);
    const Reference ref = TextbookDijkstra(graph, source);
    const std::vector<int64_t> relaxed = RelaxedDistances(graph, source);
    ASSERT_FALSE(result.negativeWeight);
    for (int v = 0; v < n; ++v) {
      ASSERT_EQ(result.distance[v], ref.distance[v]) << Graph::VertexName(v);
      ASSERT_EQ(result.distance[v], relaxed[v]) << Graph::VertexName(v);
      ASSERT_EQ(result.parent[v], ref.parent[v]) << Graph::VertexName(v) << ": the tie rule";
      ASSERT_EQ(result.treeEdge[v], graph.EdgeId(result.parent[v], v));
    }
    // The path: the parents back from the target, weighing its distance.
    ASSERT_EQ(result.path.reached, ref.distance[target] != kUnreachable);
    if (result.path.reached) {
      EXPECT_EQ(result.path.weight, ref.distance[target]);
      EXPECT_EQ(result.path.vertex[0], source);
      EXPECT_EQ(result.path.vertex[result.path.length - 1], target);
      for (int i = 1; i < result.path.length; ++i)
        EXPECT_EQ(ref.parent[result.path.vertex[i]], result.path.vertex[i - 1]);
    }
    // Before each extraction the step data holds the reference's queue.
    DataSnapshot data{DataKind::PriorityQueue};
    size_t taken = 0;
    for (const Step& step : result.trace) {
      if (step.line == kDjTake) {
        ASSERT_LT(taken, ref.queues.size());
        const auto& expected = ref.queues[taken++];
        EXPECT_EQ(step.vertex, expected.front().first);
        if (AllFit(expected)) {
          EXPECT_EQ(Queue(data), expected) << "before extraction " << taken;
        } else {
          // Keys beyond 32 bits all read alike: the same vertices and keys.
          EXPECT_EQ(ByVertex(Queue(data)), ByVertex(Shown(expected)));
        }
      }
      ApplyData(step, kDijkstraTexts.lines[step.line], data);
    }
    EXPECT_EQ(taken, ref.queues.size());
    EXPECT_EQ(data.count, 0);
  }
}

TEST(DijkstraTest, NamedGraphs) {
  const struct {
    const char* name;
    bool directed;
    bool weighted;
    int vertexCount;
    const char* edges;
    const char* parents;
    std::vector<int64_t> distances;
  } cases[] = {
      // An unweighted graph weighs 1 per edge, whatever its records hold.
      {"UnweightedCountsEdges", kDirected, false, 3, "AB:9 BC:9 AC:50", "-AA", {0, 1, 1}},
      {"WeightedReadsWeights", kDirected, true, 3, "AB:9 BC:9 AC:50", "-AB", {0, 9, 18}},
      // An undirected edge works both ways; against a directed one nothing passes.
      {"UndirectedBothWays", kUndirected, true, 3, "BA:2 CB:3", "-AB", {0, 2, 5}},
      {"DirectedOneWay", kDirected, true, 3, "BA:2 CB:3", "---", {0, kUnreachable, kUnreachable}},
      // Two ways of length 4 to D: B is taken before C, so D keeps B.
      {"TieKeepsTheFirstTaken", kDirected, true, 4, "AC:2 AB:2 CD:2 BD:2", "-AAB", {0, 2, 2, 4}},
      // A zero edge: C is taken before B although both lie at 0.
      {"ZeroWeights", kDirected, true, 3, "AC:0 CB:0", "-CA", {0, 0, 0}},
      // 32-bit sums would wrap the long way round to below 5.
      {"NoWrap", kDirected, true, 3, "AB:2147483647 BC:2147483647 AC:5", "-AA", {0, 2147483647, 5}},
      {"BeyondThirtyTwoBits",
       kDirected,
       true,
       3,
       "AB:2147483647 BC:2147483647",
       "-AB",
       {0, 2147483647, 4294967294}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Graph graph = MakeGraph(c.directed, c.vertexCount, c.edges);
    graph.SetWeighted(c.weighted);
    const DijkstraResult result = Dijkstra(graph, 0, c.vertexCount - 1);
    EXPECT_EQ(Parents(graph, result.parent), c.parents);
    for (int v = 0; v < c.vertexCount; ++v) EXPECT_EQ(result.distance[v], c.distances[v]) << v;
  }
}

TEST(DijkstraTest, APathOrItsAbsenceInTheBox) {
  char text[160];
  Graph graph = MakeGraph(kDirected, 6, "AC:3 CF:4 AB:1 BF:9 AD:2147483647 DE:2147483647");
  graph.SetWeighted(true);
  FormatPath(Dijkstra(graph, 0, 5).path, 0, text, sizeof text);
  EXPECT_STREQ(text, "Cammino minimo da A a F: A -> C -> F, lunghezza 7");
  FormatPath(Dijkstra(graph, 5, 0).path, 5, text, sizeof text);
  EXPECT_STREQ(text, "A non \xE8 raggiungibile da F");
  FormatPath(Dijkstra(graph, 0, 4).path, 0, text, sizeof text);
  EXPECT_STREQ(text, "Cammino minimo da A a E: A -> D -> E, lunghezza 4294967294");
  FormatPath(Dijkstra(graph, 2, 2).path, 2, text, sizeof text);
  EXPECT_STREQ(text, "Cammino minimo da C a C: C, lunghezza 0");
}

TEST(DijkstraTest, ANegativeWeightIsRefusedBeforeAnyWork) {
  Graph graph = MakeGraph(kDirected, 3, "AB:4 BC:-1");
  graph.SetWeighted(true);
  const DijkstraResult refused = Dijkstra(graph, 0, 2);
  EXPECT_TRUE(refused.negativeWeight);
  EXPECT_TRUE(refused.trace.empty());
  EXPECT_EQ(refused.distance[0], kUnreachable);
  // Unweighted, the same records weigh 1 each.
  graph.SetWeighted(false);
  EXPECT_FALSE(HasNegativeEdge(graph));
  EXPECT_EQ(Dijkstra(graph, 0, 2).distance[2], 2);
}

}  // namespace
