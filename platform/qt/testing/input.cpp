// Input for tests, through the same path as the window system's own events:
// mouse events enter at the top-level QWindow (so Qt picks the widget, keeps
// the pressed widget as receiver and blocks windows a modal box covers), keys
// go to the window's focus widget with shortcut handling.
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "platform/qt/bridge.h"
#include "platform/qt/core/widgets.h"
#include "platform/qt/core/window_table.h"
#include "platform/testing.h"

namespace platform::testing {
namespace {

// Far apart, so that two presses never make a double click.
int NextTimestamp() {
  // The first event is stamped 2000 and the next 3000. Moves and releases take a stamp too, so two
  // clicks in a row have presses 2000 apart. The count runs on between tests, so time never steps
  // back.
  static int stamp = 1000;
  return stamp += 1000;
}

// Prefers the client widget, so that a test's x and y count from the client area's corner and not
// from the frame widget's. Null for a handle the window table does not know.
QWidget* ClientOf(HWND window) {
  core::Window* found = core::LookupWindow(window);
  if (found == nullptr) return nullptr;
  return found->client != nullptr ? static_cast<QWidget*>(found->client) : found->widget.data();
}

// state holds the buttons down after the event, button the one that changed: left and left for a
// press, none and left for a release, and no changed button for a move.
void SendMouse(HWND window, int x, int y, Qt::MouseButtons state, Qt::MouseButton button,
               QEvent::Type type) {
  QWidget* client = ClientOf(window);
  if (client == nullptr) return;
  QWidget* top = client->window();
  // A widget has no QWindow until its native window is made; asking for winId makes it, so a
  // window that was never shown can take events too.
  if (top->windowHandle() == nullptr) top->winId();
  QWindow* handle = top->windowHandle();
  if (handle == nullptr) return;
  // The event enters at the top-level window, so the point is given from that window's corner.
  // With the client 20 pixels below it, (5, 5) becomes (5, 25).
  const QPoint local = client->mapTo(top, QPoint(x, y));
  const QPoint global = client->mapToGlobal(QPoint(x, y));
  qt_handleMouseEvent(handle, QPointF(local), QPointF(global), state, button, type, Qt::NoModifier,
                      NextTimestamp());
  core::FlushAllSurfaces();
}

// An open popup menu or a keyboard grab takes the keys first, as on screen.
QWidget* KeyTarget(HWND window) {
  if (QWidget* grabber = QWidget::keyboardGrabber()) return grabber;
  if (QWidget* popup = QApplication::activePopupWidget())
    return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
  QWidget* widget = TopLevelOf(window);
  if (widget == nullptr) return nullptr;
  // A widget embedded in another window takes the keys itself; only a real window is asked for its
  // focus child.
  if (!widget->isWindow()) return widget;
  if (QWidget* focus = widget->focusWidget()) return focus;
  return widget;
}

// Both cases of a letter give the same key, as Qt keeps the case in the event's text. Characters
// without an entry give Key_unknown, which TypeText still sends along with its text.
Qt::Key KeyFor(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<Qt::Key>(Qt::Key_A + (c - 'a'));
  if (c >= 'A' && c <= 'Z') return static_cast<Qt::Key>(Qt::Key_A + (c - 'A'));
  if (c >= '0' && c <= '9') return static_cast<Qt::Key>(Qt::Key_0 + (c - '0'));
  if (c == ' ') return Qt::Key_Space;
  if (c == '-') return Qt::Key_Minus;
  if (c == '\n') return Qt::Key_Return;
  return Qt::Key_unknown;
}

// These keys type nothing, so KeyClick sends them with empty text. Key_unknown tells it to send no
// event.
Qt::Key MovementKeyFor(int virtualKey) {
  switch (virtualKey) {
    case VK_LEFT:
      return Qt::Key_Left;
    case VK_RIGHT:
      return Qt::Key_Right;
    case VK_UP:
      return Qt::Key_Up;
    case VK_DOWN:
      return Qt::Key_Down;
    case VK_HOME:
      return Qt::Key_Home;
    case VK_END:
      return Qt::Key_End;
    case VK_PRIOR:
      return Qt::Key_PageUp;
    case VK_NEXT:
      return Qt::Key_PageDown;
    case VK_TAB:
      return Qt::Key_Tab;
    case VK_DELETE:
      return Qt::Key_Delete;
    case VK_BACK:
      return Qt::Key_Backspace;
    default:
      return Qt::Key_unknown;
  }
}

}  // namespace

void MousePress(HWND window, int x, int y) {
  SendMouse(window, x, y, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
}

void MouseMove(HWND window, int x, int y, bool leftButtonHeld) {
  SendMouse(window, x, y, leftButtonHeld ? Qt::LeftButton : Qt::NoButton, Qt::NoButton,
            QEvent::MouseMove);
}

void MouseRelease(HWND window, int x, int y) {
  SendMouse(window, x, y, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

// The pointer jumps to the end in one move, with no points between. Each step looks the window up
// again, so the rest of the drag is dropped if a handler has removed the window from the table.
void MiddleDrag(HWND window, int fromX, int fromY, int toX, int toY) {
  SendMouse(window, fromX, fromY, Qt::MiddleButton, Qt::MiddleButton, QEvent::MouseButtonPress);
  SendMouse(window, toX, toY, Qt::MiddleButton, Qt::NoButton, QEvent::MouseMove);
  SendMouse(window, toX, toY, Qt::NoButton, Qt::MiddleButton, QEvent::MouseButtonRelease);
}

// Unlike SendMouse, this sends to the client widget directly, so Qt does not pick the receiver
// from the point. delta is in eighths of a degree, as in Windows: 120 is one notch, and positive
// turns away from the user.
void MouseWheel(HWND window, int x, int y, int delta, bool control) {
  QWidget* client = ClientOf(window);
  if (client == nullptr) return;
  const QPointF local(x, y);
  QWheelEvent event(local, client->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                    control ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(client, &event);
  core::FlushAllSurfaces();
}

void KeyClick(HWND window, int virtualKey) {
  QWidget* target = KeyTarget(window);
  if (target == nullptr) return;
  if (virtualKey == VK_RETURN) {
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
  } else if (virtualKey == VK_ESCAPE) {
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_Escape, QString(QChar(0x1B)), Qt::NoModifier);
  } else if (virtualKey >= 'A' && virtualKey <= 'Z') {
    // A letter's virtual key is its capital, but without Shift the key types the small one: 'C' is
    // sent with the text "c".
    const char letter = static_cast<char>(virtualKey - 'A' + 'a');
    QTest::sendKeyEvent(QTest::Click, target, KeyFor(letter), QString(QChar(letter)),
                        Qt::NoModifier);
  } else if ((virtualKey >= '0' && virtualKey <= '9') || virtualKey == VK_OEM_MINUS) {
    // Digit virtual keys equal their characters; the minus key's code does not, so it is mapped by
    // hand.
    const char c = virtualKey == VK_OEM_MINUS ? '-' : static_cast<char>(virtualKey);
    QTest::sendKeyEvent(QTest::Click, target, KeyFor(c), QString(QChar(c)), Qt::NoModifier);
  } else if (virtualKey == VK_SPACE) {
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
  } else if (const Qt::Key key = MovementKeyFor(virtualKey); key != Qt::Key_unknown) {
    QTest::sendKeyEvent(QTest::Click, target, key, QString(), Qt::NoModifier);
  }
}

void KeyChord(HWND window, int virtualKey, bool control, bool shift) {
  QWidget* target = KeyTarget(window);
  if (target == nullptr) return;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  if (control) modifiers |= Qt::ControlModifier;
  if (shift) modifiers |= Qt::ShiftModifier;
  Qt::Key key = Qt::Key_unknown;
  // KeyFor takes the virtual key as a character, which holds only for letters and digits; the
  // other keys are named one by one below.
  if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
    key = KeyFor(static_cast<char>(virtualKey));
  if (virtualKey == VK_OEM_PLUS) key = Qt::Key_Plus;
  if (virtualKey == VK_OEM_MINUS) key = Qt::Key_Minus;
  if (virtualKey == VK_DELETE) key = Qt::Key_Delete;
  if (virtualKey == VK_ESCAPE) key = Qt::Key_Escape;
  if (virtualKey == VK_F1) key = Qt::Key_F1;
  // Qt reports Shift+Tab as a key of its own.
  if (virtualKey == VK_TAB) key = shift ? Qt::Key_Backtab : Qt::Key_Tab;
  // A key not listed above, such as VK_RETURN, sends nothing at all.
  if (key == Qt::Key_unknown) return;
  // A chord carries no text, as a key with Ctrl held gives none to type.
  QTest::sendKeyEvent(QTest::Click, target, key, QString(), modifiers);
}

void AltKey(HWND window, char letter) {
  QWidget* target = KeyTarget(window);
  if (target == nullptr) return;
  // Shortcuts such as menu mnemonics only fire in the active window.
  if (QApplication::activeWindow() != target->window())
    QApplication::setActiveWindow(target->window());
  const Qt::Key key = KeyFor(letter);
  QTest::keyClick(target, key, Qt::AltModifier);
}

// The target is chosen once, so the whole text goes to the same widget even if a character moves
// the focus. Capitals are sent as text without a Shift modifier.
void TypeText(HWND window, const char* text) {
  QWidget* target = KeyTarget(window);
  if (target == nullptr || text == nullptr) return;
  // Each byte is one Windows-1252 character: 0xE9 has no key of its own and goes out as
  // Key_unknown with the text "é".
  for (const char* c = text; *c != '\0'; ++c) {
    // One event per character with its text: keyClicks cannot carry non-ASCII.
    QTest::sendKeyEvent(QTest::Click, target, KeyFor(*c), FromCp1252(c, 1), Qt::NoModifier);
  }
}

void RequestClose(HWND window) {
  QWidget* widget = TopLevelOf(window);
  if (widget == nullptr) return;
  QWidget* top = widget->window();
  // As the window system does: no close request reaches a window a modal box blocks.
  if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != top) {
    // An application-modal box stops the request for every other window, a window-modal one only
    // for the window its parent is in. The box itself can still be closed, as the test above lets
    // it through.
    const bool applicationModal = modal->windowModality() == Qt::ApplicationModal;
    const QWidget* blockedParent =
        modal->parentWidget() != nullptr ? modal->parentWidget()->window() : nullptr;
    if (applicationModal || blockedParent == top) return;
  }
  if (top->windowHandle() == nullptr) top->winId();
  QCloseEvent event;
  // Sent to the QWindow, the request runs the widget's own close handling, so a close handler can
  // still refuse it.
  QCoreApplication::sendEvent(top->windowHandle(), &event);
}

}  // namespace platform::testing
