// Hooks through which the test library (platform_testing) watches and answers
// the layer. The program never sets them: each is a null pointer there, and a
// call site costs one test of it.
#pragma once

#include <string>
#include <vector>

#include "platform/win32.h"

namespace platform::core {
struct Dc;
}

namespace platform::seams {

// In the order of the test library's GdiOp.
enum class DrawOp { Ellipse, MoveTo, LineTo, PolyBezier, DrawText, BitBlt };

struct Hooks {
  // Every primitive drawn through a DC, with that DC as it is when it runs.
  void (*draw)(DrawOp op, const core::Dc& dc, std::vector<POINT> points, RECT rect,
               std::string text, UINT format) = nullptr;
  // True when the named function is to fail now; the hook has set the error.
  bool (*fail)(const char* function) = nullptr;
  // Called when a message box opens; true when it answered in *result, so
  // that no box is shown.
  bool (*messageBox)(HWND owner, const char* text, const char* caption, UINT style,
                     int* result) = nullptr;
  void (*beep)() = nullptr;
  // When set, called once a dialog is shown and active, from inside its loop.
  void (*answerDialog)(HWND dialog) = nullptr;
  // When set, called once a toolkit dialog (file, print) is open, with its
  // title and the texts of its push buttons in Windows-1252; the dialog is
  // then cancelled.
  void (*toolkitDialog)(const std::string& title,
                        const std::vector<std::string>& buttons) = nullptr;
};

Hooks& Installed();

}  // namespace platform::seams
