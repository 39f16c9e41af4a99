// The search's data replayed step by step; a popped slot is zeroed so that two
// snapshots of the same contents compare equal.
#include "algorithms/trace.h"

void ApplyData(const Step& step, const StepLine& line, DataSnapshot& data) {
  switch (line.data) {
    case DataOp::None:
      return;
    case DataOp::Push:
      if (data.count < kMaxVertices) data.vertices[data.count++] = step.vertex;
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
      if (step.vertex >= 0) data.row[step.vertex] = step.value;
      return;
  }
}
