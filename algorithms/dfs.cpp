// Depth-first search over the whole graph with discovery/finish times and the
// tree/back/forward/cross classification of every examined edge, and the "&DFS"
// command that shows the result in the output window.
//
// The search walks the adjacency matrix as stored and never asks for the graph's
// type: an edge added while the graph was undirected sits in both of its cells and
// is classified once from each end, the later class standing.
#include "algorithms/commands.h"
#include "app/globals.h"
#include "graph/graph.h"

void Graph::Dfs() {
  for (int i = 0; i < vertexCount; ++i) {
    vertices[i]->state = 0;
    vertices[i]->parent = -1;
  }
  clock = 0;
  for (int i = 0; i < vertexCount; ++i) {
    if (vertices[i]->state == 0) DfsVisit(i);
  }
}

void Graph::DfsVisit(int u) {
  Vertex* tail = vertices[u];
  tail->state = 1;
  tail->discovery = clock++;
  for (int v = 0; v < vertexCount; ++v) {
    Edge* edge = EdgeAt(u, v);
    if (edge == nullptr) continue;
    Vertex* head = vertices[v];
    if (head->state == 0) {
      edge->MarkTree();
      head->parent = u;
      DfsVisit(v);
    } else if (head->state == 1) {
      edge->MarkBack();
    } else if (tail->discovery < head->discovery) {
      edge->MarkForward();
    } else {
      edge->MarkCross();
    }
  }
  tail->state = 2;
  tail->finish = clock++;
}

// The picture goes straight onto the output window, over whatever it showed; if
// the window was hidden, showing it also queues its own repaint of the same graph.
void RunDfsCommand(HWND) {
  ShowWindow(g_outputWindow, SW_SHOW);
  g_graph.Dfs();
  HDC dc = GetDC(g_outputWindow);
  if (dc == nullptr) return;
  g_graph.Draw(dc);
  ReleaseDC(g_outputWindow, dc);
}
