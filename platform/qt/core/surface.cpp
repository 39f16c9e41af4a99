// The images DCs draw into.
#include "platform/qt/core/surface.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace platform::core {
namespace {

// The image is never wider or taller than this many device pixels: a window
// stretched to the X limit (32767) would otherwise take 4 GB for its image, and
// as much again for Qt's own backing store once painted. Enough for any
// screen; what lies beyond it is never drawn.
int MaxImageSide() {
  int side = 8192;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    side = std::max({side, pixels.width(), pixels.height()});
  }
  return std::min(side, 16384);
}

}  // namespace

QSize Surface::ImageSizeFor(QSize size, qreal ratio) {
  const int cap = MaxImageSide();
  return (size.expandedTo(QSize(1, 1)) * ratio).boundedTo(QSize(cap, cap));
}

void Surface::Allocate(QSize size, qreal ratio, QColor fill) {
  EndPainting();
  logical = size;
  dpr = ratio;
  deferred = false;
  image = QImage();  // the old one goes before the new one is made
  image = QImage(ImageSizeFor(size, ratio), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(fill);
}

void Surface::Defer(QSize size, qreal ratio, QColor fill) {
  EndPainting();
  logical = size;
  dpr = ratio;
  image = QImage();
  deferred = true;
  deferredFill = fill;
}

void Surface::Ensure() {
  if (deferred) Allocate(logical, dpr, deferredFill);
}

QSize Surface::Backed() const {
  if (image.isNull()) return {};
  return QSize(static_cast<int>(image.width() / dpr), static_cast<int>(image.height() / dpr))
      .boundedTo(logical);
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
