#include "draw/boxes.h"

// A one-pixel pen, so that no cap reaches past the box; LineTo leaves out the
// last pixel, which is the box's right edge.
void FillBox(HDC dc, RECT box, COLORREF color) {
  if (box.right <= box.left || box.bottom <= box.top) return;
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HGDIOBJ old = SelectObject(dc, pen);
  for (int y = box.top; y < box.bottom; ++y) {
    MoveToEx(dc, box.left, y, nullptr);
    LineTo(dc, box.right, y);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}
