// Conversion between the graph and a GraphML document. Edges are written in
// record order, each with its own direction where it differs from the graph's
// (a record drawn while the graph had the other type), and read back by adding
// them in that order with that direction, which rebuilds the same cells and
// record ids.
#include "app/graph_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using platform::GraphmlData;
using platform::GraphmlDirection;
using platform::GraphmlDocument;
using platform::GraphmlKey;

// What each key means, its attr.name, by which files are read.
constexpr char kKeyWeighted[] = "weighted";
constexpr char kKeyX[] = "x";
constexpr char kKeyY[] = "y";
constexpr char kKeyWeight[] = "weight";
// The id the weight has in the files we write: an id is only a token, and a
// short one is read and written once for every edge. Files of earlier
// versions, whose ids were the names, read the same.
constexpr char kIdWeight[] = "w";

constexpr double kPi = 3.14159265358979323846;

std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printf(const char* format, ...) {
  char buffer[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  return buffer;
}

// A foreign id in a message: printable ASCII only, and not too long, so a
// hostile file cannot fill the box.
std::string Shown(std::string_view id) {
  std::string shown;
  for (char c : id.substr(0, 40)) shown += (c >= 0x20 && c < 0x7F) ? c : '?';
  if (id.size() > 40) shown += "...";
  return shown;
}

std::string_view Trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// A whole number, optionally written with a fraction of zeros ("3.0", as
// tools that keep weights as floating point write them), within 32 bits.
bool ParseInt32(std::string_view text, int32_t* value) {
  text = Trimmed(text);
  const size_t point = text.find('.');
  if (point != std::string_view::npos) {
    for (char c : text.substr(point + 1)) {
      if (c != '0') return false;
    }
    text = text.substr(0, point);
  }
  // from_chars takes no '+', and would stop at the first character that is
  // not a digit; both are dealt with here.
  if (!text.empty() && text[0] == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text[0] == '-') return false;
  }
  int32_t parsed = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, parsed);
  if (error != std::errc() || stop != end) return false;
  *value = parsed;
  return true;
}

// A coordinate in a client area: other tools write them as floating point;
// the nearest pixel must fit the 16 bits a position is packed into.
bool ParseCoordinate(std::string_view text, int* value) {
  const std::string copy(Trimmed(text));
  if (copy.empty() || copy.size() > 64) return false;
  char* end = nullptr;
  const double parsed = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(parsed)) return false;
  const double rounded = std::nearbyint(parsed);
  if (rounded < INT16_MIN || rounded > INT16_MAX) return false;
  *value = static_cast<int>(rounded);
  return true;
}

bool ParseBoolean(std::string_view text, bool* value) {
  text = Trimmed(text);
  if (text == "true" || text == "1" || text == "True") {
    *value = true;
  } else if (text == "false" || text == "0" || text == "False") {
    *value = false;
  } else {
    return false;
  }
  return true;
}

// Which declared key plays which part, by attr.name (other tools name keys
// d0, d1...) or, without one, by id.
struct Roles {
  const GraphmlKey* weighted = nullptr;
  const GraphmlKey* x = nullptr;
  const GraphmlKey* y = nullptr;
  const GraphmlKey* weight = nullptr;
};

Roles FindRoles(const GraphmlDocument& document) {
  Roles roles;
  for (const GraphmlKey& key : document.keys) {
    const std::string& name = key.name.empty() ? key.id : key.name;
    const auto applies = [&](const char* domain) {
      return key.domain.empty() || key.domain == "all" || key.domain == domain;
    };
    if (name == kKeyWeighted && applies("graph") && roles.weighted == nullptr)
      roles.weighted = &key;
    if (name == kKeyX && applies("node") && roles.x == nullptr) roles.x = &key;
    if (name == kKeyY && applies("node") && roles.y == nullptr) roles.y = &key;
    if (name == kKeyWeight && applies("edge") && roles.weight == nullptr) roles.weight = &key;
  }
  return roles;
}

// The value of the key's data among these, else its default; null for none.
const std::string* ValueOf(const GraphmlKey* key, std::span<const GraphmlData> data) {
  if (key == nullptr) return nullptr;
  for (const GraphmlData& item : data) {
    if (item.key == key->id) return &item.value;
  }
  return key->hasDefault ? &key->defaultValue : nullptr;
}

GraphmlData Datum(const char* key, long long value) { return {key, std::to_string(value)}; }

// The vertex index of each node id. Ids of one byte, as ours are, are found in
// a table; longer ones by comparing, there are at most 26 of them.
class NodeIndex {
 public:
  NodeIndex() { std::fill(std::begin(byByte_), std::end(byByte_), -1); }

  int Find(std::string_view id) const {
    if (id.size() == 1) return byByte_[static_cast<unsigned char>(id[0])];
    for (const auto& [longer, index] : longer_) {
      if (longer == id) return index;
    }
    return -1;
  }
  // False when the id is there already.
  bool Add(std::string_view id, int index) {
    if (Find(id) >= 0) return false;
    if (id.size() == 1) {
      byByte_[static_cast<unsigned char>(id[0])] = index;
    } else {
      longer_.emplace_back(id, index);
    }
    return true;
  }

 private:
  int byByte_[256];
  std::vector<std::pair<std::string_view, int>> longer_;
};

struct Builder {
  const GraphmlDocument& document;
  const Roles roles;
  Graph* graph;
  std::string* reason;

  bool Vertices(const RECT& area, NodeIndex* indices);
  bool Edges(const NodeIndex& indices, int* skipped);
  bool Weighted(bool* weighted) const;
};

// Vertices without a position share one circle, in document order from the
// top, inside the area with room for their circles.
ScreenPoint OnCircle(const RECT& area, int index, int count) {
  const double cx = (area.left + area.right) / 2.0;
  const double cy = (area.top + area.bottom) / 2.0;
  const double half = std::min(area.right - area.left, area.bottom - area.top) / 2.0;
  const double radius = std::max(half - 35.0, 50.0);
  const double angle = -kPi / 2 + 2 * kPi * index / count;
  return ScreenPoint::FromXY(static_cast<int>(std::lround(cx + radius * std::cos(angle))),
                             static_cast<int>(std::lround(cy + radius * std::sin(angle))));
}

bool Builder::Vertices(const RECT& area, NodeIndex* indices) {
  const int count = static_cast<int>(document.nodes.size());
  if (count > kMaxVertices) {
    *reason =
        Printf("il grafo ha %d vertici, al massimo se ne possono avere %d.", count, kMaxVertices);
    return false;
  }
  int unplaced = 0;
  std::vector<int> circleIndex(count, -1);
  std::vector<ScreenPoint> positions(count);
  for (int i = 0; i < count; ++i) {
    const platform::GraphmlNode& node = document.nodes[i];
    if (!indices->Add(node.id, i)) {
      *reason = Printf("il vertice \"%s\" compare due volte.", Shown(node.id).c_str());
      return false;
    }
    const std::string* x = ValueOf(roles.x, document.DataOf(node.data));
    const std::string* y = ValueOf(roles.y, document.DataOf(node.data));
    int px = 0;
    int py = 0;
    if (x == nullptr || y == nullptr) {
      circleIndex[i] = unplaced++;
    } else if (ParseCoordinate(*x, &px) && ParseCoordinate(*y, &py)) {
      positions[i] = ScreenPoint::FromXY(px, py);
    } else {
      *reason = Printf("la posizione del vertice \"%s\" non \xE8 valida.", Shown(node.id).c_str());
      return false;
    }
  }
  for (int i = 0; i < count; ++i) {
    if (circleIndex[i] >= 0) positions[i] = OnCircle(area, circleIndex[i], unplaced);
    graph->AddVertex(positions[i]);
  }
  return true;
}

bool Builder::Edges(const NodeIndex& indices, int* skipped) {
  for (const platform::GraphmlEdge& edge : document.edges) {
    const int from = indices.Find(edge.source);
    const int to = indices.Find(edge.target);
    if (from < 0 || to < 0) {
      const std::string& missing = from < 0 ? edge.source : edge.target;
      *reason = Printf("un arco usa il vertice \"%s\", che non esiste.", Shown(missing).c_str());
      return false;
    }
    int32_t weight = 1;
    if (const std::string* text = ValueOf(roles.weight, document.DataOf(edge.data))) {
      if (!ParseInt32(*text, &weight)) {
        *reason =
            Printf("il peso \"%s\" dell'arco %s-%s non \xE8 un intero a 32 bit.",
                   Shown(*text).c_str(), Shown(edge.source).c_str(), Shown(edge.target).c_str());
        return false;
      }
    }
    graph->SetDirected(edge.direction == GraphmlDirection::Default
                           ? document.directed
                           : edge.direction == GraphmlDirection::Directed);
    if (!graph->AddEdge(from, to, weight)) ++*skipped;
  }
  graph->SetDirected(document.directed);
  return true;
}

// Our files say it; for other files, a graph is weighted when its edges carry
// weights.
bool Builder::Weighted(bool* weighted) const {
  if (const std::string* text = ValueOf(roles.weighted, document.graphData)) {
    if (ParseBoolean(*text, weighted)) return true;
    *reason = Printf("il valore \"%s\" di \"weighted\" non \xE8 valido.", Shown(*text).c_str());
    return false;
  }
  *weighted = false;
  if (roles.weight == nullptr) return true;
  if (roles.weight->hasDefault) *weighted = true;
  for (const platform::GraphmlEdge& edge : document.edges) {
    for (const GraphmlData& item : document.DataOf(edge.data)) {
      if (item.key == roles.weight->id) {
        *weighted = true;
        return true;
      }
    }
  }
  return true;
}

}  // namespace

GraphmlDocument DocumentFromGraph(const Graph& graph) {
  GraphmlDocument document;
  document.keys = {
      {kKeyWeighted, "graph", kKeyWeighted, "boolean", false, {}},
      {kKeyX, "node", kKeyX, "int", false, {}},
      {kKeyY, "node", kKeyY, "int", false, {}},
      {kIdWeight, "edge", kKeyWeight, "int", false, {}},
  };
  document.graphId = std::string(1, 'G');  // the name is not stored: it stays the program's
  document.directed = graph.IsDirected();
  document.graphData.push_back({kKeyWeighted, graph.IsWeighted() ? "true" : "false"});
  document.nodes.reserve(graph.VertexCount());
  document.data.reserve(2 * graph.VertexCount() + graph.RecordCount());
  for (int i = 0; i < graph.VertexCount(); ++i) {
    const ScreenPoint position = graph.Position(i);
    document.nodes.push_back(
        {std::string(1, Graph::VertexName(i)),
         document.AddData({Datum(kKeyX, position.X()), Datum(kKeyY, position.Y())})});
  }
  document.edges.reserve(graph.RecordCount());
  for (int id = 0; id < graph.RecordCount(); ++id) {
    const Edge& edge = graph.Record(id);
    // A record that an undirected edge took the cell from is shown nowhere
    // and has nothing to keep.
    if (graph.EdgeId(edge.from, edge.to) != id) continue;
    const bool directed = graph.EdgeId(edge.to, edge.from) != id;
    platform::GraphmlEdge written;
    written.source = std::string(1, Graph::VertexName(edge.from));
    written.target = std::string(1, Graph::VertexName(edge.to));
    if (directed != graph.IsDirected()) {
      written.direction = directed ? GraphmlDirection::Directed : GraphmlDirection::Undirected;
    }
    written.data = document.AddData({Datum(kIdWeight, edge.weight)});
    document.edges.push_back(std::move(written));
  }
  return document;
}

bool GraphFromDocument(const GraphmlDocument& document, const char* name, const RECT& area,
                       Graph* graph, int* skippedEdges, std::string* reason) {
  Graph built(name);
  Builder builder{document, FindRoles(document), &built, reason};
  NodeIndex indices;
  int skipped = 0;
  bool weighted = false;
  if (!builder.Weighted(&weighted) || !builder.Vertices(area, &indices) ||
      !builder.Edges(indices, &skipped)) {
    return false;
  }
  built.SetWeighted(weighted);
  *graph = built;
  *skippedEdges = skipped;
  return true;
}

std::string DescribeReadFailure(const platform::GraphmlError& error) {
  using platform::GraphmlFailure;
  switch (error.failure) {
    case GraphmlFailure::CannotOpen:
      return Printf("non si pu\xF2 leggere: %s.", error.detail.c_str());
    case GraphmlFailure::TooLarge:
      return Printf("\xE8 troppo grande (pi\xF9 di %zu MB).", platform::kGraphmlSizeCap >> 20);
    case GraphmlFailure::NotWellFormed:
      return Printf("non \xE8 XML ben formato (riga %lld, colonna %lld: %s).", error.line,
                    error.column, error.detail.c_str());
    case GraphmlFailure::Entities:
      return "dichiara entit\xE0 XML, che non vengono lette.";
    case GraphmlFailure::NotGraphml:
      return Printf("non \xE8 un grafo GraphML (manca o non \xE8 valido: %s).",
                    error.detail.c_str());
    case GraphmlFailure::Unsupported:
      return Printf("usa elementi GraphML non gestiti (%s, riga %lld).", error.detail.c_str(),
                    error.line);
    case GraphmlFailure::None:
      break;
  }
  return "errore sconosciuto.";
}
