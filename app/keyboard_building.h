// Building the graph from the keyboard in the main window, for whoever cannot
// or would rather not use the mouse. Tab and Shift+Tab move a focus ring over
// the vertices in index order. In Aggiungi Vertice, Enter places a vertex at
// the next free grid point; in Aggiungi Arco two letters (or Enter on the
// focused vertex, twice) add an edge, asking for its weight when the graph is
// weighted; in Modifica Peso two letters pick the edge to weigh again; in
// Scegli Sorgente a letter picks the source; in Elimina and Sposta Vertice a
// letter focuses its vertex, Delete then removes it and the arrows move it.
// The status line says what typing does once a key of the mode is pressed.
#pragma once

#include "platform/win32.h"

// WM_KEYDOWN of the main window.
void OnMainKey(HWND window, WPARAM key);
// The focus ring, drawn over the graph by the main window's paint.
void DrawKeyboardFocus(HDC dc);
// The focused vertex, or -1.
int FocusedVertex();
// Forgets a first letter typed and waiting for its second (Escape, a new mode).
void ForgetTypedKeys();
// Delete in Elimina: removes the focused vertex as one undo step. False when
// no vertex has the focus.
bool DeleteFocusedVertex();
