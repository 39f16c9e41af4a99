// Keeping the backing image the size of the client area through every resize.
#include "platform/qt/core/resize.h"

#include <QPainter>
#include <QWidget>

#include "platform/qt/core/window_table.h"

namespace platform::core {

namespace {

// The picture is kept where it was; what the resize uncovers gets the class
// brush and needs painting.
void ResizeSurface(Window& window, QSize size, qreal ratio) {
  Surface& surface = window.surface;
  const QSize oldSize = surface.logical;
  const bool ratioChanged = !qFuzzyCompare(ratio, surface.dpr);
  QColor fill = Qt::white;
  BackgroundOf(window, &fill);
  if (surface.image.isNull()) {
    if (surface.widget != nullptr && !surface.widget->isVisible()) {
      surface.Defer(size, ratio, fill);
    } else {
      surface.Allocate(size, ratio, fill);
    }
    return;
  }
  surface.EndPainting();
  if (!ratioChanged && Surface::ImageSizeFor(size, ratio) == surface.image.size()) {
    // Beyond the cap before and after: the image stays, only the window grew.
    surface.logical = size;
  } else {
    // Moved out, so that the surface never holds two images of its own.
    const QImage previous = std::move(surface.image);
    surface.Allocate(size, ratio, fill);
    QPainter painter(&surface.image);
    painter.drawImage(QRectF(0, 0, previous.width() / previous.devicePixelRatio(),
                             previous.height() / previous.devicePixelRatio()),
                      previous);
  }
  const bool widthChanged = size.width() != oldSize.width();
  const bool heightChanged = size.height() != oldSize.height();
  const UINT style = window.cls.style;
  if (ratioChanged || (widthChanged && (style & CS_HREDRAW)) ||
      (heightChanged && (style & CS_VREDRAW))) {
    InvalidateAll(window, true);
  } else {
    Invalidate(window, QRegion(QRect(QPoint(0, 0), size)) - QRegion(QRect(QPoint(0, 0), oldSize)),
               true);
  }
}

}  // namespace

void SyncSurface(Window& window) {
  if (window.adopted || window.surface.widget == nullptr) return;
  const QSize size = window.surface.widget->size();
  const qreal ratio = window.surface.widget->devicePixelRatioF();
  Surface& surface = window.surface;
  const bool sizeChanged = size != surface.logical;
  if (!surface.image.isNull() && !sizeChanged && qFuzzyCompare(ratio, surface.dpr)) return;
  ResizeSurface(window, size, ratio);
  if (window.created && sizeChanged) {
    SendMessageA(window.handle, WM_SIZE, 0, MAKELPARAM(size.width(), size.height()));
  }
}

}  // namespace platform::core
