// libFuzzer target: the GraphML reader and the conversion to the graph on
// arbitrary bytes. Whatever the bytes, a refusal gives a reason; a graph that
// was accepted holds every <node> of the file's top-level graph, as counted
// here by a reader of our own, and comes back from saving and opening as it
// is shown: the same type, vertices and edge in every cell.
#include <QByteArray>
#include <QXmlStreamReader>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/graph_file.h"
#include "platform/graphml.h"

namespace {

constexpr RECT kArea = {0, 20, 640, 480};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "graphml fuzz: %s\n", what);
  std::abort();
}

// What the windows show of a graph: its type, its vertices and each cell.
std::string Shown(const Graph& graph) {
  std::string shown = std::to_string(graph.IsDirected()) + std::to_string(graph.IsWeighted());
  for (int i = 0; i < graph.VertexCount(); ++i) {
    shown += " v" + std::to_string(graph.Position(i).packed);
    for (int j = 0; j < graph.VertexCount(); ++j) {
      const Edge* edge = graph.EdgeAt(i, j);
      if (edge == nullptr) continue;
      shown += " " + std::to_string(i) + ">" + std::to_string(j) + ":" +
               std::to_string(edge->from) + std::to_string(edge->to) + "=" +
               std::to_string(edge->weight);
    }
  }
  return shown;
}

// The <node> elements directly inside the first <graph> of the root, by a
// plain walk over the tokens, apart from the program's reader.
int TopLevelNodes(const std::string& bytes) {
  QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
  int depth = 0;
  int graphs = 0;
  bool inGraph = false;
  int nodes = 0;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      ++depth;
      if (depth == 2 && xml.name() == u"graph") inGraph = graphs++ == 0;
      if (depth == 3 && inGraph && xml.name() == u"node") ++nodes;
    } else if (token == QXmlStreamReader::EndElement) {
      if (depth == 2) inGraph = false;
      --depth;
    }
  }
  return nodes;
}

bool Read(const std::string& bytes, Graph* graph, std::string* reason) {
  platform::GraphmlDocument document;
  platform::GraphmlError error;
  if (!platform::ParseGraphml(bytes.data(), bytes.size(), &document, &error)) {
    *reason = DescribeReadFailure(error);
    return false;
  }
  ReadNotes notes;
  if (!GraphFromDocument(document, "f", kArea, graph, &notes, reason)) return false;
  if (notes.taken + notes.skipped != static_cast<int>(document.edges.size()))
    Fail("an edge neither taken nor skipped");
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Graph graph("f");
  std::string reason;
  if (!Read(bytes, &graph, &reason)) {
    if (reason.empty()) Fail("a refusal without a reason");
    if (!(graph == Graph("f"))) Fail("a refused file changed the graph");
    return 0;
  }
  if (graph.VertexCount() > kMaxVertices) Fail("more vertices than the graph holds");
  if (graph.VertexCount() != TopLevelNodes(bytes)) {
    Fail("accepted with another number of vertices than the file's top-level nodes");
  }
  const std::string saved = platform::SerializeGraphml(DocumentFromGraph(graph));
  Graph reopened("f");
  if (!Read(saved, &reopened, &reason)) {
    std::fprintf(stderr, "%s\n%s\n", reason.c_str(), saved.c_str());
    Fail("a saved graph was refused");
  }
  if (Shown(reopened) != Shown(graph)) Fail("a saved graph came back different");
  // Other readers refuse an edge whose own direction differs from the graph's.
  if (saved.find(" directed=") != std::string::npos) Fail("an edge written with a direction");
  return 0;
}
