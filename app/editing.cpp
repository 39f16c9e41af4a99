// Editing the graph with the mouse in the main window: a press places a vertex
// (mode 33); a press on a vertex, a drag and a release on another add an edge
// (modes 34 and 35), asking for its weight when the graph is weighted. New
// vertices and the rubber band are drawn straight onto the window and stay
// until the next repaint.
#include "app/editing.h"

#include "app/arithmetic.h"
#include "app/globals.h"
#include "app/shell.h"
#include "app/weight_dialog.h"
#include "draw/draw.h"
#include "resources/resource.h"

namespace {

constexpr int32_t kPickRadius = 25;
constexpr int32_t kVertexSpacing = 50;
constexpr int kGridStep = 60;
constexpr int kRoundingThreshold = 30;
constexpr COLORREF kBandColor = 0x00FF00;
constexpr COLORREF kBandEraseColor = 0xFFFFFF;
constexpr int kBandPenWidth = 2;

// The end of the band drawn last, once one has been drawn. Until the first band
// exists there is nothing to erase, and g_lastDragPoint's initial (0, 0) must not
// become a white line. The band counts only while g_lastDragPoint still holds
// its end, so a fresh start that resets the globals forgets it too. Otherwise it
// is never forgotten, like g_lastDragPoint: the first move of a later drag
// overdraws in white the line from the new press point to where the previous
// drag's band ended. A band ending anywhere, on the diagonal x = y too, is
// erased by the next move.
bool bandDrawn = false;
ScreenPoint bandEnd;

bool BandEndStored() { return bandDrawn && bandEnd == g_lastDragPoint; }

int SnapCoordinate(int c) {
  const int q = DivideTowardZero(c, kGridStep);
  const int r = c - kGridStep * q;
  return r > kRoundingThreshold ? kGridStep * q + kGridStep : kGridStep * q;
}

// FromXY keeps the low 16 bits: the snapped value is stored back as signed 16-bit.
ScreenPoint Snapped(ScreenPoint point) {
  return ScreenPoint::FromXY(SnapCoordinate(point.X()), SnapCoordinate(point.Y()));
}

void ShowStatus(const char* text, BOOL erase) {
  lstrcpyA(g_statusText, text);
  RepaintMainWindow(erase);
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
  HDC dc = GetDC(g_mainWindow);
  DrawVertex(dc, g_graph, g_annotation, index);
  ReleaseDC(g_mainWindow, dc);
}

}  // namespace

void OnAddVertexClick(ScreenPoint point) {
  ScreenPoint position = point;
  if (g_snapToGrid == 1) {
    const ScreenPoint snapped = Snapped(point);
    if (g_graph.FindVertexAt(snapped, kVertexSpacing) == -1) position = snapped;
  }
  if (g_graph.FindVertexAt(position, kVertexSpacing) != -1) return;

  if (!g_graph.AddVertex(position)) {
    Warn(g_mainWindow, "Impossibile aggiungere nuovo vertice !");
    return;
  }
  DrawNewVertex(g_graph.VertexCount() - 1);
}

void OnEdgeSourceClick(ScreenPoint point) {
  if (g_graph.FindVertexAt(point, kPickRadius) == -1) return;
  g_edgeStart = point;
  ShowStatus("Selezionare il vertice di arrivo dell'arco", FALSE);
  g_editMode = kModeDragEdge;
}

void OnEdgeDrag(ScreenPoint point) {
  HDC dc = GetDC(g_mainWindow);
  if (BandEndStored()) DrawBandLine(dc, kBandEraseColor, g_lastDragPoint);
  g_lastDragPoint = point;
  DrawBandLine(dc, kBandColor, g_lastDragPoint);
  bandDrawn = true;
  bandEnd = point;
  ReleaseDC(g_mainWindow, dc);
}

void OnEdgeTargetRelease(ScreenPoint point) {
  const int target = g_graph.FindVertexAt(point, kPickRadius);
  if (target != -1) {
    g_editMode = kModePickSource;
    ShowStatus("Immettere il peso dell'arco", TRUE);
    if (g_graph.IsWeighted()) {
      DialogBoxParamA(g_instance, MAKEINTRESOURCEA(IDD_WEIGHT), g_mainWindow, WeightDlgProc, 0);
    } else {
      g_pendingWeight = 1;
    }
    lstrcpyA(g_statusText, "Selezionare il vertice di partenza dell'arco");
    // Vertices never move, so the press point still lies on the source; the
    // check only keeps an impossible -1 away from the matrix.
    const int source = g_graph.FindVertexAt(g_edgeStart, kPickRadius);
    if (source != -1) g_graph.AddEdge(source, target, g_pendingWeight);
  }
  RepaintMainWindow(TRUE);
}
