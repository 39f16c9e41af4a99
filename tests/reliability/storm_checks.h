// What the event storm checks after every action: the graph model's invariants,
// the changes one kind of action may make, the menu's check marks against the
// state, and that both windows still paint. Each check returns "" when it holds
// and otherwise says what broke, so the storm can report it with its seed.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "app/globals.h"

namespace storm {

// The state that one action may change, copied before the action so that the
// state after it can be compared.
struct Snapshot {
  bool directed = true;
  bool weighted = false;
  int vertexCount = 0;
  int edgeCount = 0;
  EditMode mode = kModeAddVertex;
  uint8_t snapToGrid = 0;
  ScreenPoint positions[kMaxVertices];
  int cells[kMaxVertices][kMaxVertices] = {};  // record ids

  static Snapshot Take();
};

// An edge record as first seen, by its id (ids stay while the graph only grows).
using KnownEdges = std::map<int, Edge>;

enum class ActionKind {
  Press,        // left press on the main window
  Move,         // mouse move over the main window, button held or not
  Release,      // left release on the main window
  Command,      // a menu command, posted or chosen through the menu bar
  OutputInput,  // a press or a close request on the output window
  Resize,       // the main window moved and resized
};

struct Action {
  ActionKind kind = ActionKind::Command;
  unsigned command = 0;        // ActionKind::Command
  bool outsideClient = false;  // a mouse action whose point lies off the client area
  POINT point{};               // a mouse action's client point
  // A release with no press on the client area before it, or a press while
  // the button is already down: the toolkit keeps a held button's events with
  // the widget that took the press, and may drop a release of a button that
  // is not down, so whether the window gets these is not certain.
  bool mayBeWithheld = false;
  bool held = true;  // a move: with the left button held
};

// The vertex whose centre lies closer than 25 pixels to the point, or -1.
int VertexUnder(POINT point);

// Invariants that hold in every state: the model's cells and records, the
// mode, the snap flag, and the spacing of the vertices, which a vertex being
// dragged (when not -1) keeps only once dropped.
std::string CheckModel(int draggedVertex = -1);

// What the action may have changed between before and now. expectedWeight is
// what g_pendingWeight must hold now; known holds every edge record seen so far
// and receives the new ones.
std::string CheckTransition(const Snapshot& before, const Action& action, int32_t expectedWeight,
                            KnownEdges& known);

std::string CheckMarks();

// What undo and redo must give back: the graph as it stood before each change,
// kept as the program's history keeps it. A drag in progress is no change yet.
class UndoModel {
 public:
  void Reset();
  // After every action: checks an undo or redo against the model, or takes a
  // change of the graph as a new step.
  std::string After(const Snapshot& before, const Action& action);
  // While a drag is in progress: the vertex it has moved off its place, or -1.
  int DraggedVertex() const;

 private:
  Graph settled_;
  std::deque<Graph> undo_;
  std::deque<Graph> redo_;
  // False once a step was taken that the model could not see (a press that
  // both dropped a vertex and picked one up): steps older than those it has
  // seen since may give back any graph.
  bool complete_ = true;
  bool resettle_ = false;
};

// Repaints each visible window and checks what the paint drew: the status line
// and one disk per vertex; with pixels, also the disks' fill in the client image.
std::string CheckPaints(bool pixels);

// The text that "Graph Info" must show for the current graph.
std::string GraphInfoText();

}  // namespace storm
