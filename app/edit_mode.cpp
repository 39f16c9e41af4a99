#include "app/edit_mode.h"

#include "app/drag_view.h"
#include "app/shell.h"
#include "resources/resource.h"

const char kPickSourceStatus[] = "Selezionare il vertice di partenza dell'arco";
const char kMoveStatus[] = "Premere su un vertice e trascinarlo nella nuova posizione";

VertexDrag g_vertexDrag;

namespace {

// The end of the band drawn last, once one has been drawn. Until the first band
// exists there is nothing to erase, and g_lastDragPoint's initial (0, 0) must not
// become a white line. The band counts only while g_lastDragPoint still holds
// its end, so a fresh start that resets the globals forgets it too. Otherwise it
// is never forgotten, like g_lastDragPoint: the first move of a later drag
// overdraws in white the line from the new press point to where the previous
// drag's band ended. A band ending anywhere, on the diagonal x = y too, is
// erased by the next move.
bool bandDrawn = false;
ScreenPoint bandEnd;

}  // namespace

bool BandEndStored() { return bandDrawn && bandEnd == g_lastDragPoint; }

void NoteBandEnd(ScreenPoint end) {
  bandDrawn = true;
  bandEnd = end;
}

void ShowStatus(const char* text, BOOL erase) {
  lstrcpyA(g_statusText, text);
  RepaintMainWindow(erase);
}

void EndVertexDrag() {
  EndVertexDragView();
  g_vertexDrag.index = -1;
  g_editMode = kModeMoveVertex;
  lstrcpyA(g_statusText, kMoveStatus);
}

bool LeaveDrag() {
  if (g_editMode == kModeDragEdge) {
    g_editMode = kModePickSource;
    ShowStatus(kPickSourceStatus, TRUE);
    return true;
  }
  if (g_editMode == kModeDragVertex) {
    if (g_vertexDrag.index >= 0) g_graph.MoveVertex(g_vertexDrag.index, g_vertexDrag.start);
    EndVertexDrag();
    RepaintMainWindow(TRUE);
    return true;
  }
  return false;
}

void MarkEditMode(HWND window, int mode) {
  const int marked = mode == kModeDragEdge     ? kModePickSource
                     : mode == kModeDragVertex ? kModeMoveVertex
                                               : mode;
  for (int item : {IDM_ADD_VERTEX, IDM_ADD_EDGE, IDM_MOVE_VERTEX, IDM_DELETE, IDM_REWEIGH,
                   IDM_CHOOSE_SOURCE, IDM_CHOOSE_TARGET}) {
    MarkMenuItem(window, item, item == marked);
  }
}

void SelectMode(HWND window, EditMode mode, const char* status) {
  LeaveDrag();
  lstrcpyA(g_statusText, status);
  RepaintMainWindow(TRUE);
  MarkEditMode(window, mode);
  g_editMode = mode;
}
