// The Grafo menu's dispatch, the layouts and what the commands share. A
// layout that cannot keep two radii between vertices inside the window, or a
// layered one asked of a graph with a cycle, says so and moves nothing.
#include "app/build_commands.h"

#include <algorithm>

#include "app/editing.h"
#include "app/globals.h"
#include "app/graph_changes.h"
#include "app/matrix_window.h"
#include "app/shell.h"
#include "app/view.h"
#include "draw/geometry.h"
#include "resources/resource.h"

namespace {

// The status line's height at least, kept clear as the files' layout keeps it.
constexpr LONG kStatusLineHeight = 20;
// A little more than the radius, so a circle's outline stays clear of the edge.
constexpr LONG kEdgeMargin = kVertexRadius + 8;
constexpr char kTooSmallText[] =
    "La finestra \xE8 troppo piccola per disporre i vertici a due raggi l'uno dall'altro: "
    "ingrandirla e riprovare.";
constexpr char kNotAcyclicText[] =
    "La disposizione a livelli vale solo per un grafo orientato senza cicli.";

void OnLayout(HWND window, WPARAM command) {
  LeaveDrag();
  const Graph before = g_graph;
  const LayoutBox box = ClientLayoutBox();
  LayoutResult result = LayoutResult::Done;
  switch (command) {
    case IDM_LAYOUT_CIRCLE:
      result = LayoutCircle(g_graph, box);
      break;
    case IDM_LAYOUT_GRID:
      result = LayoutGrid(g_graph, box);
      break;
    case IDM_LAYOUT_LAYERED:
      result = LayoutLayered(g_graph, box);
      break;
    default:
      result = LayoutForces(g_graph, box);
      break;
  }
  if (result == LayoutResult::TooSmall) return Warn(window, kTooSmallText);
  if (result == LayoutResult::NotAcyclic) return Warn(window, kNotAcyclicText);
  ShowBuiltGraph(window, before);
}

}  // namespace

// The part of the graph the window shows at its zoom, so a layout lands in
// view whatever the zoom and needs no fit after it.
LayoutBox ClientLayoutBox() {
  RECT client{0, 0, 640, 480};
  GetClientRect(g_mainWindow, &client);
  client.top += std::max<LONG>(StatusBandBottom(), kStatusLineHeight);
  const RECT shown = GraphBoxOf(g_mainWindow, client);
  RECT centres{shown.left + kEdgeMargin, shown.top + kEdgeMargin, shown.right - kEdgeMargin,
               shown.bottom - kEdgeMargin};
  return LayoutBox{centres, 2 * kVertexRadius};
}

// A gesture under way holds positions of the graph being replaced: it ends first.
bool ApplyGraphText(HWND window, const std::string& text, std::vector<EdgeListError>* errors) {
  LeaveDrag();
  Graph result;
  if (!ApplyEdgeList(text, g_graph, &result, errors)) return false;
  const int first = g_graph.VertexCount();
  if (!PlaceNewVertices(result, first, ClientLayoutBox(), 60)) {
    errors->push_back(EdgeListError{0, kTooSmallText});
    return false;
  }
  const Graph before = g_graph;
  g_graph = result;
  ShowBuiltGraph(window, before);
  return true;
}

int OnBuildCommand(HWND window, WPARAM command) {
  if (command >= IDM_GENERATE_FIRST && command <= IDM_GENERATE_LAST) {
    OnGenerateGraph(window, command);
    return 1;
  }
  switch (command) {
    case IDM_ADJACENCY_MATRIX:
      ShowMatrixWindow();
      return 1;
    case IDM_EDIT_AS_TEXT:
      OnEditAsText(window);
      return 1;
    case IDM_PASTE_GRAPH:
      OnPasteGraph(window);
      return 1;
    case IDM_LAYOUT_CIRCLE:
    case IDM_LAYOUT_GRID:
    case IDM_LAYOUT_LAYERED:
    case IDM_LAYOUT_FORCES:
      OnLayout(window, command);
      return 1;
    default:
      return 0;
  }
}
