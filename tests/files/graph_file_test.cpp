// The GraphML codec with the conversion to and from the graph: round trips of
// our own files, files as other tools write them, damaged and hostile files,
// and saves that fail.
#include "app/graph_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/graphml.h"
#include "tests/files/files_support.h"

namespace {

namespace fs = std::filesystem;
using files_test::TempFolder;

// Tests GraphML in its two stages: ParseGraphml or ReadGraphmlFile turns bytes into a
// GraphmlDocument, and GraphFromDocument makes a Graph of it or refuses with a reason. RoundTrip
// starts from a graph and first goes through DocumentFromGraph and SerializeGraphml, while
// ReadText starts from text and keeps the outcome of the two stages apart. Small builders such as
// WithGraph wrap fragments in a valid header, so a table row shows little more than what it tests.
// Vertices are addressed by their order in the file, and kArea is the window that foreign layouts
// must fit. The last test turns to failed writes.
constexpr RECT kArea = {0, 0, 600, 400};

// Uses EXPECT throughout because gtest's ASSERT macros cannot leave a function that returns a
// value. After a failure it therefore goes on and returns whatever was read, and the caller's
// comparison is likely to fail as well.
Graph RoundTrip(const Graph& graph) {
  const std::string bytes = platform::SerializeGraphml(DocumentFromGraph(graph));
  platform::GraphmlDocument document;
  platform::GraphmlError error;
  EXPECT_TRUE(platform::ParseGraphml(bytes.data(), bytes.size(), &document, &error))
      << error.detail << " at " << error.line << ":" << error.column;
  Graph read("other");
  ReadNotes notes;
  std::string reason;
  EXPECT_TRUE(GraphFromDocument(document, graph.Name(), kArea, &read, &notes, &reason)) << reason;
  // A skipped edge here would mean that the writer had put out a loop or the same pair twice.
  EXPECT_EQ(notes.skipped, 0);
  return read;
}

struct RoundTripCase {
  const char* name;
  Graph graph;
};

std::vector<RoundTripCase> RoundTripCases() {
  std::vector<RoundTripCase> cases;
  cases.push_back({"empty directed", Graph("K\xF6nisberg")});

  Graph triangle("t");
  // The type is set before the first edge, because a record keeps the type it was drawn under.
  // Changed afterwards, it would test mixed records, which have a test of their own.
  triangle.SetDirected(false);
  triangle.SetWeighted(true);
  triangle.AddVertex(ScreenPoint::FromXY(100, 100));
  triangle.AddVertex(ScreenPoint::FromXY(200, 100));
  triangle.AddVertex(ScreenPoint::FromXY(150, 180));
  // The weights are one below zero, zero itself and one above, and the first two edges are given
  // from the higher index to the lower.
  triangle.AddEdge(1, 0, -7);
  triangle.AddEdge(2, 1, 0);
  triangle.AddEdge(0, 2, 42);
  cases.push_back({"undirected weighted triangle", triangle});

  Graph complete = files_test::CompleteWeightedDirected();
  cases.push_back({"complete 26, extreme weights", complete});

  // Our own positions stay as saved, even far outside any window.
  Graph far("f");
  far.SetDirected(false);
  // Vertex 0 sits on both ends of the 16-bit range, (-32768, 32767), and the others move one step
  // inwards each, down to (-32765, 32764).
  for (int i = 0; i < 4; ++i) far.AddVertex(ScreenPoint::FromXY(-32768 + i, 32767 - i));
  // Both ends of the 32-bit range again, this time on undirected edges.
  far.AddEdge(2, 3, INT32_MIN);
  far.AddEdge(3, 1, INT32_MAX);
  cases.push_back({"extreme positions", far});
  return cases;
}

// Records drawn while the graph had the other type are written as the graph
// shows them now, with no direction of their own: a directed record in an
// undirected graph as an undirected edge, an undirected one in a directed
// graph as its two arcs.
TEST(GraphFileTest, RecordsOfTheOtherTypeAreWrittenAsTheGraphHasThem) {
  // The first edge is drawn as the arc 0>1 before the graph turns undirected, the second as an
  // undirected edge between 2 and 1. The copy then turns directed and gains the arc 0>2. So the
  // undirected graph shows the pairs 0-1 and 1-2, and the directed one the arcs 0>1, 1>2, 2>1 and
  // 0>2.
  Graph undirected("u");
  for (int i = 0; i < 3; ++i) undirected.AddVertex(ScreenPoint::FromXY(100 + 90 * i, 100));
  undirected.AddEdge(0, 1, 5);
  // Has to stand between the two AddEdge calls: moved above or below both, it would leave records
  // of one type only.
  undirected.SetDirected(false);
  undirected.AddEdge(2, 1, 7);
  // A copy, so that the changes below leave the undirected graph as it is and both can be compared
  // in the loop.
  Graph directed = undirected;
  directed.SetDirected(true);
  directed.AddEdge(0, 2, -1);

  for (const Graph* graph : {&undirected, &directed}) {
    SCOPED_TRACE(graph->IsDirected() ? "now directed" : "now undirected");
    const platform::GraphmlDocument document = DocumentFromGraph(*graph);
    for (const platform::GraphmlEdge& edge : document.edges) {
      // Default means that the edge follows the graph's edgedefault. An explicit direction here
      // would be the old type of the record leaking into the file.
      EXPECT_EQ(edge.direction, platform::GraphmlDirection::Default);
    }
    const Graph read = RoundTrip(*graph);
    EXPECT_EQ(read.IsDirected(), graph->IsDirected());
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        // A record drawn as an arc fills one cell only, even after the graph turns undirected, so
        // there the mirrored cell counts too. In a directed graph the mirrored cell is another arc
        // and must not count.
        const bool shown = graph->HasEdge(i, j) || (!graph->IsDirected() && graph->HasEdge(j, i));
        ASSERT_EQ(read.HasEdge(i, j), shown) << i << ">" << j;
        if (shown) {
          // Since shown is true, at least one of the two cells holds the edge, so the pointer
          // taken here is not null.
          const Edge* edge = graph->HasEdge(i, j) ? graph->EdgeAt(i, j) : graph->EdgeAt(j, i);
          // Neither graph was set weighted, yet the weights 5, 7 and -1 must come back as they
          // were.
          EXPECT_EQ(read.EdgeAt(i, j)->weight, edge->weight) << i << ">" << j;
        }
      }
    }
  }
}

TEST(GraphFileTest, RoundTripGivesTheSameModel) {
  for (const RoundTripCase& c : RoundTripCases()) {
    SCOPED_TRACE(c.name);
    // Compares whole graphs, so a difference is reported by the name of its case only; the trace
    // above is what tells which one.
    EXPECT_TRUE(RoundTrip(c.graph) == c.graph);
  }
}

// The same round trip as in memory, but through the functions that touch the disk. The complete
// graph is used because it gives the largest file of our own.
TEST(GraphFileTest, RoundTripThroughAFile) {
  TempFolder folder;
  const Graph graph = files_test::CompleteWeightedDirected();
  const std::string path = folder.Path("grafo.graphml");
  std::string error;
  ASSERT_TRUE(platform::WriteFileAtomically(
      path.c_str(), platform::SerializeGraphml(DocumentFromGraph(graph)), &error))
      << error;
  platform::GraphmlDocument document;
  // The error argument may be null when the caller does not want the reason.
  ASSERT_TRUE(platform::ReadGraphmlFile(path.c_str(), &document, nullptr));
  Graph read;
  ReadNotes notes;
  std::string reason;
  ASSERT_TRUE(GraphFromDocument(document, graph.Name(), kArea, &read, &notes, &reason));
  EXPECT_TRUE(read == graph);
  // Nothing but the target may remain in the folder: a leftover temporary file of the atomic write
  // would show up in this list.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"grafo.graphml"});
}

// A record whose cell an undirected edge took is drawn nowhere; the file keeps
// what is shown.
TEST(GraphFileTest, ARecordNoCellHoldsIsNotWritten) {
  Graph graph("o");
  graph.AddVertex(ScreenPoint::FromXY(10, 10));
  graph.AddVertex(ScreenPoint::FromXY(90, 10));
  // The arc 0>1 with weight 3 takes its cell first. Once the graph is undirected, the edge 1-0
  // with weight 4 takes both cells, and the first record remains without one.
  graph.AddEdge(0, 1, 3);
  graph.SetDirected(false);
  graph.AddEdge(1, 0, 4);
  const platform::GraphmlDocument document = DocumentFromGraph(graph);
  // Two records exist at this point, but a writer that walked the records rather than the cells
  // would put out two edges for one pair.
  ASSERT_EQ(document.edges.size(), 1u);
  const Graph read = RoundTrip(graph);
  EXPECT_EQ(read.RecordCount(), 1);
  ASSERT_NE(read.EdgeAt(0, 1), nullptr);
  // The weight tells which record was written: 4 is the visible edge, 3 the covered one.
  EXPECT_EQ(read.EdgeAt(0, 1)->weight, 4);
  // One id for both cells shows that a single undirected edge was read, not two opposite arcs.
  EXPECT_EQ(read.EdgeId(0, 1), read.EdgeId(1, 0));
}

// Earlier versions wrote the weight under the key id "weight"; ids are only
// tokens, so such files open as they did, the same as the files written now.
TEST(GraphFileTest, FilesOfEarlierVersionsStillOpen) {
  // Written out by hand instead of produced by the serializer, so that later changes to the writer
  // cannot alter what this test reads.
  const std::string earlier =
      "<?xml version=\"1.0\"?><graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">"
      "<key id=\"weighted\" for=\"graph\" attr.name=\"weighted\" attr.type=\"boolean\"/>"
      "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"int\"/>"
      "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"int\"/>"
      "<key id=\"weight\" for=\"edge\" attr.name=\"weight\" attr.type=\"int\"/>"
      "<graph id=\"G\" edgedefault=\"directed\"><data key=\"weighted\">true</data>"
      "<node id=\"A\"><data key=\"x\">40</data><data key=\"y\">50</data></node>"
      "<node id=\"B\"><data key=\"x\">110</data><data key=\"y\">-60</data></node>"
      "<node id=\"C\"><data key=\"x\">180</data><data key=\"y\">70</data></node>"
      "<edge source=\"A\" target=\"B\"><data key=\"weight\">-2147483648</data></edge>"
      "<edge source=\"B\" target=\"C\" directed=\"false\">"
      "<data key=\"weight\">2147483647</data></edge>"
      "<edge source=\"C\" target=\"A\"><data key=\"weight\">0</data></edge>"
      "</graph></graphml>";
  Graph expected("r");
  expected.SetWeighted(true);
  expected.AddVertex(ScreenPoint::FromXY(40, 50));
  // The y of -60 lies above kArea and is still expected unchanged, unlike the far positions of
  // foreign files, which are fitted into the window.
  expected.AddVertex(ScreenPoint::FromXY(110, -60));
  expected.AddVertex(ScreenPoint::FromXY(180, 70));
  expected.AddEdge(0, 1, INT32_MIN);
  expected.AddEdge(1, 2, INT32_MAX);  // directed="false": both ways
  expected.AddEdge(2, 1, INT32_MAX);
  expected.AddEdge(2, 0, 0);

  platform::GraphmlDocument document;
  ASSERT_TRUE(platform::ParseGraphml(earlier.data(), earlier.size(), &document, nullptr));
  Graph read("other");
  ReadNotes notes;
  std::string reason;
  ASSERT_TRUE(GraphFromDocument(document, "r", kArea, &read, &notes, &reason)) << reason;
  EXPECT_EQ(notes.skipped, 0);
  // Counted once for the edge in the file, although it became two arcs in the graph.
  EXPECT_EQ(notes.otherDirection, 1);
  EXPECT_TRUE(read == expected);
  // Written by the present code and read once more, the graph must still be the same, so opening
  // and saving an old file loses nothing.
  EXPECT_TRUE(RoundTrip(read) == expected);
}

// Keeps the two stages apart: parsed tells whether the text became a document, built whether the
// document became a graph. With parsed false, built stays false and the graph stays as it was
// constructed, while reason is filled by whichever stage refused.
struct Read {
  bool parsed = false;
  bool built = false;
  platform::GraphmlError error;
  std::string reason;
  Graph graph{"r"};
  ReadNotes notes;
};

// A parser failure comes as a structure and has to be put into words by DescribeReadFailure;
// GraphFromDocument writes its own reason directly. Callers can therefore search reason in both
// cases.
Read ReadText(const std::string& text) {
  Read read;
  platform::GraphmlDocument document;
  read.parsed = platform::ParseGraphml(text.data(), text.size(), &document, &read.error);
  if (!read.parsed) {
    read.reason = DescribeReadFailure(read.error);
    return read;
  }
  // The name passed here equals the one in Read's initial graph, so tests of refusals can compare
  // the result with a fresh Graph of that name.
  read.built = GraphFromDocument(document, "r", kArea, &read.graph, &read.notes, &read.reason);
  return read;
}

// Leaves the graphml element open, so whoever uses it must add the closing tag. The prefix y is
// declared here because fragments with elements such as y:ShapeNode would otherwise use an unbound
// prefix.
constexpr char kHead[] =
    "<?xml version='1.0' encoding='utf-8'?>\n<graphml "
    "xmlns='http://graphml.graphdrawing.org/xmlns' xmlns:y='http://www.yworks.com/xml/graphml'>\n";

// As networkx writes a weighted undirected graph: keys d0..., ids of its own,
// floating-point weights; no positions.
TEST(GraphFileTest, ReadsAForeignFileAndLaysItOutOnACircle) {
  // The key is called d0, so it can be recognised as the weight only by its attr.name. The value
  // 3.0 is accepted because it is whole, whereas 2.5 is refused elsewhere in these tests.
  const Read read = ReadText(std::string(kHead) +
                             "<key id='d0' for='edge' attr.name='weight' attr.type='double'/>\n"
                             "<graph edgedefault='undirected'>\n"
                             "<node id='n0'/><node id='casa'/><node id='x y'/><node id='42'/>\n"
                             "<edge source='n0' target='casa'><data key='d0'>3.0</data></edge>\n"
                             "<edge source='x y' target='42'/>\n"
                             "</graph></graphml>\n");
  ASSERT_TRUE(read.built) << read.reason;
  const Graph& g = read.graph;
  EXPECT_FALSE(g.IsDirected());
  EXPECT_TRUE(g.IsWeighted());
  ASSERT_EQ(g.VertexCount(), 4);
  // Asked from the far end on purpose: the file says n0 to casa, which is 0 to 1, and an
  // undirected edge must be found from 1 to 0 as well.
  ASSERT_NE(g.EdgeAt(1, 0), nullptr);
  EXPECT_EQ(g.EdgeAt(1, 0)->weight, 3);
  ASSERT_NE(g.EdgeAt(3, 2), nullptr);
  // This edge has no data element and the key has no default, so it falls back to 1.
  EXPECT_EQ(g.EdgeAt(3, 2)->weight, 1);
  // Four points on one circle, the first at the top, all inside the area.
  const int cx = 300, cy = 200;
  const ScreenPoint first = g.Position(0);
  EXPECT_EQ(first.X(), cx);
  EXPECT_LT(first.Y(), cy);
  // The first point stands straight above the centre, so its height above it is the radius. The
  // others may differ by one pixel through rounding.
  const double radius = cy - first.Y();
  for (int i = 0; i < 4; ++i) {
    const ScreenPoint p = g.Position(i);
    EXPECT_NEAR(std::hypot(p.X() - cx, p.Y() - cy), radius, 1.0) << i;
    // 25 pixels is the room taken by a vertex's circle, so the highest point may not come closer
    // to the edge than that.
    EXPECT_GE(p.Y() - 25, kArea.top) << i;
  }
  // A result of 0 or 1 would mean that an earlier vertex covers the position of vertex 2.
  EXPECT_GT(g.FindVertexAt(g.Position(2), 1), 1);  // distinct points
}

TEST(GraphFileTest, SkipsSelfLoopsAndRepeatedEdgesCountingThem) {
  // The file gives four edges: the loop a-a, then a-b, which is kept, then b-a and a-b again,
  // which repeat it in an undirected graph. That makes three skipped and one record.
  const Read read =
      ReadText(std::string(kHead) +
               "<key id='x' for='node' attr.name='x' attr.type='int'/>"
               "<key id='y' for='node' attr.name='y' attr.type='int'/>"
               "<key id='w' for='edge' attr.name='weight' attr.type='long'>"
               "<default>9</default></key>"
               "<graph edgedefault='undirected'>"
               "<node id='a'><data key='x'>100.4</data><data key='y'>120</data></node>"
               "<node id='b'><data key='x'>180</data><data key='y'>204.6</data></node>"
               "<edge source='a' target='a'/><edge source='a' target='b'/>"
               "<edge source='b' target='a'/><edge source='a' target='b'/>"
               "</graph></graphml>");
  ASSERT_TRUE(read.built) << read.reason;
  EXPECT_EQ(read.notes.skipped, 3);
  EXPECT_EQ(read.graph.RecordCount(), 1);
  // No edge carries a weight of its own, so 9 must come from the default of the key.
  EXPECT_EQ(read.graph.EdgeAt(0, 1)->weight, 9);
  // Inside the window: kept as they are, to the nearest pixel.
  EXPECT_EQ(read.graph.Position(0), ScreenPoint::FromXY(100, 120));
  // Rounded, not cut: 204.6 becomes 205, while the 100.4 of the other vertex becomes 100.
  EXPECT_EQ(read.graph.Position(1), ScreenPoint::FromXY(180, 205));
}

// Ids run from v0 to v(count - 1) without positions, so with two nodes an edge may name v0 and v1,
// and v9 is missing.
std::string Nodes(int count) {
  std::string nodes;
  for (int i = 0; i < count; ++i) nodes += "<node id='v" + std::to_string(i) + "'/>";
  return nodes;
}

// The graph is always directed, and keys go before it, where GraphML declares them. Text in inside
// is inserted as it is, which lets a case put broken XML there.
std::string WithGraph(const std::string& inside, const std::string& keys = "") {
  return std::string(kHead) + keys + "<graph edgedefault='directed'>" + inside +
         "</graph></graphml>";
}

// Ties the id w, used by WeightedEdge, to the name weight. Without this declaration the data would
// belong to an unknown key and no weight would be examined.
const std::string kWeightKey = "<key id='w' for='edge' attr.name='weight' attr.type='int'/>";

// The weight is taken as text and not as a number, so that values no integer can hold, or no
// number at all, reach the reader.
std::string WeightedEdge(const char* weight) {
  return WithGraph(
      Nodes(2) + "<edge source='v0' target='v1'><data key='w'>" + weight + "</data></edge>",
      kWeightKey);
}

// The seed is fixed and the engine is used without a distribution, so the same bytes come out on
// each run and a failure can be repeated.
std::string Noise(size_t size) {
  std::mt19937 random(42);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// One damaged or unacceptable text with the stage that must refuse it. reasonHas is only a part of
// the message, enough to show that the user is told the actual cause.
struct BadCase {
  const char* name;
  std::string text;
  platform::GraphmlFailure failure;  // None: parsed, refused when building the graph
  const char* reasonHas;
};

TEST(GraphFileTest, RefusesBadFilesWithAReason) {
  // A real file of ours serves for the truncated cases: cut at half its length, and cut just
  // before the closing graphml tag. In the second the whole graph is present, and the file is
  // refused all the same.
  const std::string ours =
      platform::SerializeGraphml(DocumentFromGraph(files_test::CompleteWeightedDirected()));
  using F = platform::GraphmlFailure;
  // The weights sit just past the limits: 2147483648 is one more than the largest 32-bit value and
  // -2147483649 one less than the smallest. Declared entities are refused as such, whether
  // internal, external or parameter entities, while an undeclared one is simply not well formed.
  // The position 40000 exceeds 16 bits and is refused in a file that has our weighted mark. Cases
  // with F::None are sound XML that fails only in GraphFromDocument, such as 27 nodes, one too
  // many.
  const std::vector<BadCase> cases = {
      {"empty", "", F::NotWellFormed, "finisce prima del tempo"},
      {"not XML", "x,y\n1,2\n", F::NotWellFormed, "non \xE8 XML"},
      {"truncated", ours.substr(0, ours.size() / 2), F::NotWellFormed, "riga"},
      {"mismatched tags", std::string(kHead) + "<graph></graphml>", F::NotWellFormed,
       "non corrisponde"},
      {"a bad character reference", WithGraph("<node id='&#0;'/>"), F::NotWellFormed,
       "riferimento a un carattere"},
      {"cut after the graph", ours.substr(0, ours.rfind("</graphml>")), F::NotWellFormed, "riga"},
      {"binary noise", Noise(4096), F::NotWellFormed, "XML"},
      {"other root", "<svg/>", F::NotGraphml, "graphml"},
      {"no graph", std::string(kHead) + "</graphml>", F::NotGraphml, "graph"},
      {"bad edgedefault", std::string(kHead) + "<graph edgedefault='maybe'/></graphml>",
       F::NotGraphml, "edgedefault"},
      {"hyperedge", WithGraph(Nodes(2) + "<hyperedge/>"), F::Unsupported, "hyperedge"},
      {"nested graph", WithGraph("<node id='a'><graph edgedefault='directed'/></node>"),
       F::NestedGraph, "graph"},
      {"internal entities",
       "<?xml version='1.0'?><!DOCTYPE graphml [<!ENTITY a 'aaaaaaaa'><!ENTITY b "
       "'&a;&a;&a;&a;&a;&a;&a;&a;'><!ENTITY c '&b;&b;&b;&b;&b;&b;&b;&b;'>]>"
       "<graphml><graph edgedefault='directed'><node id='&c;'/></graph></graphml>",
       F::Entities, "entit\xE0"},
      {"external entity",
       "<?xml version='1.0'?><!DOCTYPE graphml [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>"
       "<graphml><graph edgedefault='directed'><node id='&x;'/></graph></graphml>",
       F::Entities, "entit\xE0"},
      {"parameter entity",
       "<?xml version='1.0'?><!DOCTYPE graphml [<!ENTITY % p SYSTEM 'http://127.0.0.1/x'> %p;]>"
       "<graphml><graph edgedefault='directed'/></graphml>",
       F::Entities, "entit\xE0"},
      {"undeclared entity", WithGraph("<node id='&nope;'/>"), F::NotWellFormed, "riga"},
      {"27 nodes", WithGraph(Nodes(27)), F::None, "27 vertici"},
      {"node twice", WithGraph("<node id='a'/><node id='a'/>"), F::None, "due volte"},
      {"edge to a missing node", WithGraph(Nodes(2) + "<edge source='v0' target='v9'/>"), F::None,
       "\"v9\""},
      {"weight abc", WeightedEdge("abc"), F::None, "\"abc\""},
      {"weight beyond 32 bits", WeightedEdge("2147483648"), F::None, "32 bit"},
      {"weight below 32 bits", WeightedEdge("-2147483649"), F::None, "32 bit"},
      {"weight 2.5", WeightedEdge("2.5"), F::None, "2.5"},
      {"weight huge", WeightedEdge("99999999999999999999999"), F::None, "32 bit"},
      {"our position beyond 16 bits",
       WithGraph("<data key='weighted'>false</data>"
                 "<node id='a'><data key='x'>40000</data><data key='y'>1</data></node>",
                 "<key id='weighted' for='graph' attr.name='weighted'/>"
                 "<key id='x' for='node' attr.name='x'/><key id='y' for='node' attr.name='y'/>"),
       F::None, "posizione"},
      {"a foreign position that is no number",
       WithGraph("<node id='a'><data key='x'>est</data><data key='y'>1</data></node>",
                 "<key id='x' for='node' attr.name='x'/><key id='y' for='node' attr.name='y'/>"),
       F::None, "posizione"},
      {"a yEd group node",
       WithGraph("<node id='g0' yfiles.foldertype='group'><data key='d6'><y:ProxyAutoBoundsNode>"
                 "<y:Realizers active='0'><y:GroupNode><y:Geometry x='0' y='0' width='9' "
                 "height='9'/></y:GroupNode></y:Realizers></y:ProxyAutoBoundsNode></data>"
                 "<graph edgedefault='directed' id='g0:'><node id='g0::n0'/></graph></node>"),
       F::NestedGraph, "\"g0\" contiene un grafo annidato"},
      {"a graph inside a node's data",
       WithGraph("<node id='a'><data key='d'>x<graph edgedefault='directed'/></data></node>"),
       F::NestedGraph, "\"a\""},
      {"a graph inside an element of an edge",
       WithGraph(Nodes(2) + "<edge source='v0' target='v1'><foo><graph/></foo></edge>"),
       F::NestedGraph, "grafo annidato"},
      {"two graphs",
       std::string(kHead) + "<graph edgedefault='directed'><node id='a'/></graph>"
                            "<graph edgedefault='directed'><node id='b'/></graph></graphml>",
       F::SecondGraph, "pi\xF9 di un grafo"},
      {"another XML version", "<?xml version='1.1'?><graphml><graph/></graphml>", F::NotWellFormed,
       "versione"},
      {"an encoding nobody knows",
       "<?xml version='1.0' encoding='x-nessuna'?><graphml><graph/></graphml>", F::NotWellFormed,
       "codifica"},
      {"weighted neither true nor false",
       WithGraph("<data key='weighted'>forse</data>",
                 "<key id='weighted' for='graph' attr.name='weighted'/>"),
       F::None, "forse"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Read read = ReadText(c.text);
    EXPECT_FALSE(read.built);
    // Checks that the right stage refused: parsing must succeed exactly in the cases marked None.
    EXPECT_EQ(read.parsed, c.failure == F::None);
    if (!read.parsed) {
      // The failure code means something only when the parser refused; for the other cases the
      // reason alone is compared.
      EXPECT_EQ(read.error.failure, c.failure) << read.reason;
    }
    EXPECT_NE(read.reason.find(c.reasonHas), std::string::npos) << read.reason;
    EXPECT_TRUE(read.graph == Graph("r"));  // untouched
  }
}

// Files that say they are in another encoding than UTF-8 are read in it.
TEST(GraphFileTest, DeclaredEncodingsAreHonoured) {
  // The bytes E9 and 80 stand alone here and are not valid UTF-8, so a reader that ignored the
  // declaration would refuse the file. The edge repeats both ids, which must match the nodes after
  // conversion.
  const std::string body =
      "<graphml><graph edgedefault='directed'><node id='caf\xE9'/><node id='\x80'/>"
      "<edge source='caf\xE9' target='\x80'/></graph></graphml>";
  for (const char* encoding : {"windows-1252", "ISO-8859-15"}) {
    SCOPED_TRACE(encoding);
    const Read read =
        ReadText(std::string("<?xml version='1.0' encoding='") + encoding + "'?>" + body);
    ASSERT_TRUE(read.built) << read.reason;
    EXPECT_EQ(read.graph.VertexCount(), 2);
    EXPECT_EQ(read.graph.EdgeCount(), 1);
  }
  // UTF-16 with its byte-order mark.
  const std::string ascii = "<?xml version='1.0'?><graphml><graph><node id='a'/></graph></graphml>";
  // FF FE is the little-endian byte-order mark. The declaration names no encoding, so the mark is
  // what tells the reader.
  std::string utf16 = "\xFF\xFE";
  // Appending a zero byte to each character gives its little-endian UTF-16 form. This holds only
  // because the text is plain ASCII.
  for (char c : ascii) utf16 += std::string{c, '\0'};
  const Read wide = ReadText(utf16);
  ASSERT_TRUE(wide.built) << wide.reason;
  EXPECT_EQ(wide.graph.VertexCount(), 1);
}

// Marks the other side of the refusal of entities: a document type that merely names its DTD, as
// some tools write, must not be refused along with those that declare entities.
TEST(GraphFileTest, ADoctypeWithoutEntitiesIsRead) {
  const Read read = ReadText(
      "<?xml version='1.0'?>\n<!DOCTYPE graphml SYSTEM "
      "'http://graphml.graphdrawing.org/dtds/graphml.dtd'>\n<graphml><graph "
      "edgedefault='directed'><node id='a'/></graph></graphml>");
  EXPECT_TRUE(read.built) << read.reason;
  EXPECT_EQ(read.graph.VertexCount(), 1);
}

TEST(GraphFileTest, RefusesAFileOverTheCapUnread) {
  TempFolder folder;
  const std::string path = folder.Path("big.graphml");
  {
    // The stream lives in a block of its own, so it is flushed and closed before the file is read.
    std::ofstream out(path, std::ios::binary);
    out << kHead << "<graph edgedefault='directed'>";
    const std::string node = "<node id='n'/>\n";
    // 50u << 20 is 52,428,800 bytes, well over the limit of 8 MB named in the message.
    for (size_t written = 0; written < (50u << 20); written += node.size()) out << node;
    out << "</graph></graphml>";
  }
  platform::GraphmlDocument document;
  platform::GraphmlError error;
  EXPECT_FALSE(platform::ReadGraphmlFile(path.c_str(), &document, &error));
  // The text is well-formed XML, and its repeated ids would be noticed only when building a graph.
  // Size is thus the one ground the reader has here.
  EXPECT_EQ(error.failure, platform::GraphmlFailure::TooLarge);
  EXPECT_NE(DescribeReadFailure(error).find("8 MB"), std::string::npos);
}

// Only a regular file is read; anything else is refused at once, never
// waited on (a FIFO without a writer would hold the open for ever).
TEST(GraphFileTest, WhatIsNoFileIsRefusedAtOnce) {
  TempFolder folder;
  const std::string fifo = folder.Path("p.graphml");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  const std::string locked = folder.Path("chiuso.graphml");
  std::ofstream(locked) << "<graphml/>";
  // Removing all permissions comes after the content was written, since the file could not be
  // opened for writing afterwards.
  chmod(locked.c_str(), 0);
  struct Case {
    std::string path;
    platform::GraphmlFailure failure;
    const char* says;
    bool asAnotherUser;
  };
  using F = platform::GraphmlFailure;
  // Path("") gives the folder itself with a slash at the end. /dev/zero opens without trouble but
  // never ends, so a reader that only waited for the end of the data would not return.
  const std::vector<Case> cases = {
      {"/nonexistent/grafo.graphml", F::CannotOpen, "il file non esiste", false},
      {locked, F::CannotOpen, "permesso", true},
      {folder.Path(""), F::NotAFile, "una cartella", false},
      {fifo, F::NotAFile, "FIFO", false},
      {"/dev/zero", F::NotAFile, "dispositivo", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Declared inside the loop so that the old identity is back at the end of each round; the next
    // case and the removal of the folder then run as the original user.
    files_test::AsAnotherUser user(c.asAnotherUser);
    // Still being root after asking for the switch means that the system did not allow it. Root
    // could open the locked file, so the case would prove nothing. When the tests run as an
    // ordinary user, the id is not 0 and the case is run.
    if (c.asAnotherUser && geteuid() == 0) continue;  // no other user to be
    platform::GraphmlDocument document;
    platform::GraphmlError error;
    EXPECT_FALSE(platform::ReadGraphmlFile(c.path.c_str(), &document, &error));
    EXPECT_EQ(error.failure, c.failure);
    EXPECT_NE(DescribeReadFailure(error).find(c.says), std::string::npos)
        << DescribeReadFailure(error);
  }
}

// Files as other tools write them, each opened whole: every node and edge
// the top-level graph holds is in the graph, whatever else surrounds them.
struct WholeCase {
  // firstWeight belongs to the edge from vertex 0 to vertex 1, which is present in each case; it
  // shows that the surrounding content did not disturb the value.
  const char* name;
  std::string text;
  int vertices;
  int edges;
  int32_t firstWeight;
};

TEST(GraphFileTest, ForeignFilesOpenWhole) {
  const std::string keys =
      "<key id='w' for='edge' attr.name='weight' attr.type='int'/>"
      "<key for='node' id='d6' yfiles.type='nodegraphics'/>";
  // These edges have no weight, so the cases that use them expect 1 even though a weight key is
  // declared.
  const std::string twoEdges = "<edge source='a' target='b'/><edge source='b' target='c'/>";
  const std::string threeNodes = "<node id='a'/><node id='b'/><node id='c'/>";
  // The weight 123 is put together from the text 1, the text 2 and a CDATA section with 3, with
  // comments in between that must not end the value. In the last case the 9 stands inside a nested
  // element and does not count, which leaves 4. Data in the graph or a node may hold markup, new
  // lines or instructions without hiding what follows it.
  const std::vector<WholeCase> cases = {
      {"a yEd node, then more nodes and edges",
       WithGraph("<node id='a'><data key='d6'><y:ShapeNode><y:Geometry x='10' y='20'/>"
                 "</y:ShapeNode></data></node><node id='b'/><node id='c'/>" +
                     twoEdges,
                 keys),
       3, 2, 1},
      {"a comment after the weight",
       WithGraph(threeNodes + "<edge source='a' target='b'><data key='w'>5<!-- five --></data>"
                              "</edge><edge source='b' target='c'/>",
                 keys),
       3, 2, 5},
      {"graph data of a newline and CDATA",
       WithGraph("<data key='d0'>\n<![CDATA[<not> an element]]></data>" + threeNodes + twoEdges,
                 keys),
       3, 2, 1},
      {"comments, CDATA and instructions in every place",
       std::string(kHead) + "<!--a--><?pi x?>" + keys +
           "<key id='k' for='node'><!--b--><default><!--c-->x<![CDATA[y]]></default></key>"
           "<graph edgedefault='directed'><!--d--><?pi?>"
           "<node id='a'><!--e--><data key='k'><?pi?>1<!--f--></data><?pi?></node><!--g-->"
           "<node id='b'/><node id='c'/>"
           "<edge source='a' target='b'><!--h--><data key='w'>1<!--i-->2<![CDATA[3]]></data>"
           "<!--j--></edge><edge source='b' target='c'/><!--k--></graph><!--l--></graphml>"
           "<!--m-->",
       3, 2, 123},
      {"elements of other tools everywhere",
       std::string(kHead) + "<desc>d</desc><y:Designer/>" + keys +
           "<graph edgedefault='directed'><desc>g</desc><y:Stuff><y:More/></y:Stuff>"
           "<node id='a'><desc>n</desc><port name='p'/><y:X><y:Y/></y:X></node>"
           "<node id='b'/><node id='c'/>"
           "<edge source='a' target='b'><data key='w'><y:Z>9</y:Z>4</data><y:E/></edge>"
           "<edge source='b' target='c'/></graph></graphml>",
       3, 2, 4},
  };
  for (const WholeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Read read = ReadText(c.text);
    ASSERT_TRUE(read.built) << read.reason;
    EXPECT_EQ(read.graph.VertexCount(), c.vertices);
    EXPECT_EQ(read.graph.RecordCount(), c.edges);
    // Together with the number of records this shows that nothing was dropped: a lost edge would
    // lower the one, a skipped one raise the other.
    EXPECT_EQ(read.notes.skipped, 0);
    ASSERT_NE(read.graph.EdgeAt(0, 1), nullptr);
    EXPECT_EQ(read.graph.EdgeAt(0, 1)->weight, c.firstWeight);
  }
}

// x and y are the upper left corner of a box 40 wide and 30 high, so the centre lies at x + 20 and
// y + 15. The values print exactly with %g because they have at most six significant digits.
// snprintf cuts text that exceeds the buffer, so ids must stay short.
std::string YedNode(const char* id, double x, double y) {
  char node[256];
  std::snprintf(node, sizeof node,
                "<node id='%s'><data key='d6'><y:ShapeNode><y:Geometry height='30.0' "
                "width='40.0' x='%g' y='%g'/><y:NodeLabel>%s</y:NodeLabel></y:ShapeNode>"
                "</data></node>",
                id, x, y, id);
  return node;
}

// Positions of other tools: yEd's boxes by their centre, kept where they fit
// the window; layouts that do not fit are scaled into it keeping their
// shape, Gephi's with y upwards; networkx's two x keys both count.
TEST(GraphFileTest, ForeignLayoutsAreHonouredAndFitted) {
  const std::string yedKey = "<key for='node' id='d6' yfiles.type='nodegraphics'/>";
  // The colour, label and size keys surround x and y as in a real export; the reader has to pick
  // the two positions out by name.
  const std::string gephiKeys =
      "<key attr.name='label' attr.type='string' for='node' id='label'/>"
      "<key attr.name='r' attr.type='int' for='node' id='r'/>"
      "<key attr.name='g' attr.type='int' for='node' id='g'/>"
      "<key attr.name='b' attr.type='int' for='node' id='b'/>"
      "<key attr.name='x' attr.type='float' for='node' id='x'/>"
      "<key attr.name='y' attr.type='float' for='node' id='y'/>"
      "<key attr.name='size' attr.type='float' for='node' id='size'/>";
  // Coordinates are passed as text and go into the file unchanged, with no formatting in between.
  const auto gephiNode = [](const char* id, const char* x, const char* y) {
    return std::string("<node id='") + id + "'><data key='label'>" + id +
           "</data><data key='r'>153</data><data key='g'>0</data><data key='b'>0</data>"
           "<data key='x'>" +
           x + "</data><data key='y'>" + y + "</data><data key='size'>10.0</data></node>";
  };
  // Two keys share the name x, one for whole numbers and one for fractions. In the case that uses
  // both, node a has d0 and node b has d2, so a reader that kept just one key would lose a
  // position.
  const std::string networkxKeys =
      "<key id='d2' for='node' attr.name='x' attr.type='long'/>"
      "<key id='d1' for='node' attr.name='y' attr.type='double'/>"
      "<key id='d0' for='node' attr.name='x' attr.type='double'/>";
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<int, int>> exact;  // empty: fitted
  };
  // In the first case n1 has its corner at (300.5, 200), so its centre (320.5, 215) rounds to
  // (321, 215). The cases without exact points are either too large for the window or, as with the
  // spring layout, so small that rounding to pixels would put the vertices on top of each other.
  // The checks after the loop pick cases 2 and 3 by position, so their order matters.
  const std::vector<Case> cases = {
      {"yEd inside the window",
       WithGraph(YedNode("n0", 100, 100) + YedNode("n1", 300.5, 200) + YedNode("n2", 180, 300),
                 yedKey),
       {{120, 115}, {321, 215}, {200, 315}}},
      {"networkx, float and int x",
       WithGraph("<node id='a'><data key='d0'>100.5</data><data key='d1'>120.0</data></node>"
                 "<node id='b'><data key='d2'>300</data><data key='d1'>250.0</data></node>",
                 networkxKeys),
       {{101, 120}, {300, 250}}},
      {"yEd far and wide",
       WithGraph(YedNode("n0", -5000, 100) + YedNode("n1", 3000, 900) + YedNode("n2", 1000, 4100),
                 yedKey),
       {}},
      {"Gephi, centred on 0 with y up",
       WithGraph(gephiNode("a", "-1077.3", "-937.0") + gephiNode("b", "945.1", "1144.2") +
                     gephiNode("c", "12.5", "3.0"),
                 gephiKeys),
       {}},
      {"networkx spring layout, all within a unit",
       WithGraph("<node id='a'><data key='d0'>-0.5</data><data key='d1'>0.25</data></node>"
                 "<node id='b'><data key='d0'>0.5</data><data key='d1'>-0.25</data></node>",
                 networkxKeys),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Read read = ReadText(c.text);
    ASSERT_TRUE(read.built) << read.reason;
    const Graph& g = read.graph;
    if (!c.exact.empty()) {
      // Must hold before the loop, which uses the vertex number as an index into the expected
      // points.
      ASSERT_EQ(g.VertexCount(), static_cast<int>(c.exact.size()));
      for (int i = 0; i < g.VertexCount(); ++i) {
        EXPECT_EQ(g.Position(i), ScreenPoint::FromXY(c.exact[i].first, c.exact[i].second)) << i;
      }
      continue;
    }
    // Every circle inside the window, and the layout as wide or as high as
    // the window allows.
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (int i = 0; i < g.VertexCount(); ++i) {
      const ScreenPoint p = g.Position(i);
      // The circle reaches 25 pixels from the centre, so the four checks leave centres 25 to 575
      // across and 25 to 375 down.
      EXPECT_GE(p.X() - 25, kArea.left) << i;
      EXPECT_LE(p.X() + 25, kArea.right) << i;
      EXPECT_GE(p.Y() - 25, kArea.top) << i;
      EXPECT_LE(p.Y() + 25, kArea.bottom) << i;
      left = std::min(left, p.X());
      right = std::max(right, p.X());
      top = std::min(top, p.Y());
      bottom = std::max(bottom, p.Y());
    }
    // Centres can span at most 550 by 350 pixels. Asking for 500 or 300 in one direction leaves
    // some room for a wider margin, yet catches a layout that was made much too small.
    EXPECT_TRUE(right - left >= 500 || bottom - top >= 300) << right - left << " " << bottom - top;
  }
  // Shapes kept: yEd's three centres (-4980,115), (3020,915), (1020,4115)
  // scaled by one factor; Gephi's b, the highest, drawn at the top.
  const Read yed = ReadText(cases[2].text);
  const auto distance = [&](int i, int j) {
    return std::hypot(yed.graph.Position(i).X() - yed.graph.Position(j).X(),
                      yed.graph.Position(i).Y() - yed.graph.Position(j).Y());
  };
  // Dividing two distances cancels the unknown factor. In the file the first pair is 8000 and 800
  // apart and the second 2000 and 3200, a ratio of about 2.13; unequal scaling of the axes would
  // change it. The tolerance covers rounding to pixels.
  EXPECT_NEAR(distance(0, 1) / distance(1, 2), std::hypot(8000, 800) / std::hypot(2000, 3200),
              0.02);
  const Read gephi = ReadText(cases[3].text);
  // In the file the heights are 1144.2 for b, 3.0 for c and -937.0 for a. With y turned downwards,
  // b must have the smallest Y on screen and a the largest.
  EXPECT_LT(gephi.graph.Position(1).Y(), gephi.graph.Position(2).Y());
  EXPECT_LT(gephi.graph.Position(2).Y(), gephi.graph.Position(0).Y());
  // Only y is turned: a, at -1077.3, stays to the left of b, at 945.1.
  EXPECT_LT(gephi.graph.Position(0).X(), gephi.graph.Position(1).X());
}

// A whole yEd export: its own keys and resources, labels, styles and edge
// paths around the graph, a comment and a CDATA description. Every node and
// edge is read, with the weights, and the layout keeps its shape inside the
// window.
TEST(GraphFileTest, AYedExportOpensWithItsLayout) {
  platform::GraphmlDocument document;
  platform::GraphmlError error;
  // VERTICELLO_FIXTURES has to be a string literal, since it is joined to the file name at compile
  // time.
  ASSERT_TRUE(
      platform::ReadGraphmlFile(VERTICELLO_FIXTURES "/yed_export.graphml", &document, &error))
      << DescribeReadFailure(error);
  // These counts tell what the file held, independently of the nodes and edges stored in the
  // document; GraphFromDocument compares the two.
  EXPECT_EQ(document.fileNodes, 6u);
  EXPECT_EQ(document.fileEdges, 7u);
  Graph graph("y");
  ReadNotes notes;
  std::string reason;
  ASSERT_TRUE(GraphFromDocument(document, "y", kArea, &graph, &notes, &reason)) << reason;
  ASSERT_EQ(graph.VertexCount(), 6);
  EXPECT_EQ(graph.RecordCount(), 7);
  EXPECT_TRUE(graph.IsWeighted());
  ASSERT_NE(graph.EdgeAt(4, 5), nullptr);
  EXPECT_EQ(graph.EdgeAt(4, 5)->weight, 270);
  // The centres (395,75) (165,185) (575,245) (255,375) (485,435) (705,535),
  // scaled by one factor and moved: each vertex keeps its place relative to
  // the first, in the same proportion.
  const double file[6][2] = {{395, 75}, {165, 185}, {575, 245}, {255, 375}, {485, 435}, {705, 535}};
  // Taken from the x of the first and last vertex, 310 apart in the file. The same factor is then
  // applied to y, so a stretched layout fails in the loop.
  const double scale = (graph.Position(5).X() - graph.Position(0).X()) / (705.0 - 395.0);
  // The centres span 460 in height but only 350 fits, so the factor can be at most about 0.76.
  // Above 0.5 means that the layout was not shrunk far beyond need, and a positive factor that it
  // was not mirrored.
  EXPECT_GT(scale, 0.5);
  for (int i = 0; i < 6; ++i) {
    // Distances from the first vertex are compared, so it does not matter where in the window the
    // layout was placed.
    EXPECT_NEAR(graph.Position(i).X() - graph.Position(0).X(), (file[i][0] - 395) * scale, 1.0);
    EXPECT_NEAR(graph.Position(i).Y() - graph.Position(0).Y(), (file[i][1] - 75) * scale, 1.0);
    EXPECT_GE(graph.Position(i).Y() - 25, kArea.top);
    EXPECT_LE(graph.Position(i).Y() + 25, kArea.bottom);
  }
}

// The check against loss itself: a document whose counts say it held more
// than was read is refused, with the numbers.
TEST(GraphFileTest, ADocumentThatHeldMoreThanWasReadIsRefused) {
  const std::string text = WithGraph(Nodes(2) + "<edge source='v0' target='v1'/>");
  platform::GraphmlDocument document;
  ASSERT_TRUE(platform::ParseGraphml(text.data(), text.size(), &document, nullptr));
  EXPECT_EQ(document.fileNodes, 2u);
  EXPECT_EQ(document.fileEdges, 1u);
  // The unary plus turns each lambda into a plain function pointer. Without it the two would have
  // different types and could not share one braced list.
  for (auto lose : {+[](platform::GraphmlDocument* d) {
                      d->nodes.pop_back();
                      // The edge goes along with its node. Left in place, it would name a missing
                      // node, and the document might be refused for that instead of for the
                      // counts.
                      d->edges.clear();
                    },
                    +[](platform::GraphmlDocument* d) { d->edges.clear(); }}) {
    // The copy keeps fileNodes at 2 and fileEdges at 1 while the lists shrink, which is the very
    // mismatch to be noticed.
    platform::GraphmlDocument smaller = document;
    lose(&smaller);
    Graph graph("g");
    ReadNotes notes;
    std::string reason;
    EXPECT_FALSE(GraphFromDocument(smaller, "g", kArea, &graph, &notes, &reason));
    EXPECT_NE(reason.find("il file contiene 2 vertici e 1 archi"), std::string::npos) << reason;
    // A refusal must leave the target as it was, so that a caller can go on using its graph.
    EXPECT_TRUE(graph == Graph("g"));
  }
}

// An edge's own direction against the graph's: read as the graph shows its
// edges, counted in the note, and never written back.
TEST(GraphFileTest, EdgesAgainstTheGraphsDirectionAreReadAsTheGraphsWithANote) {
  struct Case {
    const char* edgeDefault;
    const char* directed;
    bool bothCells;
    const char* noteHas;
  };
  // Both rows end with the two cells filled, but by different ways: one undirected edge in the
  // first, two opposite arcs in the second. The edge b to c has no direction of its own and must
  // not be counted.
  for (const Case& c : {Case{"undirected", "true", true, "letti come non orientati"},
                        Case{"directed", "false", true, "letti come archi nei due versi"}}) {
    SCOPED_TRACE(c.edgeDefault);
    const Read read = ReadText(std::string(kHead) + "<graph edgedefault='" + c.edgeDefault +
                               "'><node id='a'/><node id='b'/><node id='c'/>"
                               "<edge source='a' target='b' directed='" +
                               c.directed + "'/><edge source='b' target='c'/></graph></graphml>");
    ASSERT_TRUE(read.built) << read.reason;
    EXPECT_EQ(read.notes.otherDirection, 1);
    EXPECT_TRUE(read.graph.HasEdge(0, 1));
    EXPECT_EQ(read.graph.HasEdge(1, 0), c.bothCells);
    // The notes hold only the number, so the type of the graph has to be passed in to choose the
    // wording.
    const std::string note = DescribeReadNotes(read.notes, read.graph.IsDirected());
    EXPECT_NE(note.find("archi con un verso diverso da quello del grafo: 1, "), std::string::npos)
        << note;
    EXPECT_NE(note.find(c.noteHas), std::string::npos) << note;
    const std::string saved = platform::SerializeGraphml(DocumentFromGraph(read.graph));
    // The search finds only the attribute of an edge: in edgedefault="directed" the word is
    // followed by a quotation mark and not by an equals sign.
    EXPECT_EQ(saved.find("directed="), std::string::npos) << saved;
  }
}

// ---- Saves that fail --------------------------------------------------------------

TEST(GraphFileTest, AFailedSaveSaysWhyAndLeavesTheOldFile) {
  TempFolder folder;
  const std::string old = "old content\n";
  const std::string path = folder.Path("grafo.graphml");
  std::ofstream(path) << old;
  fs::create_directory(folder.Path("cartella"));
  const std::string readOnly = folder.Path("sola-lettura");
  fs::create_directory(readOnly);
  // Read and enter, but no writing, for everybody. Root is not bound by this, so the case that
  // uses the folder runs as another user.
  chmod(readOnly.c_str(), 0555);

  struct Case {
    const char* name;
    std::string path;
    size_t failAfter;    // SIZE_MAX: no injected failure
    bool asAnotherUser;  // permissions do not bind root
    const char* says;
  };
  // Only the last case aims at the file with the old content, since it alone gets as far as
  // writing data.
  const std::vector<Case> cases = {
      // Qt's reasons, in Italian since its translations are loaded.
      {"a directory", folder.Path("cartella"), SIZE_MAX, false, "cartella"},
      {"a read-only folder", readOnly + "/grafo.graphml", SIZE_MAX, true, "Permesso negato"},
      {"a missing folder", folder.Path("manca/grafo.graphml"), SIZE_MAX, false, "non trovat"},
      {"a disk full half way", path, 100, false, "No space left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set in each round, also with SIZE_MAX, so that no case inherits a limit from the one before.
    files_test::FailWriteAfter(c.failAfter);
    files_test::AsAnotherUser user(c.asAnotherUser);
    std::string error;
    // 4000 bytes are more than the limit of 100, so the injected failure strikes when part of the
    // data has been written.
    EXPECT_FALSE(platform::WriteFileAtomically(c.path.c_str(), std::string(4000, 'n'), &error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // Takes the injected limit away again, because it would outlast this test and could hit a later
  // save in the same process.
  files_test::FailWriteAfter(SIZE_MAX);
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  // The old content must be complete: writing straight into the target would have left it empty or
  // holding the new bytes.
  EXPECT_EQ(content.str(), old);
  // The names come sorted, and a temporary file left behind by one of the failures in this folder
  // would appear among them.
  EXPECT_EQ(folder.Entries(),
            (std::vector<std::string>{"cartella", "grafo.graphml", "sola-lettura"}));
}

}  // namespace
