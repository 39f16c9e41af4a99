// "Clique": tries every size from the vertex count down, draws every attempt
// onto the main window and reports the first size found. A graph without
// vertices tries no size and shows nothing.
#include "algorithms/commands.h"
#include "app/globals.h"

void RunCliqueCommand(HWND window) {
  char text[64];
  for (int size = g_graph.VertexCount(); size != 0; --size) {
    g_graph.ResetClique();
    const bool found = g_graph.CliqueFrom(0, 0, size);
    HDC dc = GetDC(window);
    g_graph.Draw(dc);
    ReleaseDC(window, dc);
    if (found) {
      wsprintfA(text, "Il Grafo contiene una clique di %d vertic%c", size,
                size == 1 ? 'e' : '\xED');
      MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
      return;
    }
  }
}
