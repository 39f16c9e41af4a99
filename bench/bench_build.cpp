// Building a graph without drawing it: the force-directed layout of the
// complete graph on 26 vertices (325 edges) run to convergence, and applying
// the text of the complete directed weighted graph (650 edge lines).
#include <benchmark/benchmark.h>

#include <string>

#include "graph/edge_list.h"
#include "graph/generators.h"
#include "graph/layouts.h"

namespace {

constexpr LayoutBox kBox{{30, 50, 770, 570}, 50};

Graph Complete26() {
  GeneratorParams params;
  params.n = 26;
  Graph graph;
  std::string reason;
  Generate(GeneratorKind::Complete, params, "g", &graph, &reason);
  return graph;
}

void BM_ForceLayoutComplete26(benchmark::State& state) {
  const Graph graph = Complete26();
  for (auto _ : state) {
    Graph laidOut = graph;
    benchmark::DoNotOptimize(LayoutForces(laidOut, kBox));
  }
}
BENCHMARK(BM_ForceLayoutComplete26)->Unit(benchmark::kMillisecond);

void BM_ApplyEdgeList650(benchmark::State& state) {
  Graph graph = Complete26();
  graph.SetDirected(true);
  graph.SetWeighted(true);
  for (int i = 0; i < 26; ++i) {
    for (int j = 0; j < 26; ++j) graph.AddEdge(i, j, i * 26 - j);
  }
  const std::string text = EdgeListFromGraph(graph);
  for (auto _ : state) {
    Graph result;
    benchmark::DoNotOptimize(ApplyEdgeList(text, graph, &result, nullptr));
  }
}
BENCHMARK(BM_ApplyEdgeList650)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
