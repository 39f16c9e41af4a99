// The application's globals with their initial values. g_graph is constructed
// before WinMain runs and destroyed at exit.
#include "app/globals.h"

Graph g_graph("K\xF6nisberg");
Annotation g_annotation;
EditMode g_editMode = kModeAddVertex;
uint8_t g_snapToGrid = 0;
char g_statusText[kStatusTextCapacity + 1];
char g_appName[16];
ScreenPoint g_edgeStart;
ScreenPoint g_lastDragPoint;
int32_t g_pendingWeight = 0;
HWND g_mainWindow = nullptr;
HWND g_outputWindow = nullptr;
HINSTANCE g_instance = nullptr;
