// Graphs for the colouring and clique tests: built by hand from edge lists, or
// drawn from seeded random families that stress different parts of the
// searches (dense and sparse, one-way cells, planted colourings, isolated
// vertices in front of a clique).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "graph/graph.h"

namespace search_test {

constexpr GraphType kDirected = 257;
constexpr GraphType kUndirected = 256;

inline std::unique_ptr<Graph> MakeGraph(int vertexCount, GraphType type = kUndirected) {
  auto graph = std::make_unique<Graph>(type, "prova");
  for (int i = 0; i < vertexCount; ++i) {
    graph->AddVertex(new Vertex(ScreenPoint::FromXY(60 * (i % 6), 60 * (i / 6)), 0));
  }
  return graph;
}

inline std::unique_ptr<Graph> MakeGraph(int vertexCount, GraphType type,
                                        std::initializer_list<std::pair<int, int>> edges) {
  auto graph = MakeGraph(vertexCount, type);
  for (auto [from, to] : edges) graph->AddEdge(from, to, 1);
  return graph;
}

inline std::unique_ptr<Graph> Complete(int vertexCount) {
  auto graph = MakeGraph(vertexCount);
  for (int i = 0; i < vertexCount; ++i) {
    for (int j = i + 1; j < vertexCount; ++j) graph->AddEdge(i, j, 1);
  }
  return graph;
}

inline std::vector<int32_t> States(const Graph& graph) {
  std::vector<int32_t> states;
  for (int i = 0; i < graph.VertexCount(); ++i) states.push_back(graph.vertices[i]->state);
  return states;
}

inline void SetStates(Graph& graph, const std::vector<int32_t>& states) {
  for (int i = 0; i < graph.VertexCount(); ++i) graph.vertices[i]->state = states[i];
}

struct RandomGraph {
  std::string family;
  std::unique_ptr<Graph> graph;
};

// One graph of the given size from a family chosen by `seed`; the family and
// seed go into the name so that a failure can be replayed.
inline RandomGraph DrawGraph(int vertexCount, uint32_t seed) {
  std::mt19937 random(seed);
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
  const double density = std::uniform_real_distribution<double>(0.05, 0.95)(random);
  const int family = static_cast<int>(seed % 5);
  RandomGraph drawn;
  drawn.graph = MakeGraph(vertexCount, family == 0 || family == 3 ? kUndirected : kDirected);
  Graph& graph = *drawn.graph;
  if (family == 0) {  // undirected, any density
    for (int i = 0; i < vertexCount; ++i)
      for (int j = i + 1; j < vertexCount; ++j)
        if (chance(density)) graph.AddEdge(i, j, 1);
  } else if (family == 1) {  // directed: none, one way either way, or both
    for (int i = 0; i < vertexCount; ++i)
      for (int j = i + 1; j < vertexCount; ++j) {
        if (chance(density)) graph.AddEdge(i, j, 1);
        if (chance(density)) graph.AddEdge(j, i, 1);
      }
  } else if (family == 2) {  // planted colouring with a few classes, cells either way
    const int classes = std::uniform_int_distribution<int>(2, 5)(random);
    std::vector<int> colorOf(vertexCount);
    for (int& c : colorOf) c = std::uniform_int_distribution<int>(0, classes - 1)(random);
    for (int i = 0; i < vertexCount; ++i)
      for (int j = 0; j < vertexCount; ++j)
        if (colorOf[i] != colorOf[j] && chance(density)) graph.AddEdge(i, j, 1);
  } else if (family == 3) {  // isolated vertices, then a clique with a few holes
    const int isolated = std::uniform_int_distribution<int>(0, vertexCount - 1)(random);
    for (int i = isolated; i < vertexCount; ++i)
      for (int j = i + 1; j < vertexCount; ++j)
        if (chance(0.9)) graph.AddEdge(i, j, 1);
  } else {  // undirected edges first, then one-way edges after switching type
    graph.SetType(258);
    for (int i = 0; i < vertexCount; ++i)
      for (int j = i + 1; j < vertexCount; ++j)
        if (chance(density / 2)) graph.AddEdge(i, j, 1);
    graph.SetType(1);
    for (int i = 0; i < vertexCount; ++i)
      for (int j = 0; j < vertexCount; ++j)
        if (i != j && chance(density / 2)) graph.AddEdge(i, j, 1);
  }
  static const char* const kFamilies[] = {"undirected", "directed", "planted", "isolated+clique",
                                          "mixed"};
  drawn.family = std::string(kFamilies[family]) + " n=" + std::to_string(vertexCount) +
                 " p=" + std::to_string(density) + " seed=" + std::to_string(seed);
  return drawn;
}

}  // namespace search_test
