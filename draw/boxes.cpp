/*
 * Fills a rectangle through a temporary GDI brush.
 */
#include "draw/boxes.h"

void FillBox(HDC dc, RECT box, COLORREF color) {
  if (box.right <= box.left || box.bottom <= box.top) return;
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &box, brush);
  // Without this, each call would leak a brush.
  DeleteObject(brush);
}
