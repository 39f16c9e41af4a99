// Device contexts: a DC is a painter aimed at some surface (a window's client
// image or a memory DC's bitmap) with its own selected objects, colours, current
// position and clip. Surfaces, memory DCs, SelectObject and BitBlt live here;
// the DCs of windows are handed out by paint.cpp.
#include "platform/qt/core/dc.h"

#include <unordered_map>

#include "platform/qt/core/bitmaps.h"
#include "platform/qt/core/errors.h"
#include "platform/qt/core/gdi_objects.h"
#include "platform/qt/core/handles.h"
#include "platform/qt/core/text.h"

namespace platform::core {
namespace {

// Owns the DCs in a table keyed by handle and lends each surface's single painter to whichever DC
// draws next. NewDc enters a DC with stock objects selected, PainterFor opens the painter and
// swaps in that DC's clip, MarkDirty notes what changed, and FreeDc undoes the selections and
// closes a surface nobody else uses. Several DCs may share a surface, so SurfaceInUse is asked
// before its painter is ended. Selection counts on pens and brushes must stay balanced, because
// DeleteObject relies on them.
std::unordered_map<uintptr_t, std::unique_ptr<Dc>>& Dcs() {
  static std::unordered_map<uintptr_t, std::unique_ptr<Dc>> dcs;
  return dcs;
}

void Deselect(HGDIOBJ handle) {
  if (GdiObject* object = GdiObjectOf(handle)) --object->selections;
}

}  // namespace

bool SurfaceInUse(const Surface* surface) {
  for (const auto& [key, dc] : Dcs()) {
    if (dc->surface == surface) return true;
  }
  return false;
}

Dc* DcOf(HDC handle) {
  auto found = Dcs().find(Key(handle));
  return found == Dcs().end() ? nullptr : found->second.get();
}

// The surface is only borrowed here; a caller that wants the DC to own it stores it in ownSurface
// afterwards. The two default objects are counted as selected at once, so that the first
// SelectObject or FreeDc has something to take back.
HDC NewDc(Dc::Kind kind, HWND window, Surface* surface) {
  auto dc = std::make_unique<Dc>();
  dc->handle = reinterpret_cast<HDC>(NewHandleValue());
  dc->kind = kind;
  dc->window = window;
  dc->surface = surface;
  dc->pen = GetStockObject(BLACK_PEN);
  dc->brush = GetStockObject(WHITE_BRUSH);
  ++GdiObjectOf(dc->pen)->selections;
  ++GdiObjectOf(dc->brush)->selections;
  HDC handle = dc->handle;
  Dcs()[Key(handle)] = std::move(dc);
  return handle;
}

void FreeDc(HDC handle) {
  auto found = Dcs().find(Key(handle));
  if (found == Dcs().end()) return;
  // The DC leaves the table before the surface is examined; still listed, it would make
  // SurfaceInUse report its own surface as busy and the painter would never be closed.
  std::unique_ptr<Dc> dc = std::move(found->second);
  Dcs().erase(found);
  Deselect(dc->pen);
  Deselect(dc->brush);
  Surface* surface = dc->surface;
  // A surface the DC owns is skipped, as it goes away with the DC at the end of this function. A
  // shared one has its painter ended and its dirty area flushed once the last DC on it is gone.
  if (surface != nullptr && surface != dc->ownSurface.get() && !SurfaceInUse(surface)) {
    surface->EndPainting();
    surface->FlushDirty();
  }
  // Last: the selection may hold the only reference to the surface above.
  ReleaseBitmapOf(*dc);
}

// For a surface about to go away: its DCs stay valid handles, but PainterFor then gives null for
// them, so drawing through them does nothing instead of reaching a dead surface.
void DetachDcsFrom(const Surface* surface) {
  for (auto& [key, dc] : Dcs()) {
    if (dc->surface == surface) dc->surface = nullptr;
  }
}

int LiveDcCount() { return static_cast<int>(Dcs().size()); }

// Begins again at the first entry every time, since FreeDc erases the one it is given and would
// invalidate an iterator held here.
void ResetDcs() {
  while (!Dcs().empty()) FreeDc(reinterpret_cast<HDC>(Dcs().begin()->first));
}

QPainter* PainterFor(Dc& dc) {
  Surface* surface = dc.surface;
  if (surface == nullptr) return nullptr;
  QPainter& painter = surface->painter;
  if (!painter.isActive()) {
    surface->Ensure();
    QPaintDevice* device = surface->device ? surface->device.get() : &surface->image;
    if (!painter.begin(device)) return nullptr;
    painter.setFont(DefaultFont());
    surface->painterDc = nullptr;
  }
  if (surface->painterDc != dc.handle || surface->painterVersion != dc.version) {
    // The clip is in device pixels, so it is set before the DC's own mapping.
    painter.setWorldTransform(QTransform());
    if (dc.clipped) {
      painter.setClipRegion(dc.clip);
    } else {
      painter.setClipping(false);
    }
    if (!dc.world.isIdentity()) painter.setWorldTransform(dc.world);
    surface->painterDc = dc.handle;
    surface->painterVersion = dc.version;
  }
  return &painter;
}

void MarkDirty(Dc& dc, const QRect& logicalRect) {
  if (dc.surface == nullptr || dc.surface->widget == nullptr) return;
  QRect drawn = dc.world.isIdentity()
                    ? logicalRect
                    : dc.world.mapRect(QRectF(logicalRect)).toAlignedRect().adjusted(-1, -1, 1, 1);
  // Nothing changes outside the clip: a long curve drawn again for a small
  // box goes to the screen as that box only.
  if (dc.clipped) drawn &= dc.clip.boundingRect();
  dc.surface->dirty |= drawn;
}

}  // namespace platform::core

using platform::core::Dc;
using platform::core::DcOf;

HDC CreateCompatibleDC(HDC dc) {
  if (platform::core::ConsumeFailure("CreateCompatibleDC")) return nullptr;
  if (dc != nullptr && DcOf(dc) == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  // With no bitmap selected a memory DC holds a one-pixel bitmap.
  auto surface = std::make_unique<platform::core::Surface>();
  surface->Allocate(QSize(1, 1), 1.0, Qt::white);
  HDC handle = platform::core::NewDc(Dc::Kind::Memory, nullptr, surface.get());
  // Moving the unique_ptr leaves the Surface at the same address, so the raw pointer NewDc stored
  // stays good.
  DcOf(handle)->ownSurface = std::move(surface);
  return handle;
}

BOOL DeleteDC(HDC dc) {
  Dc* found = DcOf(dc);
  // Window and paint DCs are refused here; they are released by the code that handed them out.
  if (found == nullptr || (found->kind != Dc::Kind::Memory && found->kind != Dc::Kind::Device)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  platform::core::FreeDc(dc);
  return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  Dc* target = DcOf(dc);
  platform::core::GdiObject* selected = platform::core::GdiObjectOf(object);
  if (target == nullptr || selected == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (selected->kind == platform::core::GdiKind::Bitmap) {
    platform::core::Surface* left = target->surface;
    const HGDIOBJ previous = platform::core::SelectBitmap(*target, object, *selected);
    // The surface just left has its painter closed once no DC draws on it any more, so none stays
    // open on an unselected bitmap.
    if (left != nullptr && left != target->surface && !platform::core::SurfaceInUse(left))
      left->EndPainting();
    return previous;
  }
  HGDIOBJ& slot = selected->kind == platform::core::GdiKind::Pen ? target->pen : target->brush;
  HGDIOBJ previous = slot;
  // The old count falls before the new one rises, so selecting the object already in the slot
  // leaves its count as it was.
  if (platform::core::GdiObject* old = platform::core::GdiObjectOf(previous)) --old->selections;
  ++selected->selections;
  slot = object;
  return previous;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  Dc* found = DcOf(dc);
  if (found == nullptr) return 0xFFFFFFFF;
  const COLORREF previous = found->textColor;
  // Only 24 bits are kept, so a stored colour can never equal the 0xFFFFFFFF that reports a bad
  // handle.
  found->textColor = color & 0xFFFFFF;
  return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  Dc* found = DcOf(dc);
  if (found == nullptr) return 0xFFFFFFFF;
  const COLORREF previous = found->bkColor;
  found->bkColor = color & 0xFFFFFF;
  return previous;
}

BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
            int sourceY, DWORD rop) {
  if (platform::core::ConsumeFailure("BitBlt")) return FALSE;
  Dc* to = DcOf(destination);
  Dc* from = DcOf(source);
  if (to == nullptr || from == nullptr || from->surface == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (rop != SRCCOPY || width < 0 || height < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (platform::core::Recording()) {
    platform::core::Record(platform::seams::DrawOp::BitBlt, *to, {{x, y}, {sourceX, sourceY}},
                           {x, y, x + width, y + height});
  }
  from->surface->Ensure();
  const platform::core::Surface& src = *from->surface;
  // The source box goes through the source DC's mapping, as the destination
  // box goes through the painter's: two DCs mapped alike copy what they show.
  const QRect wanted = from->world.isIdentity()
                           ? QRect(sourceX, sourceY, width, height)
                           : from->world.mapRect(QRectF(sourceX, sourceY, width, height)).toRect();
  const QRect copied = wanted & QRect(QPoint(0, 0), src.Backed());
  if (copied.isEmpty()) return TRUE;
  const qreal r = src.dpr;
  const QImage part = src.image.copy(QRectF(copied.topLeft() * r, copied.size() * r).toRect());
  QPainter* painter = platform::core::PainterFor(*to);
  if (painter == nullptr) return TRUE;
  if (!from->world.isIdentity()) {
    // Whatever of the mapped source lies outside the bitmap is left out in
    // proportion on the destination.
    const double sx = static_cast<double>(width) / qMax(1, wanted.width());
    const double sy = static_cast<double>(height) / qMax(1, wanted.height());
    const QRectF target(x + (copied.left() - wanted.left()) * sx,
                        y + (copied.top() - wanted.top()) * sy, copied.width() * sx,
                        copied.height() * sy);
    painter->drawImage(target, part);
    platform::core::MarkDirty(*to, target.toAlignedRect());
    return TRUE;
  }
  const QRect target(QPoint(x, y) + (copied.topLeft() - wanted.topLeft()), copied.size());
  painter->drawImage(QRectF(target), part);
  platform::core::MarkDirty(*to, target);
  return TRUE;
}
