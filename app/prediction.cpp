// The verdicts are kept per step, so that going back and forth over an
// answered step neither asks it again nor counts it twice.
#include "app/prediction.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// `asking` is an index into the trace, so the upper bound lets Answer use it on the trace, and on
// verdicts sized by StartPredictions for the same playback.
bool Waiting(const Playback& playback, const Predictions& predictions) {
  return predictions.asking >= 0 && predictions.asking < StepCount(playback);
}

// Appends at most what fits, keeping the terminator.
void Append(char* text, int size, const char* more) {
  const int used = static_cast<int>(std::strlen(text));
  // With no room left, `size - used` could reach zero or below, and a negative one cast to size_t
  // would be a huge limit.
  if (used >= size - 1) return;
  std::snprintf(text + used, static_cast<size_t>(size - used), "%s", more);
}

}  // namespace

Predictions StartPredictions(const Playback& playback) {
  Predictions predictions;
  predictions.verdicts.assign(static_cast<size_t>(StepCount(playback)), Verdict::Unasked);
  return predictions;
}

bool AsksBefore(const Playback& playback, const Predictions& predictions, int index) {
  // StepOn passes the current step, which equals StepCount at the end, where no step is left to
  // ask about.
  if (index < 0 || index >= StepCount(playback) ||
      index >= static_cast<int>(predictions.verdicts.size()))
    return false;
  const StepLine& line = StepLineOf(playback, index);
  // A step passed without an answer stays Unasked, so coming back to it asks again.
  return line.question != nullptr && predictions.verdicts[index] == Verdict::Unasked;
}

bool AsksEdge(const Playback& playback, int index) {
  return StepLineOf(playback, index).choice == Choice::Edge;
}

bool Answer(const Playback& playback, Predictions& predictions, int vertex, int record) {
  if (!Waiting(playback, predictions)) return false;
  const int index = predictions.asking;
  const Step& step = playback.trace[index];
  bool right = false;
  if (AsksEdge(playback, index)) {
    // Refusing before anything is written keeps the question waiting for another try.
    if (record < 0) return false;
    // The record itself has to match, not just its ends: another record joining the same pair is
    // Wrong.
    right = record == step.edge;
  } else {
    if (vertex < 0) return false;
    right = vertex == step.vertex;
  }
  predictions.verdicts[index] = right ? Verdict::Right : Verdict::Wrong;
  predictions.asking = -1;
  predictions.typed = -1;
  predictions.answered = index;
  return true;
}

int RightAnswers(const Predictions& predictions) {
  return static_cast<int>(
      std::count(predictions.verdicts.begin(), predictions.verdicts.end(), Verdict::Right));
}

int Answers(const Predictions& predictions) {
  // Steps without a question stay Unasked too: 10 steps with 7 Unasked make 3 answers.
  return static_cast<int>(predictions.verdicts.size()) -
         static_cast<int>(std::count(predictions.verdicts.begin(), predictions.verdicts.end(),
                                     Verdict::Unasked));
}

// `steps` counts the steps done. At 3 of 20, a question concerns index 3 and reads "Passo 4/20",
// while a verdict concerns index 2 and reads "Passo 3/20".
void DescribePredictedStep(const Playback& playback, const Predictions& predictions, int steps,
                           char* text, int size) {
  if (size <= 0) return;
  const int count = StepCount(playback);
  steps = std::clamp(steps, 0, count);
  if (Waiting(playback, predictions) && predictions.asking == steps) {
    std::snprintf(text, static_cast<size_t>(size), "Passo %d/%d: %s", steps + 1, count,
                  StepLineOf(playback, steps).question);
    if (predictions.typed >= 0) {
      const char typed[] = {' ', Graph::VertexName(predictions.typed), '-', '\0'};
      Append(text, size, typed);
    }
    return;
  }
  const int index = steps - 1;
  // GoTo clears `answered` on any other move, so returning to an answered step gives its plain
  // description.
  if (index >= 0 && predictions.answered == index &&
      index < static_cast<int>(predictions.verdicts.size()) &&
      predictions.verdicts[index] != Verdict::Unasked) {
    const bool right = predictions.verdicts[index] == Verdict::Right;
    std::snprintf(text, static_cast<size_t>(size), "Passo %d/%d: %s", steps, count,
                  right ? "Giusto! " : "No: ");
    const StepLine& line = StepLineOf(playback, index);
    char said[160];
    // A wrong answer gets the rule, or the step's own sentence when there is none.
    FormatStepText(playback, index, right || line.rule == nullptr ? line.text : line.rule, said,
                   sizeof said);
    Append(text, size, said);
  } else {
    DescribeStep(playback, steps, text, size);
  }
  // A playback with no answers gets no score.
  if (steps == count && Answers(predictions) > 0) {
    char score[64];
    std::snprintf(score, sizeof score, " \x97 Risposte giuste: %d su %d", RightAnswers(predictions),
                  Answers(predictions));
    Append(text, size, score);
  }
}
