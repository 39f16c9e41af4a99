// Keyboard building. A typed letter names a vertex; a letter of no vertex, or
// a key the mode has no use for, beeps. Each change is one undo step.
#include "app/keyboard_building.h"

#include <string>

#include "app/build_commands.h"
#include "app/globals.h"
#include "app/graph_changes.h"
#include "app/shell.h"
#include "app/source_vertex.h"
#include "app/weight_dialog.h"
#include "draw/geometry.h"
#include "resources/resource.h"

namespace {

// Pixels between the grid points tried for a vertex added with Enter.
constexpr int kGridStep = 60;
constexpr int kArrowStep = 10;
constexpr int kRingRadius = kVertexRadius + 5;
// A COLORREF keeps blue in its high byte, so this is not the red that web notation would make it.
constexpr COLORREF kRingColor = 0xFF0000;  // blue

// Both are vertex indices, -1 for none, and last from one key message to the next.
struct Typing {
  // May outlast its vertex when the graph shrinks, so it is read through Focus().
  int focus = -1;
  int first = -1;  // the first letter of an edge, waiting for the second
};

Typing& State() {
  static Typing typing;
  return typing;
}

const char* HintFor(int mode) {
  switch (mode) {
    case kModeAddVertex:
      return "Da tastiera: Invio aggiunge un vertice nel primo punto libero della griglia; "
             "Tab sceglie un vertice";
    case kModePickSource:
    case kModeDragEdge:
      return "Da tastiera: due lettere (partenza e arrivo) aggiungono l'arco; Invio prende il "
             "vertice scelto con Tab";
    case kModeReweigh:
      return "Da tastiera: due lettere (partenza e arrivo) scelgono l'arco di cui cambiare il peso";
    case kModeChooseSource:
      return "Da tastiera: la lettera di un vertice (o Invio sul vertice scelto con Tab) ne fa la "
             "sorgente";
    case kModeDelete:
      return "Da tastiera: una lettera o Tab sceglie il vertice, Canc lo elimina";
    case kModeMoveVertex:
      return "Da tastiera: una lettera o Tab sceglie il vertice, le frecce lo spostano";
    default:
      return "Da tastiera: Tab sceglie un vertice";
  }
}

void ShowHint(const std::string& text) {
  // The count includes the closing null, so a longer text is cut to fit rather than run past the
  // buffer.
  lstrcpynA(g_statusText, text.c_str(), kStatusTextCapacity);
  RepaintMainWindow(TRUE);
}

// The index is checked when it is read, so code that shrinks the graph need not know of the focus:
// with 4 vertices left, a focus of 5 becomes -1.
int Focus() {
  Typing& typing = State();
  if (typing.focus >= g_graph.VertexCount()) typing.focus = -1;
  return typing.focus;
}

void MoveFocus(bool backwards) {
  const int n = g_graph.VertexCount();
  if (n == 0) return (void)MessageBeep(0);
  const int focus = Focus();
  // Stepping back adds n - 1 instead of subtracting 1, so the remainder is never negative: with 4
  // vertices, back from 0 gives 3 and forward from 3 gives 0. Without a focus, Tab starts at the
  // first vertex and Shift+Tab at the last.
  State().focus = focus == -1 ? (backwards ? n - 1 : 0) : (focus + (backwards ? n - 1 : 1)) % n;
}

void AddVertexAtFreePoint() {
  ScreenPoint point;
  if (g_graph.VertexCount() >= kMaxVertices) {
    Warn(g_mainWindow, "Impossibile aggiungere nuovo vertice !");
    return;
  }
  if (!NextFreeGridPoint(g_graph, ClientLayoutBox(), kGridStep, &point)) {
    Warn(g_mainWindow, "Nella finestra non c'\xE8 pi\xF9 posto per un vertice: ingrandirla.");
    return;
  }
  // The copy must be taken before the change, because CommitGraphChange is given the graph as it
  // was.
  const Graph before = g_graph;
  g_graph.AddVertex(point);
  CommitGraphChange(before);
  State().focus = g_graph.VertexCount() - 1;
  ShowHint(HintFor(kModeAddVertex));
}

// The weight of a new edge, or of an edge weighed again, as the gesture asks it.
bool AskWeight(const int32_t* current) {
  // The answer travels in g_pendingWeight, which callers read only after true. An unweighted graph
  // gets 1 with no dialog. The dialog is modal, so `current` may point to a caller's local; null
  // means a new edge.
  if (!g_graph.IsWeighted()) {
    g_pendingWeight = 1;
    return true;
  }
  return DialogBoxParamA(g_instance, MAKEINTRESOURCEA(IDD_WEIGHT), g_mainWindow, WeightDlgProc,
                         reinterpret_cast<LPARAM>(current)) == IDOK;
}

void FinishEdge(int from, int to) {
  // Cleared before anything can fail, so after a refusal or a cancelled dialog the next letter
  // starts a new edge.
  State().first = -1;
  const Graph before = g_graph;
  if (g_editMode == kModeReweigh) {
    const Edge* edge = g_graph.EdgeAt(from, to);
    // Only an existing edge of a weighted graph can be weighed again; otherwise this leaves before
    // any commit.
    if (edge == nullptr || !g_graph.IsWeighted()) {
      MessageBeep(0);
      ShowHint(HintFor(g_editMode));
      return;
    }
    const int32_t weight = edge->weight;
    if (AskWeight(&weight)) g_graph.SetWeight(from, to, g_pendingWeight);
  } else if (from == to || g_graph.HasEdge(from, to)) {
    // A loop, or an edge already there, is refused here without asking for a weight.
    MessageBeep(0);
  } else if (AskWeight(nullptr)) {
    g_graph.AddEdge(from, to, g_pendingWeight);
  }
  CommitGraphChange(before);
  ShowHint(HintFor(g_editMode));
}

// Called once per letter: the first call stores the start, the second passes both to FinishEdge.
// Typing A and then C ends in FinishEdge(0, 2). The focus follows each letter.
void PickForEdge(int vertex) {
  Typing& typing = State();
  typing.focus = vertex;
  if (typing.first == -1) {
    typing.first = vertex;
    ShowHint(std::string("Arco da ") + Graph::VertexName(vertex) +
             ": digitare la lettera del vertice di arrivo (Esc annulla)");
    return;
  }
  FinishEdge(typing.first, vertex);
}

// A neighbour's distance and the client area bound a move, as for a drag.
void MoveFocused(int dx, int dy) {
  const int focus = Focus();
  if (focus == -1) return (void)MessageBeep(0);
  const ScreenPoint from = g_graph.Position(focus);
  const ScreenPoint to = ScreenPoint::FromXY(from.X() + dx, from.Y() + dy);
  // The move is made on a copy, and g_graph takes it only after the whole loop has passed, so a
  // refused move leaves nothing to put back.
  Graph moved = g_graph;
  moved.MoveVertex(focus, to);
  const LayoutBox box = ClientLayoutBox();
  for (int i = 0; i < g_graph.VertexCount(); ++i) {
    const double ex = g_graph.Position(i).X() - to.X();
    const double ey = g_graph.Position(i).Y() - to.Y();
    // Squares are compared, which spares a root, and a distance exactly equal to the spacing is
    // allowed: if spacing were 50, a neighbour 30 across and 40 down gives 2500 against 2500 and
    // passes. The vertex is not measured against itself.
    const bool crowded = i != focus && ex * ex + ey * ey < double(box.spacing) * box.spacing;
    // The bounds do not depend on `i`, but testing them here is enough: a focused vertex exists,
    // so the loop runs at least once.
    if (crowded || to.X() < box.centres.left || to.X() > box.centres.right ||
        to.Y() < box.centres.top || to.Y() > box.centres.bottom) {
      return (void)MessageBeep(0);
    }
  }
  const Graph before = g_graph;
  g_graph = moved;
  CommitGraphChange(before);
  RepaintMainWindow(TRUE);
}

// `vertex` comes from a key and can be as high as 25, so it is checked against the graph before
// any mode uses it.
void OnLetter(int vertex) {
  if (vertex >= g_graph.VertexCount()) return (void)MessageBeep(0);
  switch (g_editMode) {
    case kModePickSource:
    case kModeReweigh:
      return PickForEdge(vertex);
    case kModeChooseSource:
      State().focus = vertex;
      return ChooseSourceVertex(vertex);
    case kModeDelete:
    case kModeMoveVertex:
      State().focus = vertex;
      return ShowHint(std::string("Vertice ") + Graph::VertexName(vertex) + " scelto. " +
                      HintFor(g_editMode));
    default:
      return (void)MessageBeep(0);
  }
}

void OnEnter() {
  // Tested before the focus, since adding needs none and must work on an empty graph. In the other
  // modes Enter stands for the letter of the focused vertex.
  if (g_editMode == kModeAddVertex) return AddVertexAtFreePoint();
  const int focus = Focus();
  if (focus == -1) return (void)MessageBeep(0);
  OnLetter(focus);
}

}  // namespace

void OnMainKey(HWND, WPARAM key) {
  // Without this, a shortcut such as Ctrl+C would also be taken as the letter of a vertex.
  if (GetKeyState(VK_CONTROL) < 0) return;
  // Virtual key codes of letters are the capital ASCII codes whatever Shift or Caps Lock say, so C
  // gives 2.
  if (key >= 'A' && key <= 'Z') return OnLetter(static_cast<int>(key - 'A'));
  switch (key) {
    case VK_TAB:
      MoveFocus(GetKeyState(VK_SHIFT) < 0);
      return ShowHint(HintFor(g_editMode));
    case VK_RETURN:
    case VK_SPACE:
      return OnEnter();
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      if (g_editMode != kModeMoveVertex) return;
      // One of the two offsets is always 0; up is negative because y grows downwards.
      return MoveFocused(key == VK_LEFT    ? -kArrowStep
                         : key == VK_RIGHT ? kArrowStep
                                           : 0,
                         key == VK_UP     ? -kArrowStep
                         : key == VK_DOWN ? kArrowStep
                                          : 0);
    default:
      return;
  }
}

void DrawKeyboardFocus(HDC dc) {
  const int focus = Focus();
  if (focus == -1) return;
  const ScreenPoint at = g_graph.Position(focus);
  HPEN pen = CreatePen(PS_SOLID, 2, kRingColor);
  HGDIOBJ previousPen = SelectObject(dc, pen);
  // The hollow brush leaves the vertex already drawn visible inside the ring.
  HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  // Ellipse leaves out the right and bottom edges of its box, so the extra 1 keeps the ring
  // centred on the vertex.
  Ellipse(dc, at.X() - kRingRadius, at.Y() - kRingRadius, at.X() + kRingRadius + 1,
          at.Y() + kRingRadius + 1);
  SelectObject(dc, previousBrush);
  // The old pen goes back first, because a pen still selected into a device context must not be
  // deleted.
  SelectObject(dc, previousPen);
  DeleteObject(pen);
}

int FocusedVertex() { return Focus(); }

// The focus stays; only the half-typed edge is dropped.
void ForgetTypedKeys() { State().first = -1; }

bool DeleteFocusedVertex() {
  const int focus = Focus();
  if (focus == -1) return false;
  const Graph before = g_graph;
  g_graph.RemoveVertex(focus);
  OnSourceVertexRemoved(focus);
  // The focus keeps its index unless that was the last one: deleting index 2 of 3 moves it to 1,
  // and deleting the only vertex gives -1, no focus.
  if (focus >= g_graph.VertexCount()) State().focus = g_graph.VertexCount() - 1;
  CommitGraphChange(before);
  RepaintMainWindow(TRUE);
  return true;
}
