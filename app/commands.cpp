// The File, Nuovo Grafo, Edit and Help commands of the menu bar, the status line
// setter, and the dispatch that passes every other command to the Applicationi
// menu. Each command keeps its check marks in step with the state it changes.
#include "app/globals.h"
#include "app/shell.h"
#include "platform/win32.h"
#include "resources/resource.h"

namespace {

void SetGraphType(HWND window, int command) {
  switch (command) {
    case IDM_DIRECTED:
      g_graph.SetDirected(true);
      MarkMenuItem(window, IDM_UNDIRECTED, false);
      MarkMenuItem(window, IDM_DIRECTED, true);
      break;
    case IDM_WEIGHTED:
      g_graph.SetWeighted(true);
      MarkMenuItem(window, IDM_UNWEIGHTED, false);
      MarkMenuItem(window, IDM_WEIGHTED, true);
      break;
    case IDM_UNWEIGHTED:
      g_graph.SetWeighted(false);
      MarkMenuItem(window, IDM_UNWEIGHTED, true);
      MarkMenuItem(window, IDM_WEIGHTED, false);
      break;
    case IDM_UNDIRECTED:
      g_graph.SetDirected(false);
      MarkMenuItem(window, IDM_UNDIRECTED, true);
      MarkMenuItem(window, IDM_DIRECTED, false);
      break;
  }
}

void SelectAddVertexMode(HWND window) {
  lstrcpyA(g_statusText, "Aggiungi nuovo vertice");
  RepaintMainWindow(TRUE);
  MarkMenuItem(window, IDM_ADD_EDGE, false);
  MarkMenuItem(window, IDM_ADD_VERTEX, true);
  g_editMode = kModeAddVertex;
}

void SelectAddEdgeMode(HWND window) {
  lstrcpyA(g_statusText, "Selezionare il vertice di partenza dell'arco");
  RepaintMainWindow(TRUE);
  g_editMode = kModePickSource;
  MarkMenuItem(window, IDM_ADD_VERTEX, false);
  MarkMenuItem(window, IDM_ADD_EDGE, true);
}

// Both calls for every ordered pair: in an undirected graph the first one, from
// the higher index, creates the edge and the second is refused as a duplicate.
void CompleteGraph() {
  for (int i = 0; i < g_graph.VertexCount(); ++i) {
    for (int j = 0; j < g_graph.VertexCount(); ++j) {
      g_graph.AddEdge(j, i, 1);
      g_graph.AddEdge(i, j, 1);
    }
  }
  RepaintMainWindow(FALSE);
}

void ToggleSnapToGrid(HWND window) {
  if (g_snapToGrid == 1) {
    g_snapToGrid = 0;
    MarkMenuItem(window, IDM_SNAP_TO_GRID, false);
  } else {
    g_snapToGrid = 1;
    MarkMenuItem(window, IDM_SNAP_TO_GRID, true);
  }
}

void NotImplementedFile(HWND window) {
  constexpr char kText[] = "File functions are not yet implemented!";
  SetStatusText(kText);
  Warn(window, kText);
}

}  // namespace

void SetStatusText(const char* text) {
  char cut[kStatusTextCapacity];
  if (lstrlenA(text) > kStatusTextCapacity) {
    lstrcpynA(cut, text, kStatusTextCapacity);
    text = cut;
  }
  wsprintfA(g_statusText, "%s", text);
  RepaintMainWindow(TRUE);
}

int OnCommand(HWND window, UINT, WPARAM wParam, LPARAM lParam) {
  switch (wParam) {
    case IDM_DIRECTED:
    case IDM_WEIGHTED:
    case IDM_UNWEIGHTED:
    case IDM_UNDIRECTED:
      SetGraphType(window, static_cast<int>(wParam));
      return 1;
    case IDM_CLEAR:
      RepaintMainWindow(TRUE);
      return 1;
    case IDM_PRINT:
    case IDM_SAVE_AS:
      NotImplementedFile(window);
      return 1;
    case IDM_EXIT:
      SendMessageA(window, WM_CLOSE, 0, 0);
      return 1;
    case IDM_ADD_VERTEX:
      SelectAddVertexMode(window);
      return 1;
    case IDM_ADD_EDGE:
      SelectAddEdgeMode(window);
      return 1;
    case IDM_COMPLETE_GRAPH:
      CompleteGraph();
      return 1;
    case IDM_SNAP_TO_GRID:
      ToggleSnapToGrid(window);
      return 1;
    case IDM_HELP:
      Warn(window, "Help is not yet implemented!");
      return 1;
    case IDM_ABOUT:
      MessageBoxA(window, "Arcovia di grafi", "Verticello rev. 1 By Quorvani", MB_ICONINFORMATION);
      return 1;
    default:
      return OnApplicationCommand(window, wParam, lParam);
  }
}
