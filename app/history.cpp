// The undo and redo stacks of graph copies.
#include "app/history.h"

#include <utility>

void History::Push(const Graph& before) {
  if (UndoCount() == kDepth) undo_.pop_front();
  undo_.push_back(before);
  redo_.clear();
}

bool History::Undo(Graph& current) {
  if (undo_.empty()) return false;
  redo_.push_back(std::move(current));
  current = std::move(undo_.back());
  undo_.pop_back();
  return true;
}

bool History::Redo(Graph& current) {
  if (redo_.empty()) return false;
  undo_.push_back(std::move(current));
  current = std::move(redo_.back());
  redo_.pop_back();
  return true;
}

void History::Clear() {
  undo_.clear();
  redo_.clear();
}
