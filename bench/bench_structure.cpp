// The structure searches with their whole step traces on the complete graph of
// 26 vertices: undirected for the components, directed for the strong
// components, undirected for the bridges and the 2-colouring (which meets its
// odd cycle at once; the complete bipartite graph K13,13 is the long case,
// coloured to the end), both for the Euler walk (the directed one walks all
// 650 arcs; the undirected K26 has only odd degrees, so K25 is the walk).
// bench/structure_networkx.py times networkx on the same graphs.
#include <benchmark/benchmark.h>

#include "algorithms/bipartite.h"
#include "algorithms/bridges.h"
#include "algorithms/components.h"
#include "algorithms/euler.h"
#include "algorithms/max_flow.h"
#include "algorithms/strong_components.h"
#include "graph/graph.h"

namespace {

Graph Complete(bool directed, int vertices = kMaxVertices) {
  Graph graph("bench");
  graph.SetDirected(directed);
  for (int i = 0; i < vertices; ++i) {
    graph.AddVertex(ScreenPoint::FromXY(60 + 120 * (i % 7), 60 + 180 * (i / 7)));
  }
  for (int i = 0; i < vertices; ++i) {
    for (int j = 0; j < vertices; ++j) {
      if (i != j && !graph.HasEdge(i, j)) graph.AddEdge(i, j, 1);
    }
  }
  return graph;
}

Graph CompleteBipartite() {
  Graph graph("bench");
  graph.SetDirected(false);
  for (int i = 0; i < kMaxVertices; ++i) {
    graph.AddVertex(ScreenPoint::FromXY(60 + 120 * (i % 7), 60 + 180 * (i / 7)));
  }
  for (int i = 0; i < kMaxVertices; i += 2) {
    for (int j = 1; j < kMaxVertices; j += 2) graph.AddEdge(i, j, 1);
  }
  return graph;
}

template <class Result, Result (*Search)(const Graph&)>
void Run(benchmark::State& state, const Graph& graph) {
  for (auto _ : state) {
    Result result = Search(graph);
    benchmark::DoNotOptimize(result.trace.data());
  }
  state.counters["steps"] = static_cast<double>(Search(graph).trace.size());
}

void BM_ComponentsCompleteGraph(benchmark::State& state) {
  Run<ComponentsResult, ConnectedComponents>(state, Complete(false));
}
BENCHMARK(BM_ComponentsCompleteGraph)->Unit(benchmark::kMicrosecond);

void BM_StrongComponentsCompleteGraph(benchmark::State& state) {
  Run<StrongComponentsResult, StrongComponents>(state, Complete(true));
}
BENCHMARK(BM_StrongComponentsCompleteGraph)->Unit(benchmark::kMicrosecond);

void BM_BridgesCompleteGraph(benchmark::State& state) {
  Run<BridgesResult, BridgesAndCutVertices>(state, Complete(false));
}
BENCHMARK(BM_BridgesCompleteGraph)->Unit(benchmark::kMicrosecond);

void BM_BipartiteCompleteGraph(benchmark::State& state) {
  Run<BipartiteResult, Bipartite>(state, Complete(false));
}
BENCHMARK(BM_BipartiteCompleteGraph)->Unit(benchmark::kMicrosecond);

void BM_BipartiteCompleteBipartiteGraph(benchmark::State& state) {
  Run<BipartiteResult, Bipartite>(state, CompleteBipartite());
}
BENCHMARK(BM_BipartiteCompleteBipartiteGraph)->Unit(benchmark::kMicrosecond);

EulerResult EulerFromA(const Graph& graph) { return EulerPath(graph, 0); }

// All 650 arcs in one circuit.
void BM_EulerCompleteDirectedGraph(benchmark::State& state) {
  Run<EulerResult, EulerFromA>(state, Complete(true));
}
BENCHMARK(BM_EulerCompleteDirectedGraph)->Unit(benchmark::kMicrosecond);

// Every degree even: a circuit of all 300 edges.
void BM_EulerComplete25Graph(benchmark::State& state) {
  Run<EulerResult, EulerFromA>(state, Complete(false, kMaxVertices - 1));
}
BENCHMARK(BM_EulerComplete25Graph)->Unit(benchmark::kMicrosecond);

// Every degree odd: answered from the degrees.
void BM_EulerCompleteGraph(benchmark::State& state) {
  Run<EulerResult, EulerFromA>(state, Complete(false));
}
BENCHMARK(BM_EulerCompleteGraph)->Unit(benchmark::kMicrosecond);

MaxFlowResult FlowAToZ(const Graph& graph) { return MaxFlow(graph, 0, kMaxVertices - 1); }

// Capacities 1 to 50 by the pair, so that the paths differ in their bottlenecks
// (structure_networkx.py gives the same).
void BM_MaxFlowCompleteDirectedGraph(benchmark::State& state) {
  Graph graph = Complete(true);
  graph.SetWeighted(true);
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      if (i != j) graph.SetWeight(i, j, 1 + (7 * i + 3 * j) % 50);
    }
  }
  Run<MaxFlowResult, FlowAToZ>(state, graph);
}
BENCHMARK(BM_MaxFlowCompleteDirectedGraph)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
