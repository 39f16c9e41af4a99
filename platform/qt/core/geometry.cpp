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

// Win32 puts right and bottom one past the last pixel, while QRect::right() is left + width - 1,
// so the edges are built from the size: left 10 and width 5 give right 15, where QRect::right()
// would say 14.
RECT ToRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// Client coordinates start at the client widget where there is one, otherwise at the window's own
// widget.
QWidget* ClientPart(Window& window) {
  return window.client != nullptr ? window.client : window.widget.data();
}

// A window just shown has no frame yet: the window manager adds it a moment
// later, around the client where Qt put it. Ours all get the same frame, so
// another window's stands in: its size, and where its client sits in it.
bool FrameOfAnother(const QWidget* widget, QSize* extra, QPoint* inset) {
  // The first fitting window in the table wins. When none fits, the outputs keep what the caller
  // put in them.
  for (auto& [key, other] : platform::core::Windows()) {
    const QWidget* top = other->widget;
    if (top == nullptr || top == widget || !top->isWindow() || !top->isVisible()) continue;
    const QSize size = top->frameGeometry().size() - top->geometry().size();
    // Equal sizes mean that this window's frame is not known yet either, so it cannot stand in.
    if (size.isNull()) continue;
    *extra = size;
    *inset = top->geometry().topLeft() - top->frameGeometry().topLeft();
    return true;
  }
  return false;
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
  // Only a top-level window has a window manager's frame to count in. A child's position is
  // relative to its parent, so it is mapped to the screen first.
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
  // Without a screen the caller still gets a rectangle that is not empty.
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

// For a top-level window x, y, width and height describe the outside of the frame; for a child
// they are relative to its parent widget and used as they are.
BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint) {
  Window* window = WindowOf(handle);
  if (window == nullptr) return FALSE;
  QWidget* widget = window->widget;
  if (widget->isWindow()) {
    // Outer geometry: take off what the window manager's frame adds, if known.
    QSize extra = widget->frameGeometry().size() - widget->geometry().size();
    // Stays zero when the widget's own frame is known, because move() then places the frame's
    // corner. Only a borrowed frame needs the client shifted by hand.
    QPoint inset(0, 0);
    if (extra.isNull() && widget->isVisible() && window->frame != nullptr)
      FrameOfAnother(widget, &extra, &inset);
    // resize() counts the client alone: with a frame adding 8 across, a width of 300 leaves 292. A
    // size smaller than the frame ends at 0 instead of going negative.
    widget->resize(qMax(width - extra.width(), 0), qMax(height - extra.height(), 0));
    widget->move(x + inset.x(), y + inset.y());
  } else {
    widget->setGeometry(x, y, qMax(width, 0), qMax(height, 0));
  }
  // Children are laid out at the new size first. The closing update() schedules a repaint through
  // the event loop.
  if (window->frame != nullptr) {
    window->frame->LayoutChildren();
    platform::core::SyncSurface(*window);
    if (repaint && window->frame->isVisible()) window->client->update();
  }
  return TRUE;
}
