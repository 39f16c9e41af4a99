// The recovery copy of unsaved work. A few seconds after the last change the
// graph is written to this run's copy; the copy goes once the work is saved,
// replaced or the program ends normally. When the session ends under the
// program (a kill it can answer, a terminal gone) the copy is written at
// once. At start, the copies of runs that ended without removing theirs are
// offered back.
#pragma once

#include "app/lesson.h"
#include "graph/graph.h"
#include "platform/win32.h"

constexpr UINT_PTR kRecoveryTimer = 36;

// Every change of the graph calls this.
void ScheduleRecoveryCopy();
// WM_TIMER kRecoveryTimer.
void OnRecoveryTimer();
// The session ends now: the unsaved work is kept, or a copy of saved work dropped.
void KeepRecoveryCopyNow();
// The graph on screen is saved, replaced, or the program ends normally.
void DropRecoveryCopy();

// Asks about each copy left by an earlier run, newest first: "Sì" shows it as
// unsaved work (known by its file's name if it had one), "No" deletes it.
// `show` puts a recovered graph on screen (the file commands' ShowRecoveredGraph),
// with the lesson the copy kept (source, target, last search), so that the
// copies need not know the commands that keep files; `lesson` tells, each time
// a copy is written from then on, the lesson on screen (CurrentLesson), so
// that a recovered graph comes back set up as it was.
using ShowRecovered = void (*)(HWND window, const Graph& graph, const char* path,
                               const Lesson& lesson);
using LessonOnScreen = Lesson (*)();
void OfferRecoveredGraph(HWND window, ShowRecovered show, LessonOnScreen lesson);
