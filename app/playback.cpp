// A step's picture is replayed from the start each time: a trace holds at most
// some thousands of steps, so this costs microseconds and makes a step back
// exactly the inverse of a step forward. What a step changes is its own
// operands read as its line says. A record that a step gives back its class
// before the search (Bellman-Ford's record of a parent that changed) takes it
// from the starting picture.
#include "app/playback.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/result_folds.h"
#include "draw/palette.h"

namespace {

// The records the search looks at, so that they start unclassified.
void ClearExaminedRecords(Playback& playback) {
  // A record named more than once is just reset again; one that no step examines keeps the class
  // it had in the command's picture.
  for (const Step& step : playback.trace) {
    if (step.edge != Graph::kNoEdge) playback.start.edges[step.edge] = EdgeClass::Unclassified;
  }
}

// The palette's entry of a state, and the fills that lie past it.
COLORREF FillOf(int32_t state) {
  if (state == kUndefinedDistanceState) return kUndefinedDistanceFill;
  if (state == kUncolouredState) return kUncolouredFill;
  return VertexFill(state);
}

// The order matters when a step touches one thing twice: a record named by both unmark and edge
// ends with the line's class, and a vertex that is in the value's mask and is also the step's own
// ends with the step's fill. Records and mask come first because a step without a vertex returns
// early.
void Apply(const Step& step, const StepLine& line, const Annotation& start, Annotation& picture) {
  if (step.unmark != Graph::kNoEdge) picture.edges[step.unmark] = start.edges[step.unmark];
  if (step.edge != Graph::kNoEdge) {
    picture.edges[step.edge] = line.edgeClass;
    if (line.number == StepNumber::EdgeNumber) picture.edgeNumbers[step.edge] = step.value;
  }
  if (line.valueFill != kKeepFill) {
    // Here the value is a set of vertices, bit k for vertex k: 5 is binary 101, so vertices 0 and
    // 2 take the line's fill and vertex 1 keeps its own.
    for (int k = 0; k < kMaxVertices; ++k) {
      if ((step.value >> k) & 1) picture.vertices[k].fill = FillOf(line.valueFill);
    }
  }
  if (step.vertex < 0) return;
  VertexAnnotation& vertex = picture.vertices[step.vertex];
  if (step.fill != kKeepFill) vertex.fill = FillOf(step.fill);
  switch (line.number) {
    case StepNumber::None:
      break;
    case StepNumber::Distance:
      vertex.distance = step.value;
      break;
    case StepNumber::Discovery:
      vertex.discovery = step.value;
      break;
    case StepNumber::Finish:
      vertex.finish = step.value;
      break;
    case StepNumber::Both:
      vertex.discovery = step.value;
      vertex.finish = step.value;
      break;
    case StepNumber::Ring:
      vertex.ring = step.value != 0;
      break;
    case StepNumber::EdgeNumber:  // the record's, above
      break;
  }
}

// The line of a step; a step of no line of its texts changes nothing and says
// nothing.
const StepLine& LineOf(const Playback& playback, const Step& step) {
  static const StepLine kNone = {"", 0};
  const StepTexts* texts = playback.texts;
  return texts != nullptr && step.line < texts->lineCount ? texts->lines[step.line] : kNone;
}

const char* ClassName(EdgeClass edgeClass) {
  // Indexed by the numeric value of EdgeClass, so the names must stay in the enum's order; a value
  // past the last name reads as "?".
  static const char* const kNames[] = {"albero", "all'indietro",   "trasversale", "in avanti",
                                       "?",      "ciclo negativo", "scartato",    "evidenziato",
                                       "taglio"};
  const int index = static_cast<int>(edgeClass);
  return index >= 0 && index < static_cast<int>(std::size(kNames)) ? kNames[index] : "?";
}

char NameOf(int vertex) { return vertex >= 0 ? Graph::VertexName(vertex) : '?'; }

// Writes what a {letter} of a sentence stands for; false for no such letter.
bool Expand(const Step& step, const StepLine& line, const DataSnapshot& before, char letter,
            char*& out, const char* end) {
  char number[96];
  const char* text = number;
  switch (letter) {
    case 'v':
      number[0] = NameOf(step.vertex);
      number[1] = '\0';
      break;
    case 'u':
      number[0] = NameOf(step.other);
      number[1] = '\0';
      break;
    case 'n':
      std::snprintf(number, sizeof number, "%d", step.value);
      break;
    case 'm':
      std::snprintf(number, sizeof number, "%d", step.other);
      break;
    case 'c':
      text = ClassName(line.edgeClass);
      break;
    case 'U':
      // `before` holds the data as it stood ahead of this step, so the sentence can name a set
      // that the step itself changes.
      FormatSet(before, step.other, number, sizeof number);
      break;
    case 'V':
      FormatSet(before, step.vertex, number, sizeof number);
      break;
    default:
      return false;
  }
  while (*text != '\0' && out < end) *out++ = *text++;
  return true;
}

// Windows-1252 has no arrow; "->" reads as one. The sentence is the search's
// own; the text is cut at size - 1 characters.
void Describe(const Step& step, const StepLine& line, const DataSnapshot& before,
              const char* pattern, char* text, int size) {
  char* out = text;
  const char* end = text + size - 1;
  for (const char* c = pattern; *c != '\0' && out < end; ++c) {
    // c[1] is tested before c[2], so a "{" that ends the pattern does not lead past the
    // terminator. For an unknown letter, as in "{x}", Expand returns false and the brace is copied
    // as plain text.
    if (c[0] == '{' && c[1] != '\0' && c[2] == '}' && Expand(step, line, before, c[1], out, end)) {
      c += 2;
    } else {
      *out++ = *c;
    }
  }
  *out = '\0';
}

}  // namespace

Playback MakePlayback(const Graph& graph, const Annotation& start, const StepTexts& texts,
                      const Trace& trace, const DataSnapshot& startData) {
  Playback playback;
  playback.graph = graph;
  playback.start = start;
  playback.startData = startData;
  // The graph and the trace are copied, but the texts are held by address: they must outlive the
  // playback, so a temporary must not be passed.
  playback.texts = &texts;
  playback.trace = trace;
  return playback;
}

// Of each vertex just the fill and the two times are reset; its other values stay as `before` had
// them.
Playback MakeDfsPlayback(const Graph& graph, const Annotation& before, const DfsResult& result) {
  Playback playback = MakePlayback(graph, before, kDfsTexts, result.trace);
  playback.startData.kind = DataKind::Stack;
  for (int i = 0; i < graph.VertexCount(); ++i) {
    VertexAnnotation& vertex = playback.start.vertices[i];
    vertex.fill = kWhiteFill;
    vertex.discovery = -1;
    vertex.finish = -1;
  }
  ClearExaminedRecords(playback);
  playback.start.legend = LegendKind::EdgeClasses;
  return playback;
}

Playback MakeBfsPlayback(const Graph& graph, const Annotation& before, const BfsResult& result) {
  Playback playback = MakePlayback(graph, before, kBfsTexts, result.trace);
  playback.startData.kind = DataKind::Queue;
  for (int i = 0; i < graph.VertexCount(); ++i) {
    // Unlike the DFS start, this puts the whole vertex annotation back to its defaults, and the
    // loop below unclassifies the graph's records whether or not the trace examines them.
    playback.start.vertices[i] = VertexAnnotation{};
  }
  for (int id = 0; id < graph.RecordCount(); ++id) {
    playback.start.edges[id] = EdgeClass::Unclassified;
  }
  playback.start.source = result.source;
  playback.start.legend = LegendKind::Levels;
  return playback;
}

Playback MakeBellmanFordPlayback(const Graph& graph, const Annotation& before,
                                 const ShortestPaths& paths) {
  Playback playback = MakePlayback(graph, before, kBellmanFordTexts, paths.trace);
  playback.startData.kind = DataKind::Row;
  const int n = graph.VertexCount();
  for (int i = 0; i < n; ++i) {
    // "Not reached" has two markers: kNoNumber in the picture, kNoDistance in the data row. With
    // three vertices and source 1, the row starts as kNoDistance, 0, kNoDistance and the picture
    // as kNoNumber, 0, kNoNumber.
    const int32_t distance = i == paths.source ? 0 : kNoDistance;
    playback.start.vertices[i].distance = distance == kNoDistance ? kNoNumber : distance;
    playback.startData.row[i] = distance;
  }
  playback.startData.count = n;
  playback.start.legend = ShortestPathsLegend(graph, paths);
  if (paths.source >= 0 && paths.source < n) playback.start.source = paths.source;
  return playback;
}

int StepCount(const Playback& playback) { return static_cast<int>(playback.trace.size()); }

Annotation AnnotationAfter(const Playback& playback, int steps) {
  steps = std::clamp(steps, 0, StepCount(playback));
  // A copy, so that playback.start stays as it was and Apply can still read from it the classes
  // that steps give back.
  Annotation picture = playback.start;
  for (int i = 0; i < steps; ++i) {
    const Step& step = playback.trace[i];
    Apply(step, LineOf(playback, step), playback.start, picture);
  }
  return picture;
}

DataSnapshot DataAfter(const Playback& playback, int steps) {
  steps = std::clamp(steps, 0, StepCount(playback));
  DataSnapshot data = playback.startData;
  for (int i = 0; i < steps; ++i) {
    const Step& step = playback.trace[i];
    ApplyData(step, LineOf(playback, step), data);
  }
  return data;
}

int PseudocodeLineAfter(const Playback& playback, int steps) {
  steps = std::clamp(steps, 0, StepCount(playback));
  // The last step done has index steps - 1: after 3 steps it is trace[2]. The test for 0 keeps the
  // index from becoming -1.
  return steps == 0 ? 0 : LineOf(playback, playback.trace[steps - 1]).pseudocode;
}

void DescribeStep(const Playback& playback, int steps, char* text, int size) {
  if (size <= 0) return;
  const int count = StepCount(playback);
  steps = std::clamp(steps, 0, count);
  int used = std::snprintf(text, size, "Passo %d/%d: ", steps, count);
  // snprintf returns the length it wanted, not what it wrote. "Passo 3/40: " wants 12 characters;
  // with size 10 the buffer already holds the first 9 and a terminator, and size - used would be
  // negative.
  if (used < 0 || used >= size) return;
  if (steps == 0) {
    std::snprintf(text + used, size - used,
                  "inizio (Destra o Spazio avanti, Sinistra indietro, "
                  "Home/Fine, Esc il risultato)");
    return;
  }
  FormatStepText(playback, steps - 1, LineOf(playback, playback.trace[steps - 1]).text, text + used,
                 size - used);
}

const StepLine& StepLineOf(const Playback& playback, int index) {
  static const StepLine kNone = {"", 0};
  if (index < 0 || index >= StepCount(playback)) return kNone;
  return LineOf(playback, playback.trace[index]);
}

void FormatStepText(const Playback& playback, int index, const char* pattern, char* text,
                    int size) {
  if (size <= 0) return;
  // Cleared ahead of the checks, so a bad index or a null pattern leaves an empty string instead
  // of the buffer's old content.
  text[0] = '\0';
  if (index < 0 || index >= StepCount(playback) || pattern == nullptr) return;
  const Step& step = playback.trace[index];
  // DataAfter with `index` applies the steps before this one: for index 3 those are steps 0, 1 and
  // 2.
  Describe(step, LineOf(playback, step), DataAfter(playback, index), pattern, text, size);
}
