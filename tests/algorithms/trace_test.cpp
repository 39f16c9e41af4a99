// The event traces of the depth-first search and Bellman-Ford on seeded random
// graphs: replayed on their own they give the numbers the search returned, so
// the trace is the search's own record and not a second account of it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "algorithms/bellman_ford.h"
#include "algorithms/dfs.h"
#include "tests/algorithms/dfs_bellman_ford_graphs.h"

namespace {

using namespace paths_test;

Graph RandomGraph(std::mt19937& gen, bool negativeWeights) {
  const int n = 1 + static_cast<int>(gen() % kMaxVertices);
  Graph graph("Prova");
  graph.SetDirected(gen() % 3 != 0);
  graph.SetWeighted(true);
  AddVertices(graph, n);
  const unsigned density = gen() % 60;
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      if (u == v || graph.HasEdge(u, v) || gen() % 100 >= density) continue;
      const int weight = static_cast<int>(gen() % 20) - (negativeWeights ? 4 : 0);
      graph.AddEdge(u, v, weight);
    }
  }
  return graph;
}

TEST(TraceTest, DfsTraceReplaysToItsResultAndClassifiesEveryCellOnce) {
  std::mt19937 gen(42);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Graph graph = RandomGraph(gen, false);
    const DfsResult result = Dfs(graph);
    int discovery[kMaxVertices], finish[kMaxVertices], classified[kMaxVertices][kMaxVertices] = {};
    EdgeClass edgeClass[kMaxEdgeRecords];
    for (EdgeClass& c : edgeClass) c = EdgeClass::Unclassified;
    for (const TraceEvent& event : result.trace) {
      switch (event.kind) {
        case TraceKind::Discover:
          discovery[event.vertex] = event.value;
          EXPECT_EQ(event.from, result.parent[event.vertex]);
          break;
        case TraceKind::Finish:
          finish[event.vertex] = event.value;
          break;
        case TraceKind::Classify:
          ++classified[event.from][event.vertex];
          EXPECT_EQ(event.edge, graph.EdgeId(event.from, event.vertex));
          edgeClass[event.edge] = event.edgeClass;
          break;
        default:
          ADD_FAILURE() << "unexpected event";
      }
    }
    const int n = graph.VertexCount();
    for (int u = 0; u < n; ++u) {
      EXPECT_EQ(discovery[u], result.discovery[u]);
      EXPECT_EQ(finish[u], result.finish[u]);
      for (int v = 0; v < n; ++v) EXPECT_EQ(classified[u][v], graph.HasEdge(u, v) ? 1 : 0);
    }
    for (int id = 0; id < graph.RecordCount(); ++id) EXPECT_EQ(edgeClass[id], result.edgeClass[id]);
    // The reservation was the whole trace.
    EXPECT_EQ(result.trace.capacity(), result.trace.size());
  }
}

TEST(TraceTest, BellmanFordTraceReplaysToItsDistancesAndParents) {
  std::mt19937 gen(7);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Graph graph = RandomGraph(gen, round % 2 == 1);
    const int n = graph.VertexCount();
    const int source = static_cast<int>(gen() % n);
    const ShortestPaths paths = BellmanFord(graph, source);
    int32_t distance[kMaxVertices], parent[kMaxVertices];
    for (int v = 0; v < n; ++v) {
      distance[v] = v == source ? 0 : kNoDistance;
      parent[v] = -1;
    }
    int passes = 0;
    for (const TraceEvent& event : paths.trace) {
      if (event.kind == TraceKind::Pass) {
        EXPECT_EQ(event.value, ++passes);
      }
      if (event.kind != TraceKind::Improve) continue;
      EXPECT_LT(event.value, distance[event.vertex]);
      EXPECT_EQ(event.edge, graph.EdgeId(event.from, event.vertex));
      distance[event.vertex] = event.value;
      parent[event.vertex] = event.from;
    }
    EXPECT_EQ(passes, paths.passes);
    // Stopping early is told by a last pass that lowers nothing.
    if (paths.stoppedEarly) {
      EXPECT_EQ(paths.trace.back().kind, TraceKind::Pass);
    }
    EXPECT_EQ(paths.stoppedEarly, passes < n - 1);
    for (int v = 0; v < n; ++v) {
      EXPECT_EQ(distance[v], paths.distance[v]);
      EXPECT_EQ(parent[v], paths.parent[v]);
    }
    // A single vertex makes no pass and leaves no event at all.
    const bool endsWithCycle =
        !paths.trace.empty() && (paths.trace.back().kind == TraceKind::Violation ||
                                 paths.trace.back().kind == TraceKind::Cycle);
    EXPECT_EQ(endsWithCycle, paths.negativeCycle);
  }
}

}  // namespace
