// The undo and redo stacks of graph snapshots, and the snapshots' packing.
//
// A snapshot is one allocation: a header (type, vertex and record counts, the
// name), four bytes a vertex (its packed position) and six a record (the
// endpoints, the weight). The cells are not stored: a record's id sits only in
// its own cell and, if it was added while the graph was undirected, in the
// reverse cell too, and adding the records again in id order, each with the
// type it was added under, fills the cells as they were. That holds for a
// directed record that an undirected one later took over as well: the one that
// took it has a higher id and overwrites it again, and a removal, the only way
// a cell empties otherwise, drops such records. So each record carries one bit,
// "in both cells", in the top bit of its first endpoint.
#include "app/history.h"

#include <cstring>
#include <utility>

namespace {

constexpr uint8_t kDirectedFlag = 1;
constexpr uint8_t kWeightedFlag = 2;
constexpr uint8_t kBothCells = 0x80;
constexpr size_t kHeaderBytes = 1 + 1 + 2 + 4;
constexpr size_t kVertexBytes = 4;
constexpr size_t kRecordBytes = 1 + 1 + 4;

template <typename T>
uint8_t* Put(uint8_t* out, T value) {
  std::memcpy(out, &value, sizeof value);
  return out + sizeof value;
}

template <typename T>
const uint8_t* Take(const uint8_t* in, T& value) {
  std::memcpy(&value, in, sizeof value);
  return in + sizeof value;
}

}  // namespace

GraphSnapshot::GraphSnapshot(const Graph& graph) {
  const uint32_t nameLength = static_cast<uint32_t>(std::strlen(graph.Name()));
  const int vertices = graph.VertexCount();
  const int records = graph.RecordCount();
  bytes_.resize(kHeaderBytes + nameLength + vertices * kVertexBytes + records * kRecordBytes);
  uint8_t* out = bytes_.data();
  out = Put<uint8_t>(
      out, (graph.IsDirected() ? kDirectedFlag : 0) | (graph.IsWeighted() ? kWeightedFlag : 0));
  out = Put<uint8_t>(out, static_cast<uint8_t>(vertices));
  out = Put<uint16_t>(out, static_cast<uint16_t>(records));
  out = Put<uint32_t>(out, nameLength);
  std::memcpy(out, graph.Name(), nameLength);
  out += nameLength;
  for (int i = 0; i < vertices; ++i) out = Put<uint32_t>(out, graph.Position(i).packed);
  for (int id = 0; id < records; ++id) {
    const Edge& edge = graph.Record(id);
    const bool both =
        graph.EdgeId(edge.from, edge.to) == id && graph.EdgeId(edge.to, edge.from) == id;
    out = Put<uint8_t>(out, static_cast<uint8_t>(edge.from) | (both ? kBothCells : 0));
    out = Put<uint8_t>(out, static_cast<uint8_t>(edge.to));
    out = Put<int32_t>(out, edge.weight);
  }
}

Graph GraphSnapshot::Restore() const {
  const uint8_t* in = bytes_.data();
  uint8_t flags = 0;
  uint8_t vertices = 0;
  uint16_t records = 0;
  uint32_t nameLength = 0;
  in = Take(in, flags);
  in = Take(in, vertices);
  in = Take(in, records);
  in = Take(in, nameLength);
  Graph graph(std::string(reinterpret_cast<const char*>(in), nameLength));
  in += nameLength;
  graph.SetWeighted((flags & kWeightedFlag) != 0);
  for (int i = 0; i < vertices; ++i) {
    uint32_t position = 0;
    in = Take(in, position);
    graph.AddVertex(ScreenPoint(position));
  }
  for (int id = 0; id < records; ++id) {
    uint8_t from = 0;
    uint8_t to = 0;
    int32_t weight = 0;
    in = Take(in, from);
    in = Take(in, to);
    in = Take(in, weight);
    graph.SetDirected((from & kBothCells) == 0);
    graph.AddEdge(from & ~kBothCells, to, weight);
  }
  graph.SetDirected((flags & kDirectedFlag) != 0);
  return graph;
}

void History::Push(const Graph& before) {
  if (UndoCount() == kDepth) undo_.pop_front();
  undo_.emplace_back(before);
  redo_.clear();
}

bool History::Step(std::deque<GraphSnapshot>& from, std::deque<GraphSnapshot>& to, Graph& current) {
  if (from.empty()) return false;
  to.emplace_back(current);
  current = from.back().Restore();
  from.pop_back();
  return true;
}

bool History::Undo(Graph& current) { return Step(undo_, redo_, current); }

bool History::Redo(Graph& current) { return Step(redo_, undo_, current); }

void History::Clear() {
  undo_.clear();
  redo_.clear();
}
