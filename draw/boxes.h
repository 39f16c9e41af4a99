// Plain boxes for the texts drawn beside the graph: the surface has no
// rectangle fill, so a box is filled line by line.
#pragma once

#include "platform/win32.h"

// Every pixel of `box` (right and bottom exclusive) in `color`; nothing for an
// empty box.
void FillBox(HDC dc, RECT box, COLORREF color);
