// Small graphs for the path-search tests, written as text: "AB BC:-2" adds the
// edge A-B of weight 1 and then B-C of weight -2, each stored the way the graph's
// current type stores it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "graph/graph.h"

namespace paths_test {

constexpr GraphType kDirected = 257;
constexpr GraphType kUndirected = 256;
constexpr GraphType kDirectedWeighted = 259;

// Vertices on a grid wide enough for the drawing to keep them apart.
inline ScreenPoint GridPoint(int index) {
  return ScreenPoint::FromXY(60 + 120 * (index % 5), 60 + 120 * (index / 5));
}

inline void AddVertices(Graph& graph, int count) {
  for (int i = 0; i < count; ++i) {
    auto* vertex = new Vertex(GridPoint(graph.VertexCount()), 0);
    if (!graph.AddVertex(vertex)) {
      delete vertex;
      ADD_FAILURE() << "graph is full";
    }
  }
}

inline void AddEdges(Graph& graph, const std::string& edges) {
  std::istringstream in(edges);
  std::string token;
  while (in >> token) {
    const int weight = token.size() > 3 ? std::stoi(token.substr(3)) : 1;
    EXPECT_TRUE(graph.AddEdge(token[0] - 'A', token[1] - 'A', weight)) << token;
  }
}

inline std::unique_ptr<Graph> MakeGraph(GraphType type, int vertexCount, const std::string& edges) {
  auto graph = std::make_unique<Graph>(type, "Prova");
  AddVertices(*graph, vertexCount);
  AddEdges(*graph, edges);
  return graph;
}

// The edge in cell "XY".
inline Edge* At(const Graph& graph, const char* cell) {
  return graph.EdgeAt(cell[0] - 'A', cell[1] - 'A');
}

// One letter per listed edge, in the same order: T(ree), B(ack), C(ross),
// F(orward), U(nclassified); '?' where the cell is empty.
inline std::string Classes(const Graph& graph, const std::string& edges) {
  std::istringstream in(edges);
  std::string token, classes;
  while (in >> token) {
    const Edge* edge = At(graph, token.c_str());
    classes += edge == nullptr ? '?' : "TBCFU"[static_cast<int>(edge->edgeClass)];
  }
  return classes;
}

// Parents as letters, '-' for none: "-AB" is A a root, B from A, C from B.
inline std::string Parents(const Graph& graph) {
  std::string parents;
  for (int i = 0; i < graph.VertexCount(); ++i) {
    const int p = graph.vertices[i]->parent;
    parents += p == -1 ? '-' : static_cast<char>('A' + p);
  }
  return parents;
}

}  // namespace paths_test
