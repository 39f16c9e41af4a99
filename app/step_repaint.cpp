// The output window's repaint from one step of a playback to the next. A step
// redraws only what it changed: the vertices and edges whose annotation
// differs, each as the boxes of its footprint, and the step line. Those boxes
// are invalidated one by one (the update region keeps them apart) and painted
// in WM_PAINTs that draw only the elements meeting them, so a step costs a few
// strokes instead of the whole graph, with the pixels a full repaint gives.
//
// Each box is drawn from the place in Draw's order of the change it belongs
// to: what lies under that change is right already. What a narrowing edge
// leaves cannot be drawn over, and in a complete graph some hundreds of curves
// cross one edge, so it is not wiped and drawn again from the first edge on.
// It is copied back from a bitmap of the picture at step 0, the backdrop, and
// only the edges that differ from step 0 there are drawn again, each from its
// own place, with what lies over them. During Bellman-Ford's playback, where
// edges narrow at every change of parent, those are the tree's edges, at most
// one a vertex.
//
// The footprints are the graph's, in graph pixels; a zoomed or panned window
// takes them mapped to its client, each box rounded outward, so that the
// boxes painted and the tests of what meets them are all in client pixels.
#include "app/step_repaint.h"

#include <algorithm>
#include <memory>

#include "app/playback_panel.h"
#include "app/view.h"
#include "draw/draw.h"
#include "draw/footprint.h"
#include "draw/legend.h"

namespace {

// Beyond this many boxes (Home and End jump over many events) the whole
// window is repainted instead.
constexpr int kMostBoxes = 160;

// Boxes to paint, each with the place in Draw's order it is drawn from.
struct BoxList {
  int count = 0;
  RECT boxes[kMostBoxes];
  int firsts[kMostBoxes];

  bool Full() const { return count >= kMostBoxes; }
  void Add(const RECT& box, int first) {
    if (count < kMostBoxes) {
      boxes[count] = box;
      firsts[count] = first;
    }
    ++count;
  }
};

// The picture at step 0 without the step line, at the client size and the
// view it was drawn for.
struct Backdrop {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
  RECT client{0, 0, 0, 0};
  GraphView view;
};

bool SameView(const GraphView& a, const GraphView& b) {
  return a.zoom == b.zoom && a.origin.x == b.origin.x && a.origin.y == b.origin.y;
}

struct RepaintState {
  HWND window = nullptr;
  const Graph* graph = nullptr;
  std::unique_ptr<Footprints> footprints;
  // The footprints in client pixels at `shownView`, while `shownValid`.
  std::unique_ptr<Footprints> shown;
  GraphView shownView;
  bool shownValid = false;
  Annotation start;
  Backdrop backdrop;
  // The boxes the WM_PAINT under way was asked for; none outside a step. A
  // restoring paint copies the backdrop and draws only the vertices over it.
  const BoxList* pending = nullptr;
  bool pendingRestore = false;
};

RepaintState& State() {
  static RepaintState state;
  return state;
}

RECT ClientOf(HWND window) {
  RECT client{0, 0, 0, 0};
  GetClientRect(window, &client);
  return client;
}

Footprint MappedFootprint(HWND window, const Footprint& footprint) {
  Footprint mapped = footprint;
  if (footprint.count == 0) return mapped;
  for (int i = 0; i < footprint.count; ++i)
    mapped.boxes[i] = ClientBoxOf(window, footprint.boxes[i]);
  mapped.bounds = ClientBoxOf(window, footprint.bounds);
  return mapped;
}

// The footprints where the window's view puts them; mapped again only when
// the view changed.
const Footprints& Shown() {
  RepaintState& state = State();
  const GraphView& view = ViewOf(state.window);
  if (view.Actual()) return *state.footprints;
  if (state.shownValid && SameView(state.shownView, view)) return *state.shown;
  if (!state.shown) state.shown = std::make_unique<Footprints>();
  const int n = state.graph->VertexCount();
  for (int i = 0; i < n; ++i) {
    state.shown->vertex[i] = MappedFootprint(state.window, state.footprints->vertex[i]);
    for (int j = 0; j < n; ++j)
      state.shown->cell[i][j] = MappedFootprint(state.window, state.footprints->cell[i][j]);
  }
  state.shownView = view;
  state.shownValid = true;
  return *state.shown;
}

bool MeetsAny(const RECT& box, const RECT* boxes, int count) {
  for (int i = 0; i < count; ++i) {
    if (Overlap(box, boxes[i])) return true;
  }
  return false;
}

// Whether an edge's stroke in pen `to` paints every pixel its stroke in pen
// `from` did: the same width strokes the same pixels, and one a pixel wider on
// each side (on the screen, at the window's zoom) all of them and more. A pen
// is never thinner than a pixel on the screen, and one that thin is drawn as a
// plain line, whose pixels a wider stroke's outline need not hold.
bool PenCovers(int from, int to) {
  const int zoom = ViewOf(State().window).zoom;
  auto onScreen = [zoom](int width) { return std::max(1.0, width * zoom / 1000.0); };
  return onScreen(to) == onScreen(from) || onScreen(to) >= onScreen(from) + 2;
}

// What a step changed, in two kinds. A change covers its old drawing when the
// new one paints every pixel the old one did: a vertex (same disk) that keeps
// its ring if it had one, an edge whose pen covers its old one. Those are drawn over, each with
// everything after it in Draw's order that meets it. Any other change (a wide tree edge going back
// to a thin one) is wiped, with the step line.
struct Changes {
  BoxList cover;
  BoxList vertices;
  BoxList wipe;
};

void AddBoxes(const Footprint& footprint, int order, BoxList& list) {
  for (int i = 0; i < footprint.count; ++i) list.Add(footprint.boxes[i], order);
}

Changes ChangesBetween(const Annotation& from, const Annotation& to) {
  const RepaintState& state = State();
  const Graph& graph = *state.graph;
  const Footprints& footprints = Shown();
  Changes changes;
  const int n = graph.VertexCount();
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const int id = graph.EdgeId(i, j);
      if (id == Graph::kNoEdge || from.EdgeAlike(to, id)) continue;
      // A label may shrink or go, which drawing over would not erase.
      const bool covers = PenCovers(PenFor(from.edges[id]).width, PenFor(to.edges[id]).width) &&
                          from.labels == to.labels && from.edgeNumbers[id] == to.edgeNumbers[id];
      AddBoxes(footprints.cell[i][j], CellOrder(graph, i, j),
               covers ? changes.cover : changes.wipe);
    }
  }
  for (int v = 0; v < n; ++v) {
    if (from.vertices[v] == to.vertices[v]) continue;
    // A ring lies outside the disk: drawing the vertex again would not erase one that goes.
    const bool ringGoes = from.vertices[v].ring && !to.vertices[v].ring;
    AddBoxes(footprints.vertex[v], VertexOrder(graph, v),
             ringGoes ? changes.wipe : changes.vertices);
  }
  return changes;
}

void FreeBackdrop(Backdrop& backdrop) {
  if (backdrop.dc != nullptr) {
    SelectObject(backdrop.dc, backdrop.previous);
    DeleteDC(backdrop.dc);
  }
  if (backdrop.bitmap != nullptr) DeleteObject(backdrop.bitmap);
  backdrop = Backdrop{};
}

// The whole paint of step 0 less its step line, into a bitmap like the window's.
bool BuildBackdrop(Backdrop& backdrop) {
  FreeBackdrop(backdrop);
  const RepaintState& state = State();
  const RECT client = ClientOf(state.window);
  if (client.right <= 0 || client.bottom <= 0) return false;
  HDC window = GetDC(state.window);
  if (window == nullptr) return false;
  backdrop.dc = CreateCompatibleDC(window);
  backdrop.bitmap = backdrop.dc != nullptr
                        ? CreateCompatibleBitmap(window, client.right, client.bottom)
                        : nullptr;
  ReleaseDC(state.window, window);
  if (backdrop.bitmap != nullptr) backdrop.previous = SelectObject(backdrop.dc, backdrop.bitmap);
  if (backdrop.previous == nullptr) {
    FreeBackdrop(backdrop);
    return false;
  }
  backdrop.client = client;
  backdrop.view = ViewOf(state.window);
  FillRect(backdrop.dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(backdrop.dc, 0);
  DrawLegend(backdrop.dc, *state.graph, state.start, PictureClient(state.window));
  ApplyView(state.window, backdrop.dc);
  Draw(backdrop.dc, *state.graph, state.start);
  ClearView(backdrop.dc);
  return true;
}

// A resize moves the legend and leaves the bitmap the wrong size; a zoom or a
// pan moves the picture.
bool BackdropFits() {
  RepaintState& state = State();
  const RECT client = ClientOf(state.window);
  const RECT& drawn = state.backdrop.client;
  if (state.backdrop.dc != nullptr && drawn.right == client.right &&
      drawn.bottom == client.bottom && SameView(state.backdrop.view, ViewOf(state.window)))
    return true;
  return BuildBackdrop(state.backdrop);
}

// Whether drawing an edge as `picture` has it covers what the backdrop holds
// of it: its pen covers its pen at step 0, and it keeps step 0's label if it
// had one.
bool CoversBackdrop(const Annotation& picture, int id) {
  const Annotation& start = State().start;
  if (!PenCovers(PenFor(start.edges[id]).width, PenFor(picture.edges[id]).width)) return false;
  return start.edgeNumbers[id] == kNoDistance || picture.edgeNumbers[id] == start.edgeNumbers[id];
}

// Where, within `wipe`, the edges that `picture` draws unlike step 0 reach,
// each from its own place in Draw's order: the backdrop is right everywhere
// else in it. False when that takes more boxes than a paint holds, or when
// drawing one of those edges again would not cover what the backdrop holds of
// it; an edge that reaches no wiped box does not matter. The vertices are
// drawn again over the backdrop, which would keep a ring of step 0 that went.
bool ReachesWithin(const Annotation& picture, const BoxList& wipe, BoxList& reaches) {
  const RepaintState& state = State();
  const Graph& graph = *state.graph;
  const Footprints& footprints = Shown();
  const int n = graph.VertexCount();
  for (int v = 0; v < n; ++v) {
    if (state.start.vertices[v].ring && !picture.vertices[v].ring &&
        Meets(footprints.vertex[v], wipe.boxes, wipe.count))
      return false;
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const int id = graph.EdgeId(i, j);
      if (id == Graph::kNoEdge || picture.EdgeAlike(state.start, id)) continue;
      const Footprint& footprint = footprints.cell[i][j];
      if (!Meets(footprint, wipe.boxes, wipe.count)) continue;
      if (!CoversBackdrop(picture, id)) return false;
      for (int b = 0; b < footprint.count; ++b) {
        for (int w = 0; w < wipe.count; ++w) {
          if (Overlap(footprint.boxes[b], wipe.boxes[w]))
            reaches.Add(Intersection(footprint.boxes[b], wipe.boxes[w]), CellOrder(graph, i, j));
        }
      }
      if (reaches.Full()) return false;
    }
  }
  return true;
}

void RepaintWhole() {
  const RepaintState& state = State();
  InvalidateRect(state.window, nullptr, TRUE);
  UpdateWindow(state.window);
}

// One WM_PAINT over exactly these boxes.
void PaintBoxes(const BoxList& list, BOOL erase, bool restore = false) {
  RepaintState& state = State();
  for (int i = 0; i < list.count; ++i) InvalidateRect(state.window, &list.boxes[i], erase);
  state.pending = &list;
  state.pendingRestore = restore;
  UpdateWindow(state.window);
  state.pending = nullptr;
  state.pendingRestore = false;
}

// Boxes of one element share its place. Those of elements whose boxes do not
// meet are painted apart, so that an edge drawn for one is clipped to it and
// brings in nothing in the others; elements whose boxes meet share a paint,
// so that what lies over both is drawn once.
void PaintApart(const BoxList& list) {
  int owner[kMostBoxes];  // a box of the same paint, down to the paint's first box
  for (int i = 0; i < list.count; ++i) owner[i] = i;
  auto root = [&owner](int i) {
    while (owner[i] != i) i = owner[i] = owner[owner[i]];
    return i;
  };
  for (int a = 0; a < list.count; ++a) {
    for (int b = a + 1; b < list.count; ++b) {
      if (list.firsts[a] == list.firsts[b] || Overlap(list.boxes[a], list.boxes[b])) {
        const int ra = root(a), rb = root(b);
        if (ra != rb) owner[std::max(ra, rb)] = std::min(ra, rb);
      }
    }
  }
  BoxList paint;
  for (int r = 0; r < list.count; ++r) {
    if (root(r) != r) continue;
    paint.count = 0;
    for (int i = r; i < list.count; ++i) {
      if (root(i) == r) paint.Add(list.boxes[i], list.firsts[i]);
    }
    PaintBoxes(paint, FALSE);
  }
}

// The wiped boxes get the backdrop back, with the vertices and the step line,
// and what differs from step 0 in them joins the covering changes. Without a
// backdrop that serves, they are erased and all that meets them drawn again.
void PaintWipe(const Annotation& picture, BoxList& wipe, BoxList& cover) {
  BoxList reaches;
  if (ReachesWithin(picture, wipe, reaches) && BackdropFits()) {
    PaintBoxes(wipe, FALSE, true);
    for (int i = 0; i < reaches.count; ++i) cover.Add(reaches.boxes[i], reaches.firsts[i]);
    return;
  }
  std::fill(wipe.firsts, wipe.firsts + wipe.count, 0);
  PaintBoxes(wipe, TRUE);
}

}  // namespace

void StartStepRepaint(HWND window, const Graph& graph, const Annotation& start) {
  RepaintState& state = State();
  state.window = window;
  state.graph = &graph;
  state.start = start;
  if (!state.footprints) state.footprints = std::make_unique<Footprints>();
  ComputeFootprints(graph, *state.footprints);
  state.shownValid = false;
  FreeBackdrop(state.backdrop);
}

void PaintFirstStep() {
  RepaintWhole();
  BuildBackdrop(State().backdrop);
}

void StopStepRepaint() {
  RepaintState& state = State();
  FreeBackdrop(state.backdrop);
  state.pending = nullptr;
  state.pendingRestore = false;
}

void RepaintStep(const Annotation& from, const Annotation& to, const RECT& text) {
  Changes changes = ChangesBetween(from, to);
  BoxList& wipe = changes.wipe;
  BoxList& cover = changes.cover;
  wipe.Add(text, 0);
  if (wipe.Full() || cover.Full() || changes.vertices.Full()) {
    RepaintWhole();
    return;
  }
  PaintWipe(to, wipe, cover);
  if (cover.Full()) {
    RepaintWhole();
    return;
  }
  if (cover.count > 0) PaintApart(cover);
  // Apart from the edges: a vertex's disk meets the ends of all its edges,
  // which drawn for the disk would bring in everything over them.
  if (changes.vertices.count > 0) PaintBoxes(changes.vertices, FALSE);
}

StepPaint PaintStepPicture(HDC dc, const PAINTSTRUCT& paint, const Annotation& picture) {
  const RepaintState& state = State();
  const bool pending = state.pending != nullptr;
  const StepPaint client{pending ? state.pending->boxes : &paint.rcPaint,
                         pending ? state.pending->count : 1};
  const Graph& graph = *state.graph;
  const Footprints& footprints = Shown();
  if (pending && state.pendingRestore) {
    // Box by box: the bounding box of a long edge's boxes is most of the window.
    for (int i = 0; i < client.count; ++i) {
      const RECT& box = client.boxes[i];
      BitBlt(dc, box.left, box.top, box.right - box.left, box.bottom - box.top, state.backdrop.dc,
             box.left, box.top, SRCCOPY);
    }
    ApplyView(state.window, dc);
    DrawWithin(dc, graph, picture, footprints, client.boxes, client.count, VertexOrder(graph, 0));
    ClearView(dc);
    return client;
  }
  const int whole = 0;
  const int* firsts = pending ? state.pending->firsts : &whole;
  // The legend lies under everything, so only a paint from the start draws it.
  if (std::all_of(firsts, firsts + client.count, [](int first) { return first == 0; }) &&
      MeetsAny(LegendRect(graph, picture, PictureClient(state.window)), client.boxes, client.count))
    DrawLegend(dc, graph, picture, PictureClient(state.window));
  ApplyView(state.window, dc);
  DrawFrom(dc, graph, picture, footprints, client.boxes, firsts, client.count);
  ClearView(dc);
  return client;
}

bool StepPaintMeets(const StepPaint& paint, const RECT& box) {
  return MeetsAny(box, paint.boxes, paint.count);
}
