// The graph that the user edits: its type, at most 26 vertices in creation
// order and a 26 x 26 matrix of edge cells. A plain value: it draws nothing,
// searches nothing and keeps no result; copying it copies the whole graph.
//
// An edge is a record (its endpoints as given and its weight) named by an id;
// a cell holds the id of the record in it, or none. An edge added while the
// graph is undirected is one record in both cells of its pair, and a type
// switch leaves the existing records where they are. Record ids are the order
// of creation and are not reused while the graph only grows.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win32.h"

constexpr int kMaxVertices = 26;
constexpr int kMaxEdgeRecords = kMaxVertices * (kMaxVertices - 1);
constexpr int32_t kNoDistance = 32767;

// A client-area pixel position packed as mouse messages deliver it: signed 16-bit
// x in the low half, signed 16-bit y in the high half.
struct ScreenPoint {
  uint32_t packed = 0;

  constexpr ScreenPoint() = default;
  constexpr explicit ScreenPoint(uint32_t value) : packed(value) {}
  static constexpr ScreenPoint FromLParam(LPARAM lParam) {
    return ScreenPoint(static_cast<uint32_t>(lParam));
  }
  // Keeps the low 16 bits of each coordinate, as the packing does.
  static constexpr ScreenPoint FromXY(int x, int y) {
    return ScreenPoint((static_cast<uint32_t>(x) & 0xFFFFu) |
                       ((static_cast<uint32_t>(y) & 0xFFFFu) << 16));
  }
  constexpr int X() const { return static_cast<int16_t>(packed & 0xFFFFu); }
  constexpr int Y() const { return static_cast<int16_t>(packed >> 16); }
  constexpr bool operator==(const ScreenPoint&) const = default;
};

struct Vertex {
  ScreenPoint position;
  bool operator==(const Vertex&) const = default;
};

// One edge record. Of an undirected edge, `from` is the endpoint given first;
// the reverse cell holds the same record.
struct Edge {
  int from = 0;
  int to = 0;
  int32_t weight = 1;
  bool operator==(const Edge&) const = default;
};

class Graph {
 public:
  static constexpr int kNoEdge = -1;

  // Directed and unweighted, empty.
  explicit Graph(std::string name = "");

  bool IsDirected() const { return directed_; }
  bool IsWeighted() const { return weighted_; }
  bool IsUndirected() const { return !directed_; }
  void SetDirected(bool directed) { directed_ = directed; }
  void SetWeighted(bool weighted) { weighted_ = weighted; }

  const char* Name() const { return name_.c_str(); }
  int VertexCount() const { return vertexCount_; }
  // Records created, one for each AddEdge that succeeded; a directed record
  // whose cell an undirected edge later took still counts.
  int EdgeCount() const { return recordCount_; }

  // The letter A + index.
  static char VertexName(int index) { return static_cast<char>('A' + index); }
  const Vertex& VertexAt(int index) const { return vertices_[index]; }
  ScreenPoint Position(int index) const { return vertices_[index].position; }

  // False, changing nothing, when the graph already has 26 vertices.
  bool AddVertex(ScreenPoint position);
  // False, changing nothing, for a self-loop or an occupied cell. Both indices
  // must be vertices. In an undirected graph the record fills both cells,
  // replacing whatever the reverse cell held.
  bool AddEdge(int from, int to, int32_t weight);

  // Editing. Each returns false, changing nothing, for an index that is not a
  // vertex or a cell that holds no edge. Removing a vertex removes its edges and
  // moves every later vertex down one index, so names stay A... in index
  // order. A removal renumbers the records and drops those that no cell holds
  // any more, so ids are stable only between two removals.
  bool MoveVertex(int index, ScreenPoint position);
  bool RemoveVertex(int index);
  // Removes the record in cell [from][to] from every cell that holds it.
  bool RemoveEdge(int from, int to);
  bool SetWeight(int from, int to, int32_t weight);

  // The record id in cell [from][to], or kNoEdge (also for an index outside
  // the vertices).
  int EdgeId(int from, int to) const;
  bool HasEdge(int from, int to) const { return EdgeId(from, to) != kNoEdge; }
  // The record in cell [from][to], or null.
  const Edge* EdgeAt(int from, int to) const;
  const Edge& Record(int id) const { return records_[id]; }
  int RecordCount() const { return recordCount_; }

  // The lowest index whose centre lies strictly closer than radius, or -1.
  int FindVertexAt(ScreenPoint point, int32_t radius) const;

  bool operator==(const Graph&) const;

 private:
  void Compact(int removedVertex);

  std::string name_;
  bool directed_ = true;
  bool weighted_ = false;
  int vertexCount_ = 0;
  int recordCount_ = 0;
  Vertex vertices_[kMaxVertices];
  int16_t cells_[kMaxVertices][kMaxVertices];
  Edge records_[kMaxEdgeRecords];
};
