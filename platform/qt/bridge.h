// What the two rooms of the Qt backend offer each other: the window core
// (core/: handles, windows, queue, painting, GDI, text) and the interactive part
// (ui/: menus, message boxes, dialogs). They meet only here.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "platform/resource_types.h"
#include "platform/win32.h"

class QMenuBar;
class QPaintDevice;
class QWidget;

namespace platform {

// ---- Provided by the window core ---------------------------------------------

using WindowProcFn = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

// Makes a top-level widget built elsewhere (a dialog) a window of ours: it gets a
// handle, messages posted or sent to it reach proc, and GetWindowRect, MoveWindow,
// ShowWindow, EnableWindow, IsWindow and DestroyWindow work on it. The widget stays
// owned by the caller; ForgetWindow drops the handle without deleting the widget.
HWND AdoptWindow(QWidget* topLevel, WindowProcFn proc, HWND owner);
void ForgetWindow(HWND window);

// True once another client destroyed the top-level's native window (a modal
// loop on it then ends as cancelled); cleared when it gets a new one.
bool NativeWindowLost(const QWidget* topLevel);
void ForgetNativeWindowLoss(QWidget* topLevel);

QWidget* TopLevelOf(HWND window);        // nullptr when the handle is null or stale
HWND HandleOf(const QWidget* topLevel);  // nullptr for widgets that are not ours
HWND OwnerOf(HWND window);

// Dispatches queued messages (and the paints they cause) and pumps Qt, blocking in
// the wait, until done() holds; done() is tested inside the wait too. Returns false
// when WM_QUIT arrived meanwhile: the loop then ends and the quit is posted again.
bool RunModalLoop(const std::function<bool()>& done);

// A DC of its own on a printer or a picture: width x height logical units,
// white, painting on the device once begun. DeleteDC frees it with the device.
HDC NewDeviceDc(std::unique_ptr<QPaintDevice> device, QSize logical);
QPaintDevice* DeviceOf(HDC dc);  // nullptr unless a DC made by NewDeviceDc
// Begins painting on the device (a printer starts its job), first filling the
// whole of it with white if asked; false when it cannot.
bool BeginDevicePainting(HDC dc, bool fillWhite = false);
// Ends painting: a printer finishes its job, a picture is complete.
void EndDevicePainting(HDC dc);

// Starts keeping the modifier keys with each input message (GetKeyState), so
// that the first key is known too; later calls do nothing.
void WatchInputModifiers();

// Windows-1252 conversions through Qt's ICU-backed codec.
QString FromCp1252(const char* text, int length = -1);
QByteArray ToCp1252(const QString& text);

const ModuleResources* ResourcesOf(HINSTANCE instance);
// Resource names: integer identifiers (MAKEINTRESOURCEA) match by value, names
// regardless of case.
bool SameResourceName(const char* stored, LPCSTR wanted);
void SetLastErrorCode(DWORD error);

// ---- Provided by the interactive part -------------------------------------------

// A menu bar for the window, built from the menu; choosing an item posts
// WM_COMMAND (id, 0) to the window.
QMenuBar* CreateMenuBar(HMENU menu, HWND window);

// Forgets every menu loaded so far (a fresh platform between tests).
void ResetMenus();

}  // namespace platform
