// The steps a search records while it runs, so that its work can be played
// back one step at a time. Each step says what changes on the picture, which of
// the search's lines tells it (and with it the pseudocode line it executes)
// and how the search's own data (its stack, queue or distance row) changes. Replaying every
// step onto the picture from before the search gives the search's own result,
// since the steps come from the search itself. Nothing here knows one search
// from another: playback, the step line and the partial repaint read only this.
#pragma once

#include <cstdint>
#include <vector>

#include "graph/annotation.h"
#include "graph/graph.h"

// Which number below a vertex's centre a step writes. Both writes the pair
// (an index and its low-link start equal); Ring rings the vertex for a value
// other than 0 and takes the ring off for 0; EdgeNumber is the label of the
// step's record instead (kNoDistance for none).
enum class StepNumber : uint8_t { None, Distance, Discovery, Finish, Both, Ring, EdgeNumber };

// How a step changes the search's data. A stack and a queue hold vertices;
// a row holds one number per vertex; a priority queue holds vertices with a
// key each (in `row`), lowest key first and then lowest index. Set gives the
// step's vertex its key (and, in a priority queue, its place); Take removes
// the step's vertex wherever it stands.
// Sets are labels in `row`, the lowest vertex of each set; Join merges the
// step's vertex's set with `other`'s.
// Colours are one colour per vertex in `row` (-1 for none) under the
// count of colours `bound`; a clique is its members as a stack, the size
// sought as `bound` and the vertices that may still join as `set`.
enum class DataOp : uint8_t { None, Push, PopBack, PopFront, Set, Take, Join };
enum class DataKind : uint8_t { None, Stack, Queue, Row, PriorityQueue, Sets, Colours, Clique };

// A step's vertex keeps its fill.
constexpr int8_t kKeepFill = -1;

// Twelve bytes, so that a search on the complete graph records its hundreds
// of steps for about what its walk costs: what every step of one sentence
// does alike (the number it writes, the class its record takes, how it changes
// the data, its pseudocode line) is said once, by its StepLine.
struct Step {
  uint8_t line = 0;         // the search's StepLine
  int8_t fill = kKeepFill;  // `vertex`'s new fill state (a VertexPalette index)
  int8_t vertex = -1;       // the vertex the step is about, or -1
  // The vertex the step comes from, or -1; in a sentence that names no second
  // vertex, a second number (the count of Bellman-Ford's passes).
  int8_t other = -1;
  int16_t edge = Graph::kNoEdge;    // the record that takes the line's class
  int16_t unmark = Graph::kNoEdge;  // a record back to its class before the search
  int32_t value = 0;                // time, level, distance or pass

  // The one way steps are made: the line, then the operands it uses.
  static constexpr Step Says(uint8_t line, int vertex = -1, int other = -1) {
    Step step;
    step.line = line;
    step.vertex = static_cast<int8_t>(vertex);
    step.other = static_cast<int8_t>(other);
    return step;
  }
  constexpr Step Fill(int32_t state) const {
    Step step = *this;
    step.fill = static_cast<int8_t>(state);
    return step;
  }
  constexpr Step Value(int32_t number) const {
    Step step = *this;
    step.value = number;
    return step;
  }
  constexpr Step Marks(int id) const {
    Step step = *this;
    step.edge = static_cast<int16_t>(id);
    return step;
  }
  constexpr Step Unmarks(int id) const {
    Step step = *this;
    step.unmark = static_cast<int16_t>(id);
    return step;
  }
  bool operator==(const Step&) const = default;
};
static_assert(sizeof(Step) == 12);

// What a question of Prevedi asks the student to name: the step's vertex or
// the record it marks.
enum class Choice : uint8_t { Vertex, Edge };

// One sentence of a search and what each of its steps does. In the text {v}
// stands for the step's vertex, {u} for the vertex it comes from, {n} for its
// value, {c} for the name of the line's class and {m} for the second number
// (`other` read as a number); with sets as data, {U} and {V} stand for the
// sets of the vertex it comes from and of its vertex before the step, as
// "(A, B)".
struct StepLine {
  const char* text;
  uint8_t pseudocode;                    // the pseudocode line it executes, from 1
  StepNumber number = StepNumber::None;  // which number of the vertex takes the value
  DataOp data = DataOp::None;            // with the vertex as operand (and the value for Set)
  EdgeClass edgeClass = EdgeClass::Unclassified;  // the class the step's record takes
  // When not kKeepFill: the step's value is a set of vertices (a bit per
  // index) that take this fill state.
  int8_t valueFill = kKeepFill;
  // A step of this line is a choice the student can be asked to foresee:
  // `question` asks it before the step shows, `rule` says how the search
  // chose (with the placeholders of `text`, "viene scoperto {v}, ..."); both
  // nullptr for a line that asks nothing.
  const char* question = nullptr;
  const char* rule = nullptr;
  Choice choice = Choice::Vertex;
  // The step's value is the data's `set` from now on (a bit per index).
  bool valueIsSet = false;
};

// The backtracking searches walked in full only to be played back (colouring,
// clique) record at most this many steps; past it they count the rest, up to
// kCountedSteps, and jump to the result.
constexpr int kRecordedSteps = 5000;
constexpr int32_t kCountedSteps = 1000000;

// The steps in order. The searches reserve their whole bound up front, so that
// recording never reallocates while they run.
using Trace = std::vector<Step>;

// What a search's steps say, kept with the search: its lines, as Step::line
// numbers them, and its pseudocode. Every pseudocode line is Italian and the
// lines say how ties are broken.
struct StepTexts {
  const StepLine* lines;
  int lineCount;
  const char* const* pseudocode;
  int pseudocodeCount;
  DataKind data;
  const char* dataName;  // "pila", "coda", "distanze"
};

// The most vertices the data holds at once: the stack of an Euler walk keeps
// one for every arc walked, and a directed graph has n (n - 1) arcs.
constexpr int kMostHeld = kMaxVertices * (kMaxVertices - 1) + 1;

// The search's data after some steps: a stack or queue of vertices, bottom or
// front first, a priority queue front first, or one number per vertex.
struct DataSnapshot {
  DataKind kind = DataKind::None;
  int count = 0;
  int8_t vertices[kMostHeld] = {};
  int32_t row[kMaxVertices] = {};
  int32_t bound = 0;  // the colours' count, the clique's size sought
  int32_t set = 0;    // a set of vertices, a bit each
  bool operator==(const DataSnapshot&) const = default;
};

// Applies one step's data change, as its line says.
void ApplyData(const Step& step, const StepLine& line, DataSnapshot& data);
// Every vertex in a set of its own.
DataSnapshot SeparateSets(int vertexCount);
// The members of vertex's set, "(A, C)"; at most size - 1 characters.
void FormatSet(const DataSnapshot& data, int vertex, char* text, int size);
