// The images DCs draw into.
#include "platform/qt/core/surface.h"

#include <QWidget>

namespace platform::core {

void Surface::Allocate(QSize size, qreal ratio, QColor fill) {
  EndPainting();
  logical = size;
  dpr = ratio;
  image = QImage(size.expandedTo(QSize(1, 1)) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(fill);
}

void Surface::EndPainting() {
  if (painter.isActive()) painter.end();
  painterDc = nullptr;
}

void Surface::FlushDirty() {
  if (dirty.isEmpty()) return;
  if (widget != nullptr && widget->isVisible()) widget->update(dirty);
  dirty = QRect();
}

}  // namespace platform::core
