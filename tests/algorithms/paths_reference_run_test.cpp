// The playback of the path, tree and order searches step by step against a
// plain run of each written here: the highlighted pseudocode line, the step's
// vertex and the data the panel shows (distances, queue with its keys, the
// groups joined, the stack, the matrix) at every step, on a few fixed graphs
// each, ties included.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "algorithms/bellman_ford.h"
#include "algorithms/dijkstra.h"
#include "algorithms/floyd_warshall.h"
#include "algorithms/spanning_trees.h"
#include "algorithms/topological.h"
#include "tests/algorithms/reference_run.h"

namespace {

using namespace reference_run;

constexpr bool kDir = true;
constexpr bool kUndir = false;
constexpr bool kWeighted = true;
constexpr bool kPlain = false;

// The weight the path and tree searches read: 1 in an unweighted graph.
int64_t WeightOf(const Graph& graph, int id) {
  return graph.IsWeighted() ? graph.Record(id).weight : 1;
}

// ---- Bellman-Ford ------------------------------------------------------------

int32_t Wrapped(int32_t a, int32_t b) {
  // Signed overflow is undefined in C++, so the sum is made on unsigned numbers, which wrap:
  // 2147483647 + 1 becomes -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Passes go over the cells row by row, and each lowering adds one step with the distances after
// it. The order of the two loops is part of what is compared, as it decides which lowering comes
// first.
std::vector<std::string> PlainBellmanFord(const Graph& graph, int s) {
  const int n = graph.VertexCount();
  std::vector<int64_t> d(n, kNoDistance);
  std::vector<int> parent(n, -1);
  d[s] = 0;
  std::vector<std::string> run;
  auto row = [&] { return Numbers(d); };
  bool changed = true;
  for (int pass = 1; pass <= n - 1 && changed; ++pass) {
    run.push_back(Seen(2, -1, row()));
    changed = false;
    for (int u = 0; u < n; ++u) {
      for (int v = 0; v < n; ++v) {
        const int id = graph.EdgeId(u, v);
        if (id == Graph::kNoEdge) continue;
        // A vertex not reached yet is not skipped: its kNoDistance enters the sum like a number,
        // so a negative edge out of it can still lower v.
        const int32_t sum = Wrapped(static_cast<int32_t>(d[u]), graph.Record(id).weight);
        // An equal sum changes nothing, so the first of two equal ways keeps its place and no step
        // is written.
        if (sum >= d[v]) continue;
        d[v] = sum;
        parent[v] = u;
        changed = true;
        run.push_back(Seen(4, v, row()));
      }
    }
    // A pass without a change proves that no edge can be relaxed, so the search for a violation is
    // not needed.
    if (!changed) return run;
  }
  // This is reached when the last allowed pass still lowered something, or when a single vertex
  // allowed no pass at all.
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      const int id = graph.EdgeId(u, v);
      if (id == Graph::kNoEdge) continue;
      if (Wrapped(static_cast<int32_t>(d[u]), graph.Record(id).weight) >= d[v]) continue;
      // The violating edge gets a step but is not relaxed, so the row stays as the passes left it.
      run.push_back(Seen(5, v, row()));
      const std::vector<int> cycle =
          OnlyNegativeCycle(graph, [&](int id) { return graph.Record(id).weight; });
      // Each step stands at the vertex its edge reaches, and the modulo brings the last one home:
      // the cycle B, C gives steps at C and then B.
      for (size_t i = 0; i < cycle.size(); ++i)
        run.push_back(Seen(6, cycle[(i + 1) % cycle.size()], row()));
      return run;
    }
  }
  return run;
}

class BellmanFordRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(BellmanFordRun, EachStepIsThePlainRunsStep) {
  const Graph graph = MakeCaseGraph(GetParam());
  const int s = GetParam().source;
  // The source's 0 has no step of its own in the plain run, so the replay must start from a row
  // that already holds it.
  DataSnapshot start{DataKind::Row};
  start.count = graph.VertexCount();
  for (int v = 0; v < start.count; ++v) start.row[v] = v == s ? 0 : kNoDistance;
  ExpectSameRun(Replayed(BellmanFord(graph, s).trace, kBellmanFordTexts, start, start.count),
                PlainBellmanFord(graph, s));
}

// In "EqualWaysKeepTheFirst" B costs 2 directly and 1 + 1 through C, so the second way writes no
// step. In "NegativeEdgeLowersLater" C first gets 1 from A, then 2 - 4 = -2 through D.
INSTANTIATE_TEST_SUITE_P(
    Graphs, BellmanFordRun,
    ::testing::ValuesIn(std::vector<RunCase>{
        {"OneVertex", kDir, kWeighted, 1, ""},
        {"EqualWaysKeepTheFirst", kDir, kWeighted, 4, "AB:2 AC:1 CB:1 BD:1 CD:2"},
        {"NegativeEdgeLowersLater", kDir, kWeighted, 4, "DC:-4 AB:1 BD:1 AC:1", 0},
        {"FromAnotherSource", kUndir, kWeighted, 4, "AB:3 BC:1 CD:5 AD:2", 2},
        {"NegativeCycle", kDir, kWeighted, 4, "AB:1 BC:-3 CB:1 CD:2"},
    }),
    CaseName);

// ---- Dijkstra ------------------------------------------------------------------

std::vector<std::string> PlainDijkstra(const Graph& graph, int s, int t) {
  const int n = graph.VertexCount();
  std::map<int, int64_t> queue;  // vertex -> distance
  std::vector<int64_t> d(n, kUnreachable);
  std::vector<int> parent(n, -1);
  std::vector<bool> final(n, false);
  std::vector<std::string> run;
  // The queue shown is built from the map, so its entries come in order of vertex, not of
  // distance.
  auto held = [&] { return Keyed({queue.begin(), queue.end()}); };
  d[s] = 0;
  queue[s] = 0;
  run.push_back(Seen(1, s, held()));
  while (!queue.empty()) {
    int u = queue.begin()->first;
    // The map runs through the vertices in ascending order and only a strictly smaller key
    // replaces u, so a tie goes to the lowest index.
    for (const auto& [v, key] : queue) {
      if (key < queue[u]) u = v;
    }
    queue.erase(u);
    final[u] = true;
    run.push_back(Seen(3, u, held()));
    for (int v = 0; v < n; ++v) {
      const int id = graph.EdgeId(u, v);
      // A final vertex gets no step, not even to say that its edge was looked at.
      if (id == Graph::kNoEdge || final[v]) continue;
      if (d[u] + WeightOf(graph, id) < d[v]) {
        d[v] = d[u] + WeightOf(graph, id);
        parent[v] = u;
        // One assignment both inserts a new vertex and lowers the key of a waiting one, so no
        // vertex stands in the queue twice.
        queue[v] = d[v];
      }
      // The step is written whether or not the distance fell; the queue then simply shows the same
      // keys again.
      run.push_back(Seen(5, v, held()));
    }
  }
  // A target does not cut the search short: the queue has run empty by now, and the target only
  // adds the closing steps.
  if (t < 0) return run;
  if (d[t] == kUnreachable) {
    run.push_back(Seen(6, t, held()));
    return run;
  }
  std::vector<bool> onPath(n, false);
  // The walk back along the parents marks the path without the source, which has no parent and so
  // is never listed as off the path.
  for (int v = t; v != s; v = parent[v]) onPath[v] = true;
  // Tree vertices off the path come first, by index, and the target last. From B to D in
  // "UndirectedUnweightedToTarget" the path is B, C, D, so A and E get their steps before D.
  for (int v = 0; v < n; ++v) {
    if (parent[v] >= 0 && !onPath[v]) run.push_back(Seen(6, v, held()));
  }
  run.push_back(Seen(6, t, held()));
  return run;
}

class DijkstraRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(DijkstraRun, EachStepIsThePlainRunsStep) {
  const RunCase& c = GetParam();
  const Graph graph = MakeCaseGraph(c);
  // The replay starts with an empty queue because the source enters it by the first step.
  ExpectSameRun(Replayed(Dijkstra(graph, c.source, c.target).trace, kDijkstraTexts,
                         {DataKind::PriorityQueue}, graph.VertexCount()),
                PlainDijkstra(graph, c.source, c.target));
}

// "TiesGoToTheLowerIndex" has B and C both at 2, so B leaves first. In "LoweredTwice" D goes from
// 9 to 1 + 5 = 6 through B, then to 2 + 1 = 3 through C.
INSTANTIATE_TEST_SUITE_P(
    Graphs, DijkstraRun,
    ::testing::ValuesIn(std::vector<RunCase>{
        {"OneVertex", kDir, kWeighted, 1, ""},
        {"TiesGoToTheLowerIndex", kDir, kWeighted, 5, "AC:2 AB:2 BD:1 CD:1 DE:0 CE:1"},
        {"LoweredTwice", kDir, kWeighted, 4, "AD:9 AB:1 BD:5 BC:1 CD:1"},
        {"UndirectedUnweightedToTarget", kUndir, kPlain, 5, "AB BC CD AE ED", 1, 3},
        {"TargetNotReached", kDir, kWeighted, 3, "AB:4 CA:1", 0, 2},
    }),
    CaseName);

// ---- Prim and Kruskal ----------------------------------------------------------

// The record a step takes or leaves out, which the tie rule picks among
// records of equal weight: " #2", or "" for none.
std::string Record(int id) { return id == Graph::kNoEdge ? "" : " #" + std::to_string(id); }

// Appended to each replayed step, this makes a wrong choice between equal records visible where
// vertex and data alone would agree. A step without a record adds nothing.
std::string PlayedRecord(const Step& step, const StepLine&) { return Record(step.edge); }

// Each record between u and v, whichever cell holds it, lowest id first.
std::vector<int> RecordsBetween(const Graph& graph, int u, int v) {
  std::vector<int> ids;
  for (int id : {graph.EdgeId(u, v), graph.EdgeId(v, u)}) {
    // One undirected record can fill both cells and must be listed once.
    if (id != Graph::kNoEdge && std::find(ids.begin(), ids.end(), id) == ids.end())
      ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The tree grows from the source until the queue is empty, then starts again from the lowest
// vertex left, so a graph in several parts gives a forest.
std::vector<std::string> PlainPrim(const Graph& graph, int source) {
  const int n = graph.VertexCount();
  std::map<int, int64_t> queue;  // vertex -> key
  std::vector<int64_t> key(n, INT64_MAX);
  std::vector<int> edge(n, Graph::kNoEdge);
  std::vector<bool> inTree(n, false), recordInTree(graph.RecordCount(), false);
  std::vector<std::string> run;
  auto held = [&] { return Keyed({queue.begin(), queue.end()}); };
  // Only the first root is the source; after each tree the scan restarts at 0. As placed is below
  // n, some vertex is still outside and the scan stops in range. In "ForestFromSource" D's tree
  // takes C and E, then A starts the next.
  for (int placed = 0, root = source; placed < n; root = 0) {
    while (inTree[root]) ++root;
    key[root] = 0;
    queue[root] = 0;
    run.push_back(Seen(1, root, held()));
    while (!queue.empty()) {
      int u = queue.begin()->first;
      for (const auto& [v, k] : queue) {
        if (k < queue[u]) u = v;
      }
      queue.erase(u);
      inTree[u] = true;
      ++placed;
      // The record is marked before the neighbours are looked at, or the edge that brought u in
      // would be reported below as left out.
      if (edge[u] != Graph::kNoEdge) recordInTree[edge[u]] = true;
      run.push_back(Seen(3, u, held() + Record(edge[u])));
      for (int v = 0; v < n; ++v) {
        const std::vector<int> ids = RecordsBetween(graph, u, v);
        if (ids.empty()) continue;
        // Both ends are in the tree, so whatever record between them was not taken is left out.
        // This happens once per pair, when its second end is placed. In
        // "BothRecordsOfAPairLeftOut" placing B reports both records of A and B.
        if (inTree[v]) {
          for (int id : ids) {
            if (!recordInTree[id]) run.push_back(Seen(6, v, held() + Record(id)));
          }
          continue;
        }
        int lightest = ids[0];
        for (int id : ids) {
          // Only a strictly lighter record replaces the choice, so among equals the lowest id
          // stays.
          if (WeightOf(graph, id) < WeightOf(graph, lightest)) lightest = id;
        }
        // An equal weight keeps the edge found earlier and writes no step.
        if (WeightOf(graph, lightest) >= key[v]) continue;
        key[v] = WeightOf(graph, lightest);
        edge[v] = lightest;
        queue[v] = key[v];
        run.push_back(Seen(5, v, held()));
      }
    }
  }
  return run;
}

class PrimRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(PrimRun, EachStepIsThePlainRunsStep) {
  const RunCase& c = GetParam();
  Graph graph = MakeCaseGraph(c);
  // The switch comes after the edges are made, which lets a pair drawn as AB and BA keep its two
  // records.
  graph.SetDirected(false);
  ExpectSameRun(Replayed(Prim(graph, c.source).trace, kPrimTexts, {DataKind::PriorityQueue},
                         graph.VertexCount(), PlayedRecord),
                PlainPrim(graph, c.source));
}

// A union-find of its own: the groups as the root each vertex finds.
struct UnionFind {
  std::vector<int> parent;
  explicit UnionFind(int n) : parent(n) {
    for (int v = 0; v < n; ++v) parent[v] = v;
  }
  // Every vertex passed on the way is hung directly under the root. This shortens later searches
  // and leaves the groups as they are.
  int Find(int v) { return parent[v] == v ? v : parent[v] = Find(parent[v]); }
  std::string Shown() {
    std::vector<int> root(parent.size());
    for (size_t v = 0; v < parent.size(); ++v) root[v] = Find(static_cast<int>(v));
    return Groups(root);
  }
};

std::vector<std::string> PlainKruskal(const Graph& graph) {
  struct Candidate {
    int64_t weight;
    int low, high, id;
  };
  std::vector<Candidate> edges;
  for (int id = 0; id < graph.RecordCount(); ++id) {
    const Edge& e = graph.Record(id);
    // A record that neither cell names is no longer an edge of the graph and must not be
    // considered.
    if (graph.EdgeId(e.from, e.to) != id && graph.EdgeId(e.to, e.from) != id) continue;
    edges.push_back({WeightOf(graph, id), std::min(e.from, e.to), std::max(e.from, e.to), id});
  }
  // Order is by weight, then lower end, then higher end. Records equal in all three keep the order
  // of their ids, since the sort is stable and they were added that way. In
  // "TwoEqualRecordsForOnePair" BA, drawn first, is taken and AB left out.
  std::stable_sort(edges.begin(), edges.end(), [](const Candidate& a, const Candidate& b) {
    if (a.weight != b.weight) return a.weight < b.weight;
    return a.low != b.low ? a.low < b.low : a.high < b.high;
  });
  UnionFind groups(graph.VertexCount());
  std::vector<std::string> run;
  for (const Candidate& e : edges) {
    const int a = groups.Find(e.low), b = groups.Find(e.high);
    // Both ends already hang together, so the edge would close a cycle. The groups shown stay the
    // same, and the loop goes on, so that each later record also gets its step.
    if (a == b) {
      run.push_back(Seen(4, e.high, groups.Shown() + Record(e.id)));
      continue;
    }
    // The join comes before the step, so the step shows the merged group.
    groups.parent[a] = b;
    run.push_back(Seen(3, e.high, groups.Shown() + Record(e.id)));
  }
  return run;
}

class KruskalRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(KruskalRun, EachStepIsThePlainRunsStep) {
  Graph graph = MakeCaseGraph(GetParam());
  graph.SetDirected(false);
  const int n = graph.VertexCount();
  // Each vertex begins in a set of its own, which the trace has no step for, so the replay is
  // given that state.
  ExpectSameRun(Replayed(Kruskal(graph).trace, kKruskalTexts, SeparateSets(n), n, PlayedRecord),
                PlainKruskal(graph));
}

// Both tree searches run on these graphs, but only Prim reads the source. In "HeavyThenLight"
// Kruskal takes AC, BC, DE and BD, 1 + 2 + 3 + 5 = 11, and leaves out AB, CE and CD.
const std::vector<RunCase> kTreeCases = {
    {"OneVertex", kUndir, kWeighted, 1, ""},
    // Equal weights everywhere: the lower index, then the earlier record.
    {"EqualWeights", kUndir, kWeighted, 4, "CD:1 AB:1 BC:1 AD:1 AC:1"},
    {"HeavyThenLight", kUndir, kWeighted, 5, "AB:4 AC:1 BC:2 BD:5 CD:8 DE:3 CE:7"},
    {"ForestFromSource", kUndir, kPlain, 5, "AB DE CD", 3},
    // Drawn directed, then switched: two records for A and B, the lighter wins.
    {"TwoRecordsForOnePair", kDir, kWeighted, 3, "AB:5 BA:2 BC:1 CA:3"},
    {"TwoEqualRecordsForOnePair", kDir, kWeighted, 3, "BA:2 AB:2 CB:2"},
    {"BothRecordsOfAPairLeftOut", kDir, kWeighted, 3, "AB:3 BA:3 AC:1 CB:1"},
};

INSTANTIATE_TEST_SUITE_P(Graphs, PrimRun, ::testing::ValuesIn(kTreeCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Graphs, KruskalRun, ::testing::ValuesIn(kTreeCases), CaseName);

// ---- Topological order, by depth-first search and by Kahn ------------------------

std::vector<std::string> PlainTopologicalByDfs(const Graph& graph) {
  const int n = graph.VertexCount();
  // White is not visited, grey is on the stack, black is finished. An edge to a grey vertex
  // therefore leads back into the current way and closes a cycle.
  enum Colour { kWhite, kGrey, kBlack };
  std::vector<Colour> colour(n, kWhite);
  std::vector<int> stack, finished;
  std::vector<std::string> run;
  bool cycle = false;
  std::function<void(int)> visit = [&](int u) {
    colour[u] = kGrey;
    stack.push_back(u);
    run.push_back(Seen(2, u, Names(stack)));
    for (int v = 0; v < n && !cycle; ++v) {
      if (!graph.HasEdge(u, v)) continue;
      if (colour[v] == kGrey) {
        cycle = true;
        // The closing edge gets a step first, then every edge of the cycle gets one, the closing
        // edge included. With A, B, C, D on the stack and an edge from D to B, the steps stand at
        // B, then at C, D, B.
        run.push_back(Seen(4, v, Names(stack)));
        // The cycle is the stack from v up to u, then back to v, told from
        // its lowest vertex.
        std::vector<int> loop(std::find(stack.begin(), stack.end(), v), stack.end());
        std::rotate(loop.begin(), std::min_element(loop.begin(), loop.end()), loop.end());
        for (size_t i = 0; i < loop.size(); ++i)
          run.push_back(Seen(4, loop[(i + 1) % loop.size()], Names(stack)));
        return;
      }
      if (colour[v] == kWhite) visit(v);
    }
    // Once a deeper call has found a cycle, its callers return without finishing their vertices,
    // so the stack stays as it was at the discovery.
    if (cycle) return;
    colour[u] = kBlack;
    // The vertex leaves the stack before its step is written, so the step shows the stack without
    // it.
    stack.pop_back();
    finished.push_back(u);
    run.push_back(Seen(6, u, Names(stack)));
  };
  for (int s = 0; s < n && !cycle; ++s) {
    if (colour[s] == kWhite) visit(s);
  }
  if (cycle) return run;
  int position = 0;
  // A vertex finishes after everything it leads to, so the reverse of the finishing order is a
  // valid order. "SeveralReadyAtOnce" finishes B, A, C, E, D and is numbered D, E, C, A, B from 1.
  for (auto v = finished.rbegin(); v != finished.rend(); ++v)
    run.push_back(Seen(7, *v, Wrote(++position)));
  return run;
}

std::vector<std::string> PlainKahn(const Graph& graph) {
  const int n = graph.VertexCount();
  std::vector<int> in(n, 0);
  // Row u adds one to each vertex it leads to, so in[v] ends as the number of edges coming into v.
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) in[v] += graph.HasEdge(u, v);
  }
  std::vector<bool> ready(n, false), placed(n, false);
  // The panel shows the queue as vertex:edges still coming in, all 0.
  auto held = [&] {
    std::vector<std::pair<int, int64_t>> queue;
    for (int v = 0; v < n; ++v) {
      if (ready[v]) queue.push_back({v, in[v]});
    }
    return Keyed(queue);
  };
  std::vector<std::string> run;
  // The first ready vertices enter one step at a time, so the queue is seen growing.
  for (int v = 0; v < n; ++v) {
    if (in[v] != 0) continue;
    ready[v] = true;
    run.push_back(Seen(1, v, held()));
  }
  int count = 0;
  for (;;) {
    // The lowest ready index is taken. When none is ready, find returns the end, which gives n and
    // stops the loop.
    const int u = static_cast<int>(std::find(ready.begin(), ready.end(), true) - ready.begin());
    if (u == n) break;
    ready[u] = false;
    placed[u] = true;
    ++count;
    run.push_back(Seen(3, u, held() + Wrote(count)));
    for (int v = 0; v < n; ++v) {
      if (!graph.HasEdge(u, v)) continue;
      if (--in[v] == 0) ready[v] = true;
      // Every edge out of u gets its step, also when v still waits for others: in "Diamond" D
      // drops to 1 after B and becomes ready only after C.
      run.push_back(Seen(4, v, held()));
    }
  }
  // If every vertex was placed there is no cycle. Otherwise the step below, which belongs to no
  // vertex, opens the cycle's part.
  if (count == n) return run;
  run.push_back(Seen(5, -1, held()));
  // Every vertex left has an edge in from another left: going against the
  // edges from the lowest, always to the lowest such, comes round.
  std::vector<int> walk;
  int v = static_cast<int>(std::find(placed.begin(), placed.end(), false) - placed.begin());
  while (std::find(walk.begin(), walk.end(), v) == walk.end()) {
    walk.push_back(v);
    int before = 0;
    while (placed[before] || !graph.HasEdge(before, v)) ++before;
    v = before;
  }
  // The walk may begin outside the cycle, so what comes before the repeated vertex is cut off.
  // Having gone against the edges, the rest is then reversed. In "CycleAfterAnOrderedPart" the
  // walk B, D, C becomes C, D, B and is told as B, C, D.
  std::vector<int> loop(std::find(walk.begin(), walk.end(), v), walk.end());
  std::reverse(loop.begin(), loop.end());
  std::rotate(loop.begin(), std::min_element(loop.begin(), loop.end()), loop.end());
  for (size_t i = 0; i < loop.size(); ++i)
    run.push_back(Seen(5, loop[(i + 1) % loop.size()], held()));
  return run;
}

class TopologicalRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(TopologicalRun, EachStepIsThePlainRunsStep) {
  const Graph graph = MakeCaseGraph(GetParam());
  const int n = graph.VertexCount();
  {
    SCOPED_TRACE("by depth-first search");
    // PlayedNumber adds the number a step writes, to match the positions that Wrote adds in the
    // plain runs.
    ExpectSameRun(Replayed(TopologicalByDfs(graph).trace, kTopologicalTexts, {DataKind::Stack}, n,
                           PlayedNumber),
                  PlainTopologicalByDfs(graph));
  }
  SCOPED_TRACE("Kahn");
  ExpectSameRun(Replayed(TopologicalByKahn(graph).trace, kKahnTexts, {DataKind::PriorityQueue}, n,
                         PlayedNumber),
                PlainKahn(graph));
}

// "TwoCellsOfOneRecord" is undirected, so its one edge leads from B to C and back, and both
// methods have to report it as a cycle.
INSTANTIATE_TEST_SUITE_P(Graphs, TopologicalRun,
                         ::testing::ValuesIn(std::vector<RunCase>{
                             {"OneVertex", kDir, kPlain, 1, ""},
                             {"SeveralReadyAtOnce", kDir, kPlain, 5, "CA DA AB EB DE"},
                             {"Diamond", kDir, kPlain, 4, "AB AC BD CD"},
                             {"CycleAfterAnOrderedPart", kDir, kPlain, 5, "AB BC CD DB DE"},
                             {"TwoCellsOfOneRecord", kUndir, kPlain, 3, "BC"},
                         }),
                         CaseName);

// ---- Floyd-Warshall -------------------------------------------------------------

// The matrix row by row, "inf" for no way: "0 3 inf | inf 0 1 | ...".
std::string Matrix(const std::vector<std::vector<int64_t>>& d) {
  std::string text;
  for (const auto& row : d) {
    if (!text.empty()) text += " |";
    for (int64_t value : row) {
      text += ' ';
      text += value == kUnreachable ? std::string("inf") : std::to_string(value);
    }
  }
  return text;
}

std::vector<std::string> PlainFloydWarshall(const Graph& graph, int s, int t) {
  const int n = graph.VertexCount();
  std::vector<std::vector<int64_t>> d(n, std::vector<int64_t>(n, kUnreachable));
  // next[i][j] is the vertex after i on the best way known to j, which is enough to walk a whole
  // path at the end.
  std::vector<std::vector<int>> next(n, std::vector<int>(n, -1));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const int id = graph.EdgeId(i, j);
      if (i == j) {
        d[i][j] = 0;
        next[i][j] = j;
      } else if (id != Graph::kNoEdge) {
        d[i][j] = WeightOf(graph, id);
        next[i][j] = j;
      }
    }
  }
  std::vector<std::string> run;
  for (int k = 0; k < n; ++k) {
    run.push_back(Seen(2, k, Matrix(d)));
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        // The mark for "no way" must not enter a sum: with a negative weight it would look like a
        // shorter way.
        if (d[i][k] == kUnreachable || d[k][j] == kUnreachable) continue;
        // Only a strictly shorter way counts. In "EqualWaysKeepTheFirst" A to D costs 3 through B,
        // and the equal way through C comes later and changes nothing.
        if (d[i][k] + d[k][j] >= d[i][j]) continue;
        d[i][j] = d[i][k] + d[k][j];
        next[i][j] = next[i][k];
        run.push_back(Seen(4, j, Matrix(d)));
        // The diagonal starts at 0 and can only be lowered, so a change there means a way from i
        // back to itself below 0, a negative cycle. In "NegativeCycle" this happens at C through
        // B, 1 - 2 = -1, and the run ends after the cycle's steps.
        if (i != j) continue;
        run.push_back(Seen(5, i, Matrix(d)));
        const std::vector<int> cycle =
            OnlyNegativeCycle(graph, [&](int id) { return WeightOf(graph, id); });
        for (size_t m = 0; m < cycle.size(); ++m)
          run.push_back(Seen(5, cycle[(m + 1) % cycle.size()], Matrix(d)));
        return run;
      }
    }
  }
  // Without both ends there is no path to tell, and the trace ends with the matrix.
  if (s < 0 || t < 0) return run;
  if (d[s][t] == kUnreachable) {
    run.push_back(Seen(6, t, Matrix(d)));
    return run;
  }
  // Each edge of the path gives a step at the vertex it reaches, and the target then gets one
  // more. With equal ends, as in "OneVertex", the loop does not run and only that last step
  // remains.
  for (int v = s; v != t; v = next[v][t]) run.push_back(Seen(6, next[v][t], Matrix(d)));
  run.push_back(Seen(6, t, Matrix(d)));
  return run;
}

// The matrix the distance window starts from, with each lowered cell of the
// trace written in, as that window replays it.
std::vector<std::string> PlayedMatrix(const Graph& graph, const AllPairs& pairs) {
  const int n = graph.VertexCount();
  int64_t direct[kMaxVertices][kMaxVertices];
  DirectDistances(graph, direct);
  std::vector<std::vector<int64_t>> d(n);
  // The array has room for kMaxVertices columns, of which the first n are copied, so that the text
  // matches the plain run's n by n matrix.
  for (int i = 0; i < n; ++i) d[i].assign(direct[i], direct[i] + n);
  return Replayed(pairs.trace, kFloydWarshallTexts, {}, n, [&](const Step& step, const StepLine&) {
    // The row is step.other and the column step.vertex. The matrix is carried from step to step,
    // so the cell is written before the text is made, and the steps have to come in the trace's
    // order.
    if (LowersCell(step)) d[step.other][step.vertex] = step.value;
    return Matrix(d);
  });
}

class FloydWarshallRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(FloydWarshallRun, EachStepIsThePlainRunsStep) {
  const RunCase& c = GetParam();
  const Graph graph = MakeCaseGraph(c);
  ExpectSameRun(PlayedMatrix(graph, FloydWarshall(graph, c.source, c.target)),
                PlainFloydWarshall(graph, c.source, c.target));
}

// "NegativeUndirectedEdge" needs no ends: B-C at -1 can be walked there and back, which costs -2
// and is already a negative cycle.
INSTANTIATE_TEST_SUITE_P(Graphs, FloydWarshallRun,
                         ::testing::ValuesIn(std::vector<RunCase>{
                             {"OneVertex", kDir, kWeighted, 1, "", 0, 0},
                             {"EqualWaysKeepTheFirst", kDir, kWeighted, 4,
                              "AB:1 BD:2 AC:2 CD:1 DA:-1", 0, 3},
                             {"UndirectedUnweighted", kUndir, kPlain, 4, "AB BC CD", 3, 0},
                             {"NotReached", kDir, kWeighted, 3, "AB:2 CB:1", 0, 2},
                             {"NegativeCycle", kDir, kWeighted, 4, "AB:1 BC:-2 CA:0 CD:1", 0, 3},
                             {"NegativeUndirectedEdge", kUndir, kWeighted, 3, "AB:2 BC:-1", -1, -1},
                         }),
                         CaseName);

}  // namespace
