// The storm's checks. They read g_graph and the globals directly and use the
// platform only through its Win32 surface and test seams.
#include "tests/reliability/storm_checks.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "app/edit_mode.h"
#include "app/graph_changes.h"
#include "app/playback_window.h"
#include "app/source_vertex.h"
#include "app/view.h"
#include "platform/testing.h"
#include "resources/resource.h"
#include "tests/app/support.h"

namespace storm {
namespace {

namespace pt = platform::testing;

std::string Cell(int i, int j) {
  return "cell [" + std::to_string(i) + "][" + std::to_string(j) + "]";
}

std::string CheckVertices(int dragged) {
  const int count = g_graph.VertexCount();
  if (count < 0 || count > kMaxVertices) return "vertex count " + std::to_string(count);
  // Every accepted vertex was at least 50 pixels from every earlier one.
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < i; ++j) {
      if (i == dragged || j == dragged) continue;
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

bool IsCommand(const Action& action, UINT id) {
  return action.kind == ActionKind::Command && action.command == id;
}

// The mode a command leaves: the mode commands choose theirs; any command puts
// a dragged vertex back first; undo, redo and Escape leave an edge's drag too.
EditMode ModeAfterCommand(EditMode from, UINT id) {
  if (from == kModeDragVertex) from = kModeMoveVertex;
  if (from == kModeDragEdge && (id == IDM_UNDO || id == IDM_REDO || id == IDM_LEAVE_DRAG))
    from = kModePickSource;
  switch (id) {
    case IDM_ADD_VERTEX:
      return kModeAddVertex;
    case IDM_ADD_EDGE:
      return kModePickSource;
    case IDM_MOVE_VERTEX:
      return kModeMoveVertex;
    case IDM_DELETE:
      return kModeDelete;
    case IDM_REWEIGH:
      return kModeReweigh;
    case IDM_CHOOSE_SOURCE:
      return kModeChooseSource;
    case IDM_CHOOSE_TARGET:
      return kModeChooseTarget;
    default:
      return from;
  }
}

std::string CheckMode(const Snapshot& before, const Action& action) {
  const EditMode from = before.mode;
  const EditMode to = g_editMode;
  bool allowed = to == from;
  if (action.kind == ActionKind::Command) allowed = to == ModeAfterCommand(from, action.command);
  // On the client area a press on a vertex starts an edge, and a release on one ends it.
  const bool hit = !action.outsideClient && VertexUnder(action.point) != -1;
  if (action.kind == ActionKind::Press && from == kModePickSource)
    allowed = to == (hit ? kModeDragEdge : kModePickSource) || (action.mayBeWithheld && to == from);
  if (action.kind == ActionKind::Release && from == kModeDragEdge)
    allowed = to == (hit ? kModePickSource : kModeDragEdge) || (action.mayBeWithheld && to == from);
  // A press on a vertex picks it up; a release, or a move that finds the
  // button up, drops it. Neither arrives from off the client area.
  if (action.kind == ActionKind::Press && from == kModeMoveVertex)
    allowed =
        to == (hit ? kModeDragVertex : kModeMoveVertex) || (action.mayBeWithheld && to == from);
  if (action.kind == ActionKind::Release && from == kModeDragVertex)
    allowed = to == (action.outsideClient ? kModeDragVertex : kModeMoveVertex) ||
              (action.mayBeWithheld && to == from);
  // A press while a drag holds the vertex means its release went astray; the
  // move that brings the pointer to the press may drop it first.
  if (action.kind == ActionKind::Press && from == kModeDragVertex)
    allowed = to == kModeDragVertex || to == kModeMoveVertex;
  // Input to the output window may reach the main window as a move without
  // the button, which drops the vertex too.
  if (action.kind == ActionKind::OutputInput && from == kModeDragVertex)
    allowed = to == kModeDragVertex || to == kModeMoveVertex;
  // A move with the button held keeps the drag; one without may find the
  // button still down as far as the toolkit knows, which keeps it too.
  if (action.kind == ActionKind::Move && from == kModeDragVertex)
    allowed =
        to == kModeDragVertex || (to == kModeMoveVertex && !action.held && !action.outsideClient);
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
  // Under Prevedi the main window keeps the result back during a playback.
  const Annotation& shown = window == g_mainWindow ? MainWindowAnnotation() : g_annotation;
  // A window zoomed far out draws its disks smaller than their outlines: no
  // fill to look at.
  if (ViewOf(window).zoom < kActualZoom / 2) return "";
  for (int i = 0; i < g_graph.VertexCount(); ++i) {
    // Inside the disk, clear of the letter (upper left) and the annotations (below).
    const int gx = g_graph.Position(i).X() + 12;
    const int gy = g_graph.Position(i).Y() - 12;
    const POINT at = ClientPointOf(window, ScreenPoint::FromXY(gx, gy));
    const int x = at.x;
    const int y = at.y;
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
    // A window's image stops at 8192 pixels (more on a larger screen): beyond
    // it nothing is drawn, and the seam reads white.
    if (x >= 8192 || y >= 8192) continue;
    // A dragged vertex keeps no distance: a later disk may lie over the point.
    bool covered = false;
    for (int j = i + 1; j < g_graph.VertexCount(); ++j) {
      const int64_t dx = g_graph.Position(j).X() - gx, dy = g_graph.Position(j).Y() - gy;
      covered = covered || dx * dx + dy * dy < 27 * 27;
    }
    if (!covered && image.Pixel(x, y) != shown.vertices[i].fill)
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

std::string CheckModel(int draggedVertex) {
  if (std::string failure = CheckVertices(draggedVertex); !failure.empty()) return failure;
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      if (std::string failure = CheckCell(i, j); !failure.empty()) return failure;
    }
  }
  if (std::string failure = CheckSharing(); !failure.empty()) return failure;
  switch (g_editMode) {
    case kModeAddVertex:
    case kModePickSource:
    case kModeDragEdge:
    case kModeMoveVertex:
    case kModeDragVertex:
    case kModeDelete:
    case kModeReweigh:
    case kModeChooseSource:
    case kModeChooseTarget:
      break;
    default:
      return "g_editMode " + std::to_string(g_editMode);
  }
  const int source = SourceVertex();
  if (source < 0 || source >= std::max(g_graph.VertexCount(), 1))
    return "source " + std::to_string(source) + " with " + std::to_string(g_graph.VertexCount()) +
           " vertices";
  if (g_snapToGrid > 1) return "g_snapToGrid " + std::to_string(g_snapToGrid);
  return "";
}

namespace {

bool IsMouse(const Action& action) {
  return action.kind == ActionKind::Press || action.kind == ActionKind::Move ||
         action.kind == ActionKind::Release;
}

// Actions that may take vertices or edges away, move vertices or change a
// weight: the checks of a graph that only grows do not hold for them.
bool MayRewrite(const Snapshot& before, const Action& action) {
  if (IsCommand(action, IDM_UNDO) || IsCommand(action, IDM_REDO)) return true;
  if (action.kind == ActionKind::Command) return before.mode == kModeDragVertex;
  // Input to the output window while the main window holds the button reaches
  // the main window as a move, which carries the dragged vertex or drops it.
  if (action.kind == ActionKind::OutputInput) return before.mode == kModeDragVertex;
  if (!IsMouse(action)) return false;
  return before.mode == kModeMoveVertex || before.mode == kModeDragVertex ||
         before.mode == kModeDelete || before.mode == kModeReweigh;
}

bool SameCells(const Snapshot& before) {
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      if (before.cells[i][j] != g_graph.EdgeId(i, j)) return false;
    }
  }
  return true;
}

int VerticesMoved(const Snapshot& before) {
  int moved = 0;
  for (int i = 0; i < before.vertexCount && i < g_graph.VertexCount(); ++i)
    moved += g_graph.Position(i) != before.positions[i] ? 1 : 0;
  return moved;
}

// Nothing, or one edge: its cell, or the two cells of its pair, emptied and no
// other cell touched. (Records that no cell held any more go with it.)
std::string CheckOneEdgeDeleted(const Snapshot& before) {
  std::vector<std::pair<int, int>> emptied;
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      const bool was = before.cells[i][j] != Graph::kNoEdge;
      const bool is = g_graph.EdgeId(i, j) != Graph::kNoEdge;
      if (is && !was) return "a click in Elimina filled " + Cell(i, j);
      if (was && !is) emptied.push_back({i, j});
    }
  }
  const bool pair = emptied.size() == 2 && emptied[0].first == emptied[1].second &&
                    emptied[0].second == emptied[1].first;
  if (emptied.size() > 1 && !pair)
    return "a click in Elimina emptied " + std::to_string(emptied.size()) + " cells";
  if (emptied.empty() && g_graph.EdgeCount() != before.edgeCount)
    return "a click in Elimina changed the edge count and no cell";
  return "";
}

// What one mouse action of the editing modes may do; undo and redo are the
// undo model's to check.
std::string CheckRewrite(const Snapshot& before, const Action& action, int32_t expectedWeight,
                         const KnownEdges& known) {
  if (!IsMouse(action)) return "";
  const int vertices = g_graph.VertexCount();
  const int edges = g_graph.EdgeCount();
  if (before.mode == kModeDelete) {
    if (vertices == before.vertexCount - 1) return "";
    if (vertices != before.vertexCount || VerticesMoved(before) != 0)
      return "a click in Elimina changed the vertices without deleting one";
    return CheckOneEdgeDeleted(before);
  }
  if (vertices != before.vertexCount || edges != before.edgeCount || !SameCells(before))
    return "editing mode " + std::to_string(before.mode) + " changed the vertices or edges";
  if (before.mode == kModeReweigh) {
    if (VerticesMoved(before) != 0) return "a click in Modifica Peso moved a vertex";
    for (const auto& [id, facts] : known) {
      const Edge& now = g_graph.Record(id);
      if (now == facts) continue;
      if (now.from != facts.from || now.to != facts.to || now.weight != expectedWeight)
        return "edge record " + std::to_string(id) + " re-weighed to " +
               std::to_string(now.weight) + ", expected " + std::to_string(expectedWeight);
    }
    return "";
  }
  if (VerticesMoved(before) > 1) return "one drag moved several vertices";
  for (const auto& [id, facts] : known) {
    if (!(g_graph.Record(id) == facts)) return "a drag changed edge record " + std::to_string(id);
  }
  return "";
}

KnownEdges AllRecords() {
  KnownEdges all;
  for (int id = 0; id < g_graph.RecordCount(); ++id) all[id] = g_graph.Record(id);
  return all;
}

}  // namespace

std::string CheckTransition(const Snapshot& before, const Action& action, int32_t expectedWeight,
                            KnownEdges& known) {
  const Snapshot after = TypeAfter(before, action);
  // Undo and redo may give back any type: the undo model checks the whole graph.
  const bool history = IsCommand(action, IDM_UNDO) || IsCommand(action, IDM_REDO);
  if (!history &&
      (g_graph.IsDirected() != after.directed || g_graph.IsWeighted() != after.weighted))
    return "the graph's type did not follow the command";
  const bool toggles = action.kind == ActionKind::Command && action.command == IDM_SNAP_TO_GRID;
  if (g_snapToGrid != (toggles ? 1 - before.snapToGrid : before.snapToGrid))
    return "g_snapToGrid went from " + std::to_string(before.snapToGrid) + " to " +
           std::to_string(g_snapToGrid);
  if (g_pendingWeight != expectedWeight)
    return "g_pendingWeight " + std::to_string(g_pendingWeight) + ", expected " +
           std::to_string(expectedWeight);
  // In Scegli Sorgente a press on a vertex makes it the source.
  const int picked = action.outsideClient ? -1 : VertexUnder(action.point);
  if (action.kind == ActionKind::Press && before.mode == kModeChooseSource && picked != -1 &&
      !action.mayBeWithheld && SourceVertex() != picked)
    return "a press on vertex " + std::to_string(picked) + " left the source at " +
           std::to_string(SourceVertex());
  if (MayRewrite(before, action)) {
    if (std::string failure = CheckMode(before, action); !failure.empty()) return failure;
    std::string failure = CheckRewrite(before, action, expectedWeight, known);
    // Removals renumber the records: what is known starts again from here.
    known = AllRecords();
    return failure;
  }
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
      {IDM_ADD_EDGE, g_editMode == kModePickSource || g_editMode == kModeDragEdge},
      {IDM_MOVE_VERTEX, g_editMode == kModeMoveVertex || g_editMode == kModeDragVertex},
      {IDM_DELETE, g_editMode == kModeDelete},
      {IDM_REWEIGH, g_editMode == kModeReweigh},
      {IDM_CHOOSE_SOURCE, g_editMode == kModeChooseSource},
      {IDM_CHOOSE_TARGET, g_editMode == kModeChooseTarget},
      {IDM_SNAP_TO_GRID, g_snapToGrid == 1},
      {IDM_STEP_BY_STEP, StepByStepOn()},
      {IDM_PREDICT, PredictOn()},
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
  if (!IsWindowVisible(g_outputWindow)) return "";
  if (!PlaybackActive()) return CheckPaint(g_outputWindow, false, pixels);
  // A playback shows the graph as it was searched, each step drawn by parts:
  // exactly what a whole repaint of that step gives.
  const pt::Image shown = pt::ClientImage(g_outputWindow);
  InvalidateRect(g_outputWindow, nullptr, TRUE);
  UpdateWindow(g_outputWindow);
  const pt::Image whole = pt::ClientImage(g_outputWindow);
  if (shown.width != whole.width || shown.height != whole.height || shown.pixels != whole.pixels)
    return "playback step " + std::to_string(PlaybackStep()) +
           " shows other pixels than a whole repaint of it";
  return "";
}

void UndoModel::Reset() {
  settled_ = g_graph;
  undo_.clear();
  redo_.clear();
  complete_ = true;
  resettle_ = false;
}

int UndoModel::DraggedVertex() const {
  if (g_editMode != kModeDragVertex || g_graph.VertexCount() != settled_.VertexCount()) return -1;
  // After a press that dropped one vertex and picked up another, both differ
  // from the settled graph; only the program knows which it holds.
  if (resettle_) return g_vertexDrag.index;
  for (int i = 0; i < g_graph.VertexCount(); ++i) {
    if (g_graph.Position(i) != settled_.Position(i)) return i;
  }
  return -1;
}

std::string UndoModel::After(const Snapshot& before, const Action& action) {
  if (g_editMode == kModeDragVertex) {
    // A press that finds a drag under way may drop the vertex (a step) and
    // pick one up again, all before the model looks.
    if (action.kind == ActionKind::Press && before.mode == kModeDragVertex) {
      undo_.clear();
      redo_.clear();
      complete_ = false;
      resettle_ = true;
    }
    return "";
  }
  if (resettle_) {
    resettle_ = false;
    settled_ = g_graph;
    return "";
  }
  // A new or opened graph starts a history of its own.
  if ((IsCommand(action, IDM_NEW) || IsCommand(action, IDM_OPEN)) &&
      g_history.UndoCount() + g_history.RedoCount() == 0) {
    Reset();
    return "";
  }
  const bool undo = IsCommand(action, IDM_UNDO);
  if (undo || IsCommand(action, IDM_REDO)) {
    std::deque<Graph>& from = undo ? undo_ : redo_;
    std::deque<Graph>& to = undo ? redo_ : undo_;
    if (from.empty() && !complete_) {
      if (!(g_graph == settled_)) {
        to.push_back(settled_);
        settled_ = g_graph;
      }
      return "";
    }
    const Graph& expected = from.empty() ? settled_ : from.back();
    if (!(g_graph == expected))
      return std::string(undo ? "undo" : "redo") + " did not give back the graph of the step";
    if (!from.empty()) {
      to.push_back(settled_);
      settled_ = from.back();
      from.pop_back();
    }
    return "";
  }
  if (g_graph == settled_) return "";
  undo_.push_back(settled_);
  if (static_cast<int>(undo_.size()) > History::kDepth) undo_.pop_front();
  redo_.clear();
  settled_ = g_graph;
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
