// The picture of a vertex being dragged. Redrawing the whole graph at every
// mouse move would cost more than a frame on a full graph, so the drag keeps a
// backdrop of everything that does not move and draws only what does.
#pragma once

// After the main window has been painted with the vertex where the drag starts.
void BeginVertexDragView(int index);
// After the vertex has moved in g_graph: the main window shows it there.
void ShowVertexDragStep();
// Frees the backdrop; the caller repaints the window as usual.
void EndVertexDragView();
