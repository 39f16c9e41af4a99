// Writes DOT by hand: the format is a few lines of text, while reading it needs
// Graphviz's own parser, which the platform brings.
#include "app/dot_file.h"

#include <cstdio>

#include "draw/draw.h"

namespace {

std::string Hex(COLORREF color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(color), GetGValue(color),
                GetBValue(color));
  return text;
}

std::string VertexLine(const Graph& graph, const Annotation& annotation, int index) {
  const ScreenPoint at = graph.Position(index);
  const VertexAnnotation& shown = annotation.vertices[index];
  // A DOT position has y pointing up: the window's y, negated, comes back
  // exactly when read again.
  std::string line = std::string("  ") + Graph::VertexName(index) + " [pos=\"" +
                     std::to_string(at.X()) + "," + std::to_string(-at.Y()) + "!\"";
  if (shown.fill != kWhiteFill) line += ", fillcolor=\"" + Hex(shown.fill) + "\"";
  if (shown.discovery != -1) {
    line += ", xlabel=\"" + std::to_string(shown.discovery) + "/" +
            (shown.finish != -1 ? std::to_string(shown.finish) : std::string()) + "\"";
  } else if (shown.distance != kNoNumber) {
    line += ", xlabel=\"" + std::to_string(shown.distance) + "\"";
  }
  return line + "];\n";
}

std::string EdgeLine(const Graph& graph, const Annotation& annotation, int id) {
  const Edge& edge = graph.Record(id);
  std::string line = std::string("  ") + Graph::VertexName(edge.from) +
                     (graph.IsDirected() ? " -> " : " -- ") + Graph::VertexName(edge.to);
  std::string attributes;
  auto add = [&attributes](const std::string& attribute) {
    attributes += (attributes.empty() ? "" : ", ") + attribute;
  };
  if (graph.IsWeighted()) {
    if (edge.weight >= -kDotLayoutWeightLimit && edge.weight <= kDotLayoutWeightLimit)
      add("weight=" + std::to_string(edge.weight));
    add("label=\"" + std::to_string(edge.weight) + "\"");
  }
  const EdgeClass shownClass = annotation.edges[id];
  if (shownClass != EdgeClass::Unclassified) {
    const EdgePen pen = PenFor(shownClass);
    add("color=\"" + Hex(pen.color) + "\"");
    add("penwidth=" + std::to_string(pen.width));
  }
  if (!attributes.empty()) line += " [" + attributes + "]";
  return line + ";\n";
}

}  // namespace

std::string DotFromGraph(const Graph& graph, const Annotation& annotation) {
  std::string text = graph.IsDirected() ? "digraph {\n" : "graph {\n";
  // Not a Graphviz attribute: it keeps a weighted graph weighted when it has
  // no edge to carry a weight yet, and marks the file as ours, whose positions
  // are the window's and are not fitted again when it is opened.
  text += graph.IsWeighted() ? "  weighted=\"true\";\n" : "  weighted=\"false\";\n";
  text += "  node [shape=circle, style=filled, fillcolor=\"#FFFFFF\"];\n";
  for (int i = 0; i < graph.VertexCount(); ++i) text += VertexLine(graph, annotation, i);
  for (int id = 0; id < graph.RecordCount(); ++id) {
    const Edge& edge = graph.Record(id);
    // A record that no cell holds any more is not an edge of the graph; an
    // undirected record stands in both cells and is written once.
    if (graph.EdgeId(edge.from, edge.to) != id) continue;
    // Two one-way records between the same pair are one edge of an undirected
    // graph: the older one stands for it, as a reader would keep the first.
    const int reverse = graph.EdgeId(edge.to, edge.from);
    if (graph.IsUndirected() && reverse != Graph::kNoEdge && reverse < id) continue;
    text += EdgeLine(graph, annotation, id);
  }
  return text + "}\n";
}
