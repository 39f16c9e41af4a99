// "Colorabilit\xE1": tries 1, 2, ... 11 colours, draws every attempt onto the
// main window and reports the first count that works, or that 11 do not.
#include "algorithms/commands.h"
#include "app/globals.h"

namespace {

constexpr int kMostColors = 11;

void DrawOnto(HWND window) {
  HDC dc = GetDC(window);
  g_graph.Draw(dc);
  ReleaseDC(window, dc);
}

}  // namespace

void RunColoringCommand(HWND window) {
  // Nothing to colour; the search would start at a vertex that is not there.
  if (g_graph.VertexCount() == 0) return;
  char text[64];
  for (int k = 1; k <= kMostColors; ++k) {
    g_graph.ResetColors();
    const bool colored = g_graph.ColorFrom(0, k);
    DrawOnto(window);
    if (colored) {
      wsprintfA(text, "Il Grafo \xE9 colorabile con %d color%c", k, k == 1 ? 'e' : '\xED');
      MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
      return;
    }
  }
  wsprintfA(text, "Il Grafo non \xE9 colorabile con %d colori", kMostColors);
  MessageBoxA(window, text, g_graph.Name(), MB_ICONINFORMATION);
}
