// Pens and brushes, the stock objects among them.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPen>

#include "platform/win32.h"

namespace platform::core {

enum class GdiKind { Pen, Brush };

struct GdiObject {
  GdiKind kind;
  bool stock = false;
  int style = PS_SOLID;  // pens
  int width = 1;         // pens
  COLORREF color = 0;
  bool null = false;  // NULL_PEN, NULL_BRUSH
  QPen pen;
  QBrush brush;
  int selections = 0;  // DCs that hold it now
};

GdiObject* GdiObjectOf(HGDIOBJ handle);
QColor ToQColor(COLORREF color);
COLORREF FromQColor(QRgb rgb);
int LivePensAndBrushes();
void ResetGdiObjects();

}  // namespace platform::core
