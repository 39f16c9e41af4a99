// Vertex drag drawing.
#include "app/drag_view.h"

#include "app/shell.h"

void BeginVertexDragView(int) {}

void ShowVertexDragStep() { RepaintMainWindow(TRUE); }

void EndVertexDragView() {}
