// The Applicationi menu: graph information, the five search commands, whose
// drivers are in algorithm_commands.cpp, and the step-by-step switch. Each
// search starts from clean results, so that a drawing shows one search's
// result and never a mix of two.
#include "app/algorithm_commands.h"
#include "app/globals.h"
#include "app/graph_changes.h"
#include "app/playback_window.h"
#include "app/shell.h"
#include "platform/win32.h"
#include "resources/resource.h"

namespace {

void ShowGraphInfo(HWND window) {
  MessageBeep(0);
  char text[256];
  wsprintfA(text, "Orientato\t%s\nPesato\t%s\nVertici\t%2d\nArchi\t%2d",
            g_graph.IsDirected() ? "SI" : "NO", g_graph.IsWeighted() ? "SI" : "NO",
            g_graph.VertexCount(), g_graph.EdgeCount());
  MessageBoxA(window, text, g_graph.Name(), MB_ICONINFORMATION);
}

}  // namespace

int OnApplicationCommand(HWND window, WPARAM command, LPARAM) {
  switch (command) {
    case IDM_GRAPH_INFO:
      ShowGraphInfo(window);
      return 1;
    case IDM_BFS:
      StartFromCleanResults();
      RunBfsCommand(window);
      return 1;
    case IDM_DFS:
      StartFromCleanResults();
      RunDfsCommand(window);
      return 1;
    case IDM_BELLMAN_FORD:
      StartFromCleanResults();
      RunBellmanFordCommand(window);
      return 1;
    case IDM_COLORING:
      StartFromCleanResults();
      RunColoringCommand(window);
      return 1;
    case IDM_CLIQUE:
      StartFromCleanResults();
      RunCliqueCommand(window);
      return 1;
    case IDM_STEP_BY_STEP:
      ToggleStepByStep(window);
      return 1;
    default:
      return 0;
  }
}
