// Compatible bitmaps and FillRect. A bitmap owns a surface like a window's
// client image, at the device-pixel ratio of the DC it is made compatible
// with, so that drawing kept in it blits back to a window pixel for pixel.
#include "platform/qt/core/bitmaps.h"

#include <unordered_map>

#include "platform/qt/core/errors.h"
#include "platform/qt/core/handles.h"
#include "platform/qt/core/surface.h"

namespace platform::core {
namespace {

// By DC. The surface is held here too, so that it outlives its bitmap object
// while a DC still draws into it, whatever order a reset frees them in.
struct Selection {
  HGDIOBJ handle;
  std::shared_ptr<Surface> surface;
};

std::unordered_map<uintptr_t, Selection>& Selected() {
  static std::unordered_map<uintptr_t, Selection> selected;
  return selected;
}

HGDIOBJ StockBitmap() {
  static HGDIOBJ stock = [] {
    auto object = std::make_unique<GdiObject>();
    object->kind = GdiKind::Bitmap;
    object->stock = true;
    return AddGdiObject(std::move(object));
  }();
  return stock;
}

HGDIOBJ SelectedIn(const Dc& dc) {
  auto found = Selected().find(Key(dc.handle));
  return found == Selected().end() ? StockBitmap() : found->second.handle;
}

}  // namespace

HGDIOBJ SelectBitmap(Dc& dc, HGDIOBJ handle, GdiObject& bitmap) {
  const HGDIOBJ previous = SelectedIn(dc);
  if (dc.kind != Dc::Kind::Memory ||
      (!bitmap.stock && bitmap.selections > 0 && previous != handle)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (previous == handle) return previous;
  Surface* next = bitmap.bitmap ? bitmap.bitmap.get() : dc.ownSurface.get();
  Surface* old = dc.surface;
  dc.surface = next;
  if (old != nullptr && !SurfaceInUse(old)) old->EndPainting();
  if (GdiObject* was = GdiObjectOf(previous)) --was->selections;
  ++bitmap.selections;
  if (bitmap.stock) {
    Selected().erase(Key(dc.handle));
  } else {
    Selected()[Key(dc.handle)] = Selection{handle, bitmap.bitmap};
  }
  ++dc.version;
  return previous;
}

void ReleaseBitmapOf(const Dc& dc) {
  auto found = Selected().find(Key(dc.handle));
  if (found == Selected().end()) return;
  if (GdiObject* bitmap = GdiObjectOf(found->second.handle)) --bitmap->selections;
  Selected().erase(found);
}

}  // namespace platform::core

using platform::core::Dc;
using platform::core::DcOf;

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

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  Dc* found = DcOf(dc);
  platform::core::GdiObject* fill = platform::core::GdiObjectOf(brush);
  if (found == nullptr || rect == nullptr || fill == nullptr ||
      fill->kind != platform::core::GdiKind::Brush) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  const QRect box(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
  if (fill->null || box.isEmpty()) return 1;
  QPainter* painter = platform::core::PainterFor(*found);
  if (painter == nullptr) return 1;
  painter->fillRect(box, fill->brush);
  platform::core::MarkDirty(*found, box);
  return 1;
}
