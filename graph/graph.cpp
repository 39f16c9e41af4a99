// The graph model's operations: adding and editing vertices and edges, lookup
// by cell and by point.
#include "graph/graph.h"

#include <cmath>
#include <utility>

// Keeps the graph in fixed arrays of vertices, cells and edge records, where a cell stores a
// record's id rather than the edge itself. Edits test their arguments and limits first and return
// false before touching anything. Both removals rearrange the cells and then call Compact, which
// drops unheld records and renumbers the rest, so an id or Edge pointer taken earlier may then
// name a different edge.
Graph::Graph(std::string name) : name_(std::move(name)) {
  for (auto& row : cells_) {
    for (int16_t& cell : row) cell = kNoEdge;
  }
}

bool Graph::AddVertex(ScreenPoint position) {
  if (vertexCount_ >= kMaxVertices) return false;
  vertices_[vertexCount_].position = position;
  ++vertexCount_;
  return true;
}

bool Graph::AddEdge(int from, int to, int32_t weight) {
  if (from == to) return false;
  if (from < 0 || from >= vertexCount_ || to < 0 || to >= vertexCount_) return false;
  // Only this direction is tested. In an undirected graph [to][from] may still hold an older
  // directed record; it loses its cell below and stays in the list until the next removal.
  if (cells_[from][to] != kNoEdge) return false;
  // Each success fills a cell that was empty and only a removal empties one,
  // which also drops the records no cell holds; so this never refuses while
  // the graph only grows, and keeps the records in bounds whatever happens.
  if (recordCount_ >= kMaxEdgeRecords) return false;
  const int id = recordCount_++;
  records_[id] = Edge{from, to, weight};
  cells_[from][to] = static_cast<int16_t>(id);
  if (IsUndirected()) cells_[to][from] = static_cast<int16_t>(id);
  return true;
}

int Graph::EdgeId(int from, int to) const {
  if (from < 0 || from >= vertexCount_ || to < 0 || to >= vertexCount_) return kNoEdge;
  return cells_[from][to];
}

const Edge* Graph::EdgeAt(int from, int to) const {
  const int id = EdgeId(from, to);
  return id == kNoEdge ? nullptr : &records_[id];
}

int Graph::FindVertexAt(ScreenPoint point, int32_t radius) const {
  for (int i = 0; i < vertexCount_; ++i) {
    const double dx = vertices_[i].position.X() - point.X();
    const double dy = vertices_[i].position.Y() - point.Y();
    // Strict, so with offsets 3 and 4 the distance 5 misses a radius of 5 but hits one of 6.
    if (std::sqrt(dx * dx + dy * dy) < radius) return i;
  }
  return -1;
}

bool Graph::MoveVertex(int index, ScreenPoint position) {
  if (index < 0 || index >= vertexCount_) return false;
  vertices_[index].position = position;
  return true;
}

bool Graph::SetWeight(int from, int to, int32_t weight) {
  const int id = EdgeId(from, to);
  if (id == kNoEdge) return false;
  records_[id].weight = weight;
  return true;
}

bool Graph::RemoveEdge(int from, int to) {
  const int id = EdgeId(from, to);
  if (id == kNoEdge) return false;
  for (int i = 0; i < vertexCount_; ++i) {
    for (int j = 0; j < vertexCount_; ++j) {
      if (cells_[i][j] == id) cells_[i][j] = kNoEdge;
    }
  }
  Compact(-1);
  return true;
}

// Builds the smaller matrix in a local copy without the row and column of index: with 4 vertices
// and index 1, cell [2][3] lands in [1][2]. The copied ids stay the old ones until Compact
// renumbers them.
bool Graph::RemoveVertex(int index) {
  if (index < 0 || index >= vertexCount_) return false;
  const int n = vertexCount_;
  int16_t cells[kMaxVertices][kMaxVertices];
  for (int i = 0, row = 0; i < n; ++i) {
    if (i == index) continue;
    for (int j = 0, column = 0; j < n; ++j) {
      if (j == index) continue;
      cells[row][column++] = cells_[i][j];
    }
    ++row;
  }
  for (int i = index; i + 1 < n; ++i) vertices_[i] = vertices_[i + 1];
  vertices_[n - 1] = Vertex{};
  --vertexCount_;
  // Clears the entire matrix, so the row and column freed at the end hold no edge when AddVertex
  // uses them again.
  for (auto& row : cells_) {
    for (int16_t& cell : row) cell = kNoEdge;
  }
  for (int i = 0; i < vertexCount_; ++i) {
    for (int j = 0; j < vertexCount_; ++j) cells_[i][j] = cells[i][j];
  }
  Compact(index);
  return true;
}

// Keeps the records some cell still holds, in their order, renumbered from 0.
// A record's endpoints above a removed vertex move down with it.
void Graph::Compact(int removedVertex) {
  bool held[kMaxEdgeRecords] = {};
  for (int i = 0; i < vertexCount_; ++i) {
    for (int j = 0; j < vertexCount_; ++j) {
      if (cells_[i][j] != kNoEdge) held[cells_[i][j]] = true;
    }
  }
  int16_t renumbered[kMaxEdgeRecords];
  int count = 0;
  for (int id = 0; id < recordCount_; ++id) {
    renumbered[id] = kNoEdge;
    if (!held[id]) continue;
    Edge edge = records_[id];
    // A held record never ends at the removed vertex, whose row and column are gone. With vertex 1
    // removed, 0 to 2 becomes 0 to 1.
    if (removedVertex >= 0) {
      if (edge.from > removedVertex) --edge.from;
      if (edge.to > removedVertex) --edge.to;
    }
    // count never exceeds id, so packing in place overwrites no record still to be read: when
    // record 1 of 0, 1, 2 is dropped, 2 becomes 1.
    records_[count] = edge;
    renumbered[id] = static_cast<int16_t>(count++);
  }
  for (int id = count; id < recordCount_; ++id) records_[id] = Edge{};
  recordCount_ = count;
  for (int i = 0; i < vertexCount_; ++i) {
    for (int j = 0; j < vertexCount_; ++j) {
      if (cells_[i][j] != kNoEdge) cells_[i][j] = renumbered[cells_[i][j]];
    }
  }
}

// Record ids count too, so the same edges added in another order compare unequal.
bool Graph::operator==(const Graph& other) const {
  if (name_ != other.name_ || directed_ != other.directed_ || weighted_ != other.weighted_ ||
      vertexCount_ != other.vertexCount_ || recordCount_ != other.recordCount_) {
    return false;
  }
  for (int i = 0; i < vertexCount_; ++i) {
    if (!(vertices_[i] == other.vertices_[i])) return false;
    for (int j = 0; j < vertexCount_; ++j) {
      if (cells_[i][j] != other.cells_[i][j]) return false;
    }
  }
  for (int id = 0; id < recordCount_; ++id) {
    if (!(records_[id] == other.records_[id])) return false;
  }
  return true;
}
