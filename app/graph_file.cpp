// Conversion between the graph and a GraphML document. Edges are written in
// record order and read back by adding them in that order, which rebuilds the
// same cells and record ids; no edge carries a direction of its own, which
// other readers refuse when it differs from the graph's.
#include "app/graph_file.h"

#include <algorithm>
#include <cctype>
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

// Which declared keys play which part, by attr.name (other tools name keys
// d0, d1...) or, without one, by id. A role may have several keys: networkx
// declares one for each type of value, so float and int x are two keys.
struct Roles {
  std::vector<const GraphmlKey*> weighted;
  std::vector<const GraphmlKey*> x;
  std::vector<const GraphmlKey*> y;
  std::vector<const GraphmlKey*> weight;
};

Roles FindRoles(const GraphmlDocument& document) {
  Roles roles;
  for (const GraphmlKey& key : document.keys) {
    const std::string& name = key.name.empty() ? key.id : key.name;
    const auto applies = [&](const char* domain) {
      return key.domain.empty() || key.domain == "all" || key.domain == domain;
    };
    if (name == kKeyWeighted && applies("graph")) roles.weighted.push_back(&key);
    if (name == kKeyX && applies("node")) roles.x.push_back(&key);
    if (name == kKeyY && applies("node")) roles.y.push_back(&key);
    if (name == kKeyWeight && applies("edge")) roles.weight.push_back(&key);
  }
  return roles;
}

// The value of the role's data among these, else the first default of its
// keys; null for none.
const std::string* ValueOf(const std::vector<const GraphmlKey*>& keys,
                           std::span<const GraphmlData> data) {
  if (keys.empty()) return nullptr;
  for (const GraphmlData& item : data) {
    for (const GraphmlKey* key : keys) {
      if (item.key == key->id) return &item.value;
    }
  }
  for (const GraphmlKey* key : keys) {
    if (key->hasDefault) return &key->defaultValue;
  }
  return nullptr;
}

bool HasDataOf(const std::vector<const GraphmlKey*>& keys, std::span<const GraphmlData> data) {
  for (const GraphmlData& item : data) {
    for (const GraphmlKey* key : keys) {
      if (item.key == key->id) return true;
    }
  }
  return false;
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
  bool Edges(const NodeIndex& indices, ReadNotes* notes);
  bool Weighted(bool* weighted) const;
  bool Ours() const;
  bool FromGephi() const;
  bool Place(const platform::GraphmlNode& node, bool ours, double* x, double* y) const;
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

// A coordinate as another tool writes it, in its own units: any finite
// number of a sane size, fitted to the window afterwards.
bool ParseForeignCoordinate(std::string_view text, double* value) {
  const std::string copy(Trimmed(text));
  if (copy.empty() || copy.size() > 64) return false;
  char* end = nullptr;
  const double parsed = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(parsed)) return false;
  if (std::fabs(parsed) > 1e12) return false;
  *value = parsed;
  return true;
}

// Our files say whether the graph is weighted; no other tool writes that.
bool Builder::Ours() const { return ValueOf(roles.weighted, document.graphData) != nullptr; }

// Gephi puts y upwards. Its files are known by a comment or description that
// names it, or by the keys it declares for every node: x, y, size and the
// colour as r, g, b.
bool Builder::FromGephi() const {
  std::string notes = document.notes;
  for (char& c : notes) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (notes.find("gephi") != std::string::npos) return true;
  int marks = 0;
  for (const GraphmlKey& key : document.keys) {
    if (key.domain != "node") continue;
    for (const char* name : {"size", "r", "g", "b"}) {
      if (key.name == name) ++marks;
    }
  }
  return marks == 4 && !roles.x.empty() && !roles.y.empty();
}

// The node's position in the file's units: its x and y data, else the centre
// of a drawing tool's box. False, with the reason, for a position that is
// there but not a number; true with NaN for none.
bool Builder::Place(const platform::GraphmlNode& node, bool ours, double* x, double* y) const {
  *x = *y = std::nan("");
  const std::string* textX = ValueOf(roles.x, document.DataOf(node.data));
  const std::string* textY = ValueOf(roles.y, document.DataOf(node.data));
  bool valid = true;
  if (textX != nullptr && textY != nullptr) {
    int px = 0;
    int py = 0;
    if (ours) {
      valid = ParseCoordinate(*textX, &px) && ParseCoordinate(*textY, &py);
      *x = px;
      *y = py;
    } else {
      valid = ParseForeignCoordinate(*textX, x) && ParseForeignCoordinate(*textY, y);
    }
  } else if (node.geometry.present) {
    double left = 0, top = 0, width = 0, height = 0;
    valid = ParseForeignCoordinate(node.geometry.x, &left) &&
            ParseForeignCoordinate(node.geometry.y, &top) &&
            (node.geometry.width.empty() || ParseForeignCoordinate(node.geometry.width, &width)) &&
            (node.geometry.height.empty() || ParseForeignCoordinate(node.geometry.height, &height));
    *x = left + width / 2;
    *y = top + height / 2;
    // Ours are used as they stand, so they must fit a position's 16 bits.
    if (ours && (std::fabs(*x) > INT16_MAX || std::fabs(*y) > INT16_MAX)) valid = false;
  }
  if (valid) return true;
  *reason = Printf("la posizione del vertice \"%s\" non \xE8 valida.", Shown(node.id).c_str());
  return false;
}

// Positions of another tool that leave the window, or that all fall within
// one vertex, are scaled to the area less a margin for the circles and
// centred in it, keeping their proportions; those inside are kept.
void FitForeign(const RECT& area, std::vector<double>* xs, std::vector<double>* ys) {
  constexpr double kMargin = 35.0;
  constexpr double kOneVertex = 25.0;  // a vertex's radius
  double left = HUGE_VAL, right = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL;
  int placed = 0;
  for (size_t i = 0; i < xs->size(); ++i) {
    if (std::isnan((*xs)[i])) continue;
    ++placed;
    left = std::min(left, (*xs)[i]);
    right = std::max(right, (*xs)[i]);
    top = std::min(top, (*ys)[i]);
    bottom = std::max(bottom, (*ys)[i]);
  }
  if (placed == 0) return;
  const double boxLeft = area.left + kMargin, boxRight = area.right - kMargin;
  const double boxTop = area.top + kMargin, boxBottom = area.bottom - kMargin;
  const bool inside = left >= boxLeft && right <= boxRight && top >= boxTop && bottom <= boxBottom;
  const bool huddled = placed > 1 && right - left < kOneVertex && bottom - top < kOneVertex;
  if (inside && !huddled) return;
  const double width = std::max(boxRight - boxLeft, 1.0);
  const double height = std::max(boxBottom - boxTop, 1.0);
  double scale = 1.0;
  if (right > left || bottom > top) {
    scale = std::min(right > left ? width / (right - left) : HUGE_VAL,
                     bottom > top ? height / (bottom - top) : HUGE_VAL);
  }
  const double fromX = (left + right) / 2, toX = (boxLeft + boxRight) / 2;
  const double fromY = (top + bottom) / 2, toY = (boxTop + boxBottom) / 2;
  for (size_t i = 0; i < xs->size(); ++i) {
    if (std::isnan((*xs)[i])) continue;
    (*xs)[i] = toX + ((*xs)[i] - fromX) * scale;
    (*ys)[i] = toY + ((*ys)[i] - fromY) * scale;
  }
}

bool Builder::Vertices(const RECT& area, NodeIndex* indices) {
  const int count = static_cast<int>(document.nodes.size());
  if (count > kMaxVertices) {
    *reason =
        Printf("il grafo ha %d vertici, al massimo se ne possono avere %d.", count, kMaxVertices);
    return false;
  }
  const bool ours = Ours();
  const bool flip = !ours && FromGephi();
  std::vector<double> xs(count), ys(count);
  for (int i = 0; i < count; ++i) {
    const platform::GraphmlNode& node = document.nodes[i];
    if (!indices->Add(node.id, i)) {
      *reason = Printf("il vertice \"%s\" compare due volte.", Shown(node.id).c_str());
      return false;
    }
    if (!Place(node, ours, &xs[i], &ys[i])) return false;
    if (flip) ys[i] = -ys[i];
  }
  if (!ours) FitForeign(area, &xs, &ys);
  int unplaced = 0;
  for (int i = 0; i < count; ++i) unplaced += std::isnan(xs[i]) ? 1 : 0;
  for (int i = 0, onCircle = 0; i < count; ++i) {
    graph->AddVertex(std::isnan(xs[i]) ? OnCircle(area, onCircle++, unplaced)
                                       : ScreenPoint::FromXY(static_cast<int>(std::lround(xs[i])),
                                                             static_cast<int>(std::lround(ys[i]))));
  }
  return true;
}

// An edge whose own direction differs from the graph's is read as the graph
// shows its edges: in an undirected graph as an undirected edge, in a
// directed one as the two arcs it stands for. Either way the file we write
// back says nothing of its own, as other readers want.
bool Builder::Edges(const NodeIndex& indices, ReadNotes* notes) {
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
    const bool contrary = edge.direction != GraphmlDirection::Default &&
                          (edge.direction == GraphmlDirection::Directed) != document.directed;
    bool taken = graph->AddEdge(from, to, weight);
    if (contrary) {
      ++notes->otherDirection;
      if (document.directed) taken = graph->AddEdge(to, from, weight) || taken;
    }
    if (taken) {
      ++notes->taken;
    } else {
      ++notes->skipped;
    }
  }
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
  if (roles.weight.empty()) return true;
  for (const GraphmlKey* key : roles.weight) {
    if (key->hasDefault) *weighted = true;
  }
  for (const platform::GraphmlEdge& edge : document.edges) {
    if (HasDataOf(roles.weight, document.DataOf(edge.data))) {
      *weighted = true;
      return true;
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
         document.AddData({Datum(kKeyX, position.X()), Datum(kKeyY, position.Y())}),
         {}});
  }
  document.edges.reserve(graph.RecordCount());
  for (int id = 0; id < graph.RecordCount(); ++id) {
    const Edge& edge = graph.Record(id);
    const bool forward = graph.EdgeId(edge.from, edge.to) == id;
    const bool backward = graph.EdgeId(edge.to, edge.from) == id;
    // A record drawn while the graph had the other type is written as the
    // graph has it now: once as an undirected edge, or as the arcs of the
    // cells it holds. A record no cell holds is shown nowhere.
    const auto write = [&](int from, int to) {
      platform::GraphmlEdge written;
      written.source = std::string(1, Graph::VertexName(from));
      written.target = std::string(1, Graph::VertexName(to));
      written.data = document.AddData({Datum(kIdWeight, edge.weight)});
      document.edges.push_back(std::move(written));
    };
    if (!graph.IsDirected() && (forward || backward)) {
      write(edge.from, edge.to);
    } else {
      if (forward) write(edge.from, edge.to);
      if (backward) write(edge.to, edge.from);
    }
  }
  document.fileNodes = document.nodes.size();
  document.fileEdges = document.edges.size();
  return document;
}

bool GraphFromDocument(const GraphmlDocument& document, const char* name, const RECT& area,
                       Graph* graph, ReadNotes* notes, std::string* reason) {
  Graph built(name);
  built.SetDirected(document.directed);
  Builder builder{document, FindRoles(document), &built, reason};
  NodeIndex indices;
  ReadNotes read;
  bool weighted = false;
  if (!builder.Weighted(&weighted) || !builder.Vertices(area, &indices) ||
      !builder.Edges(indices, &read)) {
    return false;
  }
  // Every node and edge the file holds is in the graph or was skipped with a
  // note; any other count means a part of the file would be lost unseen, and
  // saving would then write the smaller graph over it.
  const size_t edges = static_cast<size_t>(read.taken + read.skipped);
  if (static_cast<size_t>(built.VertexCount()) != document.fileNodes ||
      edges != document.fileEdges) {
    *reason = Printf(
        "il file contiene %zu vertici e %zu archi, ma se ne sono letti %d e %zu: aprirlo "
        "ne perderebbe una parte.",
        document.fileNodes, document.fileEdges, built.VertexCount(), edges);
    return false;
  }
  built.SetWeighted(weighted);
  *graph = built;
  *notes = read;
  return true;
}

std::string DescribeReadNotes(const ReadNotes& notes, bool directed) {
  std::string text;
  if (notes.skipped > 0) {
    text += Printf("Archi del file ignorati (cappi o archi ripetuti): %d.", notes.skipped);
  }
  if (notes.otherDirection > 0) {
    if (!text.empty()) text += '\n';
    text += Printf(
        "Nel file ci sono archi con un verso diverso da quello del grafo: %d, letti come %s.",
        notes.otherDirection, directed ? "archi nei due versi" : "non orientati");
  }
  return text;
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
    case GraphmlFailure::NestedGraph:
      if (error.detail.empty()) {
        return Printf("contiene un grafo annidato (graph, riga %lld), che non si sa leggere.",
                      error.line);
      }
      return Printf(
          "il vertice \"%s\" contiene un grafo annidato (graph, riga %lld), che non si sa "
          "leggere.",
          Shown(error.detail).c_str(), error.line);
    case GraphmlFailure::SecondGraph:
      return Printf("contiene pi\xF9 di un grafo (il secondo alla riga %lld).", error.line);
    case GraphmlFailure::NotAFile:
      return Printf("non \xE8 un file da leggere: %s.", error.detail.c_str());
    case GraphmlFailure::NotDot:
      if (error.line > 0)
        return Printf("non \xE8 un grafo DOT valido (riga %lld: %s).", error.line,
                      error.detail.c_str());
      return Printf("non \xE8 un grafo DOT valido (%s).", error.detail.c_str());
    case GraphmlFailure::None:
      break;
  }
  return "errore sconosciuto.";
}
