// The message queue of the one GUI thread: posted and input messages in order,
// the quit flag, and paint messages made up on demand for windows with an
// update region once nothing else waits. Waiting means blocking in Qt's event
// loop, so an idle program costs nothing.
#include "platform/qt/core/queue.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <deque>

#include "platform/qt/core/key_state.h"
#include "platform/qt/core/window_table.h"

namespace platform::core {
namespace {

// Quitting is a flag, not a queued message, so it cannot overtake messages already waiting, and a
// second request just replaces the exit code. The waiting flag is set around the blocking call in
// WaitForEvents, so that posting knows when to wake it.
struct QueueState {
  std::deque<MSG> messages;
  bool quitPending = false;
  int quitCode = 0;
  bool waiting = false;
};

// In the lParam of a termination request's WM_CLOSE, which Win32 leaves unused.
constexpr LPARAM kRequestMark = 0x7E12;
// A count, not a flag: a window procedure handling one request may run a modal loop that
// dispatches another.
int g_requestClosesRunning = 0;

QueueState& Queue() {
  static QueueState state;
  return state;
}

// Milliseconds since the first call, not since the system started. The cast keeps the low 32 bits,
// so the value wraps to 0 after about 49.7 days.
DWORD Now() {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return static_cast<DWORD>(static_cast<uint64_t>(clock.elapsed()));
}

MSG Make(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg{};
  msg.hwnd = window;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  msg.time = Now();
  return msg;
}

// Adding to the deque is not an event Qt knows of, so without the wake-up the event loop could
// sleep on with a message queued.
void WakeIfWaiting() {
  if (!Queue().waiting) return;
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    dispatcher->wakeUp();
}

// A range of 0 to 0 means no filter, as in GetMessage.
bool InRange(UINT message, UINT first, UINT last) {
  if (first == 0 && last == 0) return true;
  return message >= first && message <= last;
}

// Takes the first window in table order that needs painting. The update region is not emptied
// here, so a window whose procedure leaves it as it was is offered WM_PAINT again on the next
// call, and the message loop never gets to wait.
bool NextPaint(MSG* msg, HWND filter) {
  for (const auto& [key, window] : Windows()) {
    if (window->adopted || window->update.isEmpty() || window->destroying) continue;
    if (filter != nullptr && window->handle != filter) continue;
    if (window->widget.isNull() || !window->widget->isVisible()) continue;
    *msg = Make(window->handle, WM_PAINT, 0, 0);
    return true;
  }
  return false;
}

// By now the message has left the queue, so the count is what shows the request as still open
// while the procedure runs, for instance while it asks the user something. The procedure sees an
// ordinary WM_CLOSE with lParam 0, without the mark.
LRESULT DispatchRequestClose(HWND window) {
  ++g_requestClosesRunning;
  const LRESULT result = SendMessageA(window, WM_CLOSE, 0, 0);
  --g_requestClosesRunning;
  return result;
}

}  // namespace

void PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  std::deque<MSG>& messages = Queue().messages;
  // Moves are merged only with the very last message, so a move never slips past a button press
  // queued in between. A different window or wParam also starts a new message.
  if (message == WM_MOUSEMOVE && !messages.empty()) {
    MSG& last = messages.back();
    if (last.message == WM_MOUSEMOVE && last.hwnd == window && last.wParam == wParam) {
      last.lParam = lParam;
      last.time = Now();
      return;
    }
  }
  WatchKeyState();
  MSG msg = Make(window, message, wParam, lParam);
  const QPoint global = QCursor::pos();
  msg.pt = {global.x(), global.y()};
  msg.lPrivate = ModifiersNow();
  messages.push_back(msg);
  WakeIfWaiting();
}

void DropMessagesFor(HWND window) {
  std::deque<MSG>& messages = Queue().messages;
  std::erase_if(messages, [window](const MSG& msg) { return msg.hwnd == window; });
}

bool IsQueued(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  for (const MSG& msg : Queue().messages) {
    if (msg.hwnd == window && msg.message == message && msg.wParam == wParam &&
        msg.lParam == lParam)
      return true;
  }
  return false;
}

// At most one marked request per window waits in the queue. A plain WM_CLOSE, with lParam 0, does
// not count as one.
void PostRequestClose(HWND window) {
  if (!IsQueued(window, WM_CLOSE, 0, kRequestMark)) PostMessageA(window, WM_CLOSE, 0, kRequestMark);
}

bool RequestCloseUnanswered() {
  if (g_requestClosesRunning > 0) return true;
  for (const MSG& msg : Queue().messages) {
    if (msg.message == WM_CLOSE && msg.lParam == kRequestMark) return true;
  }
  return false;
}

// Queued messages come first, then quit, then painting. The quit flag ignores the window and range
// filters. With takeQuit false a pending quit stays set and the result is false, even if a window
// needs painting.
bool TakeMessage(MSG* msg, HWND filter, UINT first, UINT last, bool takeQuit) {
  QueueState& queue = Queue();
  for (auto it = queue.messages.begin(); it != queue.messages.end(); ++it) {
    if ((filter == nullptr || it->hwnd == filter) && InRange(it->message, first, last)) {
      *msg = *it;
      queue.messages.erase(it);
      // Makes the modifiers stored with an input message current before the caller dispatches it,
      // so GetKeyState answers for this message.
      TookMessage(*msg);
      return true;
    }
  }
  if (queue.quitPending) {
    if (!takeQuit) return false;
    queue.quitPending = false;
    *msg = Make(nullptr, WM_QUIT, static_cast<WPARAM>(queue.quitCode), 0);
    return true;
  }
  return InRange(WM_PAINT, first, last) && NextPaint(msg, filter);
}

void WaitForEvents() {
  FlushAllSurfaces();
  QueueState& queue = Queue();
  queue.waiting = true;
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  queue.waiting = false;
}

void ResetQueue() {
  Queue().messages.clear();
  Queue().quitPending = false;
  Queue().quitCode = 0;
}

}  // namespace platform::core

namespace platform {

// True means done() was satisfied, false that the program is quitting.
bool RunModalLoop(const std::function<bool()>& done) {
  for (;;) {
    if (done()) return true;
    MSG msg;
    if (core::TakeMessage(&msg, nullptr, 0, 0, true)) {
      if (msg.message == WM_QUIT) {
        // Taking WM_QUIT cleared the flag, so it is set again with the same code; otherwise the
        // loop outside this one would never learn of it and would run on.
        PostQuitMessage(static_cast<int>(msg.wParam));
        return false;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      continue;
    }
    if (done()) return true;
    core::WaitForEvents();
  }
}

}  // namespace platform

// Returns -1 for bad arguments, 0 for WM_QUIT and 1 otherwise, so a caller that tests only for
// nonzero takes the error for a message.
BOOL GetMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax) {
  if (msg == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  if (window != nullptr && platform::core::WindowOf(window) == nullptr) return -1;
  for (;;) {
    if (platform::core::TakeMessage(msg, window, filterMin, filterMax, true))
      return msg->message != WM_QUIT;
    // Windows destroyed since the last wait are deleted here, where no Qt
    // handler of theirs can be on the stack.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::core::WaitForEvents();
  }
}

// Queues no WM_CHAR for a key message; the result says that nothing was translated.
BOOL TranslateMessage(const MSG* msg) {
  (void)msg;
  return FALSE;
}

LRESULT DispatchMessageA(const MSG* msg) {
  if (msg == nullptr || msg->hwnd == nullptr) return 0;
  if (msg->message == WM_CLOSE && msg->lParam == platform::core::kRequestMark)
    return platform::core::DispatchRequestClose(msg->hwnd);
  return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// Calls the procedure directly, ahead of whatever is queued. A handle that names no window gives
// 0.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  platform::core::Window* target = platform::core::WindowOf(window);
  if (target == nullptr) return 0;
  // A copy: the procedure may destroy its own window.
  const platform::WindowProcFn proc = target->proc;
  return proc(window, message, wParam, lParam);
}

// A null window is accepted: only an unfiltered take finds such a message, and DispatchMessageA
// drops it. Unlike PostInput this leaves lPrivate zero, so a key message posted here reads as
// having no modifiers held.
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window != nullptr && platform::core::WindowOf(window) == nullptr) return FALSE;
  platform::core::Queue().messages.push_back(platform::core::Make(window, message, wParam, lParam));
  platform::core::WakeIfWaiting();
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  auto& queue = platform::core::Queue();
  queue.quitPending = true;
  queue.quitCode = exitCode;
  platform::core::WakeIfWaiting();
}
