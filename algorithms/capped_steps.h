// Recording a backtracking walk for its playback, capped: the walk goes into
// the trace until kRecordedSteps, and past that it is walked once more into a
// counter, so that the count is of the very steps a recording would have
// made. Shared by the colouring's and the clique's playback.
#pragma once

#include <cstdint>

#include "algorithms/trace.h"

namespace capped_steps {

// Takes steps until `limit`; afterwards refuses every one.
struct Recorder {
  Trace* trace;
  int limit;
  bool Take(const Step& step) {
    if (static_cast<int>(trace->size()) >= limit) return false;
    trace->push_back(step);
    return true;
  }
};

// Counts steps up to `limit`, refusing the one after it.
struct Counter {
  int32_t count = 0;
  int32_t limit;
  bool Take(const Step&) {
    if (count >= limit) return false;
    ++count;
    return true;
  }
};

struct Recorded {
  bool capped = false;
  // The steps the whole playback would have without the cap (the walk's, the
  // first step already in the trace, and the last); 0 when the walk takes
  // more than kCountedSteps.
  int32_t fullSteps = 0;
};

// Walks `walk(sink)` (true once it found its answer) into `trace`, which
// holds the playback's first step. Capped, the trace is cut to leave room for
// the cap's notice, `jumps` steps to the result and the last step.
template <class Walk>
Recorded Record(Trace& trace, int jumps, const Walk& walk) {
  Recorded recorded;
  // Room for the last step.
  Recorder recorder{&trace, kRecordedSteps - 1};
  recorded.capped = !walk(recorder);
  if (!recorded.capped) {
    recorded.fullSteps = static_cast<int32_t>(trace.size()) + 1;
    return recorded;
  }
  trace.resize(kRecordedSteps - 2 - jumps);
  Counter counter{0, kCountedSteps};
  recorded.fullSteps = walk(counter) ? counter.count + 2 : 0;
  return recorded;
}

}  // namespace capped_steps
