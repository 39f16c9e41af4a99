// Vertex drag drawing. At the start of a drag, everything that stays put
// except the vertices (the status line and every edge not touching the
// dragged vertex) is drawn once into a bitmap. Each step then blits that
// backdrop and draws the dragged vertex's edges and all the vertices over it,
// so that the disks still cover the edge ends. Should the bitmap not be had,
// each step repaints the whole window instead.
#include "app/drag_view.h"

#include "app/globals.h"
#include "app/shell.h"
#include "app/view.h"
#include "draw/draw.h"

namespace {

struct Backdrop {
  int index = -1;
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
  RECT client{};
};
Backdrop backdrop;

bool Touches(int from, int to, int index) { return from == index || to == index; }

void FreeBackdrop() {
  if (backdrop.dc != nullptr) {
    SelectObject(backdrop.dc, backdrop.previous);
    DeleteDC(backdrop.dc);
  }
  if (backdrop.bitmap != nullptr) DeleteObject(backdrop.bitmap);
  backdrop.dc = nullptr;
  backdrop.bitmap = nullptr;
  backdrop.previous = nullptr;
}

// The grid and the status line as the main window's paint draws them, then
// the edges that stay put, in the paint's order.
void DrawStill(HDC dc, const RECT& client) {
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  RECT box = client;
  SetTextColor(dc, 0);
  DrawSnapGrid(g_mainWindow, dc);
  DrawTextA(dc, g_statusText, -1, &box, DT_EXPANDTABS | DT_WORDBREAK);
  ApplyView(g_mainWindow, dc);
  const int n = g_graph.VertexCount();
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (g_graph.HasEdge(i, j) && !Touches(i, j, backdrop.index)) {
        DrawEdge(dc, g_graph, g_annotation, i, j);
      }
    }
  }
  // The blits copy client pixels.
  ClearView(dc);
}

bool BuildBackdrop() {
  FreeBackdrop();
  GetClientRect(g_mainWindow, &backdrop.client);
  const int width = backdrop.client.right - backdrop.client.left;
  const int height = backdrop.client.bottom - backdrop.client.top;
  if (width <= 0 || height <= 0) return false;
  HDC window = GetDC(g_mainWindow);
  if (window == nullptr) return false;
  backdrop.dc = CreateCompatibleDC(window);
  backdrop.bitmap =
      backdrop.dc != nullptr ? CreateCompatibleBitmap(window, width, height) : nullptr;
  ReleaseDC(g_mainWindow, window);
  if (backdrop.bitmap != nullptr) backdrop.previous = SelectObject(backdrop.dc, backdrop.bitmap);
  if (backdrop.previous == nullptr) {
    FreeBackdrop();
    return false;
  }
  DrawStill(backdrop.dc, backdrop.client);
  return true;
}

bool SameSize(const RECT& a, const RECT& b) {
  return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

}  // namespace

void BeginVertexDragView(int index) {
  backdrop.index = index;
  BuildBackdrop();
}

void ShowVertexDragStep() {
  RECT client{};
  GetClientRect(g_mainWindow, &client);
  // A resize during the drag: the backdrop no longer fits the window.
  if (backdrop.dc != nullptr && !SameSize(client, backdrop.client)) BuildBackdrop();
  HDC dc = backdrop.dc != nullptr ? GetDC(g_mainWindow) : nullptr;
  if (dc == nullptr) {
    RepaintMainWindow(TRUE);
    return;
  }
  BitBlt(dc, 0, 0, client.right - client.left, client.bottom - client.top, backdrop.dc, 0, 0,
         SRCCOPY);
  ApplyView(g_mainWindow, dc);
  const int n = g_graph.VertexCount();
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (g_graph.HasEdge(i, j) && Touches(i, j, backdrop.index)) {
        DrawEdge(dc, g_graph, g_annotation, i, j);
      }
    }
  }
  for (int i = 0; i < n; ++i) DrawVertex(dc, g_graph, g_annotation, i);
  ReleaseDC(g_mainWindow, dc);
}

void EndVertexDragView() {
  FreeBackdrop();
  backdrop.index = -1;
}
