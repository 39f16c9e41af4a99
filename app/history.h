// The undo history of the graph. Each step is a snapshot of the whole graph as
// it was before one change: simpler and safer than recording the inverse of
// every operation, and a step undoes exactly, whatever the change renumbered.
// A snapshot keeps only what the graph holds (its name, type, vertices and
// records, and which cells hold each record): about a hundred bytes for a
// small graph and four kilobytes for a full one, where a copy of the graph is
// always nine.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "graph/graph.h"

// A graph packed into bytes, and back. Restore gives a graph equal to the one
// captured; it rebuilds it through the graph's own operations.
class GraphSnapshot {
 public:
  explicit GraphSnapshot(const Graph& graph);
  Graph Restore() const;
  // The bytes the snapshot owns outside itself.
  size_t HeapBytes() const { return bytes_.capacity(); }

 private:
  std::vector<uint8_t> bytes_;
};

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
  // Puts the latest step of `from` into `current`, and what `current` held
  // on `to`.
  static bool Step(std::deque<GraphSnapshot>& from, std::deque<GraphSnapshot>& to, Graph& current);

  std::deque<GraphSnapshot> undo_;
  std::deque<GraphSnapshot> redo_;
};
