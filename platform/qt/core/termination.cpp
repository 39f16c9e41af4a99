// Without this, the signals end the process on the spot: no WM_CLOSE, no
// WM_DESTROY, an exit status of a killed process, the work gone. Instead the
// handler only writes the signal's number into a pipe (all a handler may
// safely do), and the event loop turns each number into WM_CLOSE for every
// visible top-level window, so the program ends through its normal path with
// status 0, or asks first if it wants to. The pipe is read wherever the loop
// runs, nested loops of boxes and dialogs included.
#include "platform/qt/core/termination.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <vector>

#include "platform/qt/core/queue.h"
#include "platform/qt/core/window_table.h"

namespace platform::core {

namespace {

constexpr int kRequests[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
int g_wakeFds[2] = {-1, -1};

void OnSignal(int number) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(number);
  [[maybe_unused]] ssize_t written = write(g_wakeFds[1], &byte, 1);
  errno = saved;
}

std::vector<HWND> TopLevelWindows(bool visibleOnly) {
  std::vector<HWND> handles;
  for (const auto& [key, window] : Windows()) {
    if (window->adopted || window->owner != nullptr || window->widget == nullptr) continue;
    if (visibleOnly && !window->widget->isVisible()) continue;
    handles.push_back(window->handle);
  }
  return handles;
}

// A hang-up with the terminal gone: its session is over, nobody is there.
bool HasTerminal() {
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  return true;
}

// As when Windows ends a session: the windows are told, and whatever they did
// not keep by the time they return is gone with the process.
[[noreturn]] void EndSession(int number) {
  for (HWND handle : TopLevelWindows(false))
    SendMessageA(handle, WM_ENDSESSION, TRUE, ENDSESSION_CLOSEAPP);
  std::fflush(nullptr);
  _exit(128 + number);
}

void OnRequest(int number) {
  if (RequestCloseUnanswered() || (number == SIGHUP && !HasTerminal())) EndSession(number);
  const std::vector<HWND> targets = TopLevelWindows(true);
  if (targets.empty()) PostQuitMessage(0);
  for (HWND handle : targets) PostRequestClose(handle);
}

void ReadRequests() {
  unsigned char numbers[16];
  ssize_t count;
  while ((count = read(g_wakeFds[0], numbers, sizeof numbers)) > 0) {
    for (ssize_t i = 0; i < count; ++i) OnRequest(numbers[i]);
  }
}

}  // namespace

void CloseWindowsOnTermination() {
  if (g_wakeFds[0] != -1 || pipe2(g_wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  // Owned by the application object, so it goes when the program ends.
  auto* notifier =
      new QSocketNotifier(g_wakeFds[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, [] { ReadRequests(); });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int number : kRequests) {
    // Started under nohup, or in the background by a shell that ignores
    // them: what the user asked for stays.
    struct sigaction inherited = {};
    if (sigaction(number, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
    sigaction(number, &action, nullptr);
  }
}

}  // namespace platform::core
