// The vertex palette: white, grey and black for the search states, then the
// colours of the colouring, then spare white entries.
#include "draw/palette.h"

const COLORREF VertexPalette[kVertexPaletteSize] = {
    0xFFFFFF,  // white
    0xC4C4C4,  // light grey
    0x000000,  // black
    0x0000FF,  // red
    0x00FF00,  // green
    0xFF0000,  // blue
    0xFFFF00,  // cyan
    0x00FFFF,  // yellow
    0xFF00FF,  // magenta
    0x0080FF,  // orange
    0x428000,  // dark green
    0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
};

COLORREF VertexFill(int32_t state) {
  if (state < 0 || state >= kVertexPaletteSize) return 0xFFFFFF;
  return VertexPalette[state];
}
