// What a DC draws into: a window's persistent client image or a memory DC's
// bitmap.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <memory>

#include "platform/win32.h"

class QWidget;

namespace platform::core {

// One painter stays open on the image while DCs draw and is closed before the
// image is read, blitted or resized.
struct Surface {
  QImage image;  // logical size × device-pixel ratio, RGB32
  QSize logical;
  qreal dpr = 1.0;
  // When set (a printer, a picture file), painted instead of the image; it
  // outlives the painter, which is destroyed first.
  std::unique_ptr<QPaintDevice> device;
  QPainter painter;
  HDC painterDc = nullptr;  // whose clip the painter holds
  uint64_t painterVersion = 0;
  QRect dirty;                // logical pixels drawn since the last flush
  QWidget* widget = nullptr;  // shows the surface, when it belongs to a window
  bool deferred = false;
  QColor deferredFill;

  // An image for the logical size, no larger than the cap a side; filled.
  void Allocate(QSize size, qreal ratio, QColor fill);
  // The same, made only when something first draws, reads or shows it: a
  // window that is never shown (or not yet) holds no image.
  void Defer(QSize size, qreal ratio, QColor fill);
  void Ensure();
  // The device size of the image for that logical size.
  static QSize ImageSizeFor(QSize size, qreal ratio);
  // The logical part of the surface that the image holds: all of it below the cap.
  QSize Backed() const;
  void EndPainting();
  void FlushDirty();
};

}  // namespace platform::core
