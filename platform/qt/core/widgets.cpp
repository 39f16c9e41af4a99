// Frame and client widgets. The client only copies the backing image to the
// screen: exposure never reaches the window procedure. Mouse events become
// queued messages only while the pointer is over the client area, because Qt
// keeps sending them to the pressed widget even outside it and the windows
// here never capture the mouse.
#include "platform/qt/core/widgets.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtMath>

#include "platform/qt/core/keys.h"
#include "platform/qt/core/queue.h"
#include "platform/qt/core/resize.h"
#include "platform/qt/core/window_table.h"

namespace platform::core {

namespace {

// Alt+letter in a window without a menu bar, where Qt has no mnemonic to
// match, becomes WM_SYSKEYDOWN for the window (bit 29: Alt held), which may
// pass it on to a window that has one.
bool PostMenuKey(HWND handle, const QKeyEvent& event) {
  if (!(event.modifiers() & Qt::AltModifier) || event.key() < Qt::Key_A || event.key() > Qt::Key_Z)
    return false;
  Window* window = LookupWindow(handle);
  if (window == nullptr || window->menuBar != nullptr) return false;
  PostInput(handle, WM_SYSKEYDOWN, 'A' + (event.key() - Qt::Key_A),
            KeyDownFlags(event) | (LPARAM{1} << 29));
  return true;
}

}  // namespace

FrameWidget::FrameWidget(HWND handle) : handle_(handle) {}

void FrameWidget::SetParts(QMenuBar* menuBar, QWidget* client) {
  menuBar_ = menuBar;
  client_ = client;
  LayoutChildren();
}

int FrameWidget::MenuHeightFor(int width) const {
  if (menuBar_ == nullptr) return 0;
  const int wrapped = menuBar_->heightForWidth(width);
  return wrapped > 0 ? wrapped : menuBar_->sizeHint().height();
}

void FrameWidget::LayoutChildren() {
  const int menuHeight = qMin(MenuHeightFor(width()), height());
  if (menuBar_ != nullptr) menuBar_->setGeometry(0, 0, width(), menuHeight);
  if (client_ != nullptr) client_->setGeometry(0, menuHeight, width(), height() - menuHeight);
}

void FrameWidget::DropNativeWindow() {
  hide();
  destroy(true, true);
}

void FrameWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutChildren();
  if (Window* window = LookupWindow(handle_)) SyncSurface(*window);
}

// The window manager's close request becomes WM_CLOSE for the procedure, which
// decides; by default it destroys the window. A disabled window (the owner of
// a running dialog) cannot be closed by the user, as under Windows.
void FrameWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (!isEnabled()) return;
  if (LookupWindow(handle_) != nullptr) PostMessageA(handle_, WM_CLOSE, 0, 0);
}

void FrameWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
    PostMessageA(handle_, WM_CLOSE, 0, 0);
    return;
  }
  if (PostMenuKey(handle_, *event)) {
    event->accept();
    return;
  }
  // With no child holding the focus (a window shown but never clicked) the
  // frame gets the keys; they are still the window's.
  if (const WPARAM key = VirtualKeyFor(*event); key != 0) {
    event->accept();
    PostInput(handle_, WM_KEYDOWN, key, KeyDownFlags(*event));
    return;
  }
  QWidget::keyPressEvent(event);
}

ClientWidget::ClientWidget(HWND handle, QWidget* parent) : QWidget(parent), handle_(handle) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

void ClientWidget::paintEvent(QPaintEvent* event) {
  Window* window = LookupWindow(handle_);
  if (window == nullptr) return;
  Surface& surface = window->surface;
  surface.Ensure();
  if (!qFuzzyCompare(devicePixelRatioF(), surface.dpr)) SyncSurface(*window);
  surface.EndPainting();
  QPainter painter(this);
  const qreal r = surface.dpr;
  // Beyond the capped image nothing is drawn, so Qt's backing store is not
  // filled there either.
  const QRect backed(QPoint(0, 0), surface.Backed());
  for (const QRect& exposed : event->region()) {
    const QRect rect = exposed & backed;
    if (rect.isEmpty()) continue;
    painter.drawImage(rect, surface.image,
                      QRectF(rect.x() * r, rect.y() * r, rect.width() * r, rect.height() * r));
  }
}

void ClientWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (Window* window = LookupWindow(handle_)) SyncSurface(*window);
}

void ClientWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (Window* window = LookupWindow(handle_)) SyncSurface(*window);
}

void ClientWidget::mousePressEvent(QMouseEvent* event) {
  Translate(event, event->button() == Qt::MiddleButton ? WM_MBUTTONDOWN : WM_LBUTTONDOWN);
}

void ClientWidget::mouseReleaseEvent(QMouseEvent* event) {
  Translate(event, event->button() == Qt::MiddleButton ? WM_MBUTTONUP : WM_LBUTTONUP);
}

// A notch is WHEEL_DELTA; a touchpad's finer turns add up in the program.
void ClientWidget::wheelEvent(QWheelEvent* event) {
  event->accept();
  const int delta = event->angleDelta().y();
  if (delta == 0) return;
  const QPoint global = mapToGlobal(event->position().toPoint());
  const WPARAM flags = FlagsFor(event->buttons(), event->modifiers());
  const WPARAM wParam =
      MAKEWPARAM(static_cast<WORD>(flags), static_cast<WORD>(static_cast<int16_t>(delta)));
  const LPARAM packed = MAKELPARAM(static_cast<uint16_t>(static_cast<int16_t>(global.x())),
                                   static_cast<uint16_t>(static_cast<int16_t>(global.y())));
  PostInput(handle_, WM_MOUSEWHEEL, wParam, packed);
}

void ClientWidget::mouseMoveEvent(QMouseEvent* event) { Translate(event, WM_MOUSEMOVE); }

// Qt reports the second press of a double click twice; the press already went.
void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

// A key the windows know becomes WM_KEYDOWN for the window; any other key, and
// every key held with Alt, goes on to the frame and the menus.
void ClientWidget::keyPressEvent(QKeyEvent* event) {
  if (PostMenuKey(handle_, *event)) {
    event->accept();
    return;
  }
  const WPARAM key = VirtualKeyFor(*event);
  if (key == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  PostInput(handle_, WM_KEYDOWN, key, KeyDownFlags(*event));
}

// The client shows no focus, so the repaint of the whole client that Qt's
// default makes on every change of focus (the first one as the window is
// shown) would only copy the same image again.
void ClientWidget::focusInEvent(QFocusEvent* event) { event->accept(); }

void ClientWidget::focusOutEvent(QFocusEvent* event) { event->accept(); }

WPARAM ClientWidget::FlagsFor(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  WPARAM flags = 0;
  if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
  if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
  if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

void ClientWidget::Translate(QMouseEvent* event, UINT message) {
  event->accept();
  if (message != WM_MOUSEMOVE && event->button() != Qt::LeftButton &&
      event->button() != Qt::MiddleButton)
    return;
  const QPointF at = event->position();
  const QPoint point(qFloor(at.x()), qFloor(at.y()));
  if (!rect().contains(point)) return;
  const WPARAM flags = FlagsFor(event->buttons(), event->modifiers());
  const LPARAM packed = MAKELPARAM(static_cast<uint16_t>(static_cast<int16_t>(point.x())),
                                   static_cast<uint16_t>(static_cast<int16_t>(point.y())));
  PostInput(handle_, message, flags, packed);
}

}  // namespace platform::core
