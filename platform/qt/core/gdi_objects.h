// Pens and brushes, the stock objects among them.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPen>
#include <memory>

#include "platform/win32.h"

namespace platform::core {

enum class GdiKind { Pen, Brush, Bitmap };

struct Surface;

struct GdiObject {
  GdiKind kind;
  bool stock = false;
  int style = PS_SOLID;  // pens
  int width = 1;         // pens
  COLORREF color = 0;
  bool null = false;  // NULL_PEN, NULL_BRUSH
  QPen pen;
  QBrush brush;
  std::shared_ptr<Surface> bitmap;  // bitmaps; none for the stock one-pixel bitmap
  int selections = 0;               // DCs that hold it now
};

// Takes the object over and gives it a handle.
HGDIOBJ AddGdiObject(std::unique_ptr<GdiObject> object);

GdiObject* GdiObjectOf(HGDIOBJ handle);
QColor ToQColor(COLORREF color);
COLORREF FromQColor(QRgb rgb);
int LivePensAndBrushes();
void ResetGdiObjects();

}  // namespace platform::core
