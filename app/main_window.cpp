// The main window's procedure: paints the status line and the graph, routes the
// left button and the moves to the edit mode's handler, and hands commands to
// OnCommand. Closing is left to the default processing, which destroys it.
#include <cstring>

#include "app/editing.h"
#include "app/file_commands.h"
#include "app/globals.h"
#include "app/keyboard_building.h"
#include "app/matrix_window.h"
#include "app/playback_window.h"
#include "app/recovery.h"
#include "app/shell.h"
#include "app/source_vertex.h"
#include "app/view.h"
#include "draw/boxes.h"
#include "draw/draw.h"
#include "platform/win32.h"

namespace {

constexpr UINT kStatusFormat = DT_EXPANDTABS | DT_WORDBREAK;

// The text last painted and the box it took. A repaint that does not erase
// would leave the end of a longer text beside a shorter one
// ("...dell'arcorco"), so where the text changed the old box is whitened first;
// the graph drawn next restores whatever of it lay there.
char g_statusShown[kStatusTextCapacity + 1] = "";
RECT g_statusShownBox{0, 0, 0, 0};

void PaintStatusLine(HDC dc, RECT client) {
  RECT box = client;
  DrawTextA(dc, g_statusText, -1, &box, kStatusFormat | DT_CALCRECT);
  if (std::strcmp(g_statusShown, g_statusText) != 0) FillBox(dc, g_statusShownBox, 0xFFFFFF);
  DrawTextA(dc, g_statusText, -1, &client, kStatusFormat);
  lstrcpynA(g_statusShown, g_statusText, sizeof g_statusShown);
  g_statusShownBox = box;
}

void PaintMainWindow(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(g_mainWindow, &client);
  SetTextColor(dc, 0);
  DrawSnapGrid(window, dc);
  PaintStatusLine(dc, client);
  ApplyView(window, dc);
  Draw(dc, g_graph, MainWindowAnnotation());
  DrawKeyboardFocus(dc);
  EndPaint(window, &paint);
  // Every change of the graph repaints this window, so the matrix follows here.
  OnMatrixGraphChanged();
}

void OnLeftButtonDown(ScreenPoint point) {
  switch (g_editMode) {
    case kModeAddVertex:
      OnAddVertexClick(point);
      break;
    case kModePickSource:
      OnEdgeSourceClick(point);
      break;
    case kModeMoveVertex:
      OnMoveVertexPress(point);
      break;
    case kModeDelete:
      OnDeleteClick(point);
      break;
    case kModeReweigh:
      OnReweighClick(point);
      break;
    case kModeChooseSource:
      OnChooseSourceClick(point);
      break;
    case kModeChooseTarget:
      OnChooseTargetClick(point);
      break;
    default:
      break;
  }
}

}  // namespace

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintMainWindow(window);
      return 0;
    case WM_CLOSE:
      // Unsaved changes are asked about first; Annulla keeps the window.
      if (ConfirmDiscardChanges(window)) DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_TIMER:
      if (wParam == kRecoveryTimer) OnRecoveryTimer();
      return 0;
    case WM_ENDSESSION:
      // The process ends when this returns: no box can be answered any more.
      if (wParam) KeepRecoveryCopyNow();
      return 0;
    case WM_COMMAND:
      if (OnCommand(window, message, wParam, lParam) != 0) return 0;
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_MOUSEWHEEL:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      OnViewMouse(window, message, wParam, lParam);
      return 0;
    case WM_MOUSEMOVE:
      if (OnViewMouse(window, message, wParam, lParam)) return 0;
      if (g_editMode == kModeDragEdge && (wParam & MK_LBUTTON) != 0) {
        OnEdgeDrag(GraphPointAt(window, lParam));
      } else if (g_editMode == kModeDragVertex) {
        OnVertexDrag(GraphPointAt(window, lParam), (wParam & MK_LBUTTON) != 0);
      }
      return 0;
    case WM_KEYDOWN:
      OnMainKey(window, wParam);
      return 0;
    case WM_LBUTTONDOWN:
      // The status line's band stays clear: a vertex there would hide it.
      if (g_editMode == kModeAddVertex && ReachesStatusBand(window, lParam)) {
        MessageBeep(0);
        return 0;
      }
      OnLeftButtonDown(GraphPointAt(window, lParam));
      return 0;
    case WM_LBUTTONUP:
      if (g_editMode == kModeDragEdge) OnEdgeTargetRelease(GraphPointAt(window, lParam));
      if (g_editMode == kModeDragVertex) OnVertexRelease(GraphPointAt(window, lParam));
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
