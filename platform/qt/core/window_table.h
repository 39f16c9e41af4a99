// The records of every window: ours (a frame, a client and a backing surface)
// and the widgets adopted from the interactive part. Lookups, invalidation and
// flushing what DCs drew live here, below the queue and the widgets.
#pragma once

#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <map>
#include <memory>

#include "platform/qt/bridge.h"
#include "platform/qt/core/classes.h"
#include "platform/qt/core/surface.h"

class QMenuBar;

namespace platform::core {

class FrameWidget;
class ClientWidget;

struct Window {
  HWND handle = nullptr;
  bool adopted = false;
  QPointer<QWidget> widget;  // the top-level of our windows, or the adopted widget
  FrameWidget* frame = nullptr;
  ClientWidget* client = nullptr;
  QMenuBar* menuBar = nullptr;
  HMENU menu = nullptr;
  WindowProcFn proc;
  WindowClass cls;
  HWND owner = nullptr;
  Surface surface;
  QRegion update;
  bool erase = false;
  bool created = false;  // WM_CREATE has been answered
  bool destroying = false;
  bool closingAfterLoss = false;  // WM_CLOSE sent for a lost native window
};

Window* WindowOf(HWND handle);         // sets ERROR_INVALID_WINDOW_HANDLE when not found
Window* LookupWindow(HWND handle);     // silent
Window* LookupWindowRaw(HWND handle);  // also while its widget is gone
std::map<uintptr_t, std::unique_ptr<Window>>& Windows();
HWND RegisterWindow(std::unique_ptr<Window> window);

bool BackgroundOf(const Window& window, QColor* color);
void Invalidate(Window& window, const QRegion& region, bool erase);
void InvalidateAll(Window& window, bool erase);
// Ends the painters nobody draws with and shows what was drawn.
void FlushAllSurfaces();

}  // namespace platform::core
