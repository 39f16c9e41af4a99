// The playback of the structure and flow searches step by step against a
// plain run of each written here: the highlighted pseudocode line, the step's
// vertex and the data the panel shows (the stack or queue, and for Tarjan and
// the bridges each vertex's index and low-link) at every step, on a few fixed
// graphs each, ties included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "algorithms/bipartite.h"
#include "algorithms/bridges.h"
#include "algorithms/components.h"
#include "algorithms/euler.h"
#include "algorithms/max_flow.h"
#include "algorithms/strong_components.h"
#include "tests/algorithms/reference_run.h"

namespace {

using namespace reference_run;

// Checks the recorded traces against searches written out plainly, one section per algorithm. Each
// section has a Plain function that runs the search and adds a line of text per step with Seen, a
// parameterised test that turns the real trace into the same kind of text with Replayed, and a
// list of small graphs. ExpectSameRun then compares the two runs, so the order of neighbours, the
// ties and the moment a step is noted matter as much as the result. The first argument of Seen is
// the pseudocode line to be highlighted. Tarjan and the bridges also share Links, which adds each
// vertex's numbers to the text.
constexpr bool kDir = true;
constexpr bool kUndir = false;
constexpr bool kWeighted = true;
constexpr bool kPlain = false;

// Ignores direction: a directed edge joins its ends both ways. Components, bridges and bipartite
// walk the graph through this, while Tarjan follows HasEdge in one direction.
bool Joined(const Graph& graph, int u, int v) { return graph.HasEdge(u, v) || graph.HasEdge(v, u); }

// ---- Connected components -------------------------------------------------------

std::vector<std::string> PlainComponents(const Graph& graph) {
  const int n = graph.VertexCount();
  std::vector<int> component(n, -1), stack;
  std::vector<std::string> run;
  for (int s = 0, k = 0; s < n; ++s) {
    if (component[s] >= 0) continue;
    // Marked as it is pushed, here and for the neighbours below, so a vertex can't enter the stack
    // twice. Components count from 1 and -1 means not reached.
    component[s] = ++k;
    stack.push_back(s);
    run.push_back(Seen(2, s, Names(stack)));
    while (!stack.empty()) {
      const int u = stack.back();
      stack.pop_back();
      run.push_back(Seen(4, u, Names(stack)));
      for (int v = 0; v < n; ++v) {
        if (!Joined(graph, u, v) || component[v] >= 0) continue;
        component[v] = k;
        stack.push_back(v);
        run.push_back(Seen(6, v, Names(stack)));
      }
    }
  }
  return run;
}

class ComponentsRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(ComponentsRun, EachStepIsThePlainRunsStep) {
  const Graph graph = MakeCaseGraph(GetParam());
  ExpectSameRun(Replayed(ConnectedComponents(graph).trace, kComponentsTexts, {DataKind::Stack},
                         graph.VertexCount()),
                PlainComponents(graph));
}

// In the second graph A leads to D and D to B, then C starts a new piece with E, and F is left as
// a piece of one vertex.
INSTANTIATE_TEST_SUITE_P(Graphs, ComponentsRun,
                         ::testing::ValuesIn(std::vector<RunCase>{
                             {"OneVertex", kUndir, kPlain, 1, ""},
                             {"TwoPiecesAndALoneVertex", kUndir, kPlain, 6, "AD DB CE"},
                             {"DirectedEdgesEitherWay", kDir, kPlain, 4, "DA CA BC"},
                         }),
                         CaseName);

// ---- Index and low-link, for Tarjan and the bridges ---------------------------------

struct Links {
  // Both are -1 until the vertex is discovered. They get their first value together, so testing
  // the index is enough to know whether there is a low-link to show.
  std::vector<int> index, low;
  explicit Links(int n) : index(n, -1), low(n, -1) {}
  // " / 0/0 1/0 -": each vertex's index/low-link, "-" before it has one.
  std::string Shown() const {
    std::string text = " /";
    for (size_t v = 0; v < index.size(); ++v) {
      text += ' ';
      if (index[v] < 0) {
        text += '-';
        continue;
      }
      text += std::to_string(index[v]);
      text += '/';
      text += std::to_string(low[v]);
    }
    return text;
  }
};

// The numbers the steps write on the vertices, replayed alongside the stack.
std::function<std::string(const Step&, const StepLine&)> PlayedLinks(int n) {
  // The numbers have to last from one step to the next, and copies of a std::function must go on
  // sharing them, hence the shared pointer. They are never reset, so each replay needs a new call
  // of PlayedLinks.
  auto links = std::make_shared<Links>(n);
  return [links](const Step& step, const StepLine& line) {
    // A step marked Both is a discovery and sets index and low-link to the same value; a Finish
    // step lowers the low-link alone. The text is made after the update, so it shows the state the
    // step leaves behind.
    if (line.number == StepNumber::Both) links->index[step.vertex] = step.value;
    if (line.number == StepNumber::Both || line.number == StepNumber::Finish)
      links->low[step.vertex] = step.value;
    return links->Shown();
  };
}

// ---- Strongly connected components (Tarjan) --------------------------------------

std::vector<std::string> PlainTarjan(const Graph& graph) {
  const int n = graph.VertexCount();
  Links links(n);
  std::vector<int> stack;
  std::vector<bool> onStack(n, false);
  std::vector<std::string> run;
  int counter = 0;
  // Takes the stack and the numbers as they are at the moment of the call, so every change that
  // belongs to a step must be made before it is said.
  auto say = [&](int line, int v) { run.push_back(Seen(line, v, Names(stack) + links.Shown())); };
  std::function<void(int)> visit = [&](int v) {
    links.index[v] = links.low[v] = counter++;
    stack.push_back(v);
    onStack[v] = true;
    say(2, v);
    for (int w = 0; w < n; ++w) {
      if (!graph.HasEdge(v, w)) continue;
      if (links.index[w] < 0) {
        visit(w);
        // A step is noted when the low-link really drops. A child that brings back an equal or
        // higher value leaves no line in the run.
        if (links.low[w] < links.low[v]) {
          links.low[v] = links.low[w];
          say(4, v);
        }
      } else if (onStack[w] && links.index[w] < links.low[v]) {
        // Reached for a vertex still on the stack. In the graph "BA CB CA DC", A is finished and
        // off the stack when B looks at it, so B keeps its own low-link 1 instead of taking A's
        // index 0.
        links.low[v] = links.index[w];
        say(5, v);
      }
    }
    // A low-link below the index means v can reach an older vertex on the stack; v then stays
    // there until that component's root takes it off.
    if (links.low[v] != links.index[v]) return;
    say(6, v);
    int w;
    // Everything above v belongs to its component, and v itself comes off last. The body runs
    // before the test because v is always there to be taken.
    do {
      w = stack.back();
      stack.pop_back();
      onStack[w] = false;
      say(7, w);
    } while (w != v);
  };
  // Starts again from the lowest vertex not yet discovered, with the counter running on, so
  // indices are unique over the whole graph.
  for (int v = 0; v < n; ++v) {
    if (links.index[v] < 0) visit(v);
  }
  return run;
}

class StrongComponentsRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(StrongComponentsRun, EachStepIsThePlainRunsStep) {
  const Graph graph = MakeCaseGraph(GetParam());
  const int n = graph.VertexCount();
  ExpectSameRun(Replayed(StrongComponents(graph).trace, kStrongComponentsTexts, {DataKind::Stack},
                         n, PlayedLinks(n)),
                PlainTarjan(graph));
}

// In "AB BC CB CA BD", C looks at A first and drops from 2 to 0, so B's index 1 gives no further
// step. B then takes 0 from C, and D, discovered last, comes off as its own component before A
// takes off C, B and A.
INSTANTIATE_TEST_SUITE_P(Graphs, StrongComponentsRun,
                         ::testing::ValuesIn(std::vector<RunCase>{
                             {"OneVertex", kDir, kPlain, 1, ""},
                             {"TwoCyclesJoinedOneWay", kDir, kPlain, 5, "AB BC CA CD DE ED"},
                             {"LowLinkFromTheStack", kDir, kPlain, 4, "AB BC CB CA BD"},
                             {"CrossEdgeToAFinishedComponent", kDir, kPlain, 4, "BA CB CA DC"},
                         }),
                         CaseName);

// ---- Bridges and cut vertices -------------------------------------------------------

std::vector<std::string> PlainBridges(const Graph& graph) {
  const int n = graph.VertexCount();
  Links links(n);
  std::vector<int> stack;
  std::vector<bool> cut(n, false);
  std::vector<std::string> run;
  int counter = 0;
  auto say = [&](int line, int v) { run.push_back(Seen(line, v, Names(stack) + links.Shown())); };
  // p is the vertex v was discovered from, or -1 for the root of a piece. The stack holds just the
  // path from the root to v, unlike Tarjan's, where finished vertices wait for their component.
  std::function<void(int, int)> visit = [&](int v, int p) {
    links.index[v] = links.low[v] = counter++;
    stack.push_back(v);
    say(2, v);
    int children = 0;
    for (int w = 0; w < n; ++w) {
      // The edge back to the parent is passed over; counting it would lower the low-link of every
      // child to its parent's index and hide the bridges.
      if (w == p || !Joined(graph, v, w)) continue;
      if (links.index[w] < 0) {
        ++children;
        visit(w, v);
        if (links.low[w] < links.low[v]) {
          links.low[v] = links.low[w];
          say(4, v);
        }
        // No vertex below w reaches higher than v, so removing v separates them from p. The root
        // has nothing above it and would pass this test with any child, which is why it is left
        // out here and judged by its children.
        if (p >= 0 && links.low[w] >= links.index[v] && !cut[v]) {
          cut[v] = true;
          say(6, v);
        }
      } else if (links.index[w] < links.low[v]) {
        links.low[v] = links.index[w];
        say(5, v);
      }
    }
    stack.pop_back();
    say(7, v);
    if (p < 0 && children >= 2) say(8, v);
  };
  for (int v = 0; v < n; ++v) {
    if (links.index[v] < 0) visit(v, -1);
  }
  return run;
}

class BridgesRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(BridgesRun, EachStepIsThePlainRunsStep) {
  const Graph graph = MakeCaseGraph(GetParam());
  const int n = graph.VertexCount();
  ExpectSameRun(Replayed(BridgesAndCutVertices(graph).trace, kBridgesTexts, {DataKind::Stack}, n,
                         PlayedLinks(n)),
                PlainBridges(graph));
}

INSTANTIATE_TEST_SUITE_P(Graphs, BridgesRun,
                         ::testing::ValuesIn(std::vector<RunCase>{
                             {"OneVertex", kUndir, kPlain, 1, ""},
                             {"TriangleWithATail", kUndir, kPlain, 5, "AB BC CA CD DE"},
                             {"RootWithTwoChildren", kUndir, kPlain, 5, "AB AC CD DE EC"},
                             {"TwoPieces", kUndir, kPlain, 5, "AC BD DE EB"},
                         }),
                         CaseName);

// ---- Bipartite ---------------------------------------------------------------------

std::vector<std::string> PlainBipartite(const Graph& graph) {
  const int n = graph.VertexCount();
  std::vector<int> colour(n, -1), parent(n, -1), queue;
  std::vector<std::string> run;
  for (int s = 0; s < n; ++s) {
    if (colour[s] >= 0) continue;
    // Each piece starts with side 0 at its lowest vertex; the other vertices take the side
    // opposite to the one that reached them.
    colour[s] = 0;
    queue.push_back(s);
    run.push_back(Seen(2, s, Names(queue)));
    while (!queue.empty()) {
      const int u = queue.front();
      queue.erase(queue.begin());
      run.push_back(Seen(3, u, Names(queue)));
      for (int v = 0; v < n; ++v) {
        if (!Joined(graph, u, v)) continue;
        if (colour[v] < 0) {
          colour[v] = 1 - colour[u];
          parent[v] = u;
          queue.push_back(v);
          run.push_back(Seen(5, v, Names(queue)));
        } else if (colour[v] == colour[u]) {
          run.push_back(Seen(6, v, Names(queue)));
          // From the first common ancestor down to u, across to v and up
          // again: both ends are on one level of the walk.
          std::vector<int> down, up;
          // Two neighbours in a breadth-first walk are at most one level apart, and equal colours
          // mean levels of the same parity, so u and v are on the same level. Climbing from both
          // at once therefore meets at the first common ancestor.
          for (int a = u, b = v; a != b; a = parent[a], b = parent[b]) {
            down.insert(down.begin(), a);
            up.push_back(b);
          }
          std::vector<int> cycle = {down.empty() ? u : parent[down.front()]};
          cycle.insert(cycle.end(), down.begin(), down.end());
          cycle.insert(cycle.end(), up.begin(), up.end());
          // Starts at the second vertex and comes round to the ancestor, one step per edge of the
          // cycle. In "AB BC BD CE DF EF" the clash is E-F and the ancestor is B: the cycle is B,
          // C, E, F, D and the steps name C, E, F, D, B.
          for (size_t i = 0; i < cycle.size(); ++i)
            run.push_back(Seen(7, cycle[(i + 1) % cycle.size()], Names(queue)));
          return run;
        }
      }
    }
  }
  // Reached when every vertex has a side. The step belongs to no vertex, hence -1, and the queue
  // is empty.
  run.push_back(Seen(8, -1, ""));
  return run;
}

class BipartiteRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(BipartiteRun, EachStepIsThePlainRunsStep) {
  const Graph graph = MakeCaseGraph(GetParam());
  ExpectSameRun(
      Replayed(Bipartite(graph).trace, kBipartiteTexts, {DataKind::Queue}, graph.VertexCount()),
      PlainBipartite(graph));
}

// The directed triangle "BA CB AC" has its odd cycle found because edges are followed against
// their direction as well.
INSTANTIATE_TEST_SUITE_P(Graphs, BipartiteRun,
                         ::testing::ValuesIn(std::vector<RunCase>{
                             {"OneVertex", kUndir, kPlain, 1, ""},
                             {"EvenCycleAndALoneVertex", kUndir, kPlain, 5, "AB BC CD DA"},
                             {"OddCycleFarFromTheStart", kUndir, kPlain, 6, "AB BC BD CE DF EF"},
                             {"DirectedEdgesCountBothWays", kDir, kPlain, 3, "BA CB AC"},
                         }),
                         CaseName);

// ---- Euler path ----------------------------------------------------------------------

// Each arc from u in the order the walk takes them: lowest neighbour, then
// lowest record; what marks it walked is the record, or in a directed graph
// the cell.
struct Arc {
  // `to` is the far end. An undirected record appears in the lists of both its ends under the same
  // mark, so walking it from one end uses it up for the other.
  int to, mark;
};

// An empty run stands for a graph without a walk: the degrees forbid it, there are no arcs, or
// some arc can't be reached.
std::vector<std::string> PlainEuler(const Graph& graph, int source) {
  const int n = graph.VertexCount();
  const bool directed = graph.IsDirected();
  std::vector<std::vector<Arc>> arcs(n);
  std::vector<int> out(n, 0), in(n, 0);
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      if (directed) {
        // Gives every cell its own number, so A->B and B->A are separate arcs that can both be
        // walked.
        if (graph.HasEdge(u, v)) arcs[u].push_back({v, u * kMaxVertices + v});
        continue;
      }
      // The two cells of an undirected pair can name the same record or two different ones. The
      // same one is listed once; two are two edges to be walked, the lower id first.
      std::vector<int> ids;
      for (int id : {graph.EdgeId(u, v), graph.EdgeId(v, u)}) {
        if (id != Graph::kNoEdge && (ids.empty() || ids[0] != id)) ids.push_back(id);
      }
      std::sort(ids.begin(), ids.end());
      for (int id : ids) arcs[u].push_back({v, id});
    }
    for (const Arc& arc : arcs[u]) {
      ++out[u];
      ++in[arc.to];
    }
  }
  // Who may start: the vertex with one more arc out than in (an odd one when
  // undirected, the source if it is one), else the source if it has an arc,
  // else the first that has one; none when the degrees forbid a walk.
  std::vector<int> odd;
  for (int v = 0; v < n; ++v) {
    // In an undirected graph `out` is the degree. In a directed one a vertex is out of balance
    // when its arcs in and out differ in number.
    if (directed ? out[v] != in[v] : out[v] % 2 == 1) odd.push_back(v);
  }
  if (odd.size() > 2) return {};
  int start = -1;
  for (int v : odd) {
    // Undirected, the first odd vertex is taken and then replaced if the source is the second one.
    // In "AB BC CD DB" the odd vertices are A and B: from source D the walk starts at A, from
    // source B at B.
    const bool starts = directed ? out[v] == in[v] + 1 : v == source || start < 0;
    if (starts) start = v;
  }
  // Two unbalanced vertices are not enough for a directed walk if neither has exactly one arc more
  // out than in. With A->C->B and A->D->B, A has two more out and B two more in.
  if (start < 0 && !odd.empty()) return {};
  if (start < 0 && source >= 0 && source < n && out[source] > 0) start = source;
  for (int v = 0; v < n && start < 0; ++v) {
    if (out[v] > 0) start = v;
  }
  if (start < 0) return {};
  std::vector<bool> walked(kMaxVertices * kMaxVertices, false);
  // The number of edges in the walk. Undirected edges were counted at both ends, so the sum is
  // halved.
  int number = std::accumulate(out.begin(), out.end(), 0) / (directed ? 1 : 2);
  std::vector<int> stack = {start};
  std::vector<std::string> run = {Seen(2, start, Names(stack))};
  while (!stack.empty()) {
    const int u = stack.back();
    auto arc =
        std::find_if(arcs[u].begin(), arcs[u].end(), [&](const Arc& a) { return !walked[a.mark]; });
    if (arc != arcs[u].end()) {
      walked[arc->mark] = true;
      stack.push_back(arc->to);
      run.push_back(Seen(5, arc->to, Names(stack)));
      continue;
    }
    // A vertex leaves the stack when it has no unwalked arc left, and at that point its place in
    // the path is settled. Detours get spliced in because the vertices below may still have arcs
    // to walk.
    stack.pop_back();
    // The path comes out backwards: the first edge placed is the last one.
    run.push_back(Seen(6, u, Names(stack) + (stack.empty() ? "" : Wrote(number--))));
  }
  // A walk that left some arc unwalked was in a piece of its own: none.
  if (std::count(walked.begin(), walked.end(), true) * (directed ? 1 : 2) !=
      std::accumulate(out.begin(), out.end(), 0))
    return {};
  return run;
}

class EulerRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(EulerRun, EachStepIsThePlainRunsStep) {
  const RunCase& c = GetParam();
  const Graph graph = MakeCaseGraph(c);
  ExpectSameRun(Replayed(EulerPath(graph, c.source).trace, kEulerTexts, {DataKind::Stack},
                         graph.VertexCount(), PlayedNumber),
                PlainEuler(graph, c.source));
}

// In the two separate triangles every degree is even, so the walk begins and goes round one of
// them. The final count, 3 records of 6, is what rejects it.
INSTANTIATE_TEST_SUITE_P(Graphs, EulerRun,
                         ::testing::ValuesIn(std::vector<RunCase>{
                             {"OneVertex", kUndir, kPlain, 1, ""},
                             {"CircuitWithADetour", kUndir, kPlain, 5, "AB BC CA CD DE EC", 2},
                             {"PathFromTheFirstOddVertex", kUndir, kPlain, 4, "AB BC CD DB", 3},
                             {"PathFromTheOddSource", kUndir, kPlain, 4, "AB BC CD DB", 1},
                             {"DirectedPath", kDir, kPlain, 4, "BA AC CB BD", 0},
                             // Every arc both ways: the stack grows past one slot per vertex.
                             {"CompleteDirected", kDir, kPlain, 6,
                              "AB AC AD AE AF BA BC BD BE BF CA CB CD CE CF DA DB DC DE DF EA EB "
                              "EC ED EF FA FB FC FD FE"},
                             {"OddDegreesGiveNoWalk", kUndir, kPlain, 4, "AB AC AD"},
                             {"DisconnectedGivesNoWalk", kUndir, kPlain, 6, "AB BC CA DE EF FD"},
                         }),
                         CaseName);

// ---- Maximum flow (Edmonds-Karp) ---------------------------------------------------------

std::vector<std::string> PlainMaxFlow(const Graph& graph, int s, int t) {
  const int n = graph.VertexCount();
  // Without weights every edge carries one unit.
  auto capacityOf = [&](int id) -> int64_t {
    return graph.IsWeighted() ? graph.Record(id).weight : 1;
  };
  // One record per pair in these graphs: the pair's capacity is its record's,
  // both ways when the graph is undirected.
  std::vector<std::vector<int64_t>> capacity(n, std::vector<int64_t>(n, 0));
  // Copied while the capacities are still zero, so the flow starts as an empty matrix of the same
  // size.
  std::vector<std::vector<int64_t>> flow = capacity;
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      const int id = graph.EdgeId(u, v);
      // Both cells of an undirected pair lead to the record, so its capacity is set in each
      // direction.
      if (id != Graph::kNoEdge) capacity[u][v] = capacityOf(id);
    }
  }
  std::vector<std::string> run;
  // Declared outside the loop because the last search, the one that fails, leaves here the
  // source's side of the cut that the end of the run needs.
  std::vector<bool> reached(n, false);
  for (;;) {
    std::vector<int> queue = {s}, parent(n, -1);
    reached.assign(n, false);
    reached[s] = true;
    run.push_back(Seen(2, s, Names(queue)));
    // The search stops as soon as t is reached, without looking at the rest of the queue or of u's
    // neighbours. What stays queued is shown by the steps that follow.
    while (!queue.empty() && !reached[t]) {
      const int u = queue.front();
      queue.erase(queue.begin());
      run.push_back(Seen(3, u, Names(queue)));
      for (int v = 0; v < n && !reached[t]; ++v) {
        // What can still go from u to v. Flow pushed from v to u counts as negative here and adds
        // room, which is how a later path takes it back.
        if (reached[v] || capacity[u][v] - flow[u][v] <= 0) continue;
        reached[v] = true;
        parent[v] = u;
        queue.push_back(v);
        run.push_back(Seen(4, v, Names(queue) + Wrote(capacity[u][v] - flow[u][v])));
      }
    }
    if (!reached[t]) break;
    std::vector<int> path;
    // The source keeps parent -1, which ends the climb after s itself has been put at the front.
    for (int v = t; v >= 0; v = parent[v]) path.insert(path.begin(), v);
    int64_t bottleneck = INT64_MAX;
    for (size_t k = 1; k < path.size(); ++k)
      bottleneck =
          std::min(bottleneck, capacity[path[k - 1]][path[k]] - flow[path[k - 1]][path[k]]);
    run.push_back(Seen(6, t, Names(queue) + Wrote(bottleneck)));
    for (size_t k = 1; k < path.size(); ++k) {
      flow[path[k - 1]][path[k]] += bottleneck;
      // The two directions are kept opposite. In "AB BC CF AD DC BE EF" the first path A-B-C-F
      // leaves -1 from C to B, so the second, A-D-C-B-E-F, finds room 1 there and brings the pair
      // back to 0.
      flow[path[k]][path[k - 1]] -= bottleneck;
      // The record's label: what now goes through the pair, either way.
      const int64_t carried = flow[path[k - 1]][path[k]];
      run.push_back(Seen(7, path[k], Names(queue) + Wrote(carried < 0 ? -carried : carried)));
    }
    // A second pass over the path on the same line, without numbers: it begins after every new
    // flow has been written.
    for (size_t k = 1; k < path.size(); ++k) run.push_back(Seen(7, path[k], Names(queue)));
    // The next search starts afresh: each vertex it reached leaves the queue
    // as it goes back to not reached.
    for (int v = 0; v < n; ++v) {
      // Vertices are reset in index order, not in the order they were queued. This happens after a
      // successful search; the failed one leaves the loop before it.
      if (!reached[v]) continue;
      queue.erase(std::remove(queue.begin(), queue.end(), v), queue.end());
      run.push_back(Seen(2, v, Names(queue)));
    }
  }
  // The failed search has emptied its queue, so there is nothing to show beside t.
  run.push_back(Seen(5, t, ""));
  // Each record carrying flow out of the source's side crosses the cut; the
  // others that are full are saturated.
  for (int id = 0; id < graph.RecordCount(); ++id) {
    const Edge& e = graph.Record(id);
    // Passes over a record that neither cell of its pair refers to.
    if (graph.EdgeId(e.from, e.to) != id && graph.EdgeId(e.to, e.from) != id) continue;
    // Turns the record the way its flow goes, so an undirected edge used from `to` towards `from`
    // is judged in that direction and `carried` is not negative.
    const bool forward = flow[e.from][e.to] >= 0;
    const int from = forward ? e.from : e.to, to = forward ? e.to : e.from;
    const int64_t carried = forward ? flow[e.from][e.to] : -flow[e.from][e.to];
    // The cut is tested first, so an edge that is both full and across the cut gives one step. In
    // the last graph BD and AC are in the cut and DE is full beyond it. BC crosses too, but with
    // capacity 0 it carries nothing and satisfies neither test.
    if (reached[from] && !reached[to] && carried > 0) {
      run.push_back(Seen(8, to, ""));
    } else if (capacityOf(id) > 0 && carried == capacityOf(id)) {
      run.push_back(Seen(8, to, ""));
    }
  }
  return run;
}

class MaxFlowRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(MaxFlowRun, EachStepIsThePlainRunsStep) {
  const RunCase& c = GetParam();
  const Graph graph = MakeCaseGraph(c);
  // Beside the queue, the residual a vertex is reached by, the bottleneck and
  // each record's new flow.
  auto numbers = [](const Step& step, const StepLine& line) {
    // These two lines carry a value worth comparing: the residual on reaching a vertex, and the
    // bottleneck of a path.
    const bool told = step.line == kFlowReach || step.line == kFlowPath;
    return told ? Wrote(step.value) : PlayedNumber(step, line);
  };
  ExpectSameRun(Replayed(MaxFlow(graph, c.source, c.target).trace, kMaxFlowTexts, {DataKind::Queue},
                         graph.VertexCount(), numbers),
                PlainMaxFlow(graph, c.source, c.target));
}

// With "AB:3 AC:2 BD:2 CD:3" both paths to D have two edges; B leaves the queue before C, so A-B-D
// is filled first with 2 and A-C-D follows with 2.
INSTANTIATE_TEST_SUITE_P(
    Graphs, MaxFlowRun,
    ::testing::ValuesIn(std::vector<RunCase>{
        {"TwoVerticesNoEdge", kDir, kWeighted, 2, "", 0, 1},
        {"TwoPathsOfEqualLength", kDir, kWeighted, 4, "AB:3 AC:2 BD:2 CD:3", 0, 3},
        // The second path takes back the first one's B->C.
        {"FlowTurnedBack", kDir, kPlain, 6, "AB BC CF AD DC BE EF", 0, 5},
        {"UndirectedToAnInnerTarget", kUndir, kPlain, 5, "AB BC CE AD DE", 4, 2},
        {"ZeroCapacityAndACut", kDir, kWeighted, 5, "AB:4 BC:0 CE:3 BD:2 DE:2 AC:1", 0, 4},
    }),
    CaseName);

}  // namespace
