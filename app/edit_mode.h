// The state of the gestures under way and of the edit mode: the vertex being
// dragged, the rubber band's last end, the mode's check marks and status
// line, and leaving a gesture. Anything that must end a gesture before it
// changes the graph (a command, undo, opening a file) calls LeaveDrag here,
// without knowing the mouse handlers of editing.h.
#pragma once

#include "app/globals.h"
#include "graph/graph.h"
#include "platform/win32.h"

extern const char kPickSourceStatus[];  // mode 34
extern const char kMoveStatus[];        // "S&posta Vertice", no vertex held

// The vertex being dragged: where it started, where the press caught it
// relative to its centre (so that it does not jump under the pointer), and the
// graph from before the drag, which becomes the undo step.
struct VertexDrag {
  int index = -1;
  ScreenPoint start;
  int grabX = 0;
  int grabY = 0;
  Graph before;
};
extern VertexDrag g_vertexDrag;

// Whether the band ending at g_lastDragPoint was drawn and must be erased
// before the next one.
bool BandEndStored();
void NoteBandEnd(ScreenPoint end);

// The status line becomes `text`, repainted at once.
void ShowStatus(const char* text, BOOL erase);
// The dragged vertex is let go: back in "S&posta Vertice" with no vertex held.
void EndVertexDrag();
// Ends a gesture under way as if it had not started: a rubber band is wiped
// (mode 35 back to 34), a dragged vertex goes back where it was. False when no
// gesture was under way.
bool LeaveDrag();
// The check marks of the edit-mode items: only the item of `mode` is marked
// (mode 35 marks "Aggiungi &Arco", a vertex drag "S&posta Vertice").
void MarkEditMode(HWND window, int mode);
// A gesture under way ends, then `mode` starts with its status line.
void SelectMode(HWND window, EditMode mode, const char* status);
