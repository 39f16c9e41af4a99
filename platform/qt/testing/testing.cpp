// Test seams of the window core: the backing image of a window, draining the
// event loop and the queue, running a task from inside a loop, and resetting
// the whole platform between tests.
#include <QApplication>
#include <QTimer>

#include "platform/qt/core.h"
#include "platform/qt/widgets.h"

namespace platform::testing {

COLORREF Image::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return RGB(255, 255, 255);
  return core::FromQColor(pixels[static_cast<size_t>(y) * static_cast<size_t>(width) +
                                 static_cast<size_t>(x)]);
}

Image ClientImage(HWND window) {
  Image result;
  core::Window* found = core::LookupWindow(window);
  if (found == nullptr || found->adopted) return result;
  core::Surface& surface = found->surface;
  surface.EndPainting();
  QImage logical = surface.image;
  if (!qFuzzyCompare(surface.dpr, 1.0) && !surface.logical.isEmpty())
    logical = surface.image.scaled(surface.logical, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  result.width = surface.logical.width();
  result.height = surface.logical.height();
  result.pixels.reserve(static_cast<size_t>(result.width) * static_cast<size_t>(result.height));
  for (int y = 0; y < result.height; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(logical.constScanLine(y));
    for (int x = 0; x < result.width; ++x) result.pixels.push_back(line[x] & 0xFFFFFF);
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
    if (!dispatched && round > 0) break;
  }
  core::FlushAllSurfaces();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void RunSoon(std::function<void()> task) {
  QTimer::singleShot(0, qApp, std::move(task));
}

void ResetPlatform() {
  StopRecording();
  core::DestroyAllWindows();
  core::ResetQueue();
  core::ResetDcs();
  core::ResetGdiObjects();
  core::ResetClasses();
  core::ResetRecorder();
  core::ResetFailures();
  ResetInteractiveState();
  SetLastError(ERROR_SUCCESS);
  if (qApp != nullptr) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace platform::testing
