// Editing the graph with the mouse in the main window: the handlers that
// MainWndProc routes the left-button and move messages to, by edit mode, and
// the Edit menu's commands for the modes that edit what is already drawn.
#pragma once

#include "app/edit_mode.h"
#include "graph/graph.h"
#include "platform/win32.h"

void OnAddVertexClick(ScreenPoint point);     // mode 33, left press
void OnEdgeSourceClick(ScreenPoint point);    // mode 34, left press
void OnEdgeDrag(ScreenPoint point);           // mode 35, move with the left button held
void OnEdgeTargetRelease(ScreenPoint point);  // mode 35, left release

void OnMoveVertexPress(ScreenPoint point);              // "S&posta Vertice", left press
void OnVertexDrag(ScreenPoint point, bool buttonHeld);  // dragging a vertex, any move
void OnVertexRelease(ScreenPoint point);                // dragging a vertex, left release
void OnDeleteClick(ScreenPoint point);                  // "&Elimina", left press
void OnReweighClick(ScreenPoint point);                 // "&Modifica Peso", left press

// The mode commands IDM_MOVE_VERTEX, IDM_DELETE and IDM_REWEIGH, undo and redo,
// and leaving a drag. Returns 1 for those identifiers, 0 for any other.
int OnEditCommand(HWND window, WPARAM command);
