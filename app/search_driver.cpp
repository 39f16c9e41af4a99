#include "app/search_driver.h"

#include "app/graph_changes.h"
#include "app/placement.h"
#include "app/shell.h"
#include "app/view.h"
#include "draw/legend.h"

namespace {

bool HasNegativeWeight(const Graph& graph) {
  for (int u = 0; u < graph.VertexCount(); ++u) {
    for (int v = 0; v < graph.VertexCount(); ++v) {
      const Edge* edge = graph.EdgeAt(u, v);
      if (edge != nullptr && edge->weight < 0) return true;
    }
  }
  return false;
}

// The first need the graph does not meet, with the warning's text after the
// command's name; nullptr when it meets them all.
const char* UnmetNeed(const Graph& graph, uint32_t needs) {
  if ((needs & kNeedsDirected) && !graph.IsDirected()) return "il grafo deve essere orientato";
  if ((needs & kNeedsUndirected) && graph.IsDirected()) return "il grafo deve essere non orientato";
  if ((needs & kNeedsWeighted) && !graph.IsWeighted()) return "il grafo deve essere pesato";
  if ((needs & kNeedsNonNegative) && HasNegativeWeight(graph))
    return "nessun arco pu\xF2 avere peso negativo";
  return nullptr;
}

}  // namespace

void BeginSearch() {
  StartFromCleanResults();
  EndPlayback();
}

bool MeetsNeeds(HWND window, const AlgorithmCommand& command) {
  if ((command.needs & kNeedsVertex) && g_graph.VertexCount() == 0) {
    if (command.emptyAnswer != nullptr)
      MessageBoxA(window, command.emptyAnswer, g_graph.Name(), MB_ICONINFORMATION);
    return false;
  }
  const char* unmet = UnmetNeed(g_graph, command.needs);
  if (unmet == nullptr) return true;
  if (command.refusal != nullptr) {
    Warn(window, command.refusal);
    return false;
  }
  char name[64];
  PlainMenuText(command.menuText, name, sizeof name);
  char text[160];
  wsprintfA(text, "%s: %s", name, unmet);
  Warn(window, text);
  return false;
}

// The picture goes straight onto the output window, over whatever it showed; if
// the window was hidden, showing it also queues its own repaint of the same graph.
void ShowResult(HWND window, const AlgorithmCommand& command) {
  if (command.window == ResultWindow::Main) {
    DrawGraphOnto(window);
    return;
  }
  ShowOutputWindow();
  // A view that changes repaints the window whole, the result included.
  const GraphView before = ViewOf(g_outputWindow);
  FitGraph(g_outputWindow, 0, true);
  const GraphView& after = ViewOf(g_outputWindow);
  if (after.zoom != before.zoom || after.origin.x != before.origin.x ||
      after.origin.y != before.origin.y)
    return;
  if (HDC dc = GetDC(g_outputWindow)) {
    RECT client;
    GetClientRect(g_outputWindow, &client);
    DrawLegend(dc, g_graph, g_annotation, client);
    ReleaseDC(g_outputWindow, dc);
  }
  DrawGraphOnto(g_outputWindow);
}
