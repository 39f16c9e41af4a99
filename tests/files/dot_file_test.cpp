// DOT both ways: what we write is read back as the same graph by Graphviz's
// parser, Graphviz's own programs draw every file we write, and files written
// by hand or by other tools open or are refused with the reason.
#include "app/dot_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <random>

#include "app/graph_file.h"
#include "platform/dot.h"
#include "tests/files/files_support.h"

namespace {

// Takes DOT text in both directions: DotFromGraph writes a graph out, and ParseDot followed by
// GraphFromDocument reads text back in. ReadDot joins the two reading stages and puts a failure of
// either into one reason string, so the tests look at a single result. Seeded supplies repeatable
// random graphs to the round trip and to the drawing test, which starts external programs through
// the shell and so needs neato and dot installed. Texts in the style of other tools run through a
// table of expected counts or refusals.
constexpr RECT kArea = {0, 0, 600, 400};

struct Read {
  bool ok = false;
  // This is the name Seeded uses and ReadDot passes on, so a name cannot make a comparison fail.
  Graph graph{"letto"};
  int skipped = 0;
  std::string reason;
};

Read ReadDot(const std::string& text) {
  Read read;
  platform::GraphmlDocument document;
  platform::GraphmlError error;
  if (!platform::ParseDot(text.data(), text.size(), &document, &error)) {
    read.reason = DescribeReadFailure(error);
    return read;
  }
  ReadNotes notes;
  read.ok = GraphFromDocument(document, "letto", kArea, &read.graph, &notes, &read.reason);
  read.skipped = notes.skipped;
  return read;
}

// Repeats for a given seed, so the seed printed by a failing test is enough to rebuild its graph.
Graph Seeded(unsigned seed, bool directed, bool weighted) {
  std::mt19937 random(seed);
  Graph graph("letto");
  graph.SetDirected(directed);
  graph.SetWeighted(weighted);
  // The count runs from 1 to kMaxVertices; a graph without vertices never comes from here and
  // needs a test of its own.
  const int count = 1 + static_cast<int>(random() % kMaxVertices);
  for (int i = 0; i < count; ++i) {
    // x runs from -100 to 1099 and y from -100 to 799, so many points lie outside kArea and must
    // still come back unmoved.
    graph.AddVertex(ScreenPoint::FromXY(static_cast<int>(random() % 1200) - 100,
                                        static_cast<int>(random() % 900) - 100));
  }
  const int32_t extremes[] = {INT32_MIN, INT32_MAX, 0, -1, kDotLayoutWeightLimit + 1};
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < count; ++j) {
      // About one ordered pair in three gets an edge. In an undirected graph both (i, j) and (j,
      // i) may be chosen, which exercises adding the same pair twice.
      if (i == j || random() % 3 != 0) continue;
      const int32_t weight =
          random() % 4 == 0 ? extremes[random() % 5] : static_cast<int32_t>(random() % 2001) - 1000;
      graph.AddEdge(i, j, weighted ? weight : 1);
    }
  }
  return graph;
}

TEST(DotFile, WhatWeWriteReadsBackAsTheSameGraph) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    // The two remainders cover the four kinds of graph: seed 1 is undirected and weighted, 2
    // directed and weighted, 3 undirected and unweighted, 6 directed and unweighted.
    const Graph graph = Seeded(seed, seed % 2 == 0, seed % 3 != 0);
    const Read read = ReadDot(DotFromGraph(graph, Annotation{}));
    ASSERT_TRUE(read.ok) << "seed " << seed << ": " << read.reason;
    EXPECT_EQ(read.skipped, 0) << "seed " << seed;
    EXPECT_TRUE(read.graph == graph) << "seed " << seed << "\n" << DotFromGraph(graph, {});
  }
  // A weighted graph without edges stays weighted.
  Graph empty("letto");
  empty.SetWeighted(true);
  EXPECT_TRUE(ReadDot(DotFromGraph(empty, {})).graph.IsWeighted());
}

TEST(DotFile, GraphvizDrawsEveryFileWeWrite) {
  files_test::TempFolder folder;
  Annotation shown;
  shown.vertices[0].fill = 0x0000FF;
  shown.vertices[1].discovery = 1;
  shown.vertices[1].finish = 4;
  shown.edges[0] = EdgeClass::Tree;
  Graph complete = files_test::CompleteWeightedDirected();
  // dot lays out all 650 edges of the complete graph in seconds; neato -n
  // only draws them.
  const Graph graphs[] = {Seeded(6, true, true), Seeded(7, false, true), Seeded(8, true, false),
                          Graph("vuoto"), complete};
  int n = 0;
  for (const Graph& graph : graphs) {
    const std::string path = folder.Path(std::to_string(n++).append(".dot"));
    // The unnamed stream is destroyed at the end of this statement, which closes the file before a
    // program opens it.
    std::ofstream(path) << DotFromGraph(graph, shown);
    for (const char* program : {"neato -n -Tsvg", "dot -Tsvg"}) {
      // n has already been advanced, so 5 means the fifth graph, the complete one; the first
      // letter tells dot from neato.
      if (n == 5 && program[0] == 'd') continue;
      const std::string command = std::string(program) + " '" + path + "' >/dev/null 2>&1";
      EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
  }
  const std::string text = DotFromGraph(complete, shown);
  // Vertex A stands at (40, 40) on screen, and its y is negated because DOT counts upwards. The
  // fill 0x0000FF has red in its low byte, hence #FF0000.
  EXPECT_NE(text.find("A [pos=\"40,-40!\", fillcolor=\"#FF0000\"]"), std::string::npos) << text;
  EXPECT_NE(text.find("xlabel=\"1/4\""), std::string::npos);
  EXPECT_NE(text.find("color=\"#"), std::string::npos);
}

TEST(DotFile, FilesOfOtherToolsOpenOrAreRefusedWithTheReason) {
  std::string many = "graph {";
  for (int i = 0; i < 27; ++i) many.append(" n").append(std::to_string(i)).append(";");
  many += "}";
  struct Case {
    const char* what;
    std::string text;
    int vertices;  // -1: refused
    int edges;
    int skipped;
    const char* reason;  // a part of the refusal
  } cases[] = {
      {"subgraphs and attributes", R"(digraph G { rankdir=LR; node [shape=box];
         subgraph cluster_0 { label="uno"; a -> b [weight=3]; }
         subgraph cluster_1 { c; } b -> c [label="7"]; c -> a [color=red]; })",
       3, 3, 0, ""},
      {"HTML labels and ports", R"(digraph { a [label=<<b>A</b>>]; b [shape=record, label="<p>x|y"];
         a:s -> b:p; })",
       2, 1, 0, ""},
      {"loops and multi-edges skipped", "graph { a -- b; a -- b; b -- b; }", 2, 1, 2, ""},
      {"positions in points, y up", R"(graph { a [pos="10,20"]; b [pos="30,40!"]; })", 2, 0, 0, ""},
      {"27 nodes", many, -1, 0, 0, "27 vertici"},
      {"a syntax error", "digraph {\n a -> b;\n c -> -> d;\n}\n", -1, 0, 0, "riga 3"},
      {"no graph at all", "", -1, 0, 0, "DOT"},
  };
  for (const Case& c : cases) {
    const Read read = ReadDot(c.text);
    if (c.vertices < 0) {
      EXPECT_FALSE(read.ok) << c.what;
      EXPECT_NE(read.reason.find(c.reason), std::string::npos) << c.what << ": " << read.reason;
      continue;
    }
    ASSERT_TRUE(read.ok) << c.what << ": " << read.reason;
    EXPECT_EQ(read.graph.VertexCount(), c.vertices) << c.what;
    EXPECT_EQ(read.graph.EdgeCount(), c.edges) << c.what;
    EXPECT_EQ(read.skipped, c.skipped) << c.what;
  }
  const Read weighted = ReadDot(cases[0].text);
  EXPECT_TRUE(weighted.graph.IsWeighted());
  // Vertices are numbered as they first appear: a 0, b 1, c 2. The weight attribute gives 3, the
  // numeric label 7, and the edge with only a colour gets 1.
  EXPECT_EQ(weighted.graph.EdgeAt(0, 1)->weight, 3);
  EXPECT_EQ(weighted.graph.EdgeAt(1, 2)->weight, 7);
  EXPECT_EQ(weighted.graph.EdgeAt(2, 0)->weight, 1);
  // Cases 0 and 3 are picked by position, so a row inserted before them changes what is checked
  // here.
  const Read placed = ReadDot(cases[3].text);
  // Another tool's points are fitted into the window, y turned downwards: b,
  // up and right of a in the file, is up and right of it on screen.
  const ScreenPoint a = placed.graph.Position(0);
  const ScreenPoint b = placed.graph.Position(1);
  EXPECT_GT(b.X(), a.X());
  EXPECT_LT(b.Y(), a.Y());
  for (const ScreenPoint p : {a, b}) {
    EXPECT_TRUE(p.X() > kArea.left && p.X() < kArea.right && p.Y() > kArea.top &&
                p.Y() < kArea.bottom);
  }
}

}  // namespace
