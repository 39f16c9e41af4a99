// Playback in the output window: the state of the one playback, its keys and
// its step line. What a step repaints, and how, is step_repaint's.
#include "app/playback_window.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

#include "app/distance_matrix_window.h"
#include "app/globals.h"
#include "app/placement.h"
#include "app/playback_panel.h"
#include "app/prediction.h"
#include "app/shell.h"
#include "app/step_repaint.h"
#include "app/view.h"
#include "draw/draw.h"
#include "draw/footprint.h"
#include "draw/geometry.h"
#include "draw/hit_test.h"
#include "draw/legend.h"
#include "resources/resource.h"

namespace {

constexpr int kStepLineHeight = 18;
constexpr UINT_PTR kPlayTimer = 32;
// Milliseconds a step, slowest first, with how the strip says them.
constexpr UINT kSpeeds[] = {2000, 1000, 500, 250, 100};
constexpr const char* kSpeedNames[] = {"2 s", "1 s", "0,5 s", "0,25 s", "0,1 s"};
constexpr int kSpeedCount = static_cast<int>(std::size(kSpeeds));
constexpr int kFirstSpeed = 1;

struct PlaybackState {
  bool stepByStep = false;
  bool predict = false;
  Predictions predictions;
  bool active = false;
  Playback playback;
  Annotation picture;
  Annotation firstPicture;  // before the first step, for the main window under Prevedi
  int step = 0;
  bool playing = false;
  int speed = kFirstSpeed;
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

// What the step line says now: the step, or with Prevedi its question or
// the verdict on it.
void ShownLine(char* text, int size) {
  const PlaybackState& state = State();
  DescribePredictedStep(state.playback, state.predictions, state.step, text, size);
}

void DrawStepLine(HDC dc, HWND window) {
  char text[200];
  ShownLine(text, sizeof text);
  RECT line = StepLineRect(window);
  DrawTextA(dc, text, -1, &line, DT_SINGLELINE);
}

// Where the text the step line shows now ends, a few pixels more for glyphs
// reaching past their advance.
LONG ShownLineRight() {
  HDC dc = GetDC(g_outputWindow);
  if (dc == nullptr) return StepLineRect(g_outputWindow).right;
  char text[200];
  ShownLine(text, sizeof text);
  RECT box = StepLineRect(g_outputWindow);
  DrawTextA(dc, text, -1, &box, DT_SINGLELINE | DT_CALCRECT);
  ReleaseDC(g_outputWindow, dc);
  return box.right + 4;
}

// The part of the step line that the texts before and after a step take: the
// rest of it shows the picture, which the step leaves alone there.
RECT StepTextBox(LONG before, LONG after) {
  RECT line = StepLineRect(g_outputWindow);
  line.right = std::min(line.right, std::max(before, after));
  return line;
}

// The picture stays; only the words change.
void RepaintStepLine() {
  const RECT line = StepLineRect(g_outputWindow);
  InvalidateRect(g_outputWindow, &line, TRUE);
  UpdateWindow(g_outputWindow);
}

void PlayLine(char* text, int size) {
  const PlaybackState& state = State();
  snprintf(text, static_cast<size_t>(size), "%s, %s a passo (P: Play/Pausa, -/+: velocit\xE0)",
           state.playing ? "Play" : "Pausa", kSpeedNames[state.speed]);
}

PanelTexts ShownPanel() {
  const PlaybackState& state = State();
  char play[96];
  PlayLine(play, sizeof play);
  return PanelTextsAt(state.playback, state.step, play);
}

void RepaintPanel(const RECT& box) {
  if (box.right <= box.left || box.bottom <= box.top) return;
  InvalidateRect(g_outputWindow, &box, FALSE);
  UpdateWindow(g_outputWindow);
}

void RepaintPanel() { RepaintPanel(PanelRect(g_outputWindow)); }

// The strip goes beside the picture or below it, where the picture is left
// the larger: the picture keeps at least half the window and fits the rest,
// and the strip's longer lines wrap. Beside it when both are alike.
void PlaceStrip(const char* play) {
  const Playback& playback = State().playback;
  const RECT client = ClientOf(g_outputWindow);
  const int width = std::min(PanelWidthFor(g_outputWindow, playback, play), client.right / 2);
  const int height =
      std::min(PanelHeightFor(g_outputWindow, playback, play, client.right), client.bottom / 2);
  const RECT beside{0, kStepLineHeight, client.right - width, client.bottom};
  const RECT above{0, kStepLineHeight, client.right, client.bottom - height};
  if (height > 0 && AutomaticFitZoom(above) > AutomaticFitZoom(beside)) {
    ShowPanelBelow(height);
    ReserveOutputBands(kStepLineHeight, 0, height);
  } else {
    ShowPanel(width, kStepLineHeight);
    ReserveOutputBands(kStepLineHeight, width);
  }
  FitGraph(g_outputWindow, kStepLineHeight, true);
  // A view the user chose stays as it is; the strip would hide a part of it.
  RECT shown;
  const RECT panel = PanelRect(g_outputWindow);
  if (GraphClientBox(g_outputWindow, &shown) && Overlap(shown, panel)) {
    ShowPanel(0);
    ReserveOutputBands(kStepLineHeight, 0);
  }
}

void StopPlay() {
  PlaybackState& state = State();
  if (!state.playing) return;
  state.playing = false;
  KillTimer(g_outputWindow, kPlayTimer);
}

void Play() {
  PlaybackState& state = State();
  state.playing = true;
  SetTimer(g_outputWindow, kPlayTimer, kSpeeds[state.speed], nullptr);
}

// `answered` is the step whose verdict the line then says, or -1; `before`
// where the line's text ended before the answer, for an answer's step.
void GoTo(int step, int answered = -1, LONG before = -1) {
  PlaybackState& state = State();
  step = std::clamp(step, 0, StepCount(state.playback));
  if (step == state.step) return;
  const PanelTexts shown = ShownPanel();
  // Whatever was waiting is painted first, so the next paints cover only the step.
  UpdateWindow(g_outputWindow);
  if (before < 0) before = ShownLineRight();
  const Annotation from = state.picture;
  state.picture = AnnotationAfter(state.playback, step);
  state.step = step;
  state.predictions.asking = -1;
  state.predictions.typed = -1;
  state.predictions.answered = answered;
  DistanceMatrixFollows(&state.playback, step);
  RepaintStep(from, state.picture, StepTextBox(before, ShownLineRight()));
  RepaintPanel(PanelChange(g_outputWindow, shown, ShownPanel()));
}

// One step on; with Prevedi, a step the student has to foresee first asks,
// and the play stops there. On from a waiting question shows the step
// unanswered.
void StepOn() {
  PlaybackState& state = State();
  Predictions& predictions = state.predictions;
  if (predictions.asking < 0 && state.predict &&
      AsksBefore(state.playback, predictions, state.step)) {
    predictions.asking = state.step;
    StopPlay();
    RepaintStepLine();
    RepaintPanel();
    return;
  }
  GoTo(state.step + 1);
}

bool Asking() { return State().active && State().predictions.asking >= 0; }

// The answer's step shows whatever the verdict.
void AnswerWith(int vertex, int record) {
  PlaybackState& state = State();
  const int index = state.predictions.asking;
  const LONG before = ShownLineRight();  // the question's
  if (!Answer(state.playback, state.predictions, vertex, record)) return;
  GoTo(index + 1, index, before);
}

// A letter names a vertex; for an edge, two letters name its ends.
bool OnAnswerKey(WPARAM key) {
  PlaybackState& state = State();
  Predictions& predictions = state.predictions;
  const int vertex = static_cast<int>(key) - 'A';
  if (vertex < 0 || vertex >= state.playback.graph.VertexCount()) return false;
  if (!AsksEdge(state.playback, predictions.asking)) {
    AnswerWith(vertex, -1);
    return true;
  }
  if (predictions.typed < 0) {
    predictions.typed = vertex;
    RepaintStepLine();
    return true;
  }
  // Two records may join the pair: the letters name the one asked for, if
  // it is either.
  const Graph& graph = state.playback.graph;
  const int asked = state.playback.trace[predictions.asking].edge;
  const int forward = graph.EdgeId(predictions.typed, vertex);
  const int backward = graph.EdgeId(vertex, predictions.typed);
  const int record = backward == asked || forward == Graph::kNoEdge ? backward : forward;
  predictions.typed = -1;
  if (record == Graph::kNoEdge) {
    MessageBeep(0);
    RepaintStepLine();
    return true;
  }
  AnswerWith(-1, record);
  return true;
}

}  // namespace

bool StepByStepOn() { return State().stepByStep; }

void ResetPlayback() {
  PlaybackState& state = State();
  state.stepByStep = false;
  state.predict = false;
  state.predictions = Predictions{};
  StopPlay();
  state.speed = kFirstSpeed;
  state.active = false;
  state.step = 0;
  ShowPanel(0);
  ReserveOutputBands(0, 0);
  StopStepRepaint();
  DistanceMatrixFollows(nullptr, 0);
}

void ToggleStepByStep(HWND window) {
  PlaybackState& state = State();
  state.stepByStep = !state.stepByStep;
  MarkMenuItem(window, IDM_STEP_BY_STEP, state.stepByStep);
}

bool PredictOn() { return State().predict; }

const Annotation& MainWindowAnnotation() {
  const PlaybackState& state = State();
  return state.active && state.predict ? state.firstPicture : g_annotation;
}

void TogglePredict(HWND window) {
  PlaybackState& state = State();
  state.predict = !state.predict;
  MarkMenuItem(window, IDM_PREDICT, state.predict);
  if (state.active) InvalidateRect(g_mainWindow, nullptr, TRUE);
  // Off, a waiting question goes; on, the next choice asks.
  if (!state.predict && Asking()) {
    state.predictions.asking = -1;
    state.predictions.typed = -1;
    RepaintStepLine();
  }
}

int PredictedRight() { return RightAnswers(State().predictions); }

int PredictedAnswers() { return Answers(State().predictions); }

bool PredictionWaiting() { return Asking(); }

void StartPlayback(Playback playback) {
  PlaybackState& state = State();
  state.playback = std::move(playback);
  state.picture = AnnotationAfter(state.playback, 0);
  state.firstPicture = state.picture;
  state.step = 0;
  state.predictions = StartPredictions(state.playback);
  state.active = true;
  if (state.predict) InvalidateRect(g_mainWindow, nullptr, TRUE);
  StopPlay();
  StartStepRepaint(g_outputWindow, state.playback.graph, state.picture);
  ShowOutputWindow();
  char play[96];
  PlayLine(play, sizeof play);
  PlaceStrip(play);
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
  StopPlay();
  state.active = false;
  ShowPanel(0);
  ReserveOutputBands(0, 0);
  StopStepRepaint();
  DistanceMatrixFollows(nullptr, 0);
  InvalidateRect(g_outputWindow, nullptr, TRUE);
  UpdateWindow(g_outputWindow);
  if (state.predict) InvalidateRect(g_mainWindow, nullptr, TRUE);
}

bool ShownPlaybackStep(Graph* graph, Annotation* picture, char* line, int size) {
  const PlaybackState& state = State();
  if (!state.active) return false;
  *graph = state.playback.graph;
  *picture = state.picture;
  DescribePredictedStep(state.playback, state.predictions, state.step, line, size);
  return true;
}

namespace {

// With Ctrl, P and + and - are Print and the zoom, as everywhere.
bool PlayKey(WPARAM key) {
  return key == 'P' || key == VK_ADD || key == VK_SUBTRACT || key == VK_OEM_PLUS ||
         key == VK_OEM_MINUS;
}

bool ControlDown() { return GetKeyState(VK_CONTROL) < 0; }

}  // namespace

bool PlaybackTakesKey(const MSG& message) {
  if (!State().active || message.message != WM_KEYDOWN || message.hwnd != g_outputWindow)
    return false;
  if (PlayKey(message.wParam) && ControlDown()) return false;
  if (Asking() && message.wParam >= 'A' && message.wParam <= 'Z' && !ControlDown()) return true;
  switch (message.wParam) {
    case VK_RIGHT:
    case VK_SPACE:
    case VK_LEFT:
    case VK_HOME:
    case VK_END:
    case VK_ESCAPE:
    case 'P':
    case VK_ADD:
    case VK_SUBTRACT:
    case VK_OEM_PLUS:
    case VK_OEM_MINUS:
      return true;
    default:
      return false;
  }
}

bool OnOutputKey(WPARAM key) {
  PlaybackState& state = State();
  if (!state.active || (PlayKey(key) && ControlDown())) return false;
  // A waiting question takes the letters, P too when it names a vertex.
  if (Asking() && key >= 'A' && key <= 'Z' && !ControlDown() && OnAnswerKey(key)) return true;
  switch (key) {
    case VK_RIGHT:
    case VK_SPACE:
      StepOn();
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
    case 'P':
      if (state.playing) {
        StopPlay();
      } else if (Asking()) {
        // The question waits for its answer, or for Right to pass it.
      } else {
        // From the end, Play starts over.
        if (state.step == StepCount(state.playback)) GoTo(0);
        Play();
      }
      RepaintPanel();
      return true;
    case VK_SUBTRACT:
    case VK_OEM_MINUS:
    case VK_ADD:
    case VK_OEM_PLUS: {
      const bool faster = key == VK_ADD || key == VK_OEM_PLUS;
      state.speed = std::clamp(state.speed + (faster ? 1 : -1), 0, kSpeedCount - 1);
      // A running timer takes the new pace at once.
      if (state.playing) Play();
      RepaintPanel();
      return true;
    }
    default:
      return false;
  }
}

bool OnOutputTimer(WPARAM id) {
  PlaybackState& state = State();
  if (id != kPlayTimer) return false;
  if (!state.active || !state.playing) {
    KillTimer(g_outputWindow, kPlayTimer);
    return true;
  }
  StepOn();
  if (state.step >= StepCount(state.playback)) {
    StopPlay();
    RepaintPanel();
  }
  return true;
}

namespace {

bool Inside(const RECT& box, POINT point) {
  return point.x >= box.left && point.x < box.right && point.y >= box.top && point.y < box.bottom;
}

}  // namespace

bool OnOutputClick(HWND window, LPARAM clientPoint) {
  if (!Asking()) return false;
  const POINT client{GET_X_LPARAM(clientPoint), GET_Y_LPARAM(clientPoint)};
  const RECT panel = PanelRect(window);
  const RECT line = StepLineRect(window);
  if (Inside(panel, client) || Inside(line, client)) return true;
  const PlaybackState& state = State();
  const Graph& graph = state.playback.graph;
  const ScreenPoint point = GraphPointAt(window, clientPoint);
  const int vertex = graph.FindVertexAt(point, kVertexRadius);
  if (vertex >= 0) {
    if (!AsksEdge(state.playback, state.predictions.asking)) AnswerWith(vertex, -1);
    return true;
  }
  const EdgeCell cell = FindEdgeAt(graph, POINT{point.X(), point.Y()});
  if (cell.Found() && AsksEdge(state.playback, state.predictions.asking))
    AnswerWith(-1, graph.EdgeId(cell.from, cell.to));
  return true;
}

bool PlaybackPlaying() { return State().playing; }

UINT PlaybackStepMs() { return State().playing ? kSpeeds[State().speed] : 0; }

bool ShownPanelTexts(std::vector<std::string>* lines, int* marked) {
  if (!State().active) return false;
  const PanelTexts texts = ShownPanel();
  *lines = texts.lines;
  *marked = texts.marked;
  return true;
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
  if (StepPaintMeets(painted, PanelRect(window)))
    DrawPanel(dc, window, ShownPanel(), &paint.rcPaint);
  EndPaint(window, &paint);
}
