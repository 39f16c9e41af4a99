// Playback without windows: the picture after the last step of each search's
// trace is the command's folded result, on seeded random graphs and from a
// picture that an earlier search left; and each kind of step is told in one
// line.
#include "app/playback.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/result_folds.h"
#include "draw/palette.h"

namespace {

// The graph has from 1 to kMaxVertices vertices and is directed about two times in three. It is
// never empty, which the caller needs when it draws a source modulo the vertex count.
Graph RandomGraph(std::mt19937& gen) {
  Graph graph("Prova");
  graph.SetDirected(gen() % 3 != 0);
  graph.SetWeighted(true);
  const int n = 1 + static_cast<int>(gen() % kMaxVertices);
  // Six vertices to a row, 60 pixels apart: vertex 7 stands at (60, 60).
  for (int i = 0; i < n; ++i) graph.AddVertex(ScreenPoint::FromXY(60 * (i % 6), 60 * (i / 6)));
  // A percentage from 0 to 49, so some graphs have no edges at all and others have nearly half of
  // the possible pairs.
  const unsigned density = gen() % 50;
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      // Weights run from -5 to 19: one draw in four is lowered by 5, so a 3 may become -2. The few
      // negative ones give Bellman-Ford something the other searches don't care about.
      if (u != v && gen() % 100 < density)
        graph.AddEdge(u, v, static_cast<int>(gen() % 20) - (gen() % 4 == 0 ? 5 : 0));
    }
  }
  return graph;
}

// What an earlier run could have left: fills, numbers and classes everywhere.
Annotation Leftovers(std::mt19937& gen) {
  Annotation annotation;
  // This fills the whole array, including entries past the graph's own vertices.
  for (VertexAnnotation& vertex : annotation.vertices) {
    vertex.fill = VertexFill(static_cast<int>(gen() % 11));
    vertex.distance = static_cast<int32_t>(gen() % 40);
    vertex.discovery = static_cast<int32_t>(gen() % 52);
    vertex.finish = gen() % 2 ? -1 : static_cast<int32_t>(gen() % 52);
  }
  for (EdgeClass& edge : annotation.edges) edge = static_cast<EdgeClass>(gen() % 5);
  return annotation;
}

// Each search runs once and its result goes both to the fold and to the playback, with the same
// starting picture, so a mismatch comes from how the two apply it and not from the search.
TEST(PlaybackTest, TheLastStepIsTheFoldedResult) {
  // One generator serves all the rounds: an added or removed draw changes every graph after it.
  std::mt19937 gen(42);
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Graph graph = RandomGraph(gen);
    // Even rounds start from a blank picture, odd ones from leftovers.
    const Annotation before = round % 2 ? Leftovers(gen) : Annotation{};
    const int source = static_cast<int>(gen() % graph.VertexCount());

    const DfsResult dfs = Dfs(graph);
    Annotation folded = before;
    FoldDfs(folded, graph, dfs);
    const Playback dfsPlayback = MakeDfsPlayback(graph, before, dfs);
    EXPECT_EQ(AnnotationAfter(dfsPlayback, StepCount(dfsPlayback)), folded) << "DFS";

    const BfsResult bfs = Bfs(graph, source);
    // The fold writes into its argument, so each search starts again from the same picture.
    folded = before;
    FoldBfs(folded, graph, bfs);
    const Playback bfsPlayback = MakeBfsPlayback(graph, before, bfs);
    EXPECT_EQ(AnnotationAfter(bfsPlayback, StepCount(bfsPlayback)), folded) << "BFS";

    const ShortestPaths paths = BellmanFord(graph, source);
    folded = before;
    FoldShortestPaths(folded, graph, paths);
    const Playback pathsPlayback = MakeBellmanFordPlayback(graph, before, paths);
    EXPECT_EQ(AnnotationAfter(pathsPlayback, StepCount(pathsPlayback)), folded) << "Bellman-Ford";
  }
}

// Step 0 shows nothing of the result: every vertex white and unnumbered, every
// edge the search looks at unclassified.
TEST(PlaybackTest, StepZeroShowsNoneOfTheResult) {
  std::mt19937 gen(5);
  Graph graph("Prova");
  for (int i = 0; i < 4; ++i) graph.AddVertex(ScreenPoint::FromXY(60 * i, 60));
  // A, B and C form a cycle and D hangs from C. All four are reachable from A, so the
  // breadth-first search from A looks at every edge too, and the loop over the records can expect
  // each one unclassified.
  for (auto [u, v] : {std::pair{0, 1}, {1, 2}, {2, 0}, {2, 3}}) graph.AddEdge(u, v, 1);
  // Starting from leftovers makes the checks count: a blank picture would pass even if step 0
  // wiped nothing.
  const Annotation before = Leftovers(gen);
  for (const Playback& playback : {MakeDfsPlayback(graph, before, Dfs(graph)),
                                   MakeBfsPlayback(graph, before, Bfs(graph, 0))}) {
    const Annotation start = AnnotationAfter(playback, 0);
    for (int v = 0; v < 4; ++v) {
      EXPECT_EQ(start.vertices[v].fill, kWhiteFill);
      EXPECT_EQ(start.vertices[v].discovery, -1);
    }
    for (int id = 0; id < graph.RecordCount(); ++id)
      EXPECT_EQ(start.edges[id], EdgeClass::Unclassified);
  }
}

// The buffer has to hold the longest line expected below, the one of step 0, because DescribeStep
// cuts what doesn't fit.
std::string Told(const Playback& playback, int step) {
  char text[160];
  DescribeStep(playback, step, text, sizeof text);
  return text;
}

TEST(PlaybackTest, EachKindOfStepIsToldInOneLine) {
  Graph graph("Prova");
  graph.SetWeighted(true);
  for (int i = 0; i < 3; ++i) graph.AddVertex(ScreenPoint::FromXY(60 * i, 60));
  graph.AddEdge(0, 1, 3);
  // B->C and C->B add up to -5 + 1 = -4, the negative cycle that the Bellman-Ford cases need.
  graph.AddEdge(1, 2, -5);
  graph.AddEdge(2, 1, 1);
  const Playback dfs = MakeDfsPlayback(graph, Annotation{}, Dfs(graph));
  const Playback bfs = MakeBfsPlayback(graph, Annotation{}, Bfs(graph, 0));
  // Pass 1 sets B to 3, C to -2, then B to -1 (steps 2 to 4). Pass 2, opened by step 5, sets C to
  // -6 and B to -5 (steps 6 and 7). B->C could still give -10, so step 8 reports the cycle and
  // steps 9 and 10 name its edges.
  const Playback paths = MakeBellmanFordPlayback(graph, Annotation{}, BellmanFord(graph, 0));
  // Without the cycle the second pass of three lowers nothing and is the last.
  Graph calm = graph;
  // The cycle now adds up to -5 + 6 = 1: after B = 3 and C = -2, C->B offers 4 and changes
  // nothing.
  calm.SetWeight(2, 1, 6);
  // The fourth vertex has no edges; it only raises the number of passes from two to three, so that
  // stopping after the second is early.
  calm.AddVertex(ScreenPoint::FromXY(0, 0));
  const Playback early = MakeBellmanFordPlayback(calm, Annotation{}, BellmanFord(calm, 0));
  // Step 99 is past the end on purpose: it must give the last step, 10 of 10.
  const struct {
    const Playback* playback;
    int step;
    const char* text;
  } cases[] = {
      {&dfs, 0,
       "Passo 0/9: inizio (Destra o Spazio avanti, Sinistra indietro, Home/Fine, Esc il "
       "risultato)"},
      {&dfs, 1, "Passo 1/9: Scoperto A al tempo 0 (radice)"},
      {&dfs, 2, "Passo 2/9: Arco A->B: albero"},
      {&dfs, 3, "Passo 3/9: Scoperto B al tempo 1 (da A)"},
      {&dfs, 6, "Passo 6/9: Arco C->B: all'indietro"},
      {&dfs, 7, "Passo 7/9: Terminato C al tempo 3"},
      {&bfs, 1, "Passo 1/6: In coda A al livello 0 (sorgente)"},
      {&bfs, 2, "Passo 2/6: Estratto A dalla coda: se ne esaminano i vicini"},
      {&bfs, 5, "Passo 5/6: In coda C al livello 2 (da B)"},
      {&paths, 1, "Passo 1/10: Passata 1 di 2 sugli archi"},
      {&paths, 2, "Passo 2/10: Arco A->B rilassato: distanza di B = 3"},
      {&paths, 7, "Passo 7/10: Arco C->B rilassato: distanza di B = -5"},
      {&paths, 8, "Passo 8/10: Arco B->C ancora rilassabile: ciclo negativo"},
      {&paths, 9, "Passo 9/10: Ciclo negativo: arco B->C"},
      {&paths, 99, "Passo 10/10: Ciclo negativo: arco C->B"},
      {&early, 1, "Passo 1/4: Passata 1 di 3 sugli archi"},
      {&early, 4,
       "Passo 4/4: Passata 2 di 3: nessuna distanza cambia, le passate seguenti non servono"},
  };
  for (const auto& c : cases) EXPECT_EQ(Told(*c.playback, c.step), c.text) << c.step;
  // Room for 11 characters and the terminator, exactly the expected prefix with its final space.
  char small[12];
  DescribeStep(dfs, 1, small, sizeof small);
  EXPECT_STREQ(small, "Passo 1/9: ");
}

// Writes a snapshot as text to compare: a row of numbers has a space after each, the last
// included, while vertices are run together as names in the order held, so a stack reads from its
// bottom and a queue from its front.
std::string Held(const DataSnapshot& data) {
  std::string text;
  for (int i = 0; i < data.count; ++i) {
    if (data.kind == DataKind::Row) {
      text += std::to_string(data.row[i]) + " ";
    } else {
      text += Graph::VertexName(data.vertices[i]);
    }
  }
  return text;
}

// Each step carries how it changes the search's data: the stack of the depth-
// first search, the queue of the breadth-first one, Bellman-Ford's distances.
TEST(PlaybackTest, EachStepShowsTheSearchsData) {
  // A plain chain A->B->C: the stack grows to ABC before anything leaves it, the queue never holds
  // more than one vertex, and the distances settle at 0, 3 and 3 + 4 = 7.
  Graph graph("Prova");
  graph.SetWeighted(true);
  for (int i = 0; i < 3; ++i) graph.AddVertex(ScreenPoint::FromXY(60 * i, 60));
  graph.AddEdge(0, 1, 3);
  graph.AddEdge(1, 2, 4);
  const Playback dfs = MakeDfsPlayback(graph, Annotation{}, Dfs(graph));
  const Playback bfs = MakeBfsPlayback(graph, Annotation{}, Bfs(graph, 0));
  // In the expected rows 32767 stands for a vertex not reached yet, as B and C are at step 0.
  const Playback paths = MakeBellmanFordPlayback(graph, Annotation{}, BellmanFord(graph, 0));
  const struct {
    const Playback* playback;
    int step;
    const char* held;
    int line;
  } cases[] = {
      {&dfs, 0, "", 0},
      {&dfs, 3, "AB", 3},
      {&dfs, 5, "ABC", 3},
      {&dfs, 6, "AB", 9},
      {&dfs, 99, "", 9},
      {&bfs, 1, "A", 1},
      {&bfs, 2, "", 3},
      {&bfs, 3, "B", 5},
      {&bfs, 5, "C", 5},
      {&paths, 0, "0 32767 32767 ", 0},
      {&paths, 2, "0 3 32767 ", 4},
      {&paths, 99, "0 3 7 ", 2},
  };
  // Pseudocode lines count from 1, and 0 at the start means that none is current; the panel
  // subtracts 1 to find the line to mark.
  for (const auto& c : cases) {
    EXPECT_EQ(Held(DataAfter(*c.playback, c.step)), c.held) << c.step;
    EXPECT_EQ(PseudocodeLineAfter(*c.playback, c.step), c.line) << c.step;
  }
}

}  // namespace
