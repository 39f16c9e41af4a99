// The shortest paths, spanning trees and topological orders on the heaviest
// graph they meet: all 26 vertices joined every way, weighted, each search
// with its whole step trace. Dijkstra and Floyd-Warshall on the complete directed graph, the
// trees on the complete undirected one, the orders on the complete acyclic
// one (every edge from a lower index to a higher), which each visits whole.
// bench/paths_networkx.py times networkx on the same graphs.
#include <benchmark/benchmark.h>

#include "algorithms/dijkstra.h"
#include "algorithms/floyd_warshall.h"
#include "algorithms/spanning_trees.h"
#include "algorithms/topological.h"

namespace {

// The weights bench/paths_networkx.py gives the same edges.
int32_t WeightOf(int u, int v) { return 1 + (u * 7 + v * 13) % 97; }

Graph Complete(bool directed, bool acyclic) {
  Graph graph("Completo");
  graph.SetDirected(directed);
  graph.SetWeighted(true);
  for (int i = 0; i < kMaxVertices; ++i)
    graph.AddVertex(ScreenPoint::FromXY(40 + 60 * (i % 6), 40 + 60 * (i / 6)));
  for (int u = 0; u < kMaxVertices; ++u) {
    for (int v = directed ? 0 : u + 1; v < kMaxVertices; ++v) {
      if (u != v && !(acyclic && u > v)) graph.AddEdge(u, v, WeightOf(u, v));
    }
  }
  return graph;
}

void BM_DijkstraComplete26(benchmark::State& state) {
  const Graph graph = Complete(true, false);
  for (auto _ : state) benchmark::DoNotOptimize(Dijkstra(graph, 0, kMaxVertices - 1));
}
BENCHMARK(BM_DijkstraComplete26);

void BM_FloydWarshallComplete26(benchmark::State& state) {
  const Graph graph = Complete(true, false);
  for (auto _ : state) benchmark::DoNotOptimize(FloydWarshall(graph, 0, kMaxVertices - 1));
}
BENCHMARK(BM_FloydWarshallComplete26);

void BM_PrimComplete26(benchmark::State& state) {
  const Graph graph = Complete(false, false);
  for (auto _ : state) benchmark::DoNotOptimize(Prim(graph, 0));
}
BENCHMARK(BM_PrimComplete26);

void BM_KruskalComplete26(benchmark::State& state) {
  const Graph graph = Complete(false, false);
  for (auto _ : state) benchmark::DoNotOptimize(Kruskal(graph));
}
BENCHMARK(BM_KruskalComplete26);

void BM_TopologicalDfsComplete26(benchmark::State& state) {
  const Graph graph = Complete(true, true);
  for (auto _ : state) benchmark::DoNotOptimize(TopologicalByDfs(graph));
}
BENCHMARK(BM_TopologicalDfsComplete26);

void BM_KahnComplete26(benchmark::State& state) {
  const Graph graph = Complete(true, true);
  for (auto _ : state) benchmark::DoNotOptimize(TopologicalByKahn(graph));
}
BENCHMARK(BM_KahnComplete26);

}  // namespace

BENCHMARK_MAIN();
