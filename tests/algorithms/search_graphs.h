// Graphs for the colouring and clique tests: built by hand from edge lists, or
// drawn from seeded random families that stress different parts of the
// searches (dense and sparse, one-way cells, planted colourings, isolated
// vertices in front of a clique).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "graph/graph.h"

namespace search_test {

inline Graph MakeGraph(int vertexCount, bool directed = false) {
  Graph graph("prova");
  graph.SetDirected(directed);
  for (int i = 0; i < vertexCount; ++i) {
    graph.AddVertex(ScreenPoint::FromXY(60 * (i % 6), 60 * (i / 6)));
  }
  return graph;
}

inline Graph MakeGraph(int vertexCount, bool directed,
                       std::initializer_list<std::pair<int, int>> edges) {
  Graph graph = MakeGraph(vertexCount, directed);
  for (auto [from, to] : edges) graph.AddEdge(from, to, 1);
  return graph;
}

inline Graph Complete(int vertexCount) {
  Graph graph = MakeGraph(vertexCount);
  for (int i = 0; i < vertexCount; ++i) {
    for (int j = i + 1; j < vertexCount; ++j) graph.AddEdge(i, j, 1);
  }
  return graph;
}

// A colouring state array, or a membership array, as a vector of its first n
// entries and back.
template <typename T>
std::vector<T> Prefix(const T* states, int n) {
  return std::vector<T>(states, states + n);
}

template <typename T>
void Fill(T* states, const std::vector<T>& values) {
  for (size_t i = 0; i < values.size(); ++i) states[i] = values[i];
}

struct RandomGraph {
  std::string family;
  Graph graph;
};

// One graph of the given size from a family chosen by `seed`; the family and
// seed go into the name so that a failure can be replayed.
inline RandomGraph DrawGraph(int vertexCount, uint32_t seed) {
  std::mt19937 random(seed);
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
  const double density = std::uniform_real_distribution<double>(0.05, 0.95)(random);
  const int family = static_cast<int>(seed % 5);
  RandomGraph drawn;
  drawn.graph = MakeGraph(vertexCount, !(family == 0 || family == 3));
  Graph& graph = drawn.graph;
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
    graph.SetDirected(false);
    for (int i = 0; i < vertexCount; ++i)
      for (int j = i + 1; j < vertexCount; ++j)
        if (chance(density / 2)) graph.AddEdge(i, j, 1);
    graph.SetDirected(true);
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
