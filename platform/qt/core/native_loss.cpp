// Noticing a native window destroyed from outside. Qt keeps the widget as if
// nothing happened, so a modal loop waiting on it would wait for ever; the X
// connection's DestroyNotify says so, and the widget is marked lost.
#include "platform/qt/core/native_loss.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/qt/bridge.h"

namespace platform::core {
namespace {

constexpr const char* kLost = "platformNativeWindowLost";

void (*&LossHandler())(QWidget*) {
  static void (*handler)(QWidget*) = nullptr;
  return handler;
}

class LossFilter : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // Windows Qt destroys itself are no longer found by their id.
    NoteNativeWindowLost(QWidget::find(destroyed->window));
    return false;
  }
};

}  // namespace

void WatchNativeWindows(void (*onLoss)(QWidget* topLevel)) {
  LossHandler() = onLoss;
  if (qApp == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  static LossFilter* filter = nullptr;
  if (filter != nullptr) return;
  filter = new LossFilter;
  qApp->installNativeEventFilter(filter);
}

void NoteNativeWindowLost(QWidget* topLevel) {
  if (topLevel == nullptr || !topLevel->isWindow() || topLevel->property(kLost).toBool()) return;
  topLevel->setProperty(kLost, true);
  // Not from inside Qt's event handling: the window procedure may run.
  QPointer<QWidget> watched(topLevel);
  QTimer::singleShot(0, qApp, [watched] {
    if (watched && LossHandler() != nullptr) LossHandler()(watched);
  });
}

}  // namespace platform::core

namespace platform {

bool NativeWindowLost(const QWidget* topLevel) {
  return topLevel != nullptr && topLevel->property(core::kLost).toBool();
}

void ForgetNativeWindowLoss(QWidget* topLevel) {
  if (topLevel != nullptr) topLevel->setProperty(core::kLost, QVariant());
}

}  // namespace platform
