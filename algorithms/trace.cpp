// The search's data replayed step by step; a popped slot is zeroed so that two
// snapshots of the same contents compare equal.
#include "algorithms/trace.h"

#include <algorithm>

namespace {

// Closes the gap by shifting the later vertices one place left, so the order of the rest is kept:
// removing 0 from [2, 0, 3] leaves [2, 3]. A vertex that is not held changes nothing. The last
// slot is zeroed because snapshots are compared whole, unused slots included.
void Remove(DataSnapshot& data, int vertex) {
  const int count = std::min(data.count, kMostHeld);
  int at = 0;
  while (at < count && data.vertices[at] != vertex) ++at;
  if (at >= count) return;
  for (int i = at + 1; i < count; ++i) data.vertices[i - 1] = data.vertices[i];
  data.vertices[count - 1] = 0;
  data.count = count - 1;
}

// Reads the key from `row`, so the caller stores the new key first, as Set does. The old entry is
// removed before the insertion, so a vertex whose key changes moves and is not held twice.
void Enqueue(DataSnapshot& data, int8_t vertex) {
  Remove(data, vertex);
  if (data.count >= kMaxVertices) return;
  int at = data.count;
  while (at > 0) {
    const int8_t before = data.vertices[at - 1];
    const int32_t a = data.row[before], b = data.row[vertex];
    // With keys 4 and 4 the lower index stays in front; with 4 and 3 the held vertex moves back.
    if (a < b || (a == b && before < vertex)) break;
    data.vertices[at] = before;
    --at;
  }
  data.vertices[at] = vertex;
  ++data.count;
}

}  // namespace

void ApplyData(const Step& step, const StepLine& line, DataSnapshot& data) {
  if (line.valueIsSet) data.set = step.value;
  switch (line.data) {
    case DataOp::None:
      return;
    case DataOp::Push:
      if (data.count < kMostHeld) data.vertices[data.count++] = step.vertex;
      return;
    case DataOp::PopBack:
      if (data.count > 0) data.vertices[--data.count] = 0;
      return;
    case DataOp::PopFront:
      if (data.count == 0) return;
      for (int i = 1; i < data.count; ++i) data.vertices[i - 1] = data.vertices[i];
      data.vertices[--data.count] = 0;
      return;
    case DataOp::Set:
      if (step.vertex < 0) return;
      data.row[step.vertex] = step.value;
      if (data.kind == DataKind::PriorityQueue) Enqueue(data, step.vertex);
      return;
    case DataOp::Take:
      if (step.vertex >= 0) Remove(data, step.vertex);
      return;
    case DataOp::Join: {
      if (step.vertex < 0 || step.other < 0) return;
      const int32_t a = data.row[step.vertex], b = data.row[step.other];
      // Two vertices already in one set give the same label twice, and the loop then changes
      // nothing.
      const int32_t into = std::min(a, b), from = std::max(a, b);
      for (int v = 0; v < data.count; ++v) {
        if (data.row[v] == from) data.row[v] = into;
      }
      return;
    }
  }
}

DataSnapshot SeparateSets(int vertexCount) {
  DataSnapshot data;
  data.kind = DataKind::Sets;
  data.count = vertexCount;
  for (int v = 0; v < vertexCount; ++v) data.row[v] = v;
  return data;
}

void FormatSet(const DataSnapshot& data, int vertex, char* text, int size) {
  if (size <= 0) return;
  int used = 0;
  auto put = [&](char c) {
    if (used < size - 1) text[used++] = c;
  };
  put('(');
  bool first = true;
  // The test on `vertex` stands in the loop's condition, so an index out of range gives "()".
  for (int v = 0; v < data.count && vertex >= 0 && vertex < kMaxVertices; ++v) {
    if (data.row[v] != data.row[vertex]) continue;
    if (!first) {
      put(',');
      put(' ');
    }
    put(Graph::VertexName(v));
    first = false;
  }
  put(')');
  text[used] = '\0';
}
