// The table of windows and what only needs the records: lookups, the update
// region, the class brush, and flushing the surfaces to the screen.
#include "platform/qt/core/window_table.h"

#include "platform/qt/core/dc.h"
#include "platform/qt/core/gdi_objects.h"
#include "platform/qt/core/handles.h"

namespace platform::core {

// Holds the window records in one ordered map keyed by handle value; the map owns the records,
// while the widgets belong to Qt and are only watched. Creation and adoption both enter through
// RegisterWindow, and other code reaches a record by looking up its handle. Drawing requests
// gather in a record's update region, and drawn pixels wait in its surface until the flush.
std::map<uintptr_t, std::unique_ptr<Window>>& Windows() {
  static std::map<uintptr_t, std::unique_ptr<Window>> windows;
  return windows;
}

Window* LookupWindow(HWND handle) {
  auto found = Windows().find(Key(handle));
  // A record whose widget Qt has deleted counts as missing, so callers may use the widget of a
  // found window without a null check.
  if (found == Windows().end() || found->second->widget.isNull()) return nullptr;
  return found->second.get();
}

Window* LookupWindowRaw(HWND handle) {
  auto found = Windows().find(Key(handle));
  return found == Windows().end() ? nullptr : found->second.get();
}

Window* WindowOf(HWND handle) {
  Window* window = LookupWindow(handle);
  if (window == nullptr) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return window;
}

HWND RegisterWindow(std::unique_ptr<Window> window) {
  // The handle is stored in the record before the move, so code walking the table can read it
  // there.
  HWND handle = reinterpret_cast<HWND>(NewHandleValue());
  window->handle = handle;
  Windows()[Key(handle)] = std::move(window);
  return handle;
}

// On false the colour is left untouched.
bool BackgroundOf(const Window& window, QColor* color) {
  const GdiObject* brush = GdiObjectOf(window.cls.background);
  if (brush == nullptr || brush->kind != GdiKind::Brush || brush->null) return false;
  *color = ToQColor(brush->color);
  return true;
}

void Invalidate(Window& window, const QRegion& region, bool erase) {
  const QRegion inside = region & QRect(QPoint(0, 0), window.surface.logical);
  if (inside.isEmpty()) return;
  window.update += inside;
  // An erase request sticks: a later call with erase false does not cancel it.
  window.erase = window.erase || erase;
}

void InvalidateAll(Window& window, bool erase) {
  Invalidate(window, QRegion(QRect(QPoint(0, 0), window.surface.logical)), erase);
}

void FlushAllSurfaces() {
  for (auto& [key, window] : Windows()) {
    Surface& surface = window->surface;
    // A painter that a DC still draws with stays open; what it has drawn so far is flushed all the
    // same.
    if (!SurfaceInUse(&surface)) surface.EndPainting();
    surface.FlushDirty();
  }
}

}  // namespace platform::core

namespace platform {

HWND AdoptWindow(QWidget* topLevel, WindowProcFn proc, HWND owner) {
  if (topLevel == nullptr || !proc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto window = std::make_unique<core::Window>();
  window->adopted = true;
  window->widget = topLevel;
  window->proc = std::move(proc);
  window->owner = owner;
  // No WM_CREATE is sent for an adopted widget, so it counts as created from the start.
  window->created = true;
  return core::RegisterWindow(std::move(window));
}

QWidget* TopLevelOf(HWND window) {
  core::Window* found = core::LookupWindow(window);
  return found == nullptr ? nullptr : found->widget.data();
}

HWND HandleOf(const QWidget* topLevel) {
  // Needed before the search: a record whose widget is gone holds null and would match a null
  // argument.
  if (topLevel == nullptr) return nullptr;
  for (const auto& [key, window] : core::Windows()) {
    // The surface's widget is the client widget of our windows.
    if (window->widget == topLevel ||
        (window->surface.widget != nullptr && window->surface.widget == topLevel))
      return window->handle;
  }
  return nullptr;
}

HWND OwnerOf(HWND window) {
  core::Window* found = core::LookupWindow(window);
  return found == nullptr ? nullptr : found->owner;
}

}  // namespace platform
