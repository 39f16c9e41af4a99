// Without this, SIGTERM and SIGINT end the process on the spot: no WM_CLOSE,
// no WM_DESTROY, an exit status of a killed process. Instead the signal only
// writes a byte into a pipe (all a handler may safely do), and the event loop
// turns it into WM_CLOSE for each visible top-level window, so the program
// ends through its normal path with status 0, or asks first if it wants to.
// The handlers are one-shot: a second signal ends the process as before.
#include "platform/qt/core/termination.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <vector>

#include "platform/qt/core/window_table.h"

namespace platform::core {

namespace {

int g_wakeFds[2] = {-1, -1};

void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t written = write(g_wakeFds[1], &byte, 1);
  errno = saved;
}

void CloseTopLevelWindows() {
  char drain[16];
  while (read(g_wakeFds[0], drain, sizeof drain) > 0) {
  }
  std::vector<HWND> targets;
  for (const auto& [key, window] : Windows()) {
    if (!window->adopted && window->owner == nullptr && window->widget != nullptr &&
        window->widget->isVisible())
      targets.push_back(window->handle);
  }
  if (targets.empty()) PostQuitMessage(0);
  for (HWND handle : targets) PostMessageA(handle, WM_CLOSE, 0, 0);
}

}  // namespace

void CloseWindowsOnTermination() {
  if (g_wakeFds[0] != -1 || pipe2(g_wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  // Owned by the application object, so it goes when the program ends.
  auto* notifier =
      new QSocketNotifier(g_wakeFds[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, [] { CloseTopLevelWindows(); });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace platform::core
