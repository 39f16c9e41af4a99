// The undo history of the graph. Each step is a whole copy of the graph as it
// was before one change: the graph is a plain value of about ten kilobytes, so
// a copy is simpler and safer than recording the inverse of every operation,
// and a step undoes exactly, whatever the change renumbered.
#pragma once

#include <deque>

#include "graph/graph.h"

class History {
 public:
  // Steps kept; the oldest is forgotten when a new one would exceed this.
  static constexpr int kDepth = 200;

  // `before` is the graph as it was before a change that has just been made:
  // it becomes the step that Undo goes back to, and the redo steps are dropped.
  void Push(const Graph& before);
  // Puts the graph before the latest step into `current`, keeping what
  // `current` held for Redo. False, changing nothing, when there is no step.
  bool Undo(Graph& current);
  // The reverse of the latest Undo. False, changing nothing, when there is none.
  bool Redo(Graph& current);
  void Clear();

  int UndoCount() const { return static_cast<int>(undo_.size()); }
  int RedoCount() const { return static_cast<int>(redo_.size()); }

 private:
  std::deque<Graph> undo_;
  std::deque<Graph> redo_;
};
