// Prevedi: before a step that is a choice of the search (the next vertex
// discovered, the next extracted, the next edge taken), the playback asks
// the student to name it. The question and the rule that answers it come
// from the search's step line, so nothing here knows one search from
// another. A verdict only changes what the step line says: the steps, and so
// the playback's pictures, stay the search's own.
#pragma once

#include <cstdint>
#include <vector>

#include "app/playback.h"

enum class Verdict : int8_t { Unasked, Right, Wrong };

struct Predictions {
  std::vector<Verdict> verdicts;  // one per step of the trace
  int asking = -1;                // the step (from 0) whose question waits, or -1
  int answered = -1;              // the step just answered, whose verdict the line says, or -1
  int typed = -1;                 // an edge's first vertex typed so far, or -1
};

Predictions StartPredictions(const Playback& playback);
// Whether the step at `index` (from 0) is one Prevedi asks about and has not
// been answered yet.
bool AsksBefore(const Playback& playback, const Predictions& predictions, int index);
// The question waits on a record rather than a vertex.
bool AsksEdge(const Playback& playback, int index);
// The student names `vertex` (for a question on a vertex) or `record` (on an
// edge); the other is -1. Records the verdict of the waiting question; false,
// recording nothing, for no waiting question or an answer of the wrong kind.
bool Answer(const Playback& playback, Predictions& predictions, int vertex, int record);
int RightAnswers(const Predictions& predictions);
int Answers(const Predictions& predictions);
// The step line with Prevedi: the question waiting ("Passo 4/20: Quale
// vertice viene scoperto ora?"), the verdict of the step just answered
// ("Giusto!" and the step's sentence, or "No: " and the rule), and at the
// last step the score. Windows-1252, at most size - 1 characters.
void DescribePredictedStep(const Playback& playback, const Predictions& predictions, int steps,
                           char* text, int size);
