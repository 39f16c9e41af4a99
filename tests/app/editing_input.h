// Mouse gestures on the main window for the editing tests, delivered through the
// platform's real input path and dispatched before returning, and small readers
// of what the gestures drew.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "app/globals.h"
#include "platform/testing.h"
#include "tests/app/support.h"

namespace editing_test {

namespace pt = platform::testing;

inline void Press(int x, int y) {
  pt::MousePress(g_mainWindow, x, y);
  pt::ProcessEvents();
}

inline void Move(int x, int y, bool held = true) {
  pt::MouseMove(g_mainWindow, x, y, held);
  pt::ProcessEvents();
}

inline void Release(int x, int y) {
  pt::MouseRelease(g_mainWindow, x, y);
  pt::ProcessEvents();
}

// A press and a release at the same point.
inline void Click(POINT p) {
  Press(p.x, p.y);
  Release(p.x, p.y);
}

// Press at from, one move half-way, one at to, release at to.
inline void Drag(POINT from, POINT to) {
  Press(from.x, from.y);
  Move((from.x + to.x) / 2, (from.y + to.y) / 2);
  Move(to.x, to.y);
  Release(to.x, to.y);
}

inline std::string Status() { return g_statusText; }

// A line drawn with MoveToEx + LineTo: its ends and its pen.
struct Line {
  POINT from;
  POINT to;
  int penStyle;
  int penWidth;
  COLORREF penColor;
};

// Every MoveToEx + LineTo pair recorded since recording last started.
inline std::vector<Line> RecordedLines() {
  std::vector<Line> lines;
  POINT current{0, 0};
  for (const pt::GdiRecord& record : pt::Recorded()) {
    if (record.op == pt::GdiOp::MoveTo) current = record.points.at(0);
    if (record.op == pt::GdiOp::LineTo) {
      lines.push_back(
          {current, record.points.at(0), record.penStyle, record.penWidth, record.penColor});
      current = record.points.at(0);
    }
  }
  return lines;
}

// Pixels of exactly this colour in the window's client image inside the rectangle.
inline int PixelsOfColor(HWND window, RECT area, COLORREF color) {
  const pt::Image image = pt::ClientImage(window);
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (image.Pixel(x, y) == color) ++count;
    }
  }
  return count;
}

inline POINT Offset(POINT p, int dx, int dy) { return POINT{p.x + dx, p.y + dy}; }

}  // namespace editing_test
