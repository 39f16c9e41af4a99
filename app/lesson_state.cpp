/*
 * Gathers the lesson on screen from the chosen vertices, the playback switches and the last
 * algorithm noted, and puts such a lesson back. The noted command is the only state kept here. It
 * is checked against the algorithm table both when read and when restored, so an unknown one
 * counts as 0.
 */
#include "app/lesson_state.h"

#include <cstdio>

#include "app/algorithm_table.h"
#include "app/globals.h"
#include "app/playback_window.h"
#include "app/shell.h"
#include "app/source_vertex.h"

namespace {

UINT g_lastAlgorithm = 0;

}  // namespace

void NoteAlgorithmRun(UINT command) { g_lastAlgorithm = command; }

Lesson CurrentLesson() {
  Lesson lesson;
  // The source counts once it is marked: chosen, or used by a search.
  if (g_annotation.source >= 0) lesson.source = SourceVertex();
  lesson.target = TargetVertex();
  lesson.algorithm = FindAlgorithmCommand(g_lastAlgorithm) != nullptr ? g_lastAlgorithm : 0;
  lesson.stepByStep = StepByStepOn();
  lesson.predict = PredictOn();
  return lesson;
}

void ApplyLesson(HWND window, const Lesson& lesson) {
  RestoreChosenVertices(lesson.source, lesson.target);
  // A toggle flips its switch, so it is called only where the two differ.
  if (StepByStepOn() != lesson.stepByStep) ToggleStepByStep(window);
  if (PredictOn() != lesson.predict) TogglePredict(window);
  const AlgorithmCommand* command = FindAlgorithmCommand(lesson.algorithm);
  g_lastAlgorithm = command != nullptr ? lesson.algorithm : 0;
  if (command == nullptr) return;
  char name[96];
  PlainMenuText(command->menuText, name, sizeof name);
  char text[160];
  std::snprintf(text, sizeof text, "Grafo preparato per %s (menu Applicationi)", name);
  SetStatusText(text);
}
