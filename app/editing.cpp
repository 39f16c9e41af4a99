// Editing the graph with the mouse in the main window: a press places a vertex
// (mode 33); a press on a vertex, a drag and a release on another add an edge
// (modes 34 and 35), asking for its weight when the graph is weighted. New
// vertices and the rubber band are drawn straight onto the window and stay
// until the next repaint. The later modes edit what is drawn: a vertex dragged
// elsewhere, a vertex or edge deleted by a click, an edge's weight asked again.
// Every change goes through CommitGraphChange, so each is one undo step.
#include "app/editing.h"

#include "app/arithmetic.h"
#include "app/drag_view.h"
#include "app/edit_mode.h"
#include "app/globals.h"
#include "app/graph_changes.h"
#include "app/shell.h"
#include "app/source_vertex.h"
#include "app/view.h"
#include "app/weight_dialog.h"
#include "draw/draw.h"
#include "draw/hit_test.h"
#include "resources/resource.h"

namespace {

constexpr int32_t kPickRadius = 25;
constexpr int32_t kVertexSpacing = 50;
constexpr int kGridStep = 60;
constexpr int kRoundingThreshold = 30;
constexpr COLORREF kBandColor = 0x00FF00;
constexpr COLORREF kBandEraseColor = 0xFFFFFF;
constexpr int kBandPenWidth = 2;

constexpr char kDraggingStatus[] =
    "Rilasciare il vertice nella nuova posizione (Esc lo rimette dov'era)";
constexpr char kDeleteStatus[] =
    "Clic su un vertice o su un arco da eliminare: i vertici seguenti scalano di una lettera";
constexpr char kReweighStatus[] = "Clic su un arco per cambiarne il peso";
constexpr char kNotWeightedText[] =
    "Il grafo non \xE8 pesato: scegliere File > Nuovo Grafo > Pesato per dare un peso agli archi.";

int SnapCoordinate(int c) {
  const int q = DivideTowardZero(c, kGridStep);
  const int r = c - kGridStep * q;
  return r > kRoundingThreshold ? kGridStep * q + kGridStep : kGridStep * q;
}

// FromXY keeps the low 16 bits: the snapped value is stored back as signed 16-bit.
ScreenPoint Snapped(ScreenPoint point) {
  return ScreenPoint::FromXY(SnapCoordinate(point.X()), SnapCoordinate(point.Y()));
}

void DrawBandLine(HDC dc, COLORREF color, ScreenPoint end) {
  HPEN pen = CreatePen(PS_DASH, kBandPenWidth, color);
  HGDIOBJ previous = SelectObject(dc, pen);
  MoveToEx(dc, g_edgeStart.X(), g_edgeStart.Y(), nullptr);
  LineTo(dc, end.X(), end.Y());
  SelectObject(dc, previous);
  DeleteObject(pen);
}

void DrawNewVertex(int index) {
  HDC dc = GetViewDC(g_mainWindow);
  DrawVertex(dc, g_graph, g_annotation, index);
  ReleaseDC(g_mainWindow, dc);
}

// The snapped point when snapping is on and it keeps its distance from every
// vertex, the point itself otherwise: the rule of a new vertex.
ScreenPoint PlacementFor(ScreenPoint point) {
  if (g_snapToGrid == 1) {
    const ScreenPoint snapped = Snapped(point);
    if (g_graph.FindVertexAt(snapped, kVertexSpacing) == -1) return snapped;
  }
  return point;
}

// A moved vertex must keep its distance from the others, as a new one does.
bool CrowdsAnotherVertex(int index, ScreenPoint point) {
  for (int i = 0; i < g_graph.VertexCount(); ++i) {
    if (i == index) continue;
    const double dx = g_graph.Position(i).X() - point.X();
    const double dy = g_graph.Position(i).Y() - point.Y();
    if (dx * dx + dy * dy < static_cast<double>(kVertexSpacing) * kVertexSpacing) return true;
  }
  return false;
}

ScreenPoint DraggedCentre(ScreenPoint pointer) {
  return ScreenPoint::FromXY(pointer.X() + g_vertexDrag.grabX, pointer.Y() + g_vertexDrag.grabY);
}

// The drop point is tested against the other vertices as they stand, without
// the dragged one, which may sit anywhere by now.
void DropVertex(ScreenPoint centre) {
  const int index = g_vertexDrag.index;
  g_graph.MoveVertex(index, g_vertexDrag.start);
  ScreenPoint target = centre;
  if (g_snapToGrid == 1 && !CrowdsAnotherVertex(index, Snapped(centre))) target = Snapped(centre);
  if (CrowdsAnotherVertex(index, target) || VertexReachesStatusBand(g_mainWindow, target)) {
    MessageBeep(0);
  } else {
    g_graph.MoveVertex(index, target);
  }
  const Graph before = g_vertexDrag.before;
  EndVertexDrag();
  CommitGraphChange(before);
  RepaintMainWindow(TRUE);
}

EdgeCell EdgeUnder(ScreenPoint point) { return FindEdgeAt(g_graph, POINT{point.X(), point.Y()}); }

}  // namespace

void OnAddVertexClick(ScreenPoint point) {
  const ScreenPoint position = PlacementFor(point);
  if (g_graph.FindVertexAt(position, kVertexSpacing) != -1) return;

  const Graph before = g_graph;
  if (!g_graph.AddVertex(position)) {
    Warn(g_mainWindow, "Impossibile aggiungere nuovo vertice !");
    return;
  }
  CommitGraphChange(before);
  DrawNewVertex(g_graph.VertexCount() - 1);
}

void OnEdgeSourceClick(ScreenPoint point) {
  if (g_graph.FindVertexAt(point, kPickRadius) == -1) return;
  g_edgeStart = point;
  ShowStatus("Selezionare il vertice di arrivo dell'arco", FALSE);
  g_editMode = kModeDragEdge;
}

void OnEdgeDrag(ScreenPoint point) {
  HDC dc = GetViewDC(g_mainWindow);
  if (BandEndStored()) DrawBandLine(dc, kBandEraseColor, g_lastDragPoint);
  g_lastDragPoint = point;
  DrawBandLine(dc, kBandColor, g_lastDragPoint);
  NoteBandEnd(point);
  ReleaseDC(g_mainWindow, dc);
}

void OnEdgeTargetRelease(ScreenPoint point) {
  const int target = g_graph.FindVertexAt(point, kPickRadius);
  if (target != -1) {
    g_editMode = kModePickSource;
    ShowStatus("Immettere il peso dell'arco", TRUE);
    // A cancelled weight cancels the edge: adding it with a stale weight
    // would be a result the user refused.
    bool confirmed = true;
    if (g_graph.IsWeighted()) {
      confirmed = DialogBoxParamA(g_instance, MAKEINTRESOURCEA(IDD_WEIGHT), g_mainWindow,
                                  WeightDlgProc, 0) == IDOK;
    } else {
      g_pendingWeight = 1;
    }
    lstrcpyA(g_statusText, kPickSourceStatus);
    // No vertex moves during the gesture, so the press point still lies on the
    // source; the check only keeps an impossible -1 away from the matrix.
    const int source = g_graph.FindVertexAt(g_edgeStart, kPickRadius);
    const Graph before = g_graph;
    if (confirmed && source != -1 && g_graph.AddEdge(source, target, g_pendingWeight)) {
      CommitGraphChange(before);
    }
  }
  RepaintMainWindow(TRUE);
}

void OnMoveVertexPress(ScreenPoint point) {
  const int index = g_graph.FindVertexAt(point, kPickRadius);
  if (index == -1) return;
  g_vertexDrag.index = index;
  g_vertexDrag.start = g_graph.Position(index);
  g_vertexDrag.grabX = g_vertexDrag.start.X() - point.X();
  g_vertexDrag.grabY = g_vertexDrag.start.Y() - point.Y();
  g_vertexDrag.before = g_graph;
  g_editMode = kModeDragVertex;
  ShowStatus(kDraggingStatus, TRUE);
  BeginVertexDragView(index);
}

// Without the button the release happened outside the window, where no
// message reports it: the vertex is dropped where it was last shown.
void OnVertexDrag(ScreenPoint point, bool buttonHeld) {
  if (g_vertexDrag.index < 0) return;
  if (!buttonHeld) {
    DropVertex(g_graph.Position(g_vertexDrag.index));
    return;
  }
  const ScreenPoint centre = DraggedCentre(point);
  if (centre == g_graph.Position(g_vertexDrag.index)) return;
  g_graph.MoveVertex(g_vertexDrag.index, centre);
  ShowVertexDragStep();
}

void OnVertexRelease(ScreenPoint point) {
  if (g_vertexDrag.index < 0) return;
  DropVertex(DraggedCentre(point));
}

void OnDeleteClick(ScreenPoint point) {
  const Graph before = g_graph;
  const int vertex = g_graph.FindVertexAt(point, kPickRadius);
  if (vertex != -1) {
    g_graph.RemoveVertex(vertex);
    OnSourceVertexRemoved(vertex);
  } else {
    const EdgeCell edge = EdgeUnder(point);
    if (!edge.Found()) return;
    g_graph.RemoveEdge(edge.from, edge.to);
  }
  CommitGraphChange(before);
  RepaintMainWindow(TRUE);
}

void OnReweighClick(ScreenPoint point) {
  if (g_graph.FindVertexAt(point, kPickRadius) != -1) return;
  const EdgeCell edge = EdgeUnder(point);
  if (!edge.Found()) return;
  if (!g_graph.IsWeighted()) {
    Warn(g_mainWindow, kNotWeightedText);
    return;
  }
  int32_t weight = g_graph.EdgeAt(edge.from, edge.to)->weight;
  const INT_PTR result = DialogBoxParamA(g_instance, MAKEINTRESOURCEA(IDD_WEIGHT), g_mainWindow,
                                         WeightDlgProc, reinterpret_cast<LPARAM>(&weight));
  if (result != IDOK) return;
  const Graph before = g_graph;
  g_graph.SetWeight(edge.from, edge.to, g_pendingWeight);
  if (CommitGraphChange(before)) RepaintMainWindow(TRUE);
}

int OnEditCommand(HWND window, WPARAM command) {
  switch (command) {
    case IDM_MOVE_VERTEX:
      SelectMode(window, kModeMoveVertex, kMoveStatus);
      return 1;
    case IDM_DELETE:
      SelectMode(window, kModeDelete, kDeleteStatus);
      return 1;
    case IDM_REWEIGH:
      SelectMode(window, kModeReweigh, kReweighStatus);
      return 1;
    case IDM_UNDO:
      UndoGraphChange(window);
      return 1;
    case IDM_REDO:
      RedoGraphChange(window);
      return 1;
    case IDM_LEAVE_DRAG:
      LeaveDrag();
      return 1;
    default:
      return 0;
  }
}
