// The graph as text: each line shape, every refusal with its line number, the
// type lines, the matrix form, and text -> graph -> text on random graphs.
#include "graph/edge_list.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Checks the conversion between text and Graph in both directions. ApplyEdgeList reads a text on
// top of a base graph and fills a result and a list of errors; EdgeListFromGraph writes the text
// back. Two tables cover accepted and refused texts, and the tests after them cover size limits,
// what survives from the base, and round trips. WithVertices builds the bases with vertices 60
// apart on one row, so a lost or swapped position shows up in a comparison.
Graph WithVertices(int count, bool directed, bool weighted) {
  Graph graph("g");
  graph.SetDirected(directed);
  graph.SetWeighted(weighted);
  for (int i = 0; i < count; ++i) graph.AddVertex(ScreenPoint::FromXY(60 * i + 30, 90));
  return graph;
}

// The edges are compared by record id, so they must be listed in the order in which the text adds
// them. The vertex count includes letters that are skipped over: "E" alone gives 5, because naming
// E also brings in A to D.
struct ValidCase {
  const char* text;
  bool directed;
  bool weighted;
  int vertices;
  // Each listed edge as "AB5": endpoints and weight.
  std::vector<std::string> edges;
};

// The base is directed and unweighted with no vertices, so a different type in the result comes
// from the text. A weight on an edge is enough to make the graph weighted, as in "A B 5", while
// "pesato" with a bare "A B" stores weight 1.
TEST(EdgeListTest, ValidTextsGiveTheirGraphs) {
  const ValidCase cases[] = {
      {"A B 5", true, true, 2, {"AB5"}},
      {"A-B", true, false, 2, {"AB1"}},
      {"A->B 3\nb->c -4", true, true, 3, {"AB3", "BC-4"}},
      {"  a   b   +7  # comment", true, true, 2, {"AB7"}},
      {"non orientato\nA-C 2\n\n# only a comment\nB", false, true, 3, {"AC2"}},
      {"NON   Orientato\nnon pesato\nC D", false, false, 4, {"CD1"}},
      {"pesato\nA B", true, true, 2, {"AB1"}},
      {"E", true, false, 5, {}},
      {"A B 2147483647\nB A -2147483648", true, true, 2, {"AB2147483647", "BA-2147483648"}},
      {"A\tB\t9\r\nB\tC\r\n", true, true, 3, {"AB9", "BC1"}},
      // Square matrices: 0/1 keeps the type; an empty cell or another number
      // makes it weighted; a symmetric one in an undirected graph is one edge a pair.
      {"0 1\n0 0", true, false, 2, {"AB1"}},
      {"\t5\t\n\t\t-2\n\t\t", true, true, 3, {"AB5", "BC-2"}},
      {"non orientato\n0,3,0\n3,0,0\n0,0,0", false, true, 3, {"AB3"}},
  };
  for (const ValidCase& c : cases) {
    SCOPED_TRACE(c.text);
    Graph result;
    std::vector<EdgeListError> errors;
    ASSERT_TRUE(ApplyEdgeList(c.text, WithVertices(0, true, false), &result, &errors))
        << DescribeEdgeListErrors(errors, 10);
    EXPECT_EQ(result.IsDirected(), c.directed);
    EXPECT_EQ(result.IsWeighted(), c.weighted);
    EXPECT_EQ(result.VertexCount(), c.vertices);
    // Must stop the test on a mismatch, because the loop below uses the record id as an index into
    // c.edges.
    ASSERT_EQ(result.RecordCount(), static_cast<int>(c.edges.size()));
    for (int id = 0; id < result.RecordCount(); ++id) {
      const Edge& edge = result.Record(id);
      // Starting from a std::string makes each + append text; two plain characters would be added
      // as numbers. An edge from 1 to 2 with weight -4 gives "BC-4".
      EXPECT_EQ(std::string(1, Graph::VertexName(edge.from)) + Graph::VertexName(edge.to) +
                    std::to_string(edge.weight),
                c.edges[id]);
    }
  }
}

struct ErrorCase {
  const char* text;
  std::vector<int> lines;
  const char* reasonPart;  // in the first error's reason
};

TEST(EdgeListTest, EveryBadLineIsNamedAndNothingIsBuilt) {
  const ErrorCase cases[] = {
      {"A B\nA A", {2}, "cappio"},
      {"A B x\nC D 1.5\nE F 2147483648", {1, 2, 3}, "peso non valido"},
      {"A B\nA->B", {2}, "alla riga 1"},
      {"non orientato\nA B\nB A", {3}, "ripetuto"},
      {"AA B", {1}, "al massimo 26"},
      {"A B\n# fine\nZZ", {3}, "da A a Z"},
      {"non pesato\nA B 4\nA A\nA B", {2, 3, 4}, "non pesato"},
      {"1 B", {1}, "atteso il nome"},
      {"orientato\nA B\nnon orientato", {3}, "contraddice la riga 1"},
      {"non pesato\nA B 4", {2}, "non pesato"},
      {"non orientato\nA->B", {2}, "freccia"},
      {"A B C", {1}, "peso non valido"},
      {"0 1\n0 0 0", {2}, "quadrata"},
      {"1 0\n0 0", {1}, "diagonale"},
      {"non orientato\n0 1\n0 0", {2}, "non simmetrica"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.text);
    // The result starts with one vertex and the base has two, so copying the base into the result
    // before refusing would break the comparison with untouched.
    Graph result = WithVertices(1, true, false);
    const Graph untouched = result;
    std::vector<EdgeListError> errors;
    EXPECT_FALSE(ApplyEdgeList(c.text, WithVertices(2, true, false), &result, &errors));
    EXPECT_EQ(result, untouched);
    // Both indexes below depend on this size check. Since no case has an empty list of lines,
    // errors[0] exists once it passes.
    ASSERT_EQ(errors.size(), c.lines.size()) << DescribeEdgeListErrors(errors, 10);
    for (size_t i = 0; i < errors.size(); ++i) EXPECT_EQ(errors[i].line, c.lines[i]);
    EXPECT_NE(errors[0].reason.find(c.reasonPart), std::string::npos) << errors[0].reason;
  }
}

TEST(EdgeListTest, TwentySeventhMatrixRowIsRefused) {
  // 27 digits with 26 separators take 53 characters, so the digits fall on the even positions 0 to
  // 52.
  std::string row(27 * 2 - 1, ' ');
  for (int j = 0; j < 27; ++j) row[2 * j] = '0';
  std::string text;
  for (int i = 0; i < 27; ++i) text += row + "\n";
  Graph result;
  std::vector<EdgeListError> errors;
  EXPECT_FALSE(ApplyEdgeList(text, Graph("g"), &result, &errors));
  // The matrix is too large in both directions, yet it gives a single error, placed on the first
  // row past the limit of 26, and not one error for each overlong row.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].line, 27);
}

TEST(EdgeListTest, KeepsTheBaseVerticesAndReplacesItsEdges) {
  Graph base = WithVertices(3, true, true);
  base.AddEdge(0, 1, 4);
  base.AddEdge(1, 2, 6);
  Graph result;
  // E is the fifth letter, so naming it also creates D and the three base vertices become five.
  // The null last argument shows that a caller may do without the errors.
  ASSERT_TRUE(ApplyEdgeList("C A 2\nA E 1", base, &result, nullptr));
  EXPECT_EQ(result.VertexCount(), 5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(result.Position(i), base.Position(i));
  // A vertex created by the text has no place yet and keeps the default point; choosing a position
  // is left to the caller.
  EXPECT_EQ(result.Position(4), ScreenPoint());
  EXPECT_EQ(result.RecordCount(), 2);
  EXPECT_FALSE(result.HasEdge(0, 1));
  EXPECT_EQ(result.EdgeAt(2, 0)->weight, 2);
  EXPECT_STREQ(result.Name(), "g");
  // A vertex is never removed by text, even when no line names it.
  ASSERT_TRUE(ApplyEdgeList("", base, &result, nullptr));
  EXPECT_EQ(result.VertexCount(), 3);
  EXPECT_EQ(result.RecordCount(), 0);
}

// Any size from 0 to kMaxVertices can come out. The random pairs include loops and repeats, which
// the text form refuses, so the round trip relies on AddEdge not storing them.
Graph RandomGraph(std::mt19937& random) {
  Graph graph = WithVertices(std::uniform_int_distribution<int>(0, kMaxVertices)(random),
                             random() % 2 == 0, random() % 2 == 0);
  const int n = graph.VertexCount();
  // With no vertices the modulo below would divide by zero, and with one vertex the only possible
  // pair is a loop, so both sizes skip the edges.
  for (int k = 0; n > 1 && k < 3 * n; ++k) {
    // The cast uses all 32 bits, so negative and extreme weights occur. Unweighted graphs get 1
    // because their text carries no weight and reading it back gives 1.
    const int32_t weight = graph.IsWeighted() ? static_cast<int32_t>(random()) : 1;
    graph.AddEdge(static_cast<int>(random() % n), static_cast<int>(random() % n), weight);
  }
  return graph;
}

TEST(EdgeListTest, TextGraphTextIsTheIdentityOnRandomGraphs) {
  std::mt19937 random(42);
  for (int round = 0; round < 300; ++round) {
    const Graph graph = RandomGraph(random);
    const std::string text = EdgeListFromGraph(graph);
    Graph read;
    std::vector<EdgeListError> errors;
    ASSERT_TRUE(ApplyEdgeList(text, Graph("g"), &read, &errors))
        << text << DescribeEdgeListErrors(errors, 5);
    // The text holds no positions, so a graph read onto an empty base is compared by its text and
    // size. Full equality is possible further down, where the base supplies the positions.
    EXPECT_EQ(EdgeListFromGraph(read), text);
    EXPECT_EQ(read.VertexCount(), graph.VertexCount());
    // Onto the graph it came from, the text changes nothing.
    Graph again;
    ASSERT_TRUE(ApplyEdgeList(text, graph, &again, nullptr));
    EXPECT_EQ(again, graph) << text;
  }
}

TEST(EdgeListTest, WrittenFormOfEachType) {
  Graph graph = WithVertices(4, true, true);
  graph.AddEdge(1, 0, -3);
  // C and D have no edge and stand on lines of their own, otherwise reading the text back would
  // lose them; A and B are already named by their edge.
  EXPECT_EQ(EdgeListFromGraph(graph), "orientato\npesato\nB->A -3\nC\nD\n");
  graph.SetDirected(false);
  graph.SetWeighted(false);
  graph.AddEdge(2, 3, 9);
  // The weights -3 and 9 are left out once the graph is unweighted, and the arrow becomes a dash
  // once it is undirected.
  EXPECT_EQ(EdgeListFromGraph(graph), "non orientato\nnon pesato\nB-A\nC-D\n");
}

}  // namespace
