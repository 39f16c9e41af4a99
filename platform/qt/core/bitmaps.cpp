// Which bitmap each memory DC holds. A bitmap owns a surface like a window's
// client image (bitmap_calls.cpp makes them), so that drawing kept in it
// blits back to a window pixel for pixel.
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
  dc.surface = next;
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
