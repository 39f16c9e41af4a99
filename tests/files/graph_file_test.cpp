// The GraphML codec with the conversion to and from the graph: round trips of
// our own files, files as other tools write them, damaged and hostile files,
// and saves that fail.
#include "app/graph_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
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

// The 600 by 400 area passed to every GraphFromDocument call in these tests. The circle test below
// spells out its centre as (300, 200), so a change of size here needs the same change there.
constexpr RECT kArea = {0, 0, 600, 400};

// Writes the graph to bytes in memory, parses them and builds a second graph under the name of the
// first. The checks are EXPECT and not ASSERT because a function that returns a value cannot use
// ASSERT; after a failure it goes on and returns whatever was read, and the caller's own
// comparison reports that as well.
Graph RoundTrip(const Graph& graph) {
  const std::string bytes = platform::SerializeGraphml(DocumentFromGraph(graph));
  platform::GraphmlDocument document;
  platform::GraphmlError error;
  EXPECT_TRUE(platform::ParseGraphml(bytes.data(), bytes.size(), &document, &error))
      << error.detail << " at " << error.line << ":" << error.column;
  // Starts under a different name from the one passed to GraphFromDocument, so that a matching
  // name afterwards does not come from this constructor.
  Graph read("other");
  // Starts at -1, which is no possible count, so the 0 expected below must have been written by
  // the call.
  int skipped = -1;
  std::string reason;
  EXPECT_TRUE(GraphFromDocument(document, graph.Name(), kArea, &read, &skipped, &reason)) << reason;
  EXPECT_EQ(skipped, 0);
  return read;
}

// The name goes into the trace of a failing case. The graph is held by value, so a case already in
// the list keeps its state while the local graph it was copied from is edited further.
struct RoundTripCase {
  const char* name;
  Graph graph;
};

std::vector<RoundTripCase> RoundTripCases() {
  std::vector<RoundTripCase> cases;
  // No vertices and no edges: the codec has to cope with a graph element that holds neither. The
  // name has a byte above 7F and reaches the reader as an argument of its own in RoundTrip.
  cases.push_back({"empty directed", Graph("K\xF6nisberg")});

  Graph triangle("t");
  triangle.SetDirected(false);
  triangle.SetWeighted(true);
  triangle.AddVertex(ScreenPoint::FromXY(100, 100));
  triangle.AddVertex(ScreenPoint::FromXY(200, 100));
  triangle.AddVertex(ScreenPoint::FromXY(150, 180));
  // Two of the edges start at the higher index and one at the lower, and the weights are negative,
  // zero and positive.
  triangle.AddEdge(1, 0, -7);
  triangle.AddEdge(2, 1, 0);
  triangle.AddEdge(0, 2, 42);
  cases.push_back({"undirected weighted triangle", triangle});

  Graph complete = files_test::CompleteWeightedDirected();
  cases.push_back({"complete 26, extreme weights", complete});

  // Records drawn under both types: directed ones in an undirected graph keep
  // one cell, an undirected one in a directed graph keeps two.
  Graph mixed("m");
  // Starts in the corner of the signed 16-bit range, (-32768, 32767), and moves one step inward
  // for each vertex, down to (-32765, 32764). The points stay distinct and none of them wraps.
  for (int i = 0; i < 4; ++i) mixed.AddVertex(ScreenPoint::FromXY(-32768 + i, 32767 - i));
  mixed.AddEdge(0, 1, 5);
  mixed.AddEdge(1, 0, 6);
  // Switching the type leaves the records already made as they are and decides only how many cells
  // later edges take. The opposite edges 0-1 and 1-0 therefore stay two records of one cell each,
  // while 2-3 and 3-1 fill two cells each: four records in six cells.
  mixed.SetDirected(false);
  mixed.AddEdge(2, 3, INT32_MIN);
  mixed.AddEdge(3, 1, INT32_MAX);
  cases.push_back({"mixed directions, extreme positions", mixed});
  // Goes on with the same graph, now directed again. The edge 0-2 takes one cell, which makes five
  // records in seven cells, and the two undirected records must survive although the graph's type
  // no longer matches them.
  mixed.SetDirected(true);
  mixed.AddEdge(0, 2, 1);
  cases.push_back({"mixed, now directed", mixed});
  return cases;
}

TEST(GraphFileTest, RoundTripGivesTheSameModel) {
  for (const RoundTripCase& c : RoundTripCases()) {
    SCOPED_TRACE(c.name);
    // RoundTrip reports a failed parse or build by itself; this comparison catches what was read
    // without complaint but came back different.
    EXPECT_TRUE(RoundTrip(c.graph) == c.graph);
  }
}

// The same way as RoundTrip, but with the bytes going through the disk. Each step is an ASSERT
// because the next one works on its result.
TEST(GraphFileTest, RoundTripThroughAFile) {
  TempFolder folder;
  const Graph graph = files_test::CompleteWeightedDirected();
  const std::string path = folder.Path("grafo.graphml");
  std::string error;
  ASSERT_TRUE(platform::WriteFileAtomically(
      path.c_str(), platform::SerializeGraphml(DocumentFromGraph(graph)), &error))
      << error;
  platform::GraphmlDocument document;
  ASSERT_TRUE(platform::ReadGraphmlFile(path.c_str(), &document, nullptr));
  Graph read;
  int skipped = 0;
  std::string reason;
  ASSERT_TRUE(GraphFromDocument(document, graph.Name(), kArea, &read, &skipped, &reason));
  EXPECT_TRUE(read == graph);
  // The folder must hold the saved file and nothing else. A temporary file left over from the
  // atomic write would show up here as a second entry.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"grafo.graphml"});
}

// A record whose cell an undirected edge took is drawn nowhere; the file keeps
// what is shown.
TEST(GraphFileTest, ARecordNoCellHoldsIsNotWritten) {
  Graph graph("o");
  graph.AddVertex(ScreenPoint::FromXY(10, 10));
  graph.AddVertex(ScreenPoint::FromXY(90, 10));
  // A directed record, so it takes the cell (0, 1) alone and leaves (1, 0) free.
  graph.AddEdge(0, 1, 3);
  graph.SetDirected(false);
  // Accepted because (1, 0) is free, and being undirected it takes (0, 1) as well. The record of
  // weight 3 stays in the graph, but no cell points to it any more.
  graph.AddEdge(1, 0, 4);
  const platform::GraphmlDocument document = DocumentFromGraph(graph);
  ASSERT_EQ(document.edges.size(), 1u);
  // Checked piece by piece and not compared with the original, which still has two records where
  // the graph read back has one.
  const Graph read = RoundTrip(graph);
  EXPECT_EQ(read.RecordCount(), 1);
  ASSERT_NE(read.EdgeAt(0, 1), nullptr);
  EXPECT_EQ(read.EdgeAt(0, 1)->weight, 4);
  // The same id in both cells shows that the edge came back as one undirected record and not as a
  // directed one.
  EXPECT_EQ(read.EdgeId(0, 1), read.EdgeId(1, 0));
}

// Earlier versions wrote the weight under the key id "weight"; ids are only
// tokens, so such files open as they did, the same as the files written now.
TEST(GraphFileTest, FilesOfEarlierVersionsStillOpen) {
  // The weights are the two ends of the 32-bit range and zero, and one coordinate is negative, so
  // a reader that went through a narrower or unsigned type would give a different graph.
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
  expected.AddVertex(ScreenPoint::FromXY(110, -60));
  expected.AddVertex(ScreenPoint::FromXY(180, 70));
  expected.AddEdge(0, 1, INT32_MIN);
  // The file's default is directed and only the edge from B to C says otherwise, so the type is
  // switched for that one edge and back before the next. Left undirected, the edge from C to A
  // would fill both of its cells and the graph itself would have the wrong type.
  expected.SetDirected(false);
  expected.AddEdge(1, 2, INT32_MAX);
  expected.SetDirected(true);
  expected.AddEdge(2, 0, 0);

  platform::GraphmlDocument document;
  ASSERT_TRUE(platform::ParseGraphml(earlier.data(), earlier.size(), &document, nullptr));
  Graph read("other");
  int skipped = -1;
  std::string reason;
  ASSERT_TRUE(GraphFromDocument(document, "r", kArea, &read, &skipped, &reason)) << reason;
  EXPECT_EQ(skipped, 0);
  EXPECT_TRUE(read == expected);
  // Writes the graph that was read in today's form and reads it again, which must lead to the same
  // graph as the old text did.
  EXPECT_TRUE(RoundTrip(read) == expected);
}

// What came of reading one text, with the two stages kept apart. Parsed but not built means that
// the XML was accepted and the conversion to a graph refused it; the reason is filled by whichever
// stage failed.
struct Read {
  bool parsed = false;
  bool built = false;
  platform::GraphmlError error;
  std::string reason;
  // Has the same name that ReadText passes to GraphFromDocument. After a refusal it must still
  // equal an empty graph of that name.
  Graph graph{"r"};
  int skipped = 0;
};

// Runs both stages on a text held in memory. A parse failure is put into words by
// DescribeReadFailure and returns early, with the graph not yet passed to anything; a refusal by
// GraphFromDocument brings its own reason.
Read ReadText(const std::string& text) {
  Read read;
  platform::GraphmlDocument document;
  read.parsed = platform::ParseGraphml(text.data(), text.size(), &document, &read.error);
  if (!read.parsed) {
    read.reason = DescribeReadFailure(read.error);
    return read;
  }
  read.built = GraphFromDocument(document, "r", kArea, &read.graph, &read.skipped, &read.reason);
  return read;
}

// Opens the graphml element and leaves it open, so a text that starts with this must close it
// unless the missing end is what it tests. It is a character array, hence the std::string around
// it wherever a literal is added.
constexpr char kHead[] =
    "<?xml version='1.0' encoding='utf-8'?>\n<graphml "
    "xmlns='http://graphml.graphdrawing.org/xmlns'>\n";

// As networkx writes a weighted undirected graph: keys d0..., ids of its own,
// floating-point weights; no positions.
TEST(GraphFileTest, ReadsAForeignFileAndLaysItOutOnACircle) {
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
  // Nothing in the file states that the graph is weighted; it follows from the edge weights the
  // file carries.
  EXPECT_TRUE(g.IsWeighted());
  ASSERT_EQ(g.VertexCount(), 4);
  // Nodes take their indices in file order: n0 is 0, casa is 1, "x y" is 2 and 42 is 3. The edge
  // was written from 0 to 1, so finding it at (1, 0) also shows that it fills both cells.
  ASSERT_NE(g.EdgeAt(1, 0), nullptr);
  // The file says 3.0. A floating-point spelling is accepted when its value is whole, whereas 2.5
  // is among the refused cases below.
  EXPECT_EQ(g.EdgeAt(1, 0)->weight, 3);
  ASSERT_NE(g.EdgeAt(3, 2), nullptr);
  // This edge has no weight and the key declares no default, so it gets 1.
  EXPECT_EQ(g.EdgeAt(3, 2)->weight, 1);
  // Four points on one circle, the first at the top, all inside the area.
  const int cx = 300, cy = 200;
  const ScreenPoint first = g.Position(0);
  EXPECT_EQ(first.X(), cx);
  EXPECT_LT(first.Y(), cy);
  // The first point is straight above the centre, so the vertical distance is the radius. It is
  // measured and not written as a number, which leaves the layout free to choose its size.
  const double radius = cy - first.Y();
  for (int i = 0; i < 4; ++i) {
    const ScreenPoint p = g.Position(i);
    // Positions are whole pixels, so rounding can put a point slightly off the exact circle; one
    // pixel of tolerance allows for it.
    EXPECT_NEAR(std::hypot(p.X() - cx, p.Y() - cy), radius, 1.0) << i;
    EXPECT_GE(p.Y() - 25, kArea.top) << i;
  }
  // With radius 1 a hit needs a distance below 1, which for whole pixels means the same point, and
  // the lowest index wins. A result above 1 therefore says that neither vertex 0 nor vertex 1 lies
  // where vertex 2 does.
  EXPECT_GT(g.FindVertexAt(g.Position(2), 1), 1);  // distinct points
}

TEST(GraphFileTest, SkipsSelfLoopsAndRepeatedEdgesCountingThem) {
  const Read read = ReadText(std::string(kHead) +
                             "<key id='x' for='node' attr.name='x' attr.type='int'/>"
                             "<key id='y' for='node' attr.name='y' attr.type='int'/>"
                             "<key id='w' for='edge' attr.name='weight' attr.type='long'>"
                             "<default>9</default></key>"
                             "<graph edgedefault='undirected'>"
                             "<node id='a'><data key='x'>10.4</data><data key='y'>20</data></node>"
                             "<node id='b'><data key='x'>80</data><data key='y'>-5.6</data></node>"
                             "<edge source='a' target='a'/><edge source='a' target='b'/>"
                             "<edge source='b' target='a'/><edge source='a' target='b'/>"
                             "</graph></graphml>");
  ASSERT_TRUE(read.built) << read.reason;
  // Of the four edges, a-a is a self-loop, the first a-b is kept, b-a repeats it because the graph
  // is undirected, and the last a-b repeats it once more.
  EXPECT_EQ(read.skipped, 3);
  EXPECT_EQ(read.graph.RecordCount(), 1);
  // None of the edges has a weight of its own, so the 9 comes from the default inside the key.
  EXPECT_EQ(read.graph.EdgeAt(0, 1)->weight, 9);
  EXPECT_EQ(read.graph.Position(0), ScreenPoint::FromXY(10, 20));
  // Fractions go to the nearest whole number: -5.6 becomes -6, where cutting off the fraction
  // would give -5. In the same way 10.4 became 10 above.
  EXPECT_EQ(read.graph.Position(1), ScreenPoint::FromXY(80, -6));
}

// Gives the nodes the ids v0, v1 and so on, which the edges in the cases below refer to by name.
// They have no positions.
std::string Nodes(int count) {
  std::string nodes;
  for (int i = 0; i < count; ++i) nodes += "<node id='v" + std::to_string(i) + "'/>";
  return nodes;
}

// Puts the keys before the graph element and closes both elements after it. The inside goes in as
// it is, so a case can place wrong content in a frame that is otherwise well formed.
std::string WithGraph(const std::string& inside, const std::string& keys = "") {
  return std::string(kHead) + keys + "<graph edgedefault='directed'>" + inside +
         "</graph></graphml>";
}

// The id w has to match the data key that WeightedEdge writes, or the text under test would not be
// taken as a weight.
const std::string kWeightKey = "<key id='w' for='edge' attr.name='weight' attr.type='int'/>";

// Everything except the weight is a plain graph of two nodes and one edge, so what the reader
// objects to is the text passed in.
std::string WeightedEdge(const char* weight) {
  return WithGraph(
      Nodes(2) + "<edge source='v0' target='v1'><data key='w'>" + weight + "</data></edge>",
      kWeightKey);
}

// The seed is fixed and the standard defines the sequence of this generator, so a failure comes
// back with the same bytes. Each byte is the low part of one 32-bit number.
std::string Noise(size_t size) {
  std::mt19937 random(42);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// The last field is a fragment that has to occur in the reason, which leaves the wording around it
// free to change.
struct BadCase {
  const char* name;
  std::string text;
  platform::GraphmlFailure failure;  // None: parsed, refused when building the graph
  const char* reasonHas;
};

TEST(GraphFileTest, RefusesBadFilesWithAReason) {
  // A real save of ours, so the truncated cases are cut from what the program itself writes.
  const std::string ours =
      platform::SerializeGraphml(DocumentFromGraph(files_test::CompleteWeightedDirected()));
  using F = platform::GraphmlFailure;
  // The cases marked None are well-formed GraphML that only the conversion refuses. Their numbers
  // sit one step past what is allowed: 27 nodes against 26 vertices, and 2147483648 and
  // -2147483649 against a 32-bit range whose ends are accepted in an earlier test. Declaring an
  // entity is a failure of its own kind, while using an undeclared one counts as not well formed.
  // A file whose graph is complete but whose root is not closed is refused too. The reasons hold
  // one byte per accented letter, hence the escapes.
  const std::vector<BadCase> cases = {
      {"empty", "", F::NotWellFormed, "riga"},
      {"not XML", "x,y\n1,2\n", F::NotWellFormed, "non \xE8 XML"},
      {"truncated", ours.substr(0, ours.size() / 2), F::NotWellFormed, "riga"},
      {"cut after the graph", ours.substr(0, ours.rfind("</graphml>")), F::NotWellFormed, "riga"},
      {"binary noise", Noise(4096), F::NotWellFormed, "XML"},
      {"other root", "<svg/>", F::NotGraphml, "graphml"},
      {"no graph", std::string(kHead) + "</graphml>", F::NotGraphml, "graph"},
      {"bad edgedefault", std::string(kHead) + "<graph edgedefault='maybe'/></graphml>",
       F::NotGraphml, "edgedefault"},
      {"hyperedge", WithGraph(Nodes(2) + "<hyperedge/>"), F::Unsupported, "hyperedge"},
      {"nested graph", WithGraph("<node id='a'><graph edgedefault='directed'/></node>"),
       F::Unsupported, "graph"},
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
      {"position beyond 16 bits",
       WithGraph("<node id='a'><data key='x'>40000</data><data key='y'>1</data></node>",
                 "<key id='x' for='node' attr.name='x'/><key id='y' for='node' attr.name='y'/>"),
       F::None, "posizione"},
      {"weighted neither true nor false",
       WithGraph("<data key='weighted'>forse</data>",
                 "<key id='weighted' for='graph' attr.name='weighted'/>"),
       F::None, "forse"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Read read = ReadText(c.text);
    EXPECT_FALSE(read.built);
    // Checks at which stage the refusal came, not only that there was one.
    EXPECT_EQ(read.parsed, c.failure == F::None);
    if (!read.parsed) {
      // Looked at only after a failed parse, since the conversion reports through the reason and
      // does not receive this error.
      EXPECT_EQ(read.error.failure, c.failure) << read.reason;
    }
    EXPECT_NE(read.reason.find(c.reasonHas), std::string::npos) << read.reason;
    // In cases such as the repeated node, valid elements come before the bad one, so this also
    // shows that no half-built graph reaches the caller.
    EXPECT_TRUE(read.graph == Graph("r"));  // untouched
  }
}

TEST(GraphFileTest, ADoctypeWithoutEntitiesIsRead) {
  // Has a DOCTYPE like the refused cases, but one that declares no entity, so the DOCTYPE alone is
  // no ground for refusal. The root has no namespace here and is accepted as well.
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
    // Lives in a block of its own so that the stream is flushed and closed before the file is
    // read.
    std::ofstream out(path, std::ios::binary);
    out << kHead << "<graph edgedefault='directed'>";
    const std::string node = "<node id='n'/>\n";
    // Writes nodes until 50 << 20, or 52428800 bytes, are reached, far beyond the 8 MB named in
    // the message. All the nodes share one id, which the conversion would refuse, but the size has
    // to stop the read first.
    for (size_t written = 0; written < (50u << 20); written += node.size()) out << node;
    out << "</graph></graphml>";
  }
  platform::GraphmlDocument document;
  platform::GraphmlError error;
  EXPECT_FALSE(platform::ReadGraphmlFile(path.c_str(), &document, &error));
  EXPECT_EQ(error.failure, platform::GraphmlFailure::TooLarge);
  EXPECT_NE(DescribeReadFailure(error).find("8 MB"), std::string::npos);
}

TEST(GraphFileTest, AMissingFileSaysWhy) {
  platform::GraphmlDocument document;
  platform::GraphmlError error;
  EXPECT_FALSE(platform::ReadGraphmlFile("/nonexistent/grafo.graphml", &document, &error));
  EXPECT_EQ(error.failure, platform::GraphmlFailure::CannotOpen);
  // The detail carries the system's own English words, so it is checked directly and not through
  // DescribeReadFailure.
  EXPECT_NE(error.detail.find("No such file"), std::string::npos) << error.detail;
}

// ---- Saves that fail --------------------------------------------------------------

TEST(GraphFileTest, AFailedSaveSaysWhyAndLeavesTheOldFile) {
  TempFolder folder;
  const std::string old = "old content\n";
  const std::string path = folder.Path("grafo.graphml");
  // The unnamed stream is destroyed at the end of the statement, so the old content is on disk
  // before the first save is tried.
  std::ofstream(path) << old;
  fs::create_directory(folder.Path("cartella"));
  const std::string readOnly = folder.Path("sola-lettura");
  fs::create_directory(readOnly);
  // Mode 0555 lets the folder be listed and entered, but nothing can be created in it.
  chmod(readOnly.c_str(), 0555);

  struct Case {
    const char* name;
    std::string path;
    size_t failAfter;    // SIZE_MAX: no injected failure
    bool asAnotherUser;  // permissions do not bind root
    const char* says;
  };
  const std::vector<Case> cases = {
      {"a directory", folder.Path("cartella"), SIZE_MAX, false, "directory"},
      {"a read-only folder", readOnly + "/grafo.graphml", SIZE_MAX, true, "Permission denied"},
      {"a missing folder", folder.Path("manca/grafo.graphml"), SIZE_MAX, false, "No such file"},
      {"a disk full half way", path, 100, false, "No space left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set on every turn, also to SIZE_MAX, so that no case inherits the limit of another.
    files_test::FailWriteAfter(c.failAfter);
    // Lasts until the end of this turn of the loop, so it covers the save and its check but not
    // the reading of the old file afterwards.
    files_test::AsAnotherUser user(c.asAnotherUser);
    std::string error;
    // The 4000 bytes are far more than the limit of 100 in the last case, so that save breaks off
    // with part of the content still to be written.
    EXPECT_FALSE(platform::WriteFileAtomically(c.path.c_str(), std::string(4000, 'n'), &error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // The last case leaves its limit of 100 in force; without this reset, later writes in the same
  // process could fail as well.
  files_test::FailWriteAfter(SIZE_MAX);
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), old);
  // Only what the test itself created may be there. A temporary file left by the save that ran out
  // of space would be a fourth entry.
  EXPECT_EQ(folder.Entries(),
            (std::vector<std::string>{"cartella", "grafo.graphml", "sola-lettura"}));
}

}  // namespace
