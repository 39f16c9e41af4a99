// Window geometry: client and frame rectangles, moving and sizing, and keeping
// the backing image the size of the client area through every resize.
#include <QPainter>
#include <QtMath>

#include "platform/qt/core.h"
#include "platform/qt/widgets.h"

namespace platform::core {

bool BackgroundOf(const Window& window, QColor* color) {
  const GdiObject* brush = GdiObjectOf(window.cls.background);
  if (brush == nullptr || brush->kind != GdiKind::Brush || brush->null) return false;
  *color = ToQColor(brush->color);
  return true;
}

void Invalidate(Window& window, const QRegion& region, bool erase) {
  const QRegion inside = region & QRect(QPoint(0, 0), window.surface.logical);
  if (inside.isEmpty()) return;
  window.update += inside;
  window.erase = window.erase || erase;
}

void InvalidateAll(Window& window, bool erase) {
  Invalidate(window, QRegion(QRect(QPoint(0, 0), window.surface.logical)), erase);
}

namespace {

// The picture is kept where it was; what the resize uncovers gets the class
// brush and needs painting.
void ResizeSurface(Window& window, QSize size, qreal ratio) {
  Surface& surface = window.surface;
  const QImage previous = surface.image;
  const QSize oldSize = surface.logical;
  const bool ratioChanged = !qFuzzyCompare(ratio, surface.dpr);
  QColor fill = Qt::white;
  BackgroundOf(window, &fill);
  surface.Allocate(size, ratio, fill);
  if (previous.isNull()) return;
  {
    QPainter painter(&surface.image);
    painter.drawImage(QRectF(0, 0, previous.width() / previous.devicePixelRatio(),
                             previous.height() / previous.devicePixelRatio()),
                      previous);
  }
  const bool widthChanged = size.width() != oldSize.width();
  const bool heightChanged = size.height() != oldSize.height();
  const UINT style = window.cls.style;
  if (ratioChanged || (widthChanged && (style & CS_HREDRAW)) ||
      (heightChanged && (style & CS_VREDRAW))) {
    InvalidateAll(window, true);
  } else {
    Invalidate(window, QRegion(QRect(QPoint(0, 0), size)) - QRegion(QRect(QPoint(0, 0), oldSize)),
               true);
  }
}

}  // namespace

void SyncSurface(Window& window) {
  if (window.adopted || window.client == nullptr) return;
  const QSize size = window.client->size();
  const qreal ratio = window.client->devicePixelRatioF();
  Surface& surface = window.surface;
  const bool sizeChanged = size != surface.logical;
  if (!surface.image.isNull() && !sizeChanged && qFuzzyCompare(ratio, surface.dpr)) return;
  ResizeSurface(window, size, ratio);
  if (window.created && sizeChanged) {
    SendMessageA(window.handle, WM_SIZE, 0, MAKELPARAM(size.width(), size.height()));
  }
}

}  // namespace platform::core

using platform::core::Window;
using platform::core::WindowOf;

namespace {

RECT ToRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

QWidget* ClientPart(Window& window) {
  return window.client != nullptr ? window.client : window.widget.data();
}

}  // namespace

BOOL GetClientRect(HWND handle, RECT* rect) {
  Window* window = WindowOf(handle);
  if (window == nullptr) return FALSE;
  if (rect == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *rect = ToRect(QRect(QPoint(0, 0), ClientPart(*window)->size()));
  return TRUE;
}

BOOL GetWindowRect(HWND handle, RECT* rect) {
  Window* window = WindowOf(handle);
  if (window == nullptr) return FALSE;
  if (rect == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  QWidget* widget = window->widget;
  if (widget->isWindow()) {
    *rect = ToRect(widget->frameGeometry());
  } else {
    *rect = ToRect(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
  }
  return TRUE;
}

BOOL ClientToScreen(HWND handle, POINT* point) {
  Window* window = WindowOf(handle);
  if (window == nullptr) return FALSE;
  if (point == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const QPoint global = ClientPart(*window)->mapToGlobal(QPoint(point->x, point->y));
  point->x = global.x();
  point->y = global.y();
  return TRUE;
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint) {
  Window* window = WindowOf(handle);
  if (window == nullptr) return FALSE;
  QWidget* widget = window->widget;
  if (widget->isWindow()) {
    // Outer geometry: take off what the window manager's frame adds, if known.
    const QSize extra = widget->frameGeometry().size() - widget->geometry().size();
    widget->resize(qMax(width - extra.width(), 0), qMax(height - extra.height(), 0));
    widget->move(x, y);
  } else {
    widget->setGeometry(x, y, qMax(width, 0), qMax(height, 0));
  }
  if (window->frame != nullptr) {
    window->frame->LayoutChildren();
    platform::core::SyncSurface(*window);
    if (repaint && window->frame->isVisible()) window->client->update();
  }
  return TRUE;
}
