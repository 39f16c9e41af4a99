// Bellman-Ford shortest distances from vertex A with negative-cycle detection, and
// the "Bellmann Ford" command that shows the result in the output window.
//
// There is no infinite distance: a vertex not yet reached carries kNoDistance
// (32767) and takes part in every sum, so an unreached vertex can still lower
// another through a negative edge. Sums wrap around in 32 bits, as the 32-bit
// distances always have; they are formed unsigned so that the wrap is defined,
// while every comparison stays signed.
#include <cstdint>
#include <cstdio>

#include "algorithms/commands.h"
#include "app/globals.h"
#include "graph/graph.h"

namespace {

int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Every occupied cell is an edge from its row to its column, whatever the
// graph's current type; the passes and the check share this row-major order.
void RelaxEveryCell(Graph& graph) {
  const int n = graph.vertexCount;
  for (int j = 0; j < n; ++j) {
    for (int k = 0; k < n; ++k) {
      if (Edge* edge = graph.adjacency[j][k]) graph.Relax(j, k, edge->Weight());
    }
  }
}

// Earlier classes are kept: edges off the tree still show what a previous search
// left on them.
void MarkShortestPathTree(Graph& graph) {
  for (int k = 0; k < graph.vertexCount; ++k) {
    const int p = graph.vertices[k]->parent;
    if (p == -1) continue;
    if (Edge* edge = graph.EdgeAt(p, k)) edge->MarkTree();
  }
}

// Reports the first edge that could still be relaxed; false when there is none.
bool ReportNegativeCycle(Graph& graph) {
  const int n = graph.vertexCount;
  for (int j = 0; j < n; ++j) {
    for (int k = 0; k < n; ++k) {
      Edge* edge = graph.adjacency[j][k];
      if (edge == nullptr) continue;
      const int32_t tailDistance = graph.vertices[j]->distance;
      const int32_t headDistance = graph.vertices[k]->distance;
      const int32_t weight = edge->Weight();
      const int32_t sum = WrappingAdd(tailDistance, weight);
      if (headDistance <= sum) continue;
      edge->MarkBack();
      char text[96];
      std::snprintf(text, sizeof text, "Ciclo negativo !\n %d > %d + %d = %d", headDistance,
                    tailDistance, weight, sum);
      MessageBoxA(g_mainWindow, text, "", MB_ICONINFORMATION);
      return true;
    }
  }
  return false;
}

void DrawOnOutputWindow() {
  ShowWindow(g_outputWindow, SW_SHOW);
  HDC dc = GetDC(g_outputWindow);
  if (dc == nullptr) return;
  g_graph.Draw(dc);
  ReleaseDC(g_outputWindow, dc);
}

}  // namespace

// An empty graph has no source vertex; it is left alone rather than reading a
// slot that holds no vertex.
void Graph::InitSingleSource(int source) {
  for (int i = 0; i < vertexCount; ++i) {
    vertices[i]->distance = kNoDistance;
    vertices[i]->parent = -1;
  }
  if (source >= 0 && source < vertexCount) vertices[source]->distance = 0;
}

void Graph::Relax(int u, int v, int w) {
  const int32_t sum = WrappingAdd(vertices[u]->distance, w);
  if (sum < vertices[v]->distance) {
    vertices[v]->distance = sum;
    vertices[v]->parent = vertices[u]->index;
  }
}

// All n - 1 passes run: a pass that changes nothing is not taken as the end.
bool Graph::BellmanFord() {
  InitSingleSource(0);
  for (int pass = 1; pass < vertexCount; ++pass) RelaxEveryCell(*this);
  MarkShortestPathTree(*this);
  return !ReportNegativeCycle(*this);
}

void RunBellmanFordCommand(HWND window) {
  if (g_graph.BellmanFord()) {
    DrawOnOutputWindow();
    return;
  }
  MessageBoxA(window, "Esistono cicli negativi !", g_graph.Name(), MB_ICONINFORMATION);
}
