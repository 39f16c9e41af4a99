// DCs on printers and pictures, their device capabilities, and the mapping of
// logical to device units that lets a program draw the same picture at any
// size: MM_TEXT (one unit a device pixel), MM_ISOTROPIC and MM_ANISOTROPIC
// (window and viewport extents, a viewport origin). The mapping becomes the
// painter's world transform, so pens, curves and text all scale with it.
//
// [X] window extents, viewport extents and origin; isotropic keeps the aspect
// [X] mappings on window, paint and memory DCs as on printers
// [ ] window origins, MM_LOMETRIC and the other fixed modes
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>
#include <cstdlib>
#include <unordered_map>

#include "platform/qt/bridge.h"
#include "platform/qt/core/dc.h"
#include "platform/qt/core/handles.h"

namespace platform {
namespace {

core::Dc* DeviceDc(HDC handle) {
  core::Dc* dc = core::DcOf(handle);
  return dc != nullptr && dc->kind == core::Dc::Kind::Device ? dc : nullptr;
}

// Every kind of DC maps: a printer's to fit the page, a window's to show its
// picture zoomed.
core::Mapping* MappingOf(HDC handle) {
  core::Dc* dc = core::DcOf(handle);
  return dc != nullptr ? &dc->mapping : nullptr;
}

QTransform TransformOf(const core::Mapping& m) {
  if (m.mode == MM_TEXT || m.window.cx == 0 || m.window.cy == 0) {
    return QTransform::fromTranslate(m.origin.x, m.origin.y);
  }
  double sx = static_cast<double>(m.viewport.cx) / m.window.cx;
  double sy = static_cast<double>(m.viewport.cy) / m.window.cy;
  if (m.mode == MM_ISOTROPIC) {
    const double s = std::min(std::abs(sx), std::abs(sy));
    sx = sx < 0 ? -s : s;
    sy = sy < 0 ? -s : s;
  }
  return QTransform(sx, 0, 0, sy, m.origin.x, m.origin.y);
}

// The next primitive sets the painter up with the new mapping.
void Apply(HDC handle) {
  core::Dc* dc = core::DcOf(handle);
  if (dc == nullptr) return;
  dc->world = TransformOf(dc->mapping);
  ++dc->version;
}

}  // namespace

HDC NewDeviceDc(std::unique_ptr<QPaintDevice> device, QSize logical) {
  auto surface = std::make_unique<core::Surface>();
  surface->logical = logical;
  surface->device = std::move(device);
  HDC handle = core::NewDc(core::Dc::Kind::Device, nullptr, surface.get());
  core::DcOf(handle)->ownSurface = std::move(surface);
  return handle;
}

QPaintDevice* DeviceOf(HDC handle) {
  core::Dc* dc = DeviceDc(handle);
  return dc != nullptr && dc->surface != nullptr ? dc->surface->device.get() : nullptr;
}

bool BeginDevicePainting(HDC handle, bool fillWhite) {
  core::Dc* dc = DeviceDc(handle);
  QPainter* painter = dc != nullptr ? core::PainterFor(*dc) : nullptr;
  if (painter == nullptr) return false;
  if (fillWhite) {
    // The page in device pixels, whatever mapping the program chose already.
    painter->setWorldTransform(QTransform());
    painter->fillRect(QRect(QPoint(0, 0), dc->surface->logical), Qt::white);
    dc->surface->painterDc = nullptr;
  }
  return true;
}

void EndDevicePainting(HDC handle) {
  if (core::Dc* dc = DeviceDc(handle); dc != nullptr && dc->surface != nullptr) {
    dc->surface->EndPainting();
  }
}

}  // namespace platform

int GetDeviceCaps(HDC handle, int index) {
  platform::core::Dc* dc = platform::core::DcOf(handle);
  if (dc == nullptr) return 0;
  const QPaintDevice* device = dc->surface != nullptr ? dc->surface->device.get() : nullptr;
  const QSize size = dc->surface != nullptr ? dc->surface->logical : QSize();
  switch (index) {
    case HORZRES:
      return size.width();
    case VERTRES:
      return size.height();
    case LOGPIXELSX:
      return device != nullptr ? device->logicalDpiX() : 96;
    case LOGPIXELSY:
      return device != nullptr ? device->logicalDpiY() : 96;
    default:
      return 0;
  }
}

int SetMapMode(HDC dc, int mode) {
  platform::core::Mapping* m = platform::MappingOf(dc);
  if (m == nullptr || (mode != MM_TEXT && mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC)) {
    return 0;
  }
  const int previous = m->mode;
  m->mode = mode;
  platform::Apply(dc);
  return previous;
}

BOOL SetWindowExtEx(HDC dc, int x, int y, SIZE* previous) {
  platform::core::Mapping* m = platform::MappingOf(dc);
  if (m == nullptr || x == 0 || y == 0) return FALSE;
  if (previous != nullptr) *previous = m->window;
  if (m->mode != MM_TEXT) m->window = {x, y};
  platform::Apply(dc);
  return TRUE;
}

BOOL SetViewportExtEx(HDC dc, int x, int y, SIZE* previous) {
  platform::core::Mapping* m = platform::MappingOf(dc);
  if (m == nullptr || x == 0 || y == 0) return FALSE;
  if (previous != nullptr) *previous = m->viewport;
  if (m->mode != MM_TEXT) m->viewport = {x, y};
  platform::Apply(dc);
  return TRUE;
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous) {
  platform::core::Mapping* m = platform::MappingOf(dc);
  if (m == nullptr) return FALSE;
  if (previous != nullptr) *previous = m->origin;
  m->origin = {x, y};
  platform::Apply(dc);
  return TRUE;
}
