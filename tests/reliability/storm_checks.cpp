// The storm's checks. They read g_graph and the globals directly and use the
// platform only through its Win32 surface and test seams.
#include "tests/reliability/storm_checks.h"

#include <cstdio>
#include <set>
#include <sstream>

#include "draw/palette.h"
#include "platform/testing.h"
#include "resources/resource.h"
#include "tests/app/support.h"

namespace storm {
namespace {

namespace pt = platform::testing;

std::string Cell(int i, int j) {
  return "cell [" + std::to_string(i) + "][" + std::to_string(j) + "]";
}

std::string CheckVertices() {
  const int count = g_graph.vertexCount;
  if (count < 0 || count > kMaxVertices) return "vertexCount " + std::to_string(count);
  for (int i = 0; i < count; ++i) {
    const Vertex* vertex = g_graph.vertices[i];
    const std::string which = "vertex " + std::to_string(i);
    if (vertex == nullptr) return which + " is null";
    if (vertex->index != i) return which + " has index " + std::to_string(vertex->index);
    if (vertex->label == nullptr || vertex->label[0] != 'A' + i || vertex->label[1] != '\0')
      return which + " has a wrong label";
  }
  // Every accepted vertex was at least 50 pixels from every earlier one.
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < i; ++j) {
      const int64_t dx = g_graph.vertices[i]->position.X() - g_graph.vertices[j]->position.X();
      const int64_t dy = g_graph.vertices[i]->position.Y() - g_graph.vertices[j]->position.Y();
      if (dx * dx + dy * dy < 50 * 50)
        return "vertices " + std::to_string(j) + " and " + std::to_string(i) + " closer than 50";
    }
  }
  return "";
}

std::string CheckCell(int i, int j) {
  const Edge* edge = g_graph.adjacency[i][j];
  const int count = g_graph.vertexCount;
  if (edge == nullptr) return "";
  if (i == j || i >= count || j >= count) return Cell(i, j) + " is set";
  if (edge->owner != &g_graph) return Cell(i, j) + " has another owner";
  const Vertex* vi = g_graph.vertices[i];
  const Vertex* vj = g_graph.vertices[j];
  if (edge->from == vi && edge->to == vj) return "";
  // The reverse cell of an edge added while undirected holds the same record.
  if (edge->from == vj && edge->to == vi && g_graph.adjacency[j][i] == edge) return "";
  return Cell(i, j) + " holds an edge between other vertices";
}

// A record sits in one cell, or in the two cells of its pair.
std::string CheckSharing() {
  std::map<const Edge*, int> cellsOf;
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      const Edge* edge = g_graph.adjacency[i][j];
      if (edge == nullptr) continue;
      const int seen = ++cellsOf[edge];
      if (seen > 2 || (seen == 2 && g_graph.adjacency[j][i] != edge))
        return Cell(i, j) + " shares its record with an unrelated cell";
    }
  }
  if (static_cast<int>(cellsOf.size()) > g_graph.edgeCount)
    return std::to_string(cellsOf.size()) + " records in the matrix but edgeCount " +
           std::to_string(g_graph.edgeCount);
  return "";
}

std::string CheckType() {
  const GraphType type = g_graph.type;
  if ((type & 0x100) == 0 || (type & ~0x103) != 0) return "type " + std::to_string(type);
  return "";
}

GraphType TypeAfter(GraphType type, const Action& action) {
  if (action.kind != ActionKind::Command) return type;
  switch (action.command) {
    case IDM_DIRECTED:
    case IDM_WEIGHTED:
      return type | static_cast<GraphType>(action.command);
    case IDM_UNWEIGHTED:
    case IDM_UNDIRECTED:
      return type & static_cast<GraphType>(action.command);
    default:
      return type;
  }
}

std::string CheckMode(const Snapshot& before, const Action& action) {
  const EditMode from = before.mode;
  const EditMode to = g_editMode;
  bool allowed = to == from;
  if (action.kind == ActionKind::Command && action.command == IDM_ADD_VERTEX)
    allowed = to == kModeAddVertex;
  if (action.kind == ActionKind::Command && action.command == IDM_ADD_EDGE)
    allowed = to == kModePickSource;
  // On the client area a press on a vertex starts an edge, and a release on one ends it.
  const bool hit = !action.outsideClient && VertexUnder(action.point) != -1;
  if (action.kind == ActionKind::Press && from == kModePickSource)
    allowed = to == (hit ? kModeDragEdge : kModePickSource) || (action.mayBeWithheld && to == from);
  if (action.kind == ActionKind::Release && from == kModeDragEdge)
    allowed = to == (hit ? kModePickSource : kModeDragEdge) || (action.mayBeWithheld && to == from);
  if (allowed) return "";
  std::string where;
  if (action.kind == ActionKind::Press || action.kind == ActionKind::Release)
    where = ", vertex under the point: " + std::to_string(VertexUnder(action.point));
  return "mode went from " + std::to_string(from) + " to " + std::to_string(to) + where;
}

std::string CheckVertexGrowth(const Snapshot& before, const Action& action) {
  const int added = g_graph.vertexCount - before.vertexCount;
  const bool mayAdd =
      action.kind == ActionKind::Press && !action.outsideClient && before.mode == kModeAddVertex;
  if (added < 0 || added > (mayAdd ? 1 : 0)) return std::to_string(added) + " vertices added";
  for (int i = 0; i < before.vertexCount; ++i) {
    const Vertex* vertex = g_graph.vertices[i];
    if (vertex != before.vertices[i] || vertex->position != before.positions[i] ||
        vertex->penColor != before.penColors[i])
      return "vertex " + std::to_string(i) + " changed";
  }
  if (added == 1) {
    const COLORREF expected = before.vertexCount == 0 ? 0x00C8C8 : 0;
    if (g_graph.vertices[before.vertexCount]->penColor != expected)
      return "new vertex's pen colour";
  }
  return "";
}

// A filled cell keeps its record, except that an edge added while undirected
// takes over the reverse cell of a directed one.
std::string CheckCellsKept(const Snapshot& before, const KnownEdges& known) {
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      const Edge* was = before.cells[i][j];
      const Edge* now = g_graph.adjacency[i][j];
      if (was == nullptr || was == now) continue;
      const bool takenOver = now != nullptr && !known.contains(now) &&
                             g_graph.adjacency[j][i] == now && g_graph.IsUndirected();
      if (!takenOver) return Cell(i, j) + " lost its record";
    }
  }
  return "";
}

std::string CheckRecordsKept(const KnownEdges& known) {
  for (const auto& [edge, facts] : known) {
    if (edge->from != facts.from || edge->to != facts.to || edge->weight != facts.weight ||
        edge->owner != facts.owner)
      return "an edge record's constructor fields changed";
  }
  return "";
}

// An edge added while the graph is undirected fills both cells of its pair; one
// added while directed fills only its own.
std::string CheckFreshCells(const std::set<const Edge*>& fresh) {
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      const Edge* edge = g_graph.adjacency[i][j];
      if (edge == nullptr || !fresh.contains(edge) || edge->from != g_graph.vertices[i]) continue;
      const bool shared = g_graph.adjacency[j][i] == edge;
      if (shared != g_graph.IsUndirected())
        return "new edge " + Cell(i, j) +
               (shared ? " fills the reverse cell in a directed graph"
                       : " lacks its reverse cell in an undirected graph");
    }
  }
  return "";
}

// Every record that appeared in the matrix was created by this action, one per
// successful AddEdge, and the count grew by exactly that many.
std::string CheckNewEdges(const Snapshot& before, const Action& action, int32_t expectedWeight,
                          KnownEdges& known) {
  std::set<const Edge*> fresh;
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      const Edge* edge = g_graph.adjacency[i][j];
      if (edge != nullptr && !known.contains(edge)) fresh.insert(edge);
    }
  }
  const int grown = g_graph.edgeCount - before.edgeCount;
  if (grown != static_cast<int>(fresh.size()))
    return "edgeCount grew by " + std::to_string(grown) + " for " + std::to_string(fresh.size()) +
           " new records";
  const bool completes = action.kind == ActionKind::Command && action.command == IDM_COMPLETE_GRAPH;
  const bool gesture = action.kind == ActionKind::Release && before.mode == kModeDragEdge;
  if (!fresh.empty() && !completes && !(gesture && fresh.size() == 1))
    return std::to_string(fresh.size()) + " records created by this action";
  if (gesture && fresh.size() == 1) {
    const Edge* edge = *fresh.begin();
    const POINT start{g_edgeStart.X(), g_edgeStart.Y()};
    if (VertexUnder(start) == -1 || edge->from != g_graph.vertices[VertexUnder(start)] ||
        edge->to != g_graph.vertices[VertexUnder(action.point)])
      return "the new edge does not run from the pressed vertex to the released one";
  }
  if (std::string failure = CheckFreshCells(fresh); !failure.empty()) return failure;
  for (const Edge* edge : fresh) {
    const int32_t weight = completes ? 1 : expectedWeight;
    if (edge->weight != weight)
      return "new edge of weight " + std::to_string(edge->weight) + ", expected " +
             std::to_string(weight);
    known[edge] = EdgeFacts{edge->from, edge->to, edge->weight, edge->owner};
  }
  return "";
}

int CountOps(pt::GdiOp op) {
  int count = 0;
  for (const pt::GdiRecord& record : pt::Recorded()) count += record.op == op ? 1 : 0;
  return count;
}

bool DrewStatusLine() {
  for (const pt::GdiRecord& record : pt::Recorded()) {
    if (record.op == pt::GdiOp::DrawText && record.rect.left == 0 && record.rect.top == 0 &&
        record.text == g_statusText)
      return true;
  }
  return false;
}

std::string CheckDiskPixels(HWND window) {
  const pt::Image image = pt::ClientImage(window);
  for (int i = 0; i < g_graph.vertexCount; ++i) {
    const Vertex* vertex = g_graph.vertices[i];
    // Inside the disk, clear of the letter (upper left) and the annotations (below).
    const int x = vertex->position.X() + 12;
    const int y = vertex->position.Y() - 12;
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
    if (image.Pixel(x, y) != VertexFill(vertex->state))
      return "vertex " + std::to_string(i) + "'s disk is not painted";
  }
  return "";
}

std::string CheckPaint(HWND window, bool statusLine, bool pixels) {
  pt::StartRecording();
  InvalidateRect(window, nullptr, TRUE);
  UpdateWindow(window);
  const int disks = CountOps(pt::GdiOp::Ellipse);
  const bool status = DrewStatusLine();
  pt::StopRecording();
  const std::string which = window == g_mainWindow ? "main window" : "output window";
  if (disks != g_graph.vertexCount)
    return which + " painted " + std::to_string(disks) + " disks for " +
           std::to_string(g_graph.vertexCount) + " vertices";
  if (statusLine && !status) return which + " did not paint the status line";
  return pixels ? CheckDiskPixels(window) : "";
}

}  // namespace

int VertexUnder(POINT point) {
  for (int i = 0; i < g_graph.vertexCount; ++i) {
    const int64_t dx = g_graph.vertices[i]->position.X() - static_cast<int64_t>(point.x);
    const int64_t dy = g_graph.vertices[i]->position.Y() - static_cast<int64_t>(point.y);
    if (dx * dx + dy * dy < 25 * 25) return i;
  }
  return -1;
}

Snapshot Snapshot::Take() {
  Snapshot s;
  s.type = g_graph.type;
  s.vertexCount = g_graph.vertexCount;
  s.edgeCount = g_graph.edgeCount;
  s.mode = g_editMode;
  s.snapToGrid = g_snapToGrid;
  for (int i = 0; i < kMaxVertices; ++i) {
    if (i < s.vertexCount && g_graph.vertices[i] != nullptr) {
      s.vertices[i] = g_graph.vertices[i];
      s.positions[i] = g_graph.vertices[i]->position;
      s.penColors[i] = g_graph.vertices[i]->penColor;
    }
    for (int j = 0; j < kMaxVertices; ++j) s.cells[i][j] = g_graph.adjacency[i][j];
  }
  return s;
}

std::string CheckModel() {
  for (const std::string& failure : {CheckVertices(), CheckType()}) {
    if (!failure.empty()) return failure;
  }
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      if (std::string failure = CheckCell(i, j); !failure.empty()) return failure;
    }
  }
  if (std::string failure = CheckSharing(); !failure.empty()) return failure;
  if (g_editMode != kModeAddVertex && g_editMode != kModePickSource && g_editMode != kModeDragEdge)
    return "g_editMode " + std::to_string(g_editMode);
  if (g_snapToGrid > 1) return "g_snapToGrid " + std::to_string(g_snapToGrid);
  return "";
}

std::string CheckTransition(const Snapshot& before, const Action& action, int32_t expectedWeight,
                            KnownEdges& known) {
  if (g_graph.type != TypeAfter(before.type, action))
    return "type went from " + std::to_string(before.type) + " to " + std::to_string(g_graph.type);
  const bool toggles = action.kind == ActionKind::Command && action.command == IDM_SNAP_TO_GRID;
  if (g_snapToGrid != (toggles ? 1 - before.snapToGrid : before.snapToGrid))
    return "g_snapToGrid went from " + std::to_string(before.snapToGrid) + " to " +
           std::to_string(g_snapToGrid);
  if (g_pendingWeight != expectedWeight)
    return "g_pendingWeight " + std::to_string(g_pendingWeight) + ", expected " +
           std::to_string(expectedWeight);
  for (const std::string& failure : {CheckMode(before, action), CheckVertexGrowth(before, action),
                                     CheckCellsKept(before, known), CheckRecordsKept(known)}) {
    if (!failure.empty()) return failure;
  }
  return CheckNewEdges(before, action, expectedWeight, known);
}

std::string CheckMarks() {
  const bool directed = g_graph.IsDirected();
  const bool weighted = g_graph.IsWeighted();
  const struct {
    UINT id;
    bool checked;
  } marks[] = {
      {IDM_DIRECTED, directed},
      {IDM_UNDIRECTED, !directed},
      {IDM_WEIGHTED, weighted},
      {IDM_UNWEIGHTED, !weighted},
      {IDM_ADD_VERTEX, g_editMode == kModeAddVertex},
      {IDM_ADD_EDGE, g_editMode != kModeAddVertex},
      {IDM_SNAP_TO_GRID, g_snapToGrid == 1},
  };
  for (const auto& mark : marks) {
    if (app_test::IsChecked(mark.id) != mark.checked)
      return "the mark of item " + std::to_string(mark.id) +
             (mark.checked ? " is missing" : " is set");
  }
  return "";
}

std::string CheckPaints(bool pixels) {
  // A client area squeezed to nothing has nothing to paint.
  RECT client{};
  GetClientRect(g_mainWindow, &client);
  if (client.right <= 0 || client.bottom <= 0) return "";
  if (std::string failure = CheckPaint(g_mainWindow, true, pixels); !failure.empty())
    return failure;
  if (IsWindowVisible(g_outputWindow)) return CheckPaint(g_outputWindow, false, pixels);
  return "";
}

std::string GraphInfoText() {
  char text[256];
  std::snprintf(text, sizeof text, "Orientato\t%s\nPesato\t%s\nVertici\t%2d\nArchi\t%2d",
                g_graph.IsDirected() ? "SI" : "NO", g_graph.IsWeighted() ? "SI" : "NO",
                g_graph.vertexCount, g_graph.edgeCount);
  return text;
}

}  // namespace storm
