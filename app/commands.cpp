// The File, Nuovo Grafo, Edit and Help commands of the menu bar, the status line
// setter, and the dispatch that passes every other command to the Applicationi
// menu. Each command keeps its check marks in step with the state it changes.
#include "app/build_commands.h"
#include "app/editing.h"
#include "app/export_commands.h"
#include "app/file_commands.h"
#include "app/globals.h"
#include "app/graph_changes.h"
#include "app/help_window.h"
#include "app/keyboard_building.h"
#include "app/placement.h"
#include "app/shell.h"
#include "app/source_vertex.h"
#include "app/view.h"
#include "platform/win32.h"
#include "resources/resource.h"
#include "resources/resources.h"

namespace {

void SetGraphType(HWND window, int command) {
  switch (command) {
    case IDM_DIRECTED:
    case IDM_UNDIRECTED:
      g_graph.SetDirected(command == IDM_DIRECTED);
      break;
    case IDM_WEIGHTED:
    case IDM_UNWEIGHTED:
      g_graph.SetWeighted(command == IDM_WEIGHTED);
      break;
  }
  MarkGraphType(window);
}

// Arrows, curves and labels all follow the type, so both pictures are redrawn
// at once rather than at their next paint.
void RepaintBothWindows() {
  InvalidateRect(g_mainWindow, nullptr, TRUE);
  InvalidateRect(g_outputWindow, nullptr, TRUE);
  UpdateWindow(g_mainWindow);
  UpdateWindow(g_outputWindow);
}

// A pending edge is simply abandoned.
void SelectAddVertexMode(HWND window) {
  lstrcpyA(g_statusText, "Aggiungi nuovo vertice");
  RepaintMainWindow(TRUE);
  MarkEditMode(window, kModeAddVertex);
  g_editMode = kModeAddVertex;
}

void SelectAddEdgeMode(HWND window) {
  lstrcpyA(g_statusText, "Selezionare il vertice di partenza dell'arco");
  RepaintMainWindow(TRUE);
  g_editMode = kModePickSource;
  MarkEditMode(window, kModePickSource);
}

// Both calls for every ordered pair: in an undirected graph the first one, from
// the higher index, creates the edge and the second is refused as a duplicate.
void CompleteGraph() {
  const Graph before = g_graph;
  for (int i = 0; i < g_graph.VertexCount(); ++i) {
    for (int j = 0; j < g_graph.VertexCount(); ++j) {
      g_graph.AddEdge(j, i, 1);
      g_graph.AddEdge(i, j, 1);
    }
  }
  CommitGraphChange(before);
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
  // The grid's dots show while snapping is on.
  RepaintMainWindow(TRUE);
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
  // The Delete key again in Elimina removes the vertex focused from the
  // keyboard; the menu item only selects the mode.
  if (wParam == MAKEWPARAM(IDM_DELETE, 1) && g_editMode == kModeDelete && DeleteFocusedVertex())
    return 1;
  // An accelerator's command carries 1 in the high half; it is the menu's.
  if (HIWORD(wParam) == 1) wParam = LOWORD(wParam);
  // Any command ends a vertex drag first, putting the vertex back, so that no
  // command sees it half way or records it so in the history.
  if (g_editMode == kModeDragVertex) LeaveDrag();
  // A letter typed for an edge waits for its second only until another command.
  ForgetTypedKeys();
  switch (wParam) {
    case IDM_DIRECTED:
    case IDM_WEIGHTED:
    case IDM_UNWEIGHTED:
    case IDM_UNDIRECTED: {
      const Graph before = g_graph;
      SetGraphType(window, static_cast<int>(wParam));
      CommitGraphChange(before);
      RepaintBothWindows();
      return 1;
    }
    case IDM_CLEAR:
      ClearResults();
      RepaintMainWindow(TRUE);
      return 1;
    case IDM_NEW:
      OnNewGraph(window);
      return 1;
    case IDM_OPEN:
      OnOpenGraph(window);
      return 1;
    case IDM_SAVE:
      OnSaveGraph(window);
      return 1;
    case IDM_SAVE_AS:
      OnSaveGraphAs(window);
      return 1;
    case IDM_PRINT:
      OnPrintGraph(window);
      return 1;
    case IDM_EXPORT:
      OnExportPicture(window);
      return 1;
    case IDM_EXPORT_TIKZ:
      OnExportTikz(window);
      return 1;
    case IDM_EXPORT_DOT:
      OnExportDot(window);
      return 1;
    case IDM_EXPORT_STEPS:
      OnExportSteps(window);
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
    case IDM_CHOOSE_SOURCE:
      SelectChooseSourceMode(window);
      return 1;
    case IDM_CHOOSE_TARGET:
      SelectChooseTargetMode(window);
      return 1;
    case IDM_MOVE_VERTEX:
    case IDM_DELETE:
    case IDM_REWEIGH:
    case IDM_UNDO:
    case IDM_REDO:
      return OnEditCommand(window, wParam);
    case IDM_LEAVE_DRAG:
      ReturnToEditor();
      return OnEditCommand(window, wParam);
    case IDM_ZOOM_IN:
    case IDM_ZOOM_OUT:
    case IDM_FIT_WINDOW:
    case IDM_ACTUAL_SIZE:
      return OnViewCommand(window, wParam);
    case IDM_HELP:
      ShowHelpWindow();
      return 1;
    case IDM_ABOUT:
      MessageBoxA(window, "Arcovia di grafi", "Verticello rev. 1 By Quorvani", MB_ICONINFORMATION);
      return 1;
    default:
      if (OnBuildCommand(window, wParam) != 0) return 1;
      return OnApplicationCommand(window, wParam, lParam);
  }
}
