// Bellman-Ford from one source on directed 26-vertex graphs of three
// densities, beside igraph's Bellman-Ford (its C library) from the same source
// on the same edges and weights. Each case times both in one run, alternating,
// and reports ours_us, igraph_us and their ratio (target: ≤ 1.0).
#include <benchmark/benchmark.h>
#include <igraph.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "algorithms/bellman_ford.h"
#include "graph/graph.h"

namespace {

// Weights 1…20, so that igraph, which refuses a negative cycle, answers too.
Graph RandomDirected(double p, uint32_t seed) {
  // The generator is seeded from the argument, so one density always gets the same graph from one
  // standard library. Edge and weight draws share the stream, so adding or reordering a draw
  // changes all that follow.
  std::mt19937 random(seed);
  std::bernoulli_distribution edge(p);
  std::uniform_int_distribution<int32_t> weight(1, 20);
  Graph graph("bench");
  graph.SetDirected(true);
  graph.SetWeighted(true);
  for (int i = 0; i < kMaxVertices; ++i) graph.AddVertex(ScreenPoint::FromXY(i, i));
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      // The diagonal is ruled out before a draw is spent, and a weight is drawn only for an
      // accepted edge. With p = 1.0 all 26 * 25 = 650 ordered pairs are added.
      if (i != j && edge(random)) graph.AddEdge(i, j, weight(random));
    }
  }
  return graph;
}

// The same graph in igraph's form, with the row its answers go into. The struct has no destructor:
// MakePeer initialises all three members and FreePeer must follow on every way out.
struct Peer {
  igraph_t graph;
  igraph_vector_t weights;
  igraph_matrix_t distances;
};

// Walks the cells row by row and pushes each edge's ends and its weight in the same step. igraph
// numbers edges in list order, so weight e belongs to the e-th pair and the two vectors must stay
// in step.
void MakePeer(const Graph& graph, Peer& peer) {
  igraph_vector_int_t edges;
  igraph_vector_int_init(&edges, 0);
  igraph_vector_init(&peer.weights, 0);
  for (int j = 0; j < graph.VertexCount(); ++j) {
    for (int k = 0; k < graph.VertexCount(); ++k) {
      const Edge* edge = graph.EdgeAt(j, k);
      if (edge == nullptr) continue;
      igraph_vector_int_push_back(&edges, j);
      igraph_vector_int_push_back(&edges, k);
      igraph_vector_push_back(&peer.weights, edge->weight);
    }
  }
  igraph_create(&peer.graph, &edges, graph.VertexCount(), IGRAPH_DIRECTED);
  // igraph_create has built its own structure from the list, so the list can go. The weights are
  // passed to each search and must live on.
  igraph_vector_int_destroy(&edges);
  igraph_matrix_init(&peer.distances, 1, graph.VertexCount());
}

void FreePeer(Peer& peer) {
  igraph_matrix_destroy(&peer.distances);
  igraph_vector_destroy(&peer.weights);
  igraph_destroy(&peer.graph);
}

void BellmanFordVsIgraph(benchmark::State& state, double p) {
  using Clock = std::chrono::steady_clock;
  const Graph graph = RandomDirected(p, 1);
  Peer peer;
  MakePeer(graph, peer);
  // Both must agree before either is timed.
  const ShortestPaths check = BellmanFord(graph, 0);
  igraph_distances_bellman_ford(&peer.graph, &peer.distances, igraph_vss_1(0), igraph_vss_all(),
                                &peer.weights, IGRAPH_OUT);
  // A vertex igraph cannot reach keeps at least kNoDistance here.
  for (int v = 0; v < graph.VertexCount(); ++v) {
    const double theirs = MATRIX(peer.distances, 0, v);
    // Infinity is tested first because casting it to an integer is undefined. Finite distances are
    // whole and at most 25 edges * 20 = 500, so the cast is exact.
    const bool agree = theirs == IGRAPH_INFINITY
                           ? check.distance[v] >= kNoDistance
                           : check.distance[v] == static_cast<int32_t>(theirs);
    if (!agree) {
      state.SkipWithError("igraph and Verticello disagree");
      FreePeer(peer);
      return;
    }
  }
  // The library's own time covers both searches together, so each gets its own sum here.
  Clock::duration ours{}, theirs{};
  for (auto _ : state) {
    auto start = Clock::now();
    ShortestPaths paths = BellmanFord(graph, 0);
    benchmark::DoNotOptimize(paths.distance);
    // The interval closes before paths is destroyed, so freeing the result is not counted.
    ours += Clock::now() - start;
    start = Clock::now();
    igraph_distances_bellman_ford(&peer.graph, &peer.distances, igraph_vss_1(0), igraph_vss_all(),
                                  &peer.weights, IGRAPH_OUT);
    benchmark::DoNotOptimize(MATRIX(peer.distances, 0, 1));
    theirs += Clock::now() - start;
  }
  const double n = static_cast<double>(state.iterations());
  const double oursUs = std::chrono::duration<double, std::micro>(ours).count() / n;
  const double theirsUs = std::chrono::duration<double, std::micro>(theirs).count() / n;
  state.counters["edges"] = graph.EdgeCount();
  state.counters["passes"] = check.passes;
  state.counters["ours_us"] = oursUs;
  state.counters["igraph_us"] = theirsUs;
  // Below 1 ours is the faster: 3 us against 4 us gives 0.75.
  state.counters["ratio"] = oursUs / theirsUs;
  FreePeer(peer);
}

BENCHMARK_CAPTURE(BellmanFordVsIgraph, p0_1, 0.1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BellmanFordVsIgraph, p0_5, 0.5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BellmanFordVsIgraph, p1_0, 1.0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
