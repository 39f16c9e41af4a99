// The colouring's and the clique's playback against plain backtracking
// searches written out here step by step: on small graphs every recorded step
// is the plain search's, and past the cap the steps end on the command's
// result after saying that the cap was reached.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algorithms/clique_steps.h"
#include "algorithms/coloring_steps.h"
#include "tests/algorithms/hard_graphs.h"
#include "tests/algorithms/search_graphs.h"

namespace {

using search_test::DrawGraph;
using search_test::MakeGraph;
using Steps = std::vector<Step>;

// Colours vertices in index order with colours 0 .. k-1, recording a step
// for every colour tried (naming the lowest neighbour below that holds it,
// if any) and every vertex given up.
struct PlainColouring {
  // Keeps a reference to the graph, which must outlive the search. The limit counts colours tried,
  // not steps: the step that gives a vertex up costs nothing.
  PlainColouring(const Graph& g, int colours, long limit) : graph(g), k(colours), budget(limit) {}
  const Graph& graph;
  int k;
  long budget;
  Steps steps;
  std::vector<int> colour = std::vector<int>(kMaxVertices, -1);

  // Looks only below v, where the vertices already have their colours, and in both directions, so
  // an arc either way is a clash. Scanning upwards makes the lowest such neighbour the one named.
  // Returns -1 when the colour fits.
  int Clash(int v) const {
    for (int i = 0; i < v; ++i) {
      if (colour[i] == colour[v] && (graph.HasEdge(i, v) || graph.HasEdge(v, i))) return i;
    }
    return -1;
  }

  // Colours v and everything after it, with the earlier vertices fixed; it needs v to be an
  // existing vertex. On a triangle with k = 3, vertex 0 takes 0, vertex 1 clashes on 0 and takes
  // 1, and vertex 2 clashes on 0 and 1 and takes 2: six steps. False means either no colouring or
  // a spent budget, and a negative budget tells the two apart.
  bool From(int v) {
    for (int c = 0; c < k; ++c) {
      if (--budget < 0) return false;
      colour[v] = c;
      const int clash = Clash(v);
      if (clash >= 0) {
        steps.push_back(Step::Says(kColoringConflict, v, clash).Fill(c).Value(c));
        continue;
      }
      steps.push_back(Step::Says(kColoringFits, v).Fill(c).Value(c));
      if (v + 1 == graph.VertexCount() || From(v + 1)) return true;
      // A spent budget unwinds every level at once; going on would record steps of a search that
      // was cut short.
      if (budget < 0) return false;
    }
    colour[v] = -1;
    // Names the vertex the search returns to, which is -1 when vertex 0 itself is given up.
    steps.push_back(Step::Says(kColoringBack, v, v - 1).Fill(kUncolouredState).Value(kNoColor));
    return false;
  }
};

// Decides vertices in index order, each first left out and then taken in
// when joined (through the cell from the lower index) to every member.
struct PlainClique {
  // Here the limit counts calls of From, and one call can record up to three steps.
  PlainClique(const Graph& g, int members, long limit) : graph(g), size(members), budget(limit) {}
  const Graph& graph;
  int size;
  long budget;
  Steps steps;
  std::vector<bool> member = std::vector<bool>(kMaxVertices, false);

  // Builds a bit set of the vertices from the given index on that every lower member has a cell
  // to. In a triangle with only vertex 0 taken, Candidates(1) is 2 + 4 = 6. Past the last vertex
  // it is 0.
  int32_t Candidates(int from) const {
    int32_t set = 0;
    for (int u = from; u < graph.VertexCount(); ++u) {
      bool joined = true;
      for (int i = 0; i < u; ++i) joined = joined && (!member[i] || graph.HasEdge(i, u));
      if (joined) set |= 1 << u;
    }
    return set;
  }

  // Decides vertex a with count members already taken, all below a. On a single vertex with size 1
  // it leaves 0 out, finds no more vertices, then takes 0: three steps. There is no early exit
  // when too few vertices remain, so each failing branch runs to the end or to a vertex that is
  // not joined.
  bool From(int a, int count) {
    if (--budget < 0) return false;
    if (a >= graph.VertexCount()) {
      steps.push_back(Step::Says(kCliqueNoMore, -1, count));
      return false;
    }
    steps.push_back(Step::Says(kCliqueLeaveOut, a).Value(Candidates(a + 1)));
    if (From(a + 1, count)) return true;
    if (budget < 0) return false;
    for (int i = 0; i < a; ++i) {
      // Reads only the cell from the lower index, unlike Clash above. The vertex was not taken
      // yet, so there is no removal to record.
      if (member[i] && !graph.HasEdge(i, a)) {
        steps.push_back(Step::Says(kCliqueNotJoined, a, i));
        return false;
      }
    }
    member[a] = true;
    steps.push_back(Step::Says(kCliqueTake, a).Fill(kFinishedState).Value(Candidates(a + 1)));
    // Succeeds as soon as the size is reached, leaving later vertices undecided and without steps.
    if (count + 1 == size || From(a + 1, count + 1)) return true;
    if (budget < 0) return false;
    member[a] = false;
    steps.push_back(Step::Says(kCliqueRemove, a).Fill(kWhiteState).Value(Candidates(a + 1)));
    return false;
  }
};

std::vector<Graph> SmallGraphs() {
  std::vector<Graph> graphs = {
      MakeGraph(1),
      MakeGraph(3, false, {{0, 1}, {1, 2}, {2, 0}}),
      // A one-way cell: joined for colouring, and for a clique only from the
      // lower index.
      MakeGraph(4, true, {{1, 0}, {0, 2}, {2, 1}, {3, 2}}),
      MakeGraph(5, false, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}}),
      search_test::Complete(6),
      // A wheel: its odd rim forces backtracking.
      MakeGraph(8, false,
                {{0, 1},
                 {0, 2},
                 {0, 3},
                 {0, 4},
                 {0, 5},
                 {0, 6},
                 {0, 7},
                 {1, 2},
                 {2, 3},
                 {3, 4},
                 {4, 5},
                 {5, 6},
                 {6, 7},
                 {7, 1}}),
  };
  // Adds 400 graphs of 2 to 8 vertices from fixed seeds: seed 1 gives 3 vertices, seed 6 gives 8
  // and seed 7 gives 2. The product wraps as unsigned arithmetic, which is well defined.
  for (uint32_t seed = 1; seed <= 400; ++seed)
    graphs.push_back(DrawGraph(2 + static_cast<int>(seed % 7), seed * 2654435761u).graph);
  return graphs;
}

constexpr long kPlainBudget = kRecordedSteps;

TEST(BacktrackingStepsTest, ColouringStepsAreThePlainSearchs) {
  int compared = 0;
  for (const Graph& graph : SmallGraphs()) {
    const ColoringRun run = ColorGraph(graph);
    // The last attempt is the one that succeeded, as the next line asserts; the plain search is
    // run for its number of colours only.
    const ColoringAttempt& shown = run.attempts[run.attemptCount - 1];
    ASSERT_TRUE(shown.colored);
    // The two taken off are for the start and result steps added around the plain search's own.
    PlainColouring plain{graph, shown.colors, kPlainBudget - 2};
    ASSERT_TRUE(plain.From(0)) << "budget too small";
    Steps expected = {shown.colors == 1
                          ? Step::Says(kColoringStartOne).Value(1)
                          : Step::Says(kColoringStart, -1, shown.colors - 1).Value(shown.colors)};
    expected.insert(expected.end(), plain.steps.begin(), plain.steps.end());
    expected.push_back(Step::Says(kColoringDone).Value(shown.colors));
    const ColoringSteps steps = RecordColoring(graph, shown);
    ASSERT_EQ(steps.trace, expected) << graph.VertexCount() << " vertices, k=" << shown.colors;
    EXPECT_FALSE(steps.capped);
    // An uncapped run counts its whole trace, start and result included: 6 + 2 = 8 for the
    // triangle.
    EXPECT_EQ(steps.fullSteps, static_cast<int32_t>(expected.size()));
    // The plain search's colouring is the command's.
    for (int v = 0; v < graph.VertexCount(); ++v) EXPECT_EQ(plain.colour[v], shown.state[v]);
    ++compared;
  }
  // The 6 graphs written out plus the 400 drawn, so none was skipped. Adding a graph to
  // SmallGraphs changes this number.
  EXPECT_EQ(compared, 406);
}

TEST(BacktrackingStepsTest, CliqueStepsAreThePlainSearchs) {
  int compared = 0;
  for (const Graph& graph : SmallGraphs()) {
    const CliqueRun run = FindLargestClique(graph);
    const CliqueAttempt& shown = run.attempts[run.attemptCount - 1];
    ASSERT_TRUE(shown.found);
    const int n = graph.VertexCount();
    PlainClique plain{graph, shown.size, kPlainBudget};
    ASSERT_TRUE(plain.From(0, 0)) << "budget too small";
    Steps expected = {shown.size == n
                          ? Step::Says(kCliqueStartAll, -1, n)
                          : Step::Says(kCliqueStart, -1, shown.size).Value(shown.size + 1)};
    expected.insert(expected.end(), plain.steps.begin(), plain.steps.end());
    expected.push_back(Step::Says(kCliqueFound, -1, shown.size));
    // The budget bounds calls and not steps, so a trace could still pass the cap; such a graph is
    // left out, and the final count guards against too many being dropped.
    if (expected.size() > static_cast<size_t>(kRecordedSteps)) continue;
    const CliqueSteps steps = RecordClique(graph, shown);
    ASSERT_EQ(steps.trace, expected) << n << " vertices, size " << shown.size;
    EXPECT_FALSE(steps.capped);
    for (int v = 0; v < n; ++v) EXPECT_EQ(plain.member[v], shown.member[v]);
    ++compared;
  }
  EXPECT_GT(compared, 350);
}

// The colours and the members the steps leave, read as their lines say.
std::vector<int> ColoursAfter(const Trace& trace, int n) {
  // Replays the trace from an uncoloured graph. A later step overwrites an earlier one, so the
  // last value set for a vertex stands.
  std::vector<int> colour(n, kNoColor);
  for (const Step& step : trace) {
    if (kColoringTexts.lines[step.line].data == DataOp::Set) colour[step.vertex] = step.value;
  }
  return colour;
}

std::vector<bool> MembersAfter(const Trace& trace, int n) {
  std::vector<bool> member(n, false);
  for (const Step& step : trace) {
    const DataOp op = kCliqueTexts.lines[step.line].data;
    if (op == DataOp::Push) member[step.vertex] = true;
    // Both operations take the vertex out again, so only members still held at the end remain.
    if (op == DataOp::PopBack || op == DataOp::Take) member[step.vertex] = false;
  }
  return member;
}

bool SaysCap(const StepTexts& texts, const Step& step) {
  // The number is part of the Italian text searched for, so it has to change together with the cap
  // and the texts.
  return std::string(texts.lines[step.line].text).find("limite di 5000 passi") != std::string::npos;
}

// Past the cap: 5,000 steps at most, the plain search's own up to the cap's
// notice, then the result; the notice gives the full search's steps when it
// counts them within its bound.
TEST(BacktrackingStepsTest, PastTheCapTheStepsJumpToTheResult) {
  bool counted = false;
  for (uint32_t seed = 1; seed <= 200 && !counted; ++seed) {
    const Graph graph = DrawGraph(12 + static_cast<int>(seed % 6), seed * 40503u).graph;
    const ColoringRun run = ColorGraph(graph);
    const ColoringAttempt& shown = run.attempts[run.attemptCount - 1];
    PlainColouring plain{graph, shown.colors, kCountedSteps};
    // Wants a graph whose plain search finishes within the counting bound yet has at least as many
    // steps as the cap; the start and result steps then take the full trace over it. The loop ends
    // at the first such graph.
    if (!plain.From(0) || plain.steps.size() < static_cast<size_t>(kRecordedSteps)) continue;
    counted = true;
    const ColoringSteps steps = RecordColoring(graph, shown);
    EXPECT_TRUE(steps.capped);
    EXPECT_LE(steps.trace.size(), static_cast<size_t>(kRecordedSteps));
    EXPECT_EQ(steps.fullSteps, static_cast<int32_t>(plain.steps.size()) + 2);
    int notice = 0;
    while (steps.trace[notice].line != kColoringCap) ++notice;
    EXPECT_EQ(steps.trace[notice].value, steps.fullSteps);
    // Step 0 is the start, so the trace is compared from 1 up to the notice. What follows the
    // notice is checked only through the colours it leaves.
    EXPECT_TRUE(
        std::equal(steps.trace.begin() + 1, steps.trace.begin() + notice, plain.steps.begin()));
    EXPECT_EQ(ColoursAfter(steps.trace, graph.VertexCount()),
              search_test::Prefix(shown.state, graph.VertexCount()));
    EXPECT_EQ(steps.trace.back().line, kColoringDoneAfterCap);
    EXPECT_TRUE(SaysCap(kColoringTexts, steps.trace.back()));
  }
  // Without this the test would pass with nothing compared if no seed gave a fitting graph.
  EXPECT_TRUE(counted) << "no graph between the cap and the count's bound";

  // The hard graphs take the plain searches beyond the count's bound.
  const Graph hard = search_test::FromHard(search_test::kHardGraphs[0]);
  const int n = hard.VertexCount();
  const ColoringRun run = ColorGraph(hard);
  const ColoringSteps colouring = RecordColoring(hard, run.attempts[run.attemptCount - 1]);
  EXPECT_TRUE(colouring.capped);
  // Zero stands for a search too long to count, where the notice cannot give a total.
  EXPECT_EQ(colouring.fullSteps, 0);
  EXPECT_LE(colouring.trace.size(), static_cast<size_t>(kRecordedSteps));
  EXPECT_EQ(ColoursAfter(colouring.trace, n),
            search_test::Prefix(run.attempts[run.attemptCount - 1].state, n));
  EXPECT_TRUE(SaysCap(kColoringTexts, colouring.trace.back()));

  // The complete graph: every vertex left out first, 2^26 ways before the
  // clique of all of them.
  const Graph complete = search_test::Complete(26);
  const CliqueRun all = FindLargestClique(complete);
  const CliqueSteps beyond = RecordClique(complete, all.attempts[all.attemptCount - 1]);
  EXPECT_TRUE(beyond.capped);
  EXPECT_EQ(beyond.fullSteps, 0);
  // The search is cut off long before it takes all 26, so the steps after the cap must bring in
  // every member.
  EXPECT_EQ(MembersAfter(beyond.trace, 26), std::vector<bool>(26, true));
  EXPECT_TRUE(SaysCap(kCliqueTexts, beyond.trace.back()));
}

TEST(BacktrackingStepsTest, PastTheCapTheCliqueJumpsToTheResult) {
  bool counted = false;
  for (uint32_t seed = 1; seed <= 200 && !counted; ++seed) {
    const Graph graph = DrawGraph(12 + static_cast<int>(seed % 6), seed * 40503u).graph;
    const int n = graph.VertexCount();
    const CliqueRun run = FindLargestClique(graph);
    const CliqueAttempt& shown = run.attempts[run.attemptCount - 1];
    PlainClique plain(graph, shown.size, kCountedSteps);
    // The same two conditions as for the colouring, but kCountedSteps bounds calls of From here,
    // not colours tried.
    if (!plain.From(0, 0) || plain.steps.size() < static_cast<size_t>(kRecordedSteps)) continue;
    counted = true;
    const CliqueSteps steps = RecordClique(graph, shown);
    EXPECT_TRUE(steps.capped);
    EXPECT_LE(steps.trace.size(), static_cast<size_t>(kRecordedSteps));
    EXPECT_EQ(steps.fullSteps, static_cast<int32_t>(plain.steps.size()) + 2);
    int notice = 0;
    while (steps.trace[notice].line != kCliqueCap) ++notice;
    EXPECT_EQ(steps.trace[notice].value, steps.fullSteps);
    EXPECT_TRUE(
        std::equal(steps.trace.begin() + 1, steps.trace.begin() + notice, plain.steps.begin()));
    // The members left by replaying the trace must be the command's, although the steps between
    // were skipped.
    EXPECT_EQ(MembersAfter(steps.trace, n), search_test::Prefix(shown.member, n));
    EXPECT_EQ(steps.trace.back().line, kCliqueFoundAfterCap);
    EXPECT_TRUE(SaysCap(kCliqueTexts, steps.trace.back()));
  }
  EXPECT_TRUE(counted) << "no graph between the cap and the count's bound";
}

}  // namespace
