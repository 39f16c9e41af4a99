// Both topological orders alone: seeded random graphs, many of them acyclic,
// against a plain recursive DFS and a Kahn over an ordered set, the cycle
// checked against reachability; and the box's two texts.
#include "algorithms/topological.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/algorithms/random_graphs.h"

namespace {

using namespace paths_test;

// Half of the graphs have edges only from a lower index to a higher one.
Graph RandomDirectedGraph(std::mt19937& gen) {
  // The draws come from gen in a fixed order, so a seed gives the same graphs on every run; moving
  // or adding a draw changes all the graphs after it.
  Graph graph("Prova");
  const int n = 1 + static_cast<int>(gen() % kMaxVertices);
  AddVertices(graph, n);
  const bool acyclic = gen() % 2 == 0;
  // A percentage from 0 to 59, so some graphs have no edge at all.
  const unsigned density = gen() % 60;
  // Some records come from an undirected past and sit in both cells.
  const bool mixed = gen() % 5 == 0;
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      // The cheap tests come first and stop the evaluation, so only an eligible pair uses up a
      // random number.
      if (u == v || (acyclic && u > v) || gen() % 100 >= density) continue;
      // The mode in force when AddEdge runs decides the record's kind. In a mixed graph about one
      // edge in eight is undirected, and such a pair is a cycle of two even in a graph drawn as
      // acyclic, which is why the test asks HasCycle.
      graph.SetDirected(!(mixed && gen() % 8 == 0));
      graph.AddEdge(u, v, 1);
    }
  }
  // The last draw may have left the graph undirected, and the searches must get a directed one.
  graph.SetDirected(true);
  return graph;
}

// Marks u before going deeper, so a cycle ends the recursion, and appends u only after everything
// first reached from it.
void PostOrder(const Graph& graph, int u, std::vector<bool>& seen, std::vector<int>& post) {
  seen[u] = true;
  for (int v = 0; v < graph.VertexCount(); ++v) {
    if (graph.HasEdge(u, v) && !seen[v]) PostOrder(graph, v, seen, post);
  }
  post.push_back(u);
}

// For the edges BA BD AC DC the vertices finish as C, A, D, B, so the result is B, D, A, C.
std::vector<int> ReverseFinishing(const Graph& graph) {
  std::vector<bool> seen(graph.VertexCount());
  std::vector<int> post;
  for (int s = 0; s < graph.VertexCount(); ++s) {
    if (!seen[s]) PostOrder(graph, s, seen, post);
  }
  return std::vector<int>(post.rbegin(), post.rend());
}

// The ordered set hands out the lowest ready index each time. Vertices on a cycle, or behind one,
// never reach zero, so the result is then shorter than the graph.
std::vector<int> TextbookKahn(const Graph& graph) {
  const int n = graph.VertexCount();
  std::vector<int> in(n), order;
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) in[v] += graph.HasEdge(u, v);
  }
  std::set<int> ready;
  for (int v = 0; v < n; ++v) {
    if (in[v] == 0) ready.insert(v);
  }
  while (!ready.empty()) {
    const int u = *ready.begin();
    ready.erase(ready.begin());
    order.push_back(u);
    for (int v = 0; v < n; ++v) {
      // The count drops only where the edge exists, and a vertex enters the set once, when its
      // last incoming edge goes.
      if (graph.HasEdge(u, v) && --in[v] == 0) ready.insert(v);
    }
  }
  return order;
}

// Transitive closure over the edges alone: no vertex starts as reaching itself, so a true diagonal
// cell means a real way back.
bool HasCycle(const Graph& graph) {
  const int n = graph.VertexCount();
  bool reach[kMaxVertices][kMaxVertices];
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) reach[u][v] = graph.HasEdge(u, v);
  }
  // The intermediate vertex k must be the outermost loop, or paths through several vertices are
  // missed.
  for (int k = 0; k < n; ++k) {
    for (int u = 0; u < n; ++u) {
      for (int v = 0; v < n; ++v) reach[u][v] = reach[u][v] || (reach[u][k] && reach[k][v]);
    }
  }
  for (int v = 0; v < n; ++v) {
    if (reach[v][v]) return true;
  }
  return false;
}

std::vector<int> Placed(const TopologicalOrder& order) {
  return std::vector<int>(order.order, order.order + order.placed);
}

void ExpectACycle(const Graph& graph, const TopologicalOrder& order) {
  // No vertex has an edge to itself here, so two is the shortest cycle. The array holds one entry
  // more than the length, the first vertex repeated.
  ASSERT_GE(order.cycleLength, 2);
  EXPECT_EQ(order.cycle[0], order.cycle[order.cycleLength]);
  std::set<int> seen;
  for (int i = 0; i < order.cycleLength; ++i) {
    EXPECT_TRUE(seen.insert(order.cycle[i]).second);
    EXPECT_LE(order.cycle[0], order.cycle[i]) << "starts at its lowest vertex";
    EXPECT_EQ(order.cycleEdge[i], graph.EdgeId(order.cycle[i], order.cycle[i + 1]));
    EXPECT_NE(order.cycleEdge[i], Graph::kNoEdge);
  }
}

TEST(TopologicalTest, RandomGraphsMatchTheTextbookOrders) {
  std::mt19937 gen(11);
  int cyclic = 0;
  for (int round = 0; round < 1500; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Graph graph = RandomDirectedGraph(gen);
    const int n = graph.VertexCount();
    const bool cycle = HasCycle(graph);
    cyclic += cycle;
    const TopologicalOrder dfs = TopologicalByDfs(graph);
    const TopologicalOrder kahn = TopologicalByKahn(graph);
    ASSERT_EQ(dfs.hasCycle, cycle);
    ASSERT_EQ(kahn.hasCycle, cycle);
    // Kahn places what it can before it is stuck, in the same order either way.
    EXPECT_EQ(Placed(kahn), TextbookKahn(graph));
    if (cycle) {
      ExpectACycle(graph, dfs);
      ExpectACycle(graph, kahn);
      // The depth-first order is dropped whole on a cycle, while Kahn's keeps its prefix, compared
      // above.
      EXPECT_EQ(dfs.placed, 0);
      continue;
    }
    EXPECT_EQ(Placed(dfs), ReverseFinishing(graph));
    for (const TopologicalOrder* order : {&dfs, &kahn}) {
      ASSERT_EQ(order->placed, n);
      for (int u = 0; u < n; ++u) {
        // Positions count from 1: the vertex in order[0] has position 1.
        EXPECT_EQ(order->position[order->order[u]], u + 1);
        for (int v = 0; v < n; ++v) {
          if (graph.HasEdge(u, v)) {
            EXPECT_LT(order->position[u], order->position[v]);
          }
        }
      }
    }
  }
  // Checks the generator itself: of 1500 graphs, enough must fall on each side for both branches
  // to be tested.
  EXPECT_GT(cyclic, 300);
  EXPECT_LT(cyclic, 1200);
}

TEST(TopologicalTest, TheBoxGivesTheOrderOrTheCycle) {
  char text[160];
  // B first: nothing leads to it; A and D after it, C last.
  Graph graph = MakeGraph(kDirected, 4, "BA BD AC DC");
  // B frees A and D together, and the lower index goes first; C waits for both.
  FormatOrder(TopologicalByKahn(graph), text, sizeof text);
  EXPECT_STREQ(text, "Ordine: B, A, D, C");
  FormatOrder(TopologicalByDfs(graph), text, sizeof text);
  EXPECT_STREQ(text, "Ordine: B, D, A, C");
  // D leads into the cycle without being on it, so neither text may name it, though Kahn can place
  // it.
  graph = MakeGraph(kDirected, 4, "DB BC CA AB");
  FormatOrder(TopologicalByDfs(graph), text, sizeof text);
  EXPECT_STREQ(text, "Il grafo ha un ciclo: A -> B -> C -> A");
  FormatOrder(TopologicalByKahn(graph), text, sizeof text);
  EXPECT_STREQ(text, "Il grafo ha un ciclo: A -> B -> C -> A");
}

}  // namespace
