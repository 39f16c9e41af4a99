// The window core's own records: windows with their backing surfaces, device
// contexts, GDI objects and the message queue. Only the core's files include
// this; the interactive part sees internal.h.
//
// [X] top-level windows from classes, adopted widgets, one FIFO queue with
//     paints made up on demand, mouse input without capture, WM_CLOSE from the
//     window manager and from Alt+F4
// [X] backing images at the device-pixel ratio, GetDC/BeginPaint, pens,
//     brushes, ellipses, lines, Bézier curves, DrawTextA, memory DCs, BitBlt
// [ ] child windows (WS_CHILD), keyboard messages for our own windows,
//     bitmaps (a memory DC keeps its one-pixel default), raster operations
//     other than SRCCOPY, the underline of an '&' mnemonic in DrawTextA
#pragma once

#include <QBrush>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/qt/internal.h"

class QMenuBar;

namespace platform::core {

class FrameWidget;
class ClientWidget;
struct Dc;

// Handles of every kind come from one counter and are never reused, so a stale
// handle can never name a newer object.
uintptr_t NewHandleValue();

template <typename Handle>
uintptr_t Key(Handle handle) {
  return reinterpret_cast<uintptr_t>(handle);
}

// ---- Errors and the test seam for failures --------------------------------------

// True when FailNextCall armed this function: the error is then set.
bool ConsumeFailure(const char* function);
void ResetFailures();

// ---- GDI objects ------------------------------------------------------------------

enum class GdiKind { Pen, Brush };

struct GdiObject {
  GdiKind kind;
  bool stock = false;
  int style = PS_SOLID;  // pens
  int width = 1;         // pens
  COLORREF color = 0;
  bool null = false;  // NULL_PEN, NULL_BRUSH
  QPen pen;
  QBrush brush;
  int selections = 0;  // DCs that hold it now
};

GdiObject* GdiObjectOf(HGDIOBJ handle);
QColor ToQColor(COLORREF color);
COLORREF FromQColor(QRgb rgb);
int LivePensAndBrushes();
void ResetGdiObjects();

// ---- Surfaces and device contexts -------------------------------------------------

// What a DC draws into: a window's persistent client image or a memory DC's
// bitmap. One painter stays open on it while DCs draw and is closed before the
// image is read, blitted or resized.
struct Surface {
  QImage image;  // logical size × device-pixel ratio, RGB32
  QSize logical;
  qreal dpr = 1.0;
  QPainter painter;
  HDC painterDc = nullptr;  // whose clip the painter holds
  uint64_t painterVersion = 0;
  QRect dirty;  // logical pixels drawn since the last flush
  ClientWidget* widget = nullptr;  // shows the surface, when it belongs to a window

  void Allocate(QSize size, qreal ratio, QColor fill);
  void EndPainting();
  void FlushDirty();
};

struct Dc {
  HDC handle = nullptr;
  enum class Kind { Window, Paint, Memory } kind = Kind::Window;
  HWND window = nullptr;
  Surface* surface = nullptr;  // null once the window is gone
  std::unique_ptr<Surface> ownSurface;  // memory DCs
  HGDIOBJ pen = nullptr;
  HGDIOBJ brush = nullptr;
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  QPoint position;
  QRegion clip;
  bool clipped = false;
  uint64_t version = 1;  // bumped whenever the clip changes
};

Dc* DcOf(HDC handle);
HDC NewDc(Dc::Kind kind, HWND window, Surface* surface);
void FreeDc(HDC handle);
void DetachDcsFrom(const Surface* surface);
int LiveDcCount();
void ResetDcs();

// The painter of the DC's surface with the DC's clip applied, or null when the
// DC draws nowhere.
QPainter* PainterFor(Dc& dc);
void MarkDirty(Dc& dc, const QRect& logicalRect);
void FlushAllSurfaces();

// ---- Recorder ----------------------------------------------------------------------

bool Recording();
void Record(testing::GdiOp op, const Dc& dc, std::vector<POINT> points, RECT rect,
            std::string text = {}, UINT format = 0);
void ResetRecorder();

// ---- Text --------------------------------------------------------------------------

const QFont& DefaultFont();

QIcon IconOf(HICON icon);
QCursor CursorOf(HCURSOR cursor);

// ---- Windows ------------------------------------------------------------------------

struct WindowClass {
  QString name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  LPCSTR menuName = nullptr;  // an identifier, or points at menuText
  std::string menuText;
};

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
};

Window* WindowOf(HWND handle);  // sets ERROR_INVALID_WINDOW_HANDLE when not found
Window* LookupWindow(HWND handle);  // silent
std::map<uintptr_t, std::unique_ptr<Window>>& Windows();

const WindowClass* FindClass(LPCSTR name);
void ResetClasses();

// Gives the surface the client widget's size and ratio, keeping the picture;
// sends WM_SIZE when the logical size changed.
void SyncSurface(Window& window);
bool BackgroundOf(const Window& window, QColor* color);
void Invalidate(Window& window, const QRegion& region, bool erase);
void InvalidateAll(Window& window, bool erase);
void ActivateNextAfter(HWND hidden);
void DestroyAllWindows();

// ---- The application object ----------------------------------------------------

// Before the QApplication exists: attributes that must be set first.
void PrepareApplication();
// Right after: style and fonts shared by the program and the tests.
void ConfigureApplication();

// ---- Messages ------------------------------------------------------------------------

void PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void DropMessagesFor(HWND window);
// Takes the next message for the filter: queued, then the quit, then a paint.
bool TakeMessage(MSG* msg, HWND filter, UINT first, UINT last, bool takeQuit);
void WaitForEvents();
void ResetQueue();

}  // namespace platform::core
