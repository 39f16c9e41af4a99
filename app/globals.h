// The application's globals, shared by the window procedures, the mouse
// editing, the commands and the algorithm drivers. One GUI thread touches them.
// g_annotation holds what the last searches left for both windows to show.
#pragma once

#include <cstdint>

#include "graph/annotation.h"
#include "graph/graph.h"
#include "platform/win32.h"

enum EditMode : int32_t {
  kModeAddVertex = 33,        // a press places a vertex
  kModePickSource = 34,       // a press on a vertex starts an edge
  kModeDragEdge = 35,         // dragging draws the rubber band, a release ends the edge
  kModeMoveVertex = 40200,    // a press on a vertex picks it up
  kModeDelete = 40201,        // a click deletes the vertex or the edge under it
  kModeReweigh = 40202,       // a click on an edge asks for its weight again
  kModeDragVertex = 40210,    // the picked vertex follows the pointer until released
  kModeChooseSource = 40301,  // a press on a vertex makes it the source of the searches
  kModeChooseTarget = 40302,  // a press on a vertex makes it the target of the shortest paths
};

constexpr int kStatusTextCapacity = 4096;

extern Graph g_graph;
extern Annotation g_annotation;
extern EditMode g_editMode;
extern uint8_t g_snapToGrid;
extern char g_statusText[kStatusTextCapacity + 1];
extern char g_appName[16];
extern ScreenPoint g_edgeStart;
extern ScreenPoint g_lastDragPoint;
extern int32_t g_pendingWeight;
extern HWND g_mainWindow;
extern HWND g_outputWindow;
extern HINSTANCE g_instance;
