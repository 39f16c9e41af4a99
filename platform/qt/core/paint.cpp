// Invalidation and painting: the update region with its erase flag,
// UpdateWindow, BeginPaint/EndPaint and the DCs of windows (GetDC/ReleaseDC). BeginPaint validates
// before the procedure draws, so a modal loop started from WM_PAINT cannot re-enter it.
#include <cstring>

#include "platform/qt/core/dc.h"
#include "platform/qt/core/errors.h"
#include "platform/qt/core/window_table.h"

using platform::core::Window;
using platform::core::WindowOf;

namespace {

// A null rectangle stands for the whole client area at its logical size. An empty or inverted one
// gives an empty region, and {10, 10, 30, 20} gives 20 by 10 pixels at (10, 10).
QRegion RegionOf(const RECT* rect, const Window& window) {
  if (rect == nullptr) return QRegion(QRect(QPoint(0, 0), window.surface.logical));
  if (rect->right <= rect->left || rect->bottom <= rect->top) return {};
  return QRegion(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

}  // namespace

BOOL InvalidateRect(HWND handle, const RECT* rect, BOOL erase) {
  // A null handle invalidates every window in the table that is not adopted, with the region
  // worked out afresh for each, since a null rect depends on the window's own size.
  if (handle == nullptr) {
    for (auto& [key, window] : platform::core::Windows()) {
      if (!window->adopted) platform::core::Invalidate(*window, RegionOf(rect, *window), erase);
    }
    return TRUE;
  }
  Window* window = WindowOf(handle);
  if (window == nullptr) return FALSE;
  if (!window->adopted) platform::core::Invalidate(*window, RegionOf(rect, *window), erase);
  return TRUE;
}

BOOL UpdateWindow(HWND handle) {
  Window* window = WindowOf(handle);
  if (window == nullptr) return FALSE;
  // The message goes straight to the procedure, past the queue. Nothing is cleared here: that is
  // BeginPaint's work, and while the region stays non-empty NextPaint can still make a WM_PAINT
  // for the window.
  if (!window->update.isEmpty()) SendMessageA(handle, WM_PAINT, 0, 0);
  return TRUE;
}

HDC BeginPaint(HWND handle, PAINTSTRUCT* paint) {
  Window* window = WindowOf(handle);
  if (window == nullptr) return nullptr;
  if (paint == nullptr || window->adopted) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Region and erase flag are copied before they are cleared, as the clip, rcPaint and the erasing
  // below need the old values. Whatever is invalidated after this point gathers in a fresh region
  // for the next paint.
  const QRegion region = window->update;
  const bool erase = window->erase;
  window->update = QRegion();
  window->erase = false;
  HDC dc = platform::core::NewDc(platform::core::Dc::Kind::Paint, handle, &window->surface);
  platform::core::Dc& state = *platform::core::DcOf(dc);
  state.clip = region;
  state.clipped = true;
  std::memset(paint, 0, sizeof(*paint));
  paint->hdc = dc;
  const QRect box = region.boundingRect();
  // The box is turned into exclusive right and bottom edges; an empty region gives an empty
  // rcPaint.
  paint->rcPaint = {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
  QColor background;
  if (erase && !region.isEmpty()) {
    if (platform::core::BackgroundOf(*window, &background)) {
      if (QPainter* painter = platform::core::PainterFor(state)) {
        // The whole bounding box is filled through a DC whose clip is already the update region.
        painter->fillRect(box, background);
        platform::core::MarkDirty(state, box);
      }
    } else {
      paint->fErase = TRUE;  // no class brush: the procedure must erase
    }
  }
  return dc;
}

BOOL EndPaint(HWND handle, const PAINTSTRUCT* paint) {
  (void)handle;
  if (paint == nullptr) return FALSE;
  platform::core::Dc* dc = platform::core::DcOf(paint->hdc);
  // A DC from GetDC is refused here and stays alive, just as ReleaseDC refuses one from
  // BeginPaint. Each kind has its own way to be freed.
  if (dc == nullptr || dc->kind != platform::core::Dc::Kind::Paint) return FALSE;
  platform::core::FreeDc(paint->hdc);
  return TRUE;
}

HDC GetDC(HWND window) {
  if (platform::core::ConsumeFailure("GetDC")) return nullptr;
  platform::core::Window* found = platform::core::WindowOf(window);
  if (found == nullptr) return nullptr;
  if (found->adopted) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return platform::core::NewDc(platform::core::Dc::Kind::Window, window, &found->surface);
}

int ReleaseDC(HWND window, HDC dc) {
  (void)window;
  platform::core::Dc* found = platform::core::DcOf(dc);
  if (found == nullptr || found->kind != platform::core::Dc::Kind::Window) return 0;
  platform::core::FreeDc(dc);
  return 1;
}
