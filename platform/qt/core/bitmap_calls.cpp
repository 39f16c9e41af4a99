// CreateCompatibleBitmap and FillRect: a bitmap at the device-pixel ratio of
// the DC it is made compatible with, and a brush filling a rectangle of a DC.
#include <QPainter>

#include "platform/qt/core/dc.h"
#include "platform/qt/core/errors.h"
#include "platform/qt/core/gdi_objects.h"
#include "platform/qt/core/surface.h"

using platform::core::Dc;
using platform::core::DcOf;

// Makes bitmaps that own a surface, and fills rectangles through a DC's painter. A new bitmap
// starts black and takes its pixel ratio from the DC's surface, or 1 when the DC has none; its
// handle comes from the shared table of GDI objects.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  if (platform::core::ConsumeFailure("CreateCompatibleBitmap")) return nullptr;
  Dc* found = DcOf(dc);
  if (found == nullptr || width <= 0 || height <= 0) {
    SetLastError(found == nullptr ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const qreal ratio = found->surface != nullptr ? found->surface->dpr : 1.0;
  auto object = std::make_unique<platform::core::GdiObject>();
  object->kind = platform::core::GdiKind::Bitmap;
  object->bitmap = std::make_shared<platform::core::Surface>();
  object->bitmap->Allocate(QSize(width, height), ratio, Qt::black);
  return static_cast<HBITMAP>(platform::core::AddGdiObject(std::move(object)));
}

// Returns 0 only for a bad handle, a null rectangle or a non-brush; a null brush, an empty box or
// a DC that draws nowhere still counts as success.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  Dc* found = DcOf(dc);
  platform::core::GdiObject* fill = platform::core::GdiObjectOf(brush);
  if (found == nullptr || rect == nullptr || fill == nullptr ||
      fill->kind != platform::core::GdiKind::Brush) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  // right and bottom are exclusive: left 10 and right 30 give width 20.
  const QRect box(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
  if (fill->null || box.isEmpty()) return 1;
  QPainter* painter = platform::core::PainterFor(*found);
  if (painter == nullptr) return 1;
  painter->fillRect(box, fill->brush);
  platform::core::MarkDirty(*found, box);
  return 1;
}
