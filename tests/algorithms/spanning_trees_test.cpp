// Kruskal and Prim alone: seeded random graphs against textbook versions
// (Kruskal over a sorted list with pieces found by a walk, Prim over an
// ordered set), the exact trees the tie rule gives, both weighing the same,
// and the forest's box.
#include "algorithms/spanning_trees.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "algorithms/dijkstra.h"
#include "tests/algorithms/random_graphs.h"

namespace {

using namespace paths_test;

// Forests are compared by record id as well as by weight, so another tree of equal weight still
// fails. Records flattens a graph into these pairs, which TextbookKruskal and Pieces join up
// through Connected, while TextbookPrim reads the graph's cells directly. The tests then replay
// the recorded steps through ApplyData, reading the data before each step is applied.
struct Pair {
  int low, high, id;
};

// Every record in a cell, once.
std::vector<Pair> Records(const Graph& graph) {
  std::vector<Pair> records;
  for (int id = 0; id < graph.RecordCount(); ++id) {
    const Edge& e = graph.Record(id);
    // Either cell is enough: a record in both cells of its pair gives one entry, while a pair with
    // a different record in each direction gives two.
    if (graph.EdgeId(e.from, e.to) == id || graph.EdgeId(e.to, e.from) == id)
      records.push_back({std::min(e.from, e.to), std::max(e.from, e.to), id});
  }
  return records;
}

// Walks depth first from `from`, rescanning the whole edge list for each vertex taken off the
// stack. A vertex counts as connected to itself, even with an empty list.
bool Connected(const std::vector<Pair>& tree, int n, int from, int to) {
  std::vector<bool> seen(n);
  std::vector<int> stack = {from};
  seen[from] = true;
  while (!stack.empty()) {
    const int u = stack.back();
    stack.pop_back();
    for (const Pair& p : tree) {
      // The far end of p seen from u, or -1 when p does not touch u.
      const int other = p.low == u ? p.high : p.high == u ? p.low : -1;
      if (other >= 0 && !seen[other]) {
        seen[other] = true;
        stack.push_back(other);
      }
    }
  }
  return seen[to];
}

std::set<int> TextbookKruskal(const Graph& graph) {
  std::vector<std::tuple<int32_t, int, int, int>> order;
  for (const Pair& p : Records(graph))
    order.push_back({EdgeWeight(graph, p.id), p.low, p.high, p.id});
  // The tuple order is the tie rule: weight, then low end, high end and id. AB:5 therefore comes
  // before DE:5.
  std::sort(order.begin(), order.end());
  std::vector<Pair> tree;
  std::set<int> ids;
  for (auto [w, low, high, id] : order) {
    // Ends already joined would close a cycle; this also drops the second record of a pair.
    if (Connected(tree, graph.VertexCount(), low, high)) continue;
    tree.push_back({low, high, id});
    ids.insert(id);
  }
  return ids;
}

// The queue, front first as (vertex, key), before each extraction.
using Queues = std::vector<std::vector<std::pair<int, int64_t>>>;

std::set<int> TextbookPrim(const Graph& graph, int source, Queues* queues = nullptr) {
  const int n = graph.VertexCount();
  std::vector<int64_t> key(n, INT64_MAX);
  std::vector<int> via(n, -1);
  std::vector<bool> done(n);
  std::set<int> ids;
  // The first tree grows from the source; each later pass starts at 0 and skips to the lowest
  // vertex not yet taken, ending once none is left.
  for (int root = source; root < n; root = 0) {
    while (root < n && done[root]) ++root;
    if (root == n) break;
    std::set<std::pair<int64_t, int>> queue = {{0, root}};
    key[root] = 0;
    while (!queue.empty()) {
      if (queues != nullptr) {
        queues->emplace_back();
        // The set sorts by key and then vertex; the pairs are turned round to match what the test
        // reads from the snapshot. This `key` hides the vector.
        for (auto [key, v] : queue) queues->back().push_back({v, key});
      }
      const int u = queue.begin()->second;
      queue.erase(queue.begin());
      done[u] = true;
      // A root has no via edge, so each tree adds one id fewer than its vertices.
      if (via[u] >= 0) ids.insert(via[u]);
      for (int v = 0; v < n; ++v) {
        if (done[v]) continue;
        // The pair's lighter record, the earlier on a tie.
        int best = -1;
        for (int id : {graph.EdgeId(u, v), graph.EdgeId(v, u)}) {
          if (id < 0) continue;
          if (best < 0 || EdgeWeight(graph, id) < EdgeWeight(graph, best) ||
              (EdgeWeight(graph, id) == EdgeWeight(graph, best) && id < best))
            best = id;
        }
        // An equal key keeps the edge found first. Unreached vertices hold INT64_MAX, so even an
        // edge of INT32_MAX gets in.
        if (best < 0 || EdgeWeight(graph, best) >= key[v]) continue;
        // Must run before key[v] changes, since the old key finds the entry; otherwise v would
        // stay queued twice. For a vertex not queued yet it does nothing.
        queue.erase({key[v], v});
        key[v] = EdgeWeight(graph, best);
        via[v] = best;
        queue.insert({key[v], v});
      }
    }
  }
  return ids;
}

// Counts the vertices that no lower vertex reaches, one for each piece.
int Pieces(const Graph& graph) {
  std::vector<Pair> all = Records(graph);
  int pieces = 0;
  for (int v = 0; v < graph.VertexCount(); ++v) {
    bool first = true;
    for (int u = 0; u < v && first; ++u) first = !Connected(all, graph.VertexCount(), u, v);
    pieces += first;
  }
  return pieces;
}

std::set<int> Ids(const SpanningForest& forest) {
  return std::set<int>(forest.edges, forest.edges + forest.edgeCount);
}

// Summed in 64 bits, as weights near the 32-bit extremes would overflow an int32_t.
int64_t WeightOf(const Graph& graph, const std::set<int>& ids) {
  int64_t sum = 0;
  for (int id : ids) sum += EdgeWeight(graph, id);
  return sum;
}

TEST(SpanningTreesTest, RandomGraphsGiveTheTextbookTrees) {
  std::mt19937 gen(7);
  for (int round = 0; round < 1200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Built either way, searched undirected: a graph switched over keeps its
    // one-cell records.
    Graph graph = RandomGraph(gen, {.negative = true});
    graph.SetDirected(false);
    // The modulo is sound because RandomGraph gives at least one vertex.
    const int source = static_cast<int>(gen() % graph.VertexCount());
    const SpanningForest kruskal = Kruskal(graph);
    const SpanningForest prim = Prim(graph, source);
    const std::set<int> expectedKruskal = TextbookKruskal(graph);
    Queues queues;
    const std::set<int> expectedPrim = TextbookPrim(graph, source, &queues);
    ASSERT_EQ(Ids(kruskal), expectedKruskal);
    ASSERT_EQ(Ids(prim), expectedPrim);
    EXPECT_EQ(kruskal.weight, WeightOf(graph, expectedKruskal));
    EXPECT_EQ(prim.weight, kruskal.weight) << "both minimal";
    EXPECT_EQ(kruskal.trees, Pieces(graph));
    EXPECT_EQ(prim.trees, kruskal.trees);
    // A forest of t trees on n vertices has n - t edges: 6 vertices in 3 trees make 3.
    EXPECT_EQ(kruskal.edgeCount, graph.VertexCount() - kruskal.trees);
    // Each record is considered once by Kruskal, taken or dimmed once by Prim.
    EXPECT_EQ(kruskal.trace.size(), Records(graph).size());
    std::set<int> marked;
    for (const Step& step : prim.trace) {
      if (step.edge != Graph::kNoEdge) {
        // The insertion fails if an edge is marked a second time.
        EXPECT_TRUE(marked.insert(step.edge).second);
      }
    }
    EXPECT_EQ(marked.size(), Records(graph).size());
    // Before each vertex is taken, Prim's step data holds the reference's queue.
    DataSnapshot data{DataKind::PriorityQueue};
    size_t taken = 0;
    for (const Step& step : prim.trace) {
      if (step.line == kPrTake) {
        // Stops before queues[taken] could be read past its end.
        ASSERT_LT(taken, queues.size());
        std::vector<std::pair<int, int64_t>> held;
        for (int i = 0; i < data.count; ++i)
          held.push_back({data.vertices[i], data.row[data.vertices[i]]});
        EXPECT_EQ(held, queues[taken++]);
      }
      // Applied after the comparison, so the data above is still the queue as it stood before the
      // step.
      ApplyData(step, kPrimTexts.lines[step.line], data);
    }
    // Catches a trace that takes fewer vertices than the reference.
    EXPECT_EQ(taken, queues.size());
  }
}

TEST(SpanningTreesTest, KruskalsStepsNameTheTwoPieces) {
  Graph graph = MakeGraph(kUndirected, 4, "AB:1 CD:2 BC:3 AD:4");
  graph.SetWeighted(true);
  const SpanningForest forest = Kruskal(graph);
  DataSnapshot data = SeparateSets(4);
  std::vector<std::string> said;
  for (const Step& step : forest.trace) {
    char u[32], v[32];
    // Both sets are read before ApplyData merges them: BC:3 shows (A, B) and (C, D), and AD:4 then
    // finds the same set at both ends.
    FormatSet(data, step.other, u, sizeof u);
    FormatSet(data, step.vertex, v, sizeof v);
    said.push_back(std::string(step.line == kKrTake ? "+" : "-") + u + v);
    ApplyData(step, kKruskalTexts.lines[step.line], data);
  }
  EXPECT_EQ(said, (std::vector<std::string>{"+(A)(B)", "+(C)(D)", "+(A, B)(C, D)",
                                            "-(A, B, C, D)(A, B, C, D)"}));
}

TEST(SpanningTreesTest, TheForestsBox) {
  char text[96];
  // AC closes a cycle, leaving 5 + 7 + 5 = 17; F has no edge and counts as the third tree.
  Graph graph = MakeGraph(kUndirected, 6, "AB:5 BC:7 AC:9 DE:5");
  graph.SetWeighted(true);
  FormatForest(Kruskal(graph), text, sizeof text);
  EXPECT_STREQ(text, "Foresta minima: 3 alberi, peso totale 17");
  // Two edges of 2147483647 add up to 4294967294, past 32 bits, and a single tree gets the other
  // wording.
  graph = MakeGraph(kUndirected, 3, "AB:2147483647 BC:2147483647");
  graph.SetWeighted(true);
  FormatForest(Prim(graph, 2), text, sizeof text);
  EXPECT_STREQ(text, "Albero minimo: peso totale 4294967294");
}

}  // namespace
