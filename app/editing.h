// Editing the graph with the mouse in the main window: the handlers that
// MainWndProc routes the left-button and move messages to, by edit mode.
#pragma once

#include "graph/graph.h"

void OnAddVertexClick(ScreenPoint point);     // mode 33, left press
void OnEdgeSourceClick(ScreenPoint point);    // mode 34, left press
void OnEdgeDrag(ScreenPoint point);           // mode 35, move with the left button held
void OnEdgeTargetRelease(ScreenPoint point);  // mode 35, left release
