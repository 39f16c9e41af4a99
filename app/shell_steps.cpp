// The steps that the commands, the gestures and the drivers share.
#include "app/globals.h"
#include "app/shell.h"
#include "app/view.h"
#include "draw/draw.h"

void RepaintMainWindow(BOOL erase) {
  InvalidateRect(g_mainWindow, nullptr, erase);
  // Paints before returning instead of waiting for the message loop to deliver WM_PAINT.
  UpdateWindow(g_mainWindow);
}

void MarkMenuItem(HWND window, UINT id, bool checked) {
  CheckMenuItem(GetMenu(window), id, checked ? MF_CHECKED : MF_UNCHECKED);
}

void Warn(HWND window, LPCSTR text) {
  MessageBeep(0);
  MessageBoxA(window, text, g_appName, MB_ICONWARNING);
}

// Nothing is invalidated or erased here, so pixels the drawing doesn't cover keep what they
// showed.
void DrawGraphOnto(HWND window) {
  HDC dc = GetViewDC(window);
  if (dc == nullptr) return;
  Draw(dc, g_graph, g_annotation);
  ReleaseDC(window, dc);
}
