// The storm's checks. They read g_graph and the globals directly and use the
// platform only through its Win32 surface and test seams.
#include "tests/reliability/storm_checks.h"

#include <cstdio>
#include <set>
#include <sstream>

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
  const int count = g_graph.VertexCount();
  if (count < 0 || count > kMaxVertices) return "vertex count " + std::to_string(count);
  // Every accepted vertex was at least 50 pixels from every earlier one.
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < i; ++j) {
      const int64_t dx = g_graph.Position(i).X() - g_graph.Position(j).X();
      const int64_t dy = g_graph.Position(i).Y() - g_graph.Position(j).Y();
      if (dx * dx + dy * dy < 50 * 50)
        return "vertices " + std::to_string(j) + " and " + std::to_string(i) + " closer than 50";
    }
  }
  return "";
}

std::string CheckCell(int i, int j) {
  const int id = g_graph.EdgeId(i, j);
  if (id == Graph::kNoEdge) return "";
  if (i == j) return Cell(i, j) + " is set";
  if (id < 0 || id >= g_graph.RecordCount())
    return Cell(i, j) + " holds record " + std::to_string(id);
  const Edge& edge = g_graph.Record(id);
  if (edge.from == i && edge.to == j) return "";
  // The reverse cell of an edge added while undirected holds the same record.
  if (edge.from == j && edge.to == i && g_graph.EdgeId(j, i) == id) return "";
  return Cell(i, j) + " holds an edge between other vertices";
}

// A record sits in one cell, or in the two cells of its pair.
std::string CheckSharing() {
  std::map<int, int> cellsOf;
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      const int id = g_graph.EdgeId(i, j);
      if (id == Graph::kNoEdge) continue;
      const int seen = ++cellsOf[id];
      if (seen > 2 || (seen == 2 && g_graph.EdgeId(j, i) != id))
        return Cell(i, j) + " shares its record with an unrelated cell";
    }
  }
  if (static_cast<int>(cellsOf.size()) > g_graph.EdgeCount())
    return std::to_string(cellsOf.size()) + " records in the matrix but an edge count of " +
           std::to_string(g_graph.EdgeCount());
  return "";
}

// The type flags a command leaves; every other action keeps them.
Snapshot TypeAfter(const Snapshot& before, const Action& action) {
  Snapshot after = before;
  if (action.kind != ActionKind::Command) return after;
  switch (action.command) {
    case IDM_DIRECTED:
      after.directed = true;
      break;
    case IDM_UNDIRECTED:
      after.directed = false;
      break;
    case IDM_WEIGHTED:
      after.weighted = true;
      break;
    case IDM_UNWEIGHTED:
      after.weighted = false;
      break;
  }
  return after;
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
  const int added = g_graph.VertexCount() - before.vertexCount;
  const bool mayAdd =
      action.kind == ActionKind::Press && !action.outsideClient && before.mode == kModeAddVertex;
  if (added < 0 || added > (mayAdd ? 1 : 0)) return std::to_string(added) + " vertices added";
  for (int i = 0; i < before.vertexCount; ++i) {
    if (g_graph.Position(i) != before.positions[i]) return "vertex " + std::to_string(i) + " moved";
  }
  return "";
}

// A filled cell keeps its record, except that an edge added while undirected
// takes over the reverse cell of a directed one.
std::string CheckCellsKept(const Snapshot& before, const KnownEdges& known) {
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      const int was = before.cells[i][j];
      const int now = g_graph.EdgeId(i, j);
      if (was == Graph::kNoEdge || was == now) continue;
      const bool takenOver = now != Graph::kNoEdge && !known.contains(now) &&
                             g_graph.EdgeId(j, i) == now && g_graph.IsUndirected();
      if (!takenOver) return Cell(i, j) + " lost its record";
    }
  }
  return "";
}

std::string CheckRecordsKept(const KnownEdges& known) {
  for (const auto& [id, facts] : known) {
    if (id >= g_graph.RecordCount() || !(g_graph.Record(id) == facts))
      return "edge record " + std::to_string(id) + " changed";
  }
  return "";
}

// An edge added while the graph is undirected fills both cells of its pair; one
// added while directed fills only its own.
std::string CheckFreshCells(const std::set<int>& fresh) {
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      const int id = g_graph.EdgeId(i, j);
      if (id == Graph::kNoEdge || !fresh.contains(id) || g_graph.Record(id).from != i) continue;
      const bool shared = g_graph.EdgeId(j, i) == id;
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
  std::set<int> fresh;
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      const int id = g_graph.EdgeId(i, j);
      if (id != Graph::kNoEdge && !known.contains(id)) fresh.insert(id);
    }
  }
  const int grown = g_graph.EdgeCount() - before.edgeCount;
  if (grown != static_cast<int>(fresh.size()))
    return "the edge count grew by " + std::to_string(grown) + " for " +
           std::to_string(fresh.size()) + " new records";
  const bool completes = action.kind == ActionKind::Command && action.command == IDM_COMPLETE_GRAPH;
  const bool gesture = action.kind == ActionKind::Release && before.mode == kModeDragEdge;
  if (!fresh.empty() && !completes && !(gesture && fresh.size() == 1))
    return std::to_string(fresh.size()) + " records created by this action";
  if (gesture && fresh.size() == 1) {
    const Edge& edge = g_graph.Record(*fresh.begin());
    const POINT start{g_edgeStart.X(), g_edgeStart.Y()};
    if (VertexUnder(start) == -1 || edge.from != VertexUnder(start) ||
        edge.to != VertexUnder(action.point))
      return "the new edge does not run from the pressed vertex to the released one";
  }
  if (std::string failure = CheckFreshCells(fresh); !failure.empty()) return failure;
  for (int id : fresh) {
    const Edge& edge = g_graph.Record(id);
    const int32_t weight = completes ? 1 : expectedWeight;
    if (edge.weight != weight)
      return "new edge of weight " + std::to_string(edge.weight) + ", expected " +
             std::to_string(weight);
    known[id] = edge;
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
  for (int i = 0; i < g_graph.VertexCount(); ++i) {
    // Inside the disk, clear of the letter (upper left) and the annotations (below).
    const int x = g_graph.Position(i).X() + 12;
    const int y = g_graph.Position(i).Y() - 12;
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
    if (image.Pixel(x, y) != g_annotation.vertices[i].fill)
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
  if (disks != g_graph.VertexCount())
    return which + " painted " + std::to_string(disks) + " disks for " +
           std::to_string(g_graph.VertexCount()) + " vertices";
  if (statusLine && !status) return which + " did not paint the status line";
  return pixels ? CheckDiskPixels(window) : "";
}

}  // namespace

int VertexUnder(POINT point) {
  for (int i = 0; i < g_graph.VertexCount(); ++i) {
    const int64_t dx = g_graph.Position(i).X() - static_cast<int64_t>(point.x);
    const int64_t dy = g_graph.Position(i).Y() - static_cast<int64_t>(point.y);
    if (dx * dx + dy * dy < 25 * 25) return i;
  }
  return -1;
}

Snapshot Snapshot::Take() {
  Snapshot s;
  s.directed = g_graph.IsDirected();
  s.weighted = g_graph.IsWeighted();
  s.vertexCount = g_graph.VertexCount();
  s.edgeCount = g_graph.EdgeCount();
  s.mode = g_editMode;
  s.snapToGrid = g_snapToGrid;
  for (int i = 0; i < kMaxVertices; ++i) {
    if (i < s.vertexCount) s.positions[i] = g_graph.Position(i);
    for (int j = 0; j < kMaxVertices; ++j) s.cells[i][j] = g_graph.EdgeId(i, j);
  }
  return s;
}

std::string CheckModel() {
  if (std::string failure = CheckVertices(); !failure.empty()) return failure;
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
  const Snapshot after = TypeAfter(before, action);
  if (g_graph.IsDirected() != after.directed || g_graph.IsWeighted() != after.weighted)
    return "the graph's type did not follow the command";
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
                g_graph.VertexCount(), g_graph.EdgeCount());
  return text;
}

}  // namespace storm
