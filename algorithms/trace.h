// The steps a search records while it runs, so that its work can be played
// back one step at a time. Each step says what changes on the picture, which of
// the search's sentences tells it, the pseudocode line it executes and how the
// search's own data (its stack, queue or distance row) changes. Replaying every
// step onto the picture from before the search gives the search's own result,
// since the steps come from the search itself. Nothing here knows one search
// from another: playback, the step line and the partial repaint read only this.
#pragma once

#include <cstdint>
#include <vector>

#include "graph/annotation.h"
#include "graph/graph.h"

// Which number below a vertex's centre a step writes.
enum class StepNumber : uint8_t { None, Distance, Discovery, Finish };

// How a step changes the search's data. A stack and a queue hold vertices;
// a row holds one number per vertex.
enum class DataOp : uint8_t { None, Push, PopBack, PopFront, Set };
enum class DataKind : uint8_t { None, Stack, Queue, Row };

// A step's vertex keeps its fill.
constexpr int8_t kKeepFill = -1;
// A step's record goes back to the class it had before the search.
constexpr int8_t kStartClass = -1;

// Sixteen bytes, so that a search on the complete graph records its hundreds
// of steps for about what its walk costs. The sentence is an index into the
// search's own StepTexts and is formatted only when shown.
struct Step {
  uint8_t line = 0;        // the search's sentence
  uint8_t pseudocode = 0;  // the pseudocode line, from 1
  int8_t vertex = -1;      // the vertex the step is about, or -1
  // The vertex the step comes from, or -1; in a sentence that names no second
  // vertex, a second number (the count of Bellman-Ford's passes).
  int8_t other = -1;
  int8_t fill = kKeepFill;               // `vertex`'s new fill state (a VertexPalette index)
  StepNumber number = StepNumber::None;  // `vertex`'s number that takes `value`
  int8_t edgeClass = kStartClass;        // the class `edge` takes
  DataOp data = DataOp::None;            // with `vertex` as operand (and `value` for Set)
  int16_t edge = Graph::kNoEdge;         // the record whose class changes
  int16_t unmark = Graph::kNoEdge;       // a record back to its class before the search
  int32_t value = 0;                     // time, level, distance or pass

  // The one way steps are made: what the step says, then each change.
  static constexpr Step Says(uint8_t line, uint8_t pseudocode, int vertex = -1, int other = -1) {
    Step step;
    step.line = line;
    step.pseudocode = pseudocode;
    step.vertex = static_cast<int8_t>(vertex);
    step.other = static_cast<int8_t>(other);
    return step;
  }
  constexpr Step Fill(int32_t state) const {
    Step step = *this;
    step.fill = static_cast<int8_t>(state);
    return step;
  }
  constexpr Step Writes(StepNumber which, int32_t number) const {
    Step step = *this;
    step.number = which;
    step.value = number;
    return step;
  }
  constexpr Step Value(int32_t number) const {
    Step step = *this;
    step.value = number;
    return step;
  }
  constexpr Step Marks(int id, EdgeClass edgeClass) const {
    Step step = *this;
    step.edge = static_cast<int16_t>(id);
    step.edgeClass = static_cast<int8_t>(edgeClass);
    return step;
  }
  constexpr Step Unmarks(int id) const {
    Step step = *this;
    step.unmark = static_cast<int16_t>(id);
    return step;
  }
  constexpr Step Data(DataOp op) const {
    Step step = *this;
    step.data = op;
    return step;
  }
  bool operator==(const Step&) const = default;
};

// The steps in order. The searches reserve their whole bound up front, so that
// recording never reallocates while they run.
using Trace = std::vector<Step>;

// What a search's steps say, kept with the search. In a sentence {v} stands
// for the step's vertex, {u} for the vertex it comes from, {n} for its value,
// {c} for the name of the class it marks and {m} for the second number
// (`other` read as a number). Every pseudocode line is Italian and the lines
// say how ties are broken.
struct StepTexts {
  const char* const* sentences;
  int sentenceCount;
  const char* const* pseudocode;
  int pseudocodeCount;
  DataKind data;
  const char* dataName;  // "pila", "coda", "distanze"
};

// The search's data after some steps: a stack or queue of vertices, bottom or
// front first, or one number per vertex.
struct DataSnapshot {
  DataKind kind = DataKind::None;
  int count = 0;
  int8_t vertices[kMaxVertices] = {};
  int32_t row[kMaxVertices] = {};
  bool operator==(const DataSnapshot&) const = default;
};

// Applies one step's data change.
void ApplyData(const Step& step, DataSnapshot& data);
