// Plain boxes under the texts drawn beside the graph.
#pragma once

#include "platform/win32.h"

// Every pixel of `box` (right and bottom exclusive) in `color`; nothing for an
// empty box.
void FillBox(HDC dc, RECT box, COLORREF color);
