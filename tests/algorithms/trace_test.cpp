// The step traces of the depth-first search and Bellman-Ford on seeded random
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
  // At least one vertex, so a source can be drawn with a remainder by n.
  const int n = 1 + static_cast<int>(gen() % kMaxVertices);
  Graph graph("Prova");
  graph.SetDirected(gen() % 3 != 0);
  graph.SetWeighted(true);
  AddVertices(graph, n);
  const unsigned density = gen() % 60;
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      // In an undirected graph the pair may already be joined from its other end; HasEdge then
      // keeps it from being added twice.
      if (u == v || graph.HasEdge(u, v) || gen() % 100 >= density) continue;
      // Weights run from 0 to 19, or from -4 to 15 when negative ones are wanted.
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
    // Only classified starts at zero. The other two arrays get their values from the trace alone.
    int discovery[kMaxVertices], finish[kMaxVertices], classified[kMaxVertices][kMaxVertices] = {};
    EdgeClass edgeClass[kMaxEdgeRecords];
    for (EdgeClass& c : edgeClass) c = EdgeClass::Unclassified;
    for (const Step& step : result.trace) {
      switch (step.line) {
        case kDfsDiscoverRoot:
        case kDfsDiscover:
          discovery[step.vertex] = step.value;
          EXPECT_EQ(step.other, result.parent[step.vertex]);
          // Compares two truths, so it fails both for a root with a parent and for a plain
          // discovery without one.
          EXPECT_EQ(step.line == kDfsDiscoverRoot, step.other < 0);
          break;
        case kDfsFinish:
          finish[step.vertex] = step.value;
          break;
        case kDfsTree:
        case kDfsBack:
        case kDfsCross:
        case kDfsForward:
          // The edge goes from step.other to step.vertex. Cells are counted rather than records,
          // so an undirected edge must be met once from each end, and the later step's class is
          // the one that stands in edgeClass.
          ++classified[step.other][step.vertex];
          EXPECT_EQ(step.edge, graph.EdgeId(step.other, step.vertex));
          // The class is looked up by the step's line in the text table, which ties that table to
          // the search's result as well.
          edgeClass[step.edge] = kDfsTexts.lines[step.line].edgeClass;
          break;
        default:
          ADD_FAILURE() << "unexpected step";
      }
    }
    const int n = graph.VertexCount();
    for (int u = 0; u < n; ++u) {
      EXPECT_EQ(discovery[u], result.discovery[u]);
      EXPECT_EQ(finish[u], result.finish[u]);
      // Exactly one step for each filled cell and none for an empty one: a skipped, repeated or
      // invented edge fails here.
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
    // Odd rounds allow negative weights, and with them negative cycles; even rounds cannot have
    // one.
    const Graph graph = RandomGraph(gen, round % 2 == 1);
    const int n = graph.VertexCount();
    const int source = static_cast<int>(gen() % n);
    const ShortestPaths paths = BellmanFord(graph, source);
    int32_t distance[kMaxVertices], parent[kMaxVertices];
    for (int v = 0; v < n; ++v) {
      // The same start as the search's: only the source has a distance. The first improvement of a
      // vertex must compare as lower than kNoDistance.
      distance[v] = v == source ? 0 : kNoDistance;
      parent[v] = -1;
    }
    int passes = 0;
    for (const Step& step : paths.trace) {
      if (step.line == kBfPass || step.line == kBfQuietPass) {
        // Quiet and ordinary passes share one numbering from 1, without gaps.
        EXPECT_EQ(step.value, ++passes);
      }
      if (step.line != kBfImprove) continue;
      // Steps are applied in trace order, since each improvement must be strictly lower than the
      // value left by the one before it.
      EXPECT_LT(step.value, distance[step.vertex]);
      EXPECT_EQ(step.edge, graph.EdgeId(step.other, step.vertex));
      distance[step.vertex] = step.value;
      parent[step.vertex] = step.other;
    }
    EXPECT_EQ(passes, paths.passes);
    // Stopping early is told by a last pass that lowers nothing.
    if (paths.stoppedEarly) {
      EXPECT_EQ(paths.trace.back().line, kBfQuietPass);
    }
    // The full number of passes is n - 1. With five vertices, three passes are an early stop and
    // four are not, even if the fourth was quiet; with one vertex 0 < 0 is false.
    EXPECT_EQ(paths.stoppedEarly, passes < n - 1);
    for (int v = 0; v < n; ++v) {
      EXPECT_EQ(distance[v], paths.distance[v]);
      EXPECT_EQ(parent[v], paths.parent[v]);
    }
    // A single vertex makes no pass and leaves no event at all.
    const bool endsWithCycle = !paths.trace.empty() && (paths.trace.back().line == kBfViolation ||
                                                        paths.trace.back().line == kBfCycleReach);
    // Holds in both directions: a trace ends on one of these two lines exactly when the search
    // reports a negative cycle.
    EXPECT_EQ(endsWithCycle, paths.negativeCycle);
  }
}

}  // namespace
