// GraphML documents as plain data, and the files that hold them. The platform
// reads and writes the XML; what the nodes, edges and keys mean is the
// program's business. Paths are the system's bytes, as the command line and
// the file dialogs give them (a file name need not be Windows-1252, nor even
// valid UTF-8); ShownPath turns one into text for the user. Ids and values
// are UTF-8 as they stand in the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace platform {

// One <data> element: the key it names and its text.
struct GraphmlData {
  std::string key;
  std::string value;
};

// One <key> declaration.
struct GraphmlKey {
  std::string id;
  std::string domain;  // the "for" attribute: node, edge, graph, all (empty: all)
  std::string name;    // attr.name, empty when absent
  std::string type;    // attr.type, empty when absent
  bool hasDefault = false;
  std::string defaultValue;
};

// Where the data of one node or edge stand in the document's list.
struct GraphmlRange {
  uint32_t first = 0;
  uint32_t count = 0;
};

// The box a drawing tool keeps a node in, inside its own element of a <data>
// (its first Geometry element in that tool's namespace), as the file writes it.
struct GraphmlGeometry {
  bool present = false;
  std::string x;  // the top-left corner
  std::string y;
  std::string width;
  std::string height;
};

struct GraphmlNode {
  std::string id;
  GraphmlRange data;
  GraphmlGeometry geometry;
};

enum class GraphmlDirection { Default, Directed, Undirected };

struct GraphmlEdge {
  std::string source;
  std::string target;
  GraphmlDirection direction = GraphmlDirection::Default;  // the edge's own directed=
  GraphmlRange data;
};

// The one <graph> of a file, with the keys declared before and around it.
struct GraphmlDocument {
  std::vector<GraphmlKey> keys;
  std::string graphId;
  bool directed = true;  // edgedefault
  std::vector<GraphmlData> graphData;
  std::vector<GraphmlNode> nodes;
  std::vector<GraphmlEdge> edges;
  // The data of all nodes and edges in one list, each element's together: one
  // list for a whole file, not one for each of its 650 edges.
  std::vector<GraphmlData> data;
  // The <node> and <edge> elements the top-level graph holds, counted token by
  // token apart from the reading itself: what was read is checked against them.
  size_t fileNodes = 0;
  size_t fileEdges = 0;
  // The text of the comments and <desc> elements outside nodes and edges, where
  // tools say who wrote the file (at most a few kilobytes).
  std::string notes;

  std::span<const GraphmlData> DataOf(GraphmlRange range) const {
    return std::span<const GraphmlData>(data).subspan(range.first, range.count);
  }
  // Appends the data of one more node or edge.
  GraphmlRange AddData(std::initializer_list<GraphmlData> items) {
    const GraphmlRange range{static_cast<uint32_t>(data.size()),
                             static_cast<uint32_t>(items.size())};
    data.insert(data.end(), items);
    return range;
  }
};

enum class GraphmlFailure {
  None,
  CannotOpen,     // detail: the system's text
  TooLarge,       // over kGraphmlSizeCap, refused before parsing
  NotWellFormed,  // detail: the reader's text, with line and column
  Entities,       // a document type that declares entities
  NotGraphml,     // well-formed, but no graphml root or no graph in it
  Unsupported,    // hyperedges
  NestedGraph,    // a graph inside a node or an edge; detail: that node's id
  SecondGraph,    // more than one graph at the top
  NotAFile,       // a folder, a FIFO, a device or a socket; detail: which
  NotDot,         // a DOT file the parser refused; detail: what, line when known
};

struct GraphmlError {
  GraphmlFailure failure = GraphmlFailure::None;
  std::string detail;  // Windows-1252 (Italian where the reader's own); may be empty
  long long line = 0;  // 0 when the reader gives no position
  long long column = 0;
};

// Larger files are refused unread: a graph of 26 vertices with every edge and
// a drawing tool's decorations stays far below it.
constexpr size_t kGraphmlSizeCap = 8u << 20;

bool ParseGraphml(const char* bytes, size_t size, GraphmlDocument* document, GraphmlError* error);
// Only a regular file is read: anything else is refused at once, without
// waiting for a writer or a device. The path is in the system's bytes.
bool ReadGraphmlFile(const char* path, GraphmlDocument* document, GraphmlError* error);
// The bytes of a graph file of any format, at most kGraphmlSizeCap + 1 of them
// (a parser refuses more): only a regular file is read, and opening never
// waits, whatever the path names.
bool ReadGraphFileBytes(const char* path, std::string* bytes, GraphmlError* error);

// UTF-8 XML without indentation: whitespace between elements would cost the
// reader as much again as the elements themselves.
std::string SerializeGraphml(const GraphmlDocument& document);

// Writes the bytes to a temporary file beside the path, flushes it and renames
// it over the path, so the path holds either its old content or all of the
// new. False with the system's text (Windows-1252) in *error.
bool WriteFileAtomically(const char* path, const std::string& bytes, std::string* error);

// A path in the system's bytes as Windows-1252 text for titles and boxes:
// each character Windows-1252 lacks, and each byte that is no UTF-8, shown
// as '?'. The path itself is not changed: the file it names still opens.
std::string ShownPath(const char* path);

}  // namespace platform
