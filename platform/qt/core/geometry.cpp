// Window geometry: client and frame rectangles, moving and sizing, the
// screen's work area.
#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/core/resize.h"
#include "platform/qt/core/widgets.h"
#include "platform/qt/core/window_table.h"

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

BOOL SystemParametersInfoA(UINT action, UINT, void* param, UINT) {
  if (action != SPI_GETWORKAREA || param == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  *static_cast<RECT*>(param) =
      ToRect(screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600));
  return TRUE;
}

BOOL ScreenToClient(HWND handle, POINT* point) {
  Window* window = WindowOf(handle);
  if (window == nullptr) return FALSE;
  if (point == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const QPoint local = ClientPart(*window)->mapFromGlobal(QPoint(point->x, point->y));
  point->x = local.x();
  point->y = local.y();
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
