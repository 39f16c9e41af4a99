/*
 * Keeps the chosen source and target as vertex indices, apart from the markers in g_annotation
 * that show them. A click, a deletion or a restored file changes the index first, then the marker.
 * The resets touch the index alone, so a marker has to be cleared elsewhere. Since the graph can
 * shrink under a stored index, other code should read the choices through SourceVertex and
 * TargetVertex, which check the range.
 */
#include "app/source_vertex.h"

#include <cstdio>

#include "app/edit_mode.h"
#include "app/globals.h"
#include "app/shell.h"
#include "draw/geometry.h"

namespace {

int g_sourceVertex = 0;
int g_targetVertex = -1;

void RepaintMarkers() {
  RepaintMainWindow(TRUE);
  // A hidden output window is skipped: Windows has it painted when it is shown.
  if (IsWindowVisible(g_outputWindow)) {
    InvalidateRect(g_outputWindow, nullptr, TRUE);
    UpdateWindow(g_outputWindow);
  }
}

// The two vertex-picking modes differ only in their mode and what they ask.
void SelectPickingMode(HWND window, EditMode mode, const char* question) {
  LeaveDrag();
  lstrcpyA(g_statusText, question);
  RepaintMainWindow(TRUE);
  MarkEditMode(window, mode);
  g_editMode = mode;
}

}  // namespace

int SourceVertex() {
  // The stored index is left as it is; only the answer falls back to 0.
  return g_sourceVertex >= 0 && g_sourceVertex < g_graph.VertexCount() ? g_sourceVertex : 0;
}

void ResetSourceVertex() { g_sourceVertex = 0; }

void SelectChooseSourceMode(HWND window) {
  SelectPickingMode(window, kModeChooseSource,
                    "Scegliere il vertice sorgente di BFS e Bellmann Ford");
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
  g_annotation.source = vertex;
  RepaintMarkers();
}

// Indices above the deleted one shift down. With source 4 and target 2, deleting vertex 1 gives 3
// and 1; deleting vertex 2 gives 3 and -1.
void OnSourceVertexRemoved(int index) {
  if (index == g_sourceVertex) {
    g_sourceVertex = 0;
  } else if (index < g_sourceVertex) {
    --g_sourceVertex;
  }
  // Moves a marker already shown but adds none, so a default source stays unmarked.
  if (g_annotation.source >= 0) g_annotation.source = SourceVertex();
  if (index == g_targetVertex) {
    g_targetVertex = -1;
  } else if (index < g_targetVertex) {
    --g_targetVertex;
  }
  if (g_annotation.target >= 0) g_annotation.target = g_targetVertex;
}

void RestoreChosenVertices(int source, int target) {
  const int n = g_graph.VertexCount();
  // Checked against the graph now loaded, so the graph must be in place before this call.
  const bool chosen = source >= 0 && source < n;
  g_sourceVertex = chosen ? source : 0;
  g_targetVertex = target >= 0 && target < n ? target : -1;
  // A itself is the source by default and carries no marker until chosen.
  if (chosen) g_annotation.source = g_sourceVertex;
  g_annotation.target = g_targetVertex;
  RepaintMarkers();
}

// No lower bound is needed: -1 passes the test and is itself the answer for none.
int TargetVertex() { return g_targetVertex < g_graph.VertexCount() ? g_targetVertex : -1; }

void ResetTargetVertex() { g_targetVertex = -1; }

void SelectChooseTargetMode(HWND window) {
  SelectPickingMode(window, kModeChooseTarget,
                    "Scegliere il vertice destinazione dei cammini minimi");
}

void OnChooseTargetClick(ScreenPoint point) {
  const int vertex = g_graph.FindVertexAt(point, kVertexRadius);
  if (vertex == -1) return;
  g_targetVertex = vertex;
  std::snprintf(g_statusText, sizeof g_statusText, "Destinazione dei cammini minimi: %c",
                Graph::VertexName(vertex));
  g_annotation.target = vertex;
  RepaintMarkers();
}
