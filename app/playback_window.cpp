// Playback in the output window: the state of the one playback, its keys and
// its step line. What a step repaints, and how, is step_repaint's.
#include "app/playback_window.h"

#include <algorithm>
#include <utility>

#include "app/distance_matrix_window.h"
#include "app/globals.h"
#include "app/placement.h"
#include "app/shell.h"
#include "app/step_repaint.h"
#include "app/view.h"
#include "draw/draw.h"
#include "draw/legend.h"
#include "resources/resource.h"

namespace {

constexpr int kStepLineHeight = 18;

struct PlaybackState {
  bool stepByStep = false;
  bool active = false;
  Playback playback;
  Annotation picture;
  int step = 0;
};

PlaybackState& State() {
  static PlaybackState state;
  return state;
}

RECT ClientOf(HWND window) {
  RECT client{0, 0, 0, 0};
  GetClientRect(window, &client);
  return client;
}

RECT StepLineRect(HWND window) {
  const RECT client = ClientOf(window);
  return RECT{0, 0, client.right, kStepLineHeight};
}

void DrawStepLine(HDC dc, HWND window) {
  const PlaybackState& state = State();
  char text[160];
  DescribeStep(state.playback, state.step, text, sizeof text);
  RECT line = StepLineRect(window);
  DrawTextA(dc, text, -1, &line, DT_SINGLELINE);
}

// The part of the step line that the texts of both steps take: the rest of
// it shows the picture, which the step leaves alone there. A few pixels more
// for glyphs reaching past their advance.
RECT StepTextBox(int from, int to) {
  const PlaybackState& state = State();
  RECT line = StepLineRect(g_outputWindow);
  HDC dc = GetDC(g_outputWindow);
  if (dc == nullptr) return line;
  LONG right = 0;
  for (const int step : {from, to}) {
    char text[160];
    DescribeStep(state.playback, step, text, sizeof text);
    RECT box = line;
    DrawTextA(dc, text, -1, &box, DT_SINGLELINE | DT_CALCRECT);
    right = std::max(right, box.right + 4);
  }
  ReleaseDC(g_outputWindow, dc);
  line.right = std::min(line.right, right);
  return line;
}

void GoTo(int step) {
  PlaybackState& state = State();
  step = std::clamp(step, 0, StepCount(state.playback));
  if (step == state.step) return;
  const int before = state.step;
  // Whatever was waiting is painted first, so the next paints cover only the step.
  UpdateWindow(g_outputWindow);
  const Annotation from = state.picture;
  state.picture = AnnotationAfter(state.playback, step);
  state.step = step;
  DistanceMatrixFollows(&state.playback, step);
  // The footprints are graph pixels; a zoomed window takes the step whole.
  if (!ViewOf(g_outputWindow).Actual()) {
    InvalidateRect(g_outputWindow, nullptr, TRUE);
    UpdateWindow(g_outputWindow);
    return;
  }
  RepaintStep(from, state.picture, StepTextBox(before, step));
}

}  // namespace

bool StepByStepOn() { return State().stepByStep; }

void ResetPlayback() {
  PlaybackState& state = State();
  state.stepByStep = false;
  state.active = false;
  state.step = 0;
  StopStepRepaint();
  DistanceMatrixFollows(nullptr, 0);
}

void ToggleStepByStep(HWND window) {
  PlaybackState& state = State();
  state.stepByStep = !state.stepByStep;
  MarkMenuItem(window, IDM_STEP_BY_STEP, state.stepByStep);
}

void StartPlayback(Playback playback) {
  PlaybackState& state = State();
  state.playback = std::move(playback);
  state.picture = AnnotationAfter(state.playback, 0);
  state.step = 0;
  state.active = true;
  StartStepRepaint(g_outputWindow, state.playback.graph, state.picture);
  ShowOutputWindow();
  FitGraph(g_outputWindow, kStepLineHeight, true);
  PaintFirstStep();
  DistanceMatrixFollows(&state.playback, 0);
}

bool PlaybackActive() { return State().active; }

int PlaybackStep() { return State().step; }

const Playback& CurrentPlayback() { return State().playback; }

const Annotation& PlaybackPicture() { return State().picture; }

void EndPlayback() {
  PlaybackState& state = State();
  if (!state.active) return;
  state.active = false;
  StopStepRepaint();
  DistanceMatrixFollows(nullptr, 0);
  InvalidateRect(g_outputWindow, nullptr, TRUE);
  UpdateWindow(g_outputWindow);
}

bool ShownPlaybackStep(Graph* graph, Annotation* picture, char* line, int size) {
  const PlaybackState& state = State();
  if (!state.active) return false;
  *graph = state.playback.graph;
  *picture = state.picture;
  DescribeStep(state.playback, state.step, line, size);
  return true;
}

bool PlaybackTakesKey(const MSG& message) {
  if (!State().active || message.message != WM_KEYDOWN || message.hwnd != g_outputWindow)
    return false;
  switch (message.wParam) {
    case VK_RIGHT:
    case VK_SPACE:
    case VK_LEFT:
    case VK_HOME:
    case VK_END:
    case VK_ESCAPE:
      return true;
    default:
      return false;
  }
}

bool OnOutputKey(WPARAM key) {
  PlaybackState& state = State();
  if (!state.active) return false;
  switch (key) {
    case VK_RIGHT:
    case VK_SPACE:
      GoTo(state.step + 1);
      return true;
    case VK_LEFT:
      GoTo(state.step - 1);
      return true;
    case VK_HOME:
      GoTo(0);
      return true;
    case VK_END:
      GoTo(StepCount(state.playback));
      return true;
    case VK_ESCAPE:
      EndPlayback();
      return true;
    default:
      return false;
  }
}

void PaintOutputWindow(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (dc == nullptr) return;
  SetTextColor(dc, 0);
  const RECT client = ClientOf(window);
  const PlaybackState& state = State();
  if (!state.active) {
    DrawLegend(dc, g_graph, g_annotation, client);
    ApplyView(window, dc);
    Draw(dc, g_graph, g_annotation);
    EndPaint(window, &paint);
    return;
  }
  const StepPaint painted = PaintStepPicture(dc, paint, state.picture);
  if (StepPaintMeets(painted, StepLineRect(window))) DrawStepLine(dc, window);
  EndPaint(window, &paint);
}
