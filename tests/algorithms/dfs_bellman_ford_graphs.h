// Small graphs for the path-search tests, written as text: "AB BC:-2" adds the
// edge A-B of weight 1 and then B-C of weight -2, each stored the way the graph's
// current type stores it.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "graph/annotation.h"
#include "graph/graph.h"

namespace paths_test {

constexpr bool kDirected = true;
constexpr bool kUndirected = false;

// Vertices on a grid wide enough for the drawing to keep them apart.
inline ScreenPoint GridPoint(int index) {
  return ScreenPoint::FromXY(60 + 120 * (index % 5), 60 + 120 * (index / 5));
}

inline void AddVertices(Graph& graph, int count) {
  for (int i = 0; i < count; ++i) {
    if (!graph.AddVertex(GridPoint(graph.VertexCount()))) ADD_FAILURE() << "graph is full";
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

inline Graph MakeGraph(bool directed, int vertexCount, const std::string& edges) {
  Graph graph("Prova");
  graph.SetDirected(directed);
  AddVertices(graph, vertexCount);
  AddEdges(graph, edges);
  return graph;
}

// The record id in cell "XY".
inline int At(const Graph& graph, const char* cell) {
  return graph.EdgeId(cell[0] - 'A', cell[1] - 'A');
}

// One letter per listed edge, in the same order, from classes by record id:
// T(ree), B(ack), C(ross), F(orward), U(nclassified), N(egative cycle); '?'
// where the cell is empty.
inline std::string Classes(const Graph& graph, const EdgeClass* edgeClass,
                           const std::string& edges) {
  std::istringstream in(edges);
  std::string token, classes;
  while (in >> token) {
    const int id = At(graph, token.c_str());
    classes += id == Graph::kNoEdge ? '?' : "TBCFUN"[static_cast<int>(edgeClass[id])];
  }
  return classes;
}

// Parents as letters, '-' for none: "-AB" is A a root, B from A, C from B.
inline std::string Parents(const Graph& graph, const int32_t* parent) {
  std::string parents;
  for (int i = 0; i < graph.VertexCount(); ++i) {
    parents += parent[i] == -1 ? '-' : static_cast<char>('A' + parent[i]);
  }
  return parents;
}

}  // namespace paths_test
