// A step redraws only what it changed: the vertices and edges whose annotation
// differs, each as the boxes of its footprint, and the step line. Those boxes
// are invalidated one by one (the update region keeps them apart) and painted
// in a WM_PAINT that draws only the elements meeting them, so a step costs a
// few strokes instead of the whole graph, with the pixels a full repaint gives.
#include "app/playback_window.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/globals.h"
#include "app/shell.h"
#include "draw/draw.h"
#include "draw/footprint.h"
#include "draw/legend.h"
#include "resources/resource.h"

namespace {

// Beyond this many boxes (Home and End jump over many events) the whole
// window is repainted instead.
constexpr int kMostBoxes = 160;
constexpr int kStepLineHeight = 18;

struct PlaybackState {
  bool stepByStep = false;
  bool active = false;
  Playback playback;
  std::unique_ptr<Footprints> footprints;
  Annotation picture;
  int step = 0;
  // The boxes the WM_PAINT under way was asked for, and the place in Draw's
  // order it draws from; none outside a step.
  int pendingCount = 0;
  int pendingFirst = 0;
  RECT pending[kMostBoxes];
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

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool MeetsAny(const RECT& box, const RECT* boxes, int count) {
  for (int i = 0; i < count; ++i) {
    if (Overlap(box, boxes[i])) return true;
  }
  return false;
}

void DrawStepLine(HDC dc, HWND window) {
  const PlaybackState& state = State();
  char text[160];
  DescribeStep(state.playback, state.step, text, sizeof text);
  RECT line = StepLineRect(window);
  DrawTextA(dc, text, -1, &line, DT_SINGLELINE);
}

// What a step changed, in two kinds. A change covers its old drawing when the
// new one paints every pixel the old one did: any vertex (same disk), an edge
// whose pen does not get narrower. Those are drawn over, with everything after
// them in Draw's order that meets them; edges and vertices apart, so that a
// vertex's disk does not bring back every edge after the first one changed.
// Any other change (a wide tree edge going back to a thin one) is wiped and
// drawn again with all that meets it.
struct BoxList {
  int count = 0;
  int first = 0;  // the earliest change's place in Draw's order
  RECT boxes[kMostBoxes];
};

struct Changes {
  BoxList coverEdges;
  BoxList coverVertices;
  BoxList wipe;

  bool Overflowed() const {
    return coverEdges.count >= kMostBoxes || coverVertices.count >= kMostBoxes ||
           wipe.count >= kMostBoxes;
  }
};

void AddBoxes(const Footprint& footprint, int order, BoxList& list) {
  if (list.count == 0 || order < list.first) list.first = order;
  for (int i = 0; i < footprint.count; ++i) {
    if (list.count < kMostBoxes) list.boxes[list.count] = footprint.boxes[i];
    ++list.count;
  }
}

Changes ChangesBetween(const Annotation& from, const Annotation& to) {
  const PlaybackState& state = State();
  const Graph& graph = state.playback.graph;
  Changes changes;
  const int n = graph.VertexCount();
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const int id = graph.EdgeId(i, j);
      if (id == Graph::kNoEdge || from.edges[id] == to.edges[id]) continue;
      const bool covers = PenFor(to.edges[id]).width >= PenFor(from.edges[id]).width;
      AddBoxes(state.footprints->cell[i][j], CellOrder(graph, i, j),
               covers ? changes.coverEdges : changes.wipe);
    }
  }
  for (int v = 0; v < n; ++v) {
    if (!(from.vertices[v] == to.vertices[v]))
      AddBoxes(state.footprints->vertex[v], VertexOrder(graph, v), changes.coverVertices);
  }
  return changes;
}

void RepaintWhole() {
  InvalidateRect(g_outputWindow, nullptr, TRUE);
  UpdateWindow(g_outputWindow);
}

// One WM_PAINT over exactly these boxes, drawing from place `first` on.
void PaintBoxes(const RECT* boxes, int count, BOOL erase, int first) {
  PlaybackState& state = State();
  for (int i = 0; i < count; ++i) InvalidateRect(g_outputWindow, &boxes[i], erase);
  std::copy(boxes, boxes + count, state.pending);
  state.pendingCount = count;
  state.pendingFirst = first;
  UpdateWindow(g_outputWindow);
  state.pendingCount = 0;
  state.pendingFirst = 0;
}

void GoTo(int step) {
  PlaybackState& state = State();
  step = std::clamp(step, 0, StepCount(state.playback));
  if (step == state.step) return;
  // Whatever was waiting is painted first, so the next paints cover only the step.
  UpdateWindow(g_outputWindow);
  const Annotation next = AnnotationAfter(state.playback, step);
  Changes changes = ChangesBetween(state.picture, next);
  state.picture = next;
  state.step = step;
  if (changes.Overflowed()) {
    RepaintWhole();
    return;
  }
  BoxList& wipe = changes.wipe;
  wipe.boxes[wipe.count++] = StepLineRect(g_outputWindow);
  PaintBoxes(wipe.boxes, wipe.count, TRUE, 0);
  for (const BoxList* cover : {&changes.coverEdges, &changes.coverVertices}) {
    if (cover->count > 0) PaintBoxes(cover->boxes, cover->count, FALSE, cover->first);
  }
}

}  // namespace

bool StepByStepOn() { return State().stepByStep; }

void ResetPlayback() {
  PlaybackState& state = State();
  state.stepByStep = false;
  state.active = false;
  state.step = 0;
  state.pendingCount = 0;
}

void ToggleStepByStep(HWND window) {
  PlaybackState& state = State();
  state.stepByStep = !state.stepByStep;
  MarkMenuItem(window, IDM_STEP_BY_STEP, state.stepByStep);
}

void StartPlayback(Playback playback) {
  PlaybackState& state = State();
  state.playback = std::move(playback);
  if (!state.footprints) state.footprints = std::make_unique<Footprints>();
  ComputeFootprints(state.playback.graph, *state.footprints);
  state.picture = AnnotationAfter(state.playback, 0);
  state.step = 0;
  state.active = true;
  ShowWindow(g_outputWindow, SW_SHOW);
  RepaintWhole();
}

bool PlaybackActive() { return State().active; }

int PlaybackStep() { return State().step; }

void EndPlayback() {
  PlaybackState& state = State();
  if (!state.active) return;
  state.active = false;
  RepaintWhole();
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
    Draw(dc, g_graph, g_annotation);
    EndPaint(window, &paint);
    return;
  }
  const RECT* boxes = state.pendingCount > 0 ? state.pending : &paint.rcPaint;
  const int count = state.pendingCount > 0 ? state.pendingCount : 1;
  const int first = state.pendingCount > 0 ? state.pendingFirst : 0;
  const Graph& graph = state.playback.graph;
  // The legend lies under everything, so only a paint from the start draws it.
  if (first == 0 && MeetsAny(LegendRect(graph, state.picture, client), boxes, count))
    DrawLegend(dc, graph, state.picture, client);
  DrawWithin(dc, graph, state.picture, *state.footprints, boxes, count, first);
  if (MeetsAny(StepLineRect(window), boxes, count)) DrawStepLine(dc, window);
  EndPaint(window, &paint);
}
