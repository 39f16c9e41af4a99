// Key state per message (see key_state.h). The modifiers come from the events
// themselves, through an application-wide filter: Qt's own record follows only
// the window system's events, not the ones a test sends to a widget.
#include "platform/qt/core/key_state.h"

#include <QCoreApplication>
#include <QInputEvent>

#include "platform/qt/bridge.h"

namespace platform::core {
namespace {

constexpr DWORD kShift = 1;
constexpr DWORD kControl = 2;
constexpr DWORD kAlt = 4;

DWORD g_lastEvent = 0;  // modifiers of the event handled last
DWORD g_current = 0;    // modifiers of the input message taken last

DWORD Pack(Qt::KeyboardModifiers modifiers) {
  DWORD packed = 0;
  if (modifiers & Qt::ShiftModifier) packed |= kShift;
  if (modifiers & Qt::ControlModifier) packed |= kControl;
  if (modifiers & Qt::AltModifier) packed |= kAlt;
  return packed;
}

class KeyStateWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
        g_lastEvent = Pack(static_cast<QInputEvent*>(event)->modifiers());
        break;
      default:
        break;
    }
    return false;
  }
};

bool IsInput(UINT message) {
  return (message >= WM_KEYDOWN && message <= WM_SYSKEYDOWN + 3) ||
         (message >= WM_MOUSEMOVE && message <= WM_MOUSEMOVE + 0x0D);
}

}  // namespace

void WatchKeyState() {
  static KeyStateWatch* watch = nullptr;
  if (watch != nullptr || QCoreApplication::instance() == nullptr) return;
  watch = new KeyStateWatch(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(watch);
}

DWORD ModifiersNow() { return g_lastEvent; }

void TookMessage(const MSG& msg) {
  if (IsInput(msg.message)) g_current = msg.lPrivate;
}

}  // namespace platform::core

void platform::WatchInputModifiers() { core::WatchKeyState(); }

short GetKeyState(int virtualKey) {
  platform::core::WatchKeyState();
  DWORD bit = 0;
  switch (virtualKey) {
    case VK_SHIFT:
      bit = platform::core::kShift;
      break;
    case VK_CONTROL:
      bit = platform::core::kControl;
      break;
    case VK_MENU:
      bit = platform::core::kAlt;
      break;
    default:
      return 0;
  }
  return (platform::core::g_current & bit) != 0 ? static_cast<short>(0x8000) : 0;
}
