// Maximum flow: named networks with their boxes, and seeded random networks
// (capacities 0-1000 and the 32-bit extremes) where the flow keeps every
// capacity and conserves at every vertex, its value equals the capacity of the
// cut it names, and on small networks the smallest cut of all.
#include "algorithms/max_flow.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/algorithms/structure_graphs.h"

namespace {

using namespace paths_test;

// MaxFlow runs on the graph and FormatMaxFlow writes its box into a local array. The return copies
// the text into a string, so nothing points at the array once the function ends.
std::string Boxed(const Graph& graph, int source, int target) {
  char text[200];
  FormatMaxFlow(graph, MaxFlow(graph, source, target), text, sizeof text);
  return text;
}

Graph Weighted(bool directed, int vertexCount, const char* edges) {
  Graph graph("Prova");
  graph.SetDirected(directed);
  graph.SetWeighted(true);
  AddVertices(graph, vertexCount);
  AddEdges(graph, edges);
  return graph;
}

TEST(MaxFlowTest, NamedNetworks) {
  const struct {
    const char* name;
    bool directed;
    int vertexCount;
    const char* edges;
    const char* box;
  } cases[] = {
      {"Nothing", kDirected, 2, "", "Flusso massimo da A a B: 0; taglio minimo: {A} | {B}"},
      {"TwoRoutes", kDirected, 4, "AB:3 AC:2 BD:2 CD:3 BC:1",
       "Flusso massimo da A a D: 5; taglio minimo: {A} | {B, C, D}"},
      // The classic: the path through the middle edge is undone later.
      {"UndoneMiddle", kDirected, 4, "AB:1000 AC:1000 BC:1 BD:1000 CD:1000",
       "Flusso massimo da A a D: 2000; taglio minimo: {A} | {B, C, D}"},
      {"Undirected", kUndirected, 3, "BA:4 BC:3",
       "Flusso massimo da A a C: 3; taglio minimo: {A, B} | {C}"},
      {"AgainstTheArrow", kDirected, 2, "BA:5",
       "Flusso massimo da A a B: 0; taglio minimo: {A} | {B}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The source is always vertex 0 and the target the last one, so a case with four vertices
    // reads "da A a D".
    EXPECT_EQ(Boxed(Weighted(c.directed, c.vertexCount, c.edges), 0, c.vertexCount - 1), c.box);
  }
}

TEST(MaxFlowTest, UnweightedEdgesCarryOneAndNegativeCapacitiesAreRefused) {
  const Graph unit = MakeGraph(kDirected, 3, "AB AC BC");
  const MaxFlowResult result = MaxFlow(unit, 0, 2);
  // A to C directly and A to B to C share no edge, and each carries one unit, hence 2.
  EXPECT_EQ(result.value, 2);
  const MaxFlowResult refused = MaxFlow(Weighted(kDirected, 3, "AB:2 BC:-1"), 0, 2);
  EXPECT_TRUE(refused.negativeCapacity);
  EXPECT_EQ(refused.value, 0);
  EXPECT_TRUE(refused.trace.empty());
}

// Capacity between two vertices each way, summed over the records, as the
// definition reads the graph.
int64_t Capacity(const Graph& graph, int u, int v) {
  int64_t total = 0;
  const int a = graph.EdgeId(u, v), b = graph.EdgeId(v, u);
  if (a != Graph::kNoEdge) total += CapacityOf(graph, a);
  // In an undirected graph both cells may name one record, which must count once, or two separate
  // records, whose capacities add up. A directed graph counts only the cell from u to v.
  if (!graph.IsDirected() && b != Graph::kNoEdge && b != a) total += CapacityOf(graph, b);
  return total;
}

// Bit v of side is set when v lies on the source's side. For "TwoRoutes" with side 1, only A, the
// sum is AB 3 + AC 2 = 5. The total has 64 bits because capacities near INT32_MAX add up past 32.
int64_t CutCapacity(const Graph& graph, uint32_t side) {
  int64_t total = 0;
  for (int u = 0; u < graph.VertexCount(); ++u) {
    for (int v = 0; v < graph.VertexCount(); ++v) {
      if (((side >> u) & 1) && !((side >> v) & 1)) total += Capacity(graph, u, v);
    }
  }
  return total;
}

Graph RandomNetwork(std::mt19937& gen) {
  Graph graph = structure_test::RandomGraph(gen);
  graph.SetWeighted(true);
  const int n = graph.VertexCount();
  // About one network in five is extreme, and there about a third of the weights drawn are
  // INT32_MAX or one less. The rest stay within 0 to 1000.
  const bool extremes = gen() % 5 == 0;
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      if (!graph.HasEdge(u, v)) continue;
      const int32_t weight =
          extremes && gen() % 3 == 0 ? INT32_MAX - static_cast<int32_t>(gen() % 2) : gen() % 1001;
      graph.SetWeight(u, v, weight);
    }
  }
  return graph;
}

TEST(MaxFlowTest, RandomNetworksFlowEqualsTheirCut) {
  // The seed is fixed, so a failing round number leads back to the same network.
  std::mt19937 gen(39);
  for (int round = 0; round < 1200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Graph graph = RandomNetwork(gen);
    const int n = graph.VertexCount();
    // One vertex gives no pair, and n - 1 would be a zero divisor below.
    if (n < 2) continue;
    const int source = static_cast<int>(gen() % n);
    int target = static_cast<int>(gen() % (n - 1));
    // Drawing from n - 1 values and stepping over the source gives distinct ends without a retry:
    // with n = 4 and source 1, the draws 0, 1, 2 become 0, 2, 3.
    if (target >= source) ++target;
    const MaxFlowResult result = MaxFlow(graph, source, target);
    // Each record within its capacity; the net flow out of every vertex.
    int64_t out[kMaxVertices] = {};
    for (int id = 0; id < graph.RecordCount(); ++id) {
      ASSERT_GE(result.flow[id], 0);
      ASSERT_LE(result.flow[id], result.capacity[id]);
      if (result.flow[id] == 0) continue;
      const Edge& edge = graph.Record(id);
      // A backward flow runs from the record's "to" end to its "from" end, which only an
      // undirected graph allows unless that cell holds the record too.
      const int from = result.backward[id] ? edge.to : edge.from;
      const int to = result.backward[id] ? edge.from : edge.to;
      ASSERT_TRUE(graph.EdgeId(from, to) == id ||
                  (!graph.IsDirected() && graph.EdgeId(to, from) == id))
          << "flow against a directed record";
      out[from] += result.flow[id];
      out[to] -= result.flow[id];
    }
    for (int v = 0; v < n; ++v) {
      if (v == source) {
        EXPECT_EQ(out[v], result.value);
      } else if (v == target) {
        EXPECT_EQ(out[v], -result.value);
      } else {
        EXPECT_EQ(out[v], 0) << "conservation at " << Graph::VertexName(v);
      }
    }
    // The labels the steps write end on the records' flows, one augmenting
    // path per path step.
    int32_t labels[kMaxEdgeRecords] = {};
    int paths = 0;
    for (const Step& step : result.trace) {
      // Later steps overwrite earlier labels, so only the last value of each record counts. A
      // record no step wrote keeps 0 and must carry no flow.
      if (kMaxFlowTexts.lines[step.line].number == StepNumber::EdgeNumber)
        labels[step.edge] = step.value;
      paths += step.line == kFlowPath;
    }
    for (int id = 0; id < graph.RecordCount(); ++id) {
      EXPECT_EQ(labels[id], result.flow[id]) << id;
    }
    EXPECT_EQ(paths, result.paths);
    uint32_t side = 0;
    for (int v = 0; v < n; ++v) side |= result.sourceSide[v] ? 1u << v : 0;
    // The set must separate the two ends before its capacity means anything as a cut.
    ASSERT_TRUE(result.sourceSide[source]);
    ASSERT_FALSE(result.sourceSide[target]);
    // No flow can exceed any cut between its ends, so equality shows both that the flow is largest
    // and that the cut is smallest.
    EXPECT_EQ(CutCapacity(graph, side), result.value) << "max-flow = min-cut";
    // Trying every subset doubles with each vertex. Ten vertices give 1024 subsets, each costing a
    // pass over all pairs.
    if (n <= 10) {
      int64_t best = INT64_MAX;
      for (uint32_t s = 0; s < (1u << n); ++s) {
        if (((s >> source) & 1) && !((s >> target) & 1))
          best = std::min(best, CutCapacity(graph, s));
      }
      EXPECT_EQ(result.value, best) << "the smallest cut of all";
    }
  }
}

}  // namespace
