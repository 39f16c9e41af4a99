// Device contexts: a painter aimed at a surface with its own selected objects,
// colours, current position and clip.
#pragma once

#include <QPoint>
#include <QRegion>
#include <QTransform>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/core/surface.h"
#include "platform/qt/seams.h"

namespace platform::core {

// How logical units become device pixels: MM_TEXT maps one to one, the two
// scalable modes by the ratio of the viewport's extents to the window's, then
// the viewport origin moves the result.
struct Mapping {
  int mode = MM_TEXT;
  SIZE window{1, 1};
  SIZE viewport{1, 1};
  POINT origin{0, 0};
};

struct Dc {
  HDC handle = nullptr;
  enum class Kind { Window, Paint, Memory, Device } kind = Kind::Window;
  HWND window = nullptr;
  Surface* surface = nullptr;           // null once the window is gone
  std::unique_ptr<Surface> ownSurface;  // memory DCs
  HGDIOBJ pen = nullptr;
  HGDIOBJ brush = nullptr;
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  QPoint position;
  QRegion clip;
  bool clipped = false;
  uint64_t version = 1;  // bumped whenever the clip or the mapping changes
  Mapping mapping;
  QTransform world;  // the mapping as the painter takes it; identity for MM_TEXT at 0, 0
};

Dc* DcOf(HDC handle);
HDC NewDc(Dc::Kind kind, HWND window, Surface* surface);
void FreeDc(HDC handle);
void DetachDcsFrom(const Surface* surface);
bool SurfaceInUse(const Surface* surface);
int LiveDcCount();
void ResetDcs();

// The painter of the DC's surface with the DC's clip applied, or null when the
// DC draws nowhere.
QPainter* PainterFor(Dc& dc);
// Marks a rectangle in the DC's logical units as drawn, mapped to the surface.
void MarkDirty(Dc& dc, const QRect& logicalRect);

// Whether a test records the primitives; tested first, so the program never
// builds the record.
inline bool Recording() { return seams::Installed().draw != nullptr; }
inline void Record(seams::DrawOp op, const Dc& dc, std::vector<POINT> points, RECT rect,
                   std::string text = {}, UINT format = 0) {
  if (auto draw = seams::Installed().draw)
    draw(op, dc, std::move(points), rect, std::move(text), format);
}

}  // namespace platform::core
