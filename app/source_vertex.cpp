#include "app/source_vertex.h"

#include <cstdio>

#include "app/edit_mode.h"
#include "app/globals.h"
#include "app/shell.h"
#include "draw/geometry.h"

namespace {

int g_sourceVertex = 0;

void ShowSourceMarker(int index) {
  g_annotation.source = index;
  RepaintMainWindow(TRUE);
  if (IsWindowVisible(g_outputWindow)) {
    InvalidateRect(g_outputWindow, nullptr, TRUE);
    UpdateWindow(g_outputWindow);
  }
}

}  // namespace

int SourceVertex() {
  return g_sourceVertex >= 0 && g_sourceVertex < g_graph.VertexCount() ? g_sourceVertex : 0;
}

void ResetSourceVertex() { g_sourceVertex = 0; }

void SelectChooseSourceMode(HWND window) {
  LeaveDrag();
  lstrcpyA(g_statusText, "Scegliere il vertice sorgente di BFS e Bellmann Ford");
  RepaintMainWindow(TRUE);
  MarkEditMode(window, kModeChooseSource);
  g_editMode = kModeChooseSource;
}

void OnChooseSourceClick(ScreenPoint point) {
  const int vertex = g_graph.FindVertexAt(point, kVertexRadius);
  if (vertex != -1) ChooseSourceVertex(vertex);
}

void ChooseSourceVertex(int vertex) {
  if (vertex < 0 || vertex >= g_graph.VertexCount()) return;
  g_sourceVertex = vertex;
  std::snprintf(g_statusText, sizeof g_statusText, "Sorgente di BFS e Bellmann Ford: %c",
                Graph::VertexName(vertex));
  ShowSourceMarker(vertex);
}

void OnSourceVertexRemoved(int index) {
  if (index == g_sourceVertex) {
    g_sourceVertex = 0;
  } else if (index < g_sourceVertex) {
    --g_sourceVertex;
  }
  if (g_annotation.source >= 0) g_annotation.source = SourceVertex();
}
