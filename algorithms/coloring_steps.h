// The colouring's playback: the plain backtracking that defines the
// colouring (vertices in index order, colours from 0 up, a colour rejected
// by the first neighbour below that holds it), walked for the attempt the
// command shows, with the count of colours that works. The solver
// (coloring.h) computes the result; this walk only records how the plain
// search gets there, up to kRecordedSteps steps.
#pragma once

#include <cstdint>

#include "algorithms/coloring.h"
#include "algorithms/trace.h"
#include "graph/graph.h"

struct ColoringSteps {
  Trace trace;
  // The steps the whole playback would have without the cap (the walk's, the
  // first and the last); 0 when the walk takes more than kCountedSteps.
  int32_t fullSteps = 0;
  bool capped = false;
};

// The steps of the plain search with `shown.colors` colours, ending on
// `shown`'s colouring: the walk's own if it gets there within the cap,
// otherwise a step saying that the cap was reached and one step for each
// vertex whose colour differs from `shown`'s. Nothing for an attempt that
// failed or a graph without vertices.
ColoringSteps RecordColoring(const Graph& graph, const ColoringAttempt& shown);

enum ColoringLine : uint8_t {
  kColoringStart,      // value k, other k - 1
  kColoringStartOne,   // k = 1
  kColoringFits,       // vertex takes colour value
  kColoringConflict,   // colour value rejected for vertex: other holds it
  kColoringBack,       // no colour left for vertex: back to other
  kColoringDone,       // value k
  kColoringCap,        // value the full playback's steps
  kColoringCapBeyond,  // value kCountedSteps
  kColoringJump,       // vertex takes the result's colour value
  kColoringDoneAfterCap,
};
// What its steps say: the colours so far under k.
extern const StepTexts kColoringTexts;
