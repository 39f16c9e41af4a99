// Test seams of the window core: the application object, the backing image of
// a window, draining the event loop and the queue, running a task from inside a
// loop, failing a call on purpose, and resetting the whole platform between
// tests.
#include "platform/testing.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <map>
#include <string>

#include "platform/qt/bridge.h"
#include "platform/qt/core/application.h"
#include "platform/qt/core/dc.h"
#include "platform/qt/core/gdi_objects.h"
#include "platform/qt/core/queue.h"
#include "platform/qt/core/window_table.h"
#include "platform/qt/core/windows.h"
#include "platform/qt/seams.h"
#include "platform/qt/testing/seams_state.h"
#include "platform/testing_files.h"

namespace platform::testing {
namespace {

// Drives the window core for tests. FailNextCall arms an error by function name and installs
// OnCall, which hands it out once; ClientImage copies a window's backing surface into plain
// pixels; ProcessEvents alternates between Qt's events and the message queue until both settle or
// a bound is reached. ResetPlatform tears all of it down between tests.
std::map<std::string, DWORD>& ArmedFailures() {
  static std::map<std::string, DWORD> armed;
  return armed;
}

bool OnCall(const char* function) {
  auto& armed = ArmedFailures();
  auto found = armed.find(function);
  if (found == armed.end()) return false;
  SetLastError(found->second);
  armed.erase(found);
  // The hook goes with the last armed entry, so later calls again meet a null pointer.
  if (armed.empty()) seams::Installed().fail = nullptr;
  return true;
}

}  // namespace

void EnsureApplication(int* argc, char** argv) {
  if (qApp != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  core::PrepareApplication();
  static int count = argc != nullptr ? *argc : 0;
  static char* fallback[] = {const_cast<char*>("test"), nullptr};
  if (argv == nullptr || count == 0) {
    count = 1;
    argv = fallback;
  }
  new QApplication(count, argv);
  core::ConfigureApplication();
  // The program's recovery copies go to a folder of the test run's own, gone
  // when it ends, never among the user's.
  static QTemporaryDir state;
  if (state.isValid()) qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
}

void FailNextCall(const char* function, DWORD error) {
  if (function == nullptr) return;
  // Arming the same function again replaces its error; it does not queue a second failure.
  ArmedFailures()[function] = error;
  seams::Installed().fail = OnCall;
}

void ResetFailures() {
  ArmedFailures().clear();
  seams::Installed().fail = nullptr;
}

// Rows lie one after another: with a width of 10, the pixel (3, 2) is at index 2 * 10 + 3 = 23.
// Points outside read as white.
COLORREF Image::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return RGB(255, 255, 255);
  return core::FromQColor(
      pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]);
}

Image ClientImage(HWND window) {
  Image result;
  core::Window* found = core::LookupWindow(window);
  if (found == nullptr || found->adopted) return result;
  core::Surface& surface = found->surface;
  surface.Ensure();
  surface.EndPainting();
  QImage logical = surface.image;
  if (!qFuzzyCompare(surface.dpr, 1.0) && !surface.logical.isEmpty())
    logical = surface.image.scaled(surface.Backed(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  result.width = surface.logical.width();
  result.height = surface.logical.height();
  // Beyond a capped image the window holds nothing: white, as outside it.
  const QSize backed = surface.Backed();
  result.pixels.assign(static_cast<size_t>(result.width) * static_cast<size_t>(result.height),
                       0xFFFFFF);
  for (int y = 0; y < backed.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(logical.constScanLine(y));
    uint32_t* row = result.pixels.data() + static_cast<size_t>(y) * result.width;
    for (int x = 0; x < backed.width(); ++x) row[x] = line[x] & 0xFFFFFF;
  }
  return result;
}

void ProcessEvents() {
  if (qApp == nullptr) return;
  // Bounded, so a procedure that never validates its paint cannot hang a test.
  int budget = 100000;
  for (int round = 0; round < 1000 && budget > 0; ++round) {
    core::FlushAllSurfaces();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MSG msg;
    bool dispatched = false;
    while (budget-- > 0 && core::TakeMessage(&msg, nullptr, 0, 0, false)) {
      DispatchMessageA(&msg);
      dispatched = true;
    }
    // The first round never ends the loop, so whatever it set off gets a second pass even when no
    // message was dispatched.
    if (!dispatched && round > 0) break;
  }
  core::FlushAllSurfaces();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void RunSoon(std::function<void()> task) { QTimer::singleShot(0, qApp, std::move(task)); }

void ResetPlatform() {
  // Comes before the windows are destroyed, so nothing drawn during the teardown is recorded.
  StopRecording();
  core::DestroyAllWindows();
  core::ResetQueue();
  core::ResetDcs();
  core::ResetGdiObjects();
  core::ResetClasses();
  ResetRecorder();
  ResetFailures();
  ResetResponders();
  ResetMenus();
  ResetFileSeams();
  SetLastError(ERROR_SUCCESS);
  if (qApp != nullptr) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace platform::testing
