// Test seams of the platform layer. All of them are off until a test turns them
// on, and none of them is used by the program itself. Nothing here includes Qt,
// so tests of the application see the same surface as the application.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace platform::testing {

// Creates the application object that the platform needs, once per process, for
// test programs that do not start through the platform's main(). Uses the
// offscreen platform unless QT_QPA_PLATFORM says otherwise.
void EnsureApplication(int* argc, char** argv);

// ---- Recorder of GDI primitives ----------------------------------------------

enum class GdiOp { Ellipse, MoveTo, LineTo, PolyBezier, DrawText, BitBlt };

struct GdiRecord {
  GdiOp op;
  HDC dc;
  std::vector<POINT> points;  // Ellipse: none; MoveTo/LineTo: 1; PolyBezier: all; BitBlt: dest, src
  RECT rect;                  // Ellipse bounding box, DrawText rectangle, BitBlt destination box
  // State of the DC when the primitive ran.
  bool hasPen;  // false when the DC holds no pen
  int penStyle;
  int penWidth;
  COLORREF penColor;
  bool hasBrush;  // false when the DC holds no brush (or the null brush)
  COLORREF brushColor;
  COLORREF textColor;
  std::string text;  // DrawText: the text drawn (Windows-1252), after the length cut
  UINT format;       // DrawText flags
};

// Starts recording every primitive drawn through any DC, clearing what was
// recorded before. Recording stops with StopRecording or ResetPlatform.
void StartRecording();
void StopRecording();
const std::vector<GdiRecord>& Recorded();

// GDI objects created and not yet deleted (pens, brushes, memory DCs, DCs not
// released). Stock objects do not count.
int LiveGdiObjectCount();

// The next call of the named GDI function ("BitBlt") fails with this error code.
void FailNextCall(const char* function, DWORD error);

// ---- Window contents --------------------------------------------------------------

struct Image {
  int width = 0;  // logical client pixels
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB per pixel, row by row
  // The pixel as a COLORREF (0x00BBGGRR); white outside the image.
  COLORREF Pixel(int x, int y) const;
};

// A copy of the window's backing image of its client area, in logical pixels.
Image ClientImage(HWND window);

// ---- Input through the same translation path as real events ------------------------

void MousePress(HWND window, int x, int y);  // left button, client point
void MouseMove(HWND window, int x, int y, bool leftButtonHeld);
void MouseRelease(HWND window, int x, int y);
// The middle button pressed at one client point, moved to another and released.
void MiddleDrag(HWND window, int fromX, int fromY, int toX, int toY);
// A turn of the wheel over a client point: WHEEL_DELTA a notch, positive away
// from the user; with Ctrl held or not.
void MouseWheel(HWND window, int x, int y, int delta, bool control);
// Return, Escape, Space, arrows, Home, End, Page Up and Down, Tab, Delete,
// Backspace, 'A'..'Z', '0'..'9', VK_OEM_MINUS.
void KeyClick(HWND window, int virtualKey);
void AltKey(HWND window, char letter);  // Alt+letter, as for a menu mnemonic
// A key with Ctrl and/or Shift held, as for an accelerator: 'A'..'Z', '0'..'9',
// VK_OEM_PLUS, VK_OEM_MINUS, VK_DELETE, VK_ESCAPE, VK_F1 or VK_TAB.
void KeyChord(HWND window, int virtualKey, bool control, bool shift);
void TypeText(HWND window, const char* text);  // Windows-1252 characters, one key each
void RequestClose(HWND window);                // the window manager's close request
// Another X client destroying the window's native window (a dialog's too), as
// the layer learns it from the X server; nullptr: the message box open now.
// False when there is no such window.
bool DestroyFromOutside(HWND window);

// Processes pending Qt events and dispatches queued messages (and the paints they
// cause) until nothing is left. For tests that do not run a message loop.
void ProcessEvents();

// Runs the task from the event loop once the current work is done; lets a test
// act inside WinMain's message loop or a modal loop.
void RunSoon(std::function<void()> task);

// ---- Modal responder and beeps ---------------------------------------------------

struct MessageBoxCall {
  HWND owner;
  std::string text;     // Windows-1252
  std::string caption;  // Windows-1252
  UINT style;
  int beepsBefore;  // beep count when the box opened
};

// When set, a message box calls it instead of showing itself, and returns what
// it answers. Pass nullptr to show real boxes again.
void SetMessageBoxResponder(std::function<int(const MessageBoxCall&)> responder);

// When set, called once a dialog is shown and initialised, from inside its modal
// loop, with the dialog's handle; it answers through the real controls and keys
// (TypeText on GetDlgItem, KeyClick VK_RETURN / VK_ESCAPE, RequestClose).
void SetDialogResponder(std::function<void(HWND dialog)> responder);

// When set, a file or print dialog of the toolkit shows for real, calls it
// once open with its title and the texts of its push buttons (Windows-1252,
// mnemonic '&' kept), and is then cancelled: for checking its language.
struct ToolkitDialogCall {
  std::string title;
  std::vector<std::string> buttons;
};
void SetToolkitDialogWatcher(std::function<void(const ToolkitDialogCall&)> watcher);

int BeepCount();

// Presses VK_RETURN, VK_ESCAPE or a letter 'A'..'Z' (with Alt held when `alt`,
// as for a mnemonic) in the message box that is open now (boxes have no window
// handle of their own). False when no box is open.
bool KeyClickMessageBox(int virtualKey, bool alt = false);

// Every message box shown or answered since the last ResetPlatform.
const std::vector<MessageBoxCall>& MessageBoxes();

// Destroys every window, unregisters every class, clears the queue, the seams
// and the counters: a fresh platform for the next test.
void ResetPlatform();

}  // namespace platform::testing
