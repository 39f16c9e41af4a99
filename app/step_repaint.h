// Repainting the output window from one step of a playback to the next with
// the pixels a whole repaint gives, at the cost of what the step changed.
// StartStepRepaint and PaintFirstStep paint the first picture whole; then RepaintStep is the one
// call per step (after PaintFirstStep), and the window's WM_PAINT hands its paints to
// PaintStepPicture. The step line is the caller's: it draws the line over
// whatever PaintStepPicture painted where the line lies.
#pragma once

#include "graph/annotation.h"
#include "graph/graph.h"
#include "platform/win32.h"

// `graph` must outlive the playback; `start` is the picture at step 0. From
// here on the window's paints go through PaintStepPicture; PaintFirstStep then
// paints step 0 whole, once the window's view is settled.
void StartStepRepaint(HWND window, const Graph& graph, const Annotation& start);
void PaintFirstStep();
void StopStepRepaint();

// After the window's picture changed from `from` to `to`: paints exactly what
// differs, and `text`, the part of the step line whose words change.
void RepaintStep(const Annotation& from, const Annotation& to, const RECT& text);

// The boxes a WM_PAINT during playback painted.
struct StepPaint {
  const RECT* boxes;
  int count;
};
// Paints `picture` (the current step's) within what this WM_PAINT is for.
StepPaint PaintStepPicture(HDC dc, const PAINTSTRUCT& paint, const Annotation& picture);
bool StepPaintMeets(const StepPaint& paint, const RECT& box);
