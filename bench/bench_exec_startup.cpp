// Start-up of the real program against a bare Qt program (bare_qt_window),
// each started as its own process on a private Xvfb, alternately: the time
// from exec until the middle of its new window turns white on the screen (its
// first paint, seen through the X server), and its resident memory, all and
// anonymous, half a second later. Run it under taskset: both programs inherit
// the one core, while the X server is let run anywhere. Counters are medians;
// targets: first paint ≤ 1.05 × and memory ≤ 1.10 × the bare program.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Server {
  pid_t pid = -1;
  std::string display;
  Display* connection = nullptr;
};

// Xvfb on a free display, told with -displayfd; not bound to the bench's core.
Server StartServer() {
  Server server;
  int fds[2];
  if (pipe(fds) != 0) return server;
  server.pid = fork();
  if (server.pid == 0) {
    cpu_set_t all;
    CPU_ZERO(&all);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) CPU_SET(cpu, &all);
    sched_setaffinity(0, sizeof all, &all);
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-br", "-screen", "0",
           "1280x1024x24", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char number[16] = {};
  const ssize_t got = read(fds[0], number, sizeof number - 1);
  close(fds[0]);
  if (got <= 0) return server;
  number[std::strcspn(number, "\n")] = '\0';
  server.display = std::string(":").append(number);
  server.connection = XOpenDisplay(server.display.c_str());
  return server;
}

void StopServer(Server& server) {
  if (server.connection != nullptr) XCloseDisplay(server.connection);
  if (server.pid > 0) {
    kill(server.pid, SIGTERM);
    waitpid(server.pid, nullptr, 0);
  }
}

std::set<Window> TopLevels(Display* display) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  std::set<Window> windows;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    windows.insert(children, children + count);
    XFree(children);
  }
  return windows;
}

// A top-level window that was not there before and is now viewable.
bool FindNewWindow(Display* display, const std::set<Window>& before, XWindowAttributes* found) {
  for (Window window : TopLevels(display)) {
    if (before.count(window) != 0) continue;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
        attributes.width > 100) {
      *found = attributes;
      return true;
    }
  }
  return false;
}

bool WhiteAt(Display* display, int x, int y) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  const bool white = (XGetPixel(image, 0, 0) & 0xFFFFFF) == 0xFFFFFF;
  XDestroyImage(image);
  return white;
}

long StatusKb(pid_t pid, const char* field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
  }
  return 0;
}

struct Start {
  double firstPaintMs = 0;
  double rssMb = 0;
  double anonMb = 0;
  bool ok = false;
};

// A state folder of the bench's own, so that no recovery copy left by
// another run of the program makes it ask a question before its first paint.
const std::string& StateFolder() {
  static const std::string folder = [] {
    char name[] = "/tmp/verticello-bench-state-XXXXXX";
    return std::string(mkdtemp(name) != nullptr ? name : "/tmp");
  }();
  return folder;
}

Start Measure(const Server& server, const char* program) {
  Start start;
  Display* display = server.connection;
  const std::set<Window> before = TopLevels(display);
  const auto begun = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", server.display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("XDG_STATE_HOME", StateFolder().c_str(), 1);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  XWindowAttributes window{};
  const auto deadline = begun + std::chrono::seconds(10);
  while (Clock::now() < deadline && !FindNewWindow(display, before, &window)) {
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  const int x = window.x + window.width / 2;
  const int y = window.y + window.height / 2;
  while (Clock::now() < deadline && window.width > 0) {
    if (WhiteAt(display, x, y)) {
      start.firstPaintMs = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
      start.ok = true;
      break;
    }
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  start.rssMb = StatusKb(pid, "VmRSS:") / 1024.0;
  start.anonMb = StatusKb(pid, "RssAnon:") / 1024.0;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  // Gone from the screen before the next one starts.
  while (TopLevels(display).size() > before.size() &&
         Clock::now() < deadline + std::chrono::seconds(5))
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return start;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_ExecToFirstPaint(benchmark::State& state) {
  Server server = StartServer();
  if (server.connection == nullptr) {
    state.SkipWithError("no Xvfb");
    StopServer(server);
    return;
  }
  StateFolder();  // made here, before any child asks for it
  std::vector<double> paint[2], rss[2], anon[2];
  // Another build of the program, for a before and after.
  const char* other = std::getenv("VERTICELLO_BENCH_PROGRAM");
  const char* programs[2] = {other != nullptr ? other : VERTICELLO_PROGRAM, BARE_QT_PROGRAM};
  for (auto _ : state) {
    for (int which = 0; which < 2; ++which) {
      const Start start = Measure(server, programs[which]);
      if (!start.ok) {
        state.SkipWithError("no first paint seen");
        StopServer(server);
        return;
      }
      paint[which].push_back(start.firstPaintMs);
      rss[which].push_back(start.rssMb);
      anon[which].push_back(start.anonMb);
    }
  }
  StopServer(server);
  std::filesystem::remove_all(StateFolder());
  state.counters["paint_ms"] = Median(paint[0]);
  state.counters["bare_paint_ms"] = Median(paint[1]);
  state.counters["paint_ratio"] = Median(paint[0]) / Median(paint[1]);
  state.counters["rss_mib"] = Median(rss[0]);
  state.counters["bare_rss_mib"] = Median(rss[1]);
  state.counters["rss_ratio"] = Median(rss[0]) / Median(rss[1]);
  state.counters["anon_mib"] = Median(anon[0]);
  state.counters["bare_anon_mib"] = Median(anon[1]);
}
BENCHMARK(BM_ExecToFirstPaint)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
