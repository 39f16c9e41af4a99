// The event list a search records while it runs, so that its work can be played
// back one step at a time. Each event carries what changes on the picture at
// that step; replaying every event onto the picture from before the search
// gives the search's own result, since the events come from the search itself.
#pragma once

#include <cstdint>
#include <vector>

#include "graph/annotation.h"
#include "graph/graph.h"

enum class TraceKind : uint8_t {
  Discover,   // vertex grey at time `value`, reached from `from` (-1 for a root)
  Finish,     // vertex black at time `value`
  Classify,   // record `edge` in cell [from][vertex] takes `edgeClass`
  Enqueue,    // vertex grey at level `value`, reached from `from` through `edge`
  Dequeue,    // vertex black: its neighbours are being looked at
  Pass,       // relaxation pass number `value` begins
  Improve,    // vertex's distance becomes `value` through `edge` from `from`
  Violation,  // cell [from][vertex] can still be relaxed: its record takes Back
  Cycle,      // record `edge`, step [from][vertex] of the negative cycle, takes NegativeCycle
};

struct TraceEvent {
  TraceKind kind;
  EdgeClass edgeClass;
  int8_t vertex;
  int8_t from;
  int16_t edge;  // record id, or Graph::kNoEdge
  int32_t value;
  bool operator==(const TraceEvent&) const = default;
};

// The events in order. The depth-first and breadth-first searches reserve their
// whole bound up front, so that recording never reallocates while they run.
using Trace = std::vector<TraceEvent>;
