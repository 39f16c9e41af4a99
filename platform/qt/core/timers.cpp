// Window timers: a QTimer per window and id. A timer that comes due posts
// WM_TIMER unless one already waits for it, so a busy program gets one late
// message rather than a pile of them; a timer of a window that is gone stops.
//
// [X] SetTimer and KillTimer for a window, setting a running timer again
// [ ] timer procedures, timers without a window
#include <QCoreApplication>
#include <QTimer>
#include <map>
#include <utility>

#include "platform/qt/core/queue.h"
#include "platform/qt/core/window_table.h"

namespace {

using TimerKey = std::pair<HWND, UINT_PTR>;

std::map<TimerKey, QTimer*>& Timers() {
  static std::map<TimerKey, QTimer*> timers;
  return timers;
}

void Stop(std::map<TimerKey, QTimer*>::iterator found) {
  found->second->stop();
  found->second->deleteLater();
  Timers().erase(found);
}

void OnDue(TimerKey key) {
  auto found = Timers().find(key);
  if (found == Timers().end()) return;
  if (!IsWindow(key.first)) {
    Stop(found);
    return;
  }
  if (!platform::core::IsQueued(key.first, WM_TIMER, key.second, 0))
    PostMessageA(key.first, WM_TIMER, key.second, 0);
}

}  // namespace

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, void* timerProc) {
  if (window == nullptr || timerProc != nullptr || platform::core::WindowOf(window) == nullptr)
    return 0;
  const TimerKey key{window, id};
  QTimer*& timer = Timers()[key];
  if (timer == nullptr) {
    timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [key] { OnDue(key); });
  }
  // USER_TIMER_MINIMUM, as Windows raises a shorter one.
  timer->start(static_cast<int>(elapseMs < 10           ? 10
                                : elapseMs > 0x7FFFFFFF ? 0x7FFFFFFF
                                                        : elapseMs));
  return id;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
  auto found = Timers().find({window, id});
  if (found == Timers().end()) return FALSE;
  Stop(found);
  return TRUE;
}
