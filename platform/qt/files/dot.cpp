// DOT through cgraph. The parser keeps its state in globals and reports errors
// through a callback, so both are set for one parse at a time; the program has
// one thread. Subgraphs, ports, HTML labels and attributes the program has no
// use for are read by cgraph and left alone: only nodes, edges, pos, weight
// and label matter here.
#include "platform/dot.h"

#include <graphviz/cgraph.h>

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

std::string g_parseMessage;

// cgraph hands a message over in pieces ("Error", ": syntax error in line 3
// near '->'").
int KeepMessage(char* message) {
  if (message != nullptr && g_parseMessage.size() < 4096) g_parseMessage += message;
  return 0;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '!'))
    text.remove_suffix(1);
  return text;
}

bool IsInteger(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "x,y" or "x,y!" in points; false for anything else (a spline's pos too).
bool ParsePosition(std::string_view text, double* x, double* y) {
  text = Trimmed(text);
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  const std::string_view first = Trimmed(text.substr(0, comma));
  const std::string_view second = Trimmed(text.substr(comma + 1));
  const auto a = std::from_chars(first.data(), first.data() + first.size(), *x);
  const auto b = std::from_chars(second.data(), second.data() + second.size(), *y);
  return a.ec == std::errc() && a.ptr == first.data() + first.size() && b.ec == std::errc() &&
         b.ptr == second.data() + second.size() && std::isfinite(*x) && std::isfinite(*y);
}

std::string Attribute(void* object, const char* name) {
  const char* value = agget(object, const_cast<char*>(name));
  return value != nullptr ? std::string(value) : std::string();
}

std::string Number(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end.ptr);
}

void Collect(Agraph_t* root, GraphmlDocument* document) {
  document->directed = agisdirected(root) != 0;
  document->keys = {
      {"weighted", "graph", "weighted", "boolean", false, {}},
      {"x", "node", "x", "double", false, {}},
      {"y", "node", "y", "double", false, {}},
      {"weight", "edge", "weight", "int", false, {}},
  };
  const std::string weighted = Attribute(root, "weighted");
  if (weighted == "true" || weighted == "false")
    document->graphData.push_back({"weighted", weighted});
  // What cgraph counted, held against what is taken from it, as a GraphML
  // file's elements are.
  document->fileNodes = static_cast<size_t>(agnnodes(root));
  document->fileEdges = static_cast<size_t>(agnedges(root));
  std::vector<Agedge_t*> edges;
  for (Agnode_t* node = agfstnode(root); node != nullptr; node = agnxtnode(root, node)) {
    GraphmlNode entry;
    entry.id = agnameof(node);
    double x = 0;
    double y = 0;
    if (ParsePosition(Attribute(node, "pos"), &x, &y)) {
      // DOT's y points up, a window's down.
      entry.data = document->AddData({{"x", Number(x)}, {"y", Number(-y)}});
    }
    document->nodes.push_back(std::move(entry));
    for (Agedge_t* edge = agfstout(root, node); edge != nullptr; edge = agnxtout(root, edge)) {
      edges.push_back(edge);
    }
  }
  // In the order the file gives them, as GraphML's are.
  std::sort(edges.begin(), edges.end(),
            [](Agedge_t* a, Agedge_t* b) { return AGSEQ(a) < AGSEQ(b); });
  for (Agedge_t* edge : edges) {
    GraphmlEdge entry;
    entry.source = agnameof(agtail(edge));
    entry.target = agnameof(aghead(edge));
    std::string weight = Attribute(edge, "weight");
    if (!IsInteger(weight)) weight = Attribute(edge, "label");
    if (IsInteger(weight))
      entry.data = document->AddData({{"weight", std::string(Trimmed(weight))}});
    document->edges.push_back(std::move(entry));
  }
}

}  // namespace

bool ParseDot(const char* bytes, size_t size, GraphmlDocument* document, GraphmlError* error) {
  *document = GraphmlDocument{};
  if (size > kGraphmlSizeCap) {
    if (error != nullptr) *error = GraphmlError{GraphmlFailure::TooLarge, {}, 0, 0};
    return false;
  }
  const std::string text(bytes, size);
  g_parseMessage.clear();
  const agusererrf previous = agseterrf(KeepMessage);
  const agerrlevel_t level = agseterr(AGERR);
  Agraph_t* graph = agmemread(text.c_str());
  agseterr(level);
  agseterrf(previous);
  if (graph == nullptr || !g_parseMessage.empty()) {
    if (graph != nullptr) agclose(graph);
    if (error != nullptr) {
      GraphmlError failure{GraphmlFailure::NotDot, {}, 0, 0};
      const QRegularExpressionMatch line = QRegularExpression(QStringLiteral("line (\\d+)"))
                                               .match(QString::fromUtf8(g_parseMessage.c_str()));
      if (line.hasMatch()) failure.line = line.captured(1).toLongLong();
      failure.detail = graph == nullptr && g_parseMessage.empty()
                           ? std::string("il file non contiene un grafo DOT")
                           : std::string("errore di sintassi DOT");
      *error = failure;
    }
    return false;
  }
  Collect(graph, document);
  agclose(graph);
  return true;
}

bool ReadDotFile(const char* path, GraphmlDocument* document, GraphmlError* error) {
  *document = GraphmlDocument{};
  std::string bytes;
  if (!ReadGraphFileBytes(path, &bytes, error)) return false;
  return ParseDot(bytes.data(), bytes.size(), document, error);
}

}  // namespace platform
