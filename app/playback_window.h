// Playback in the output window: "Passo a &Passo" on, a search command shows
// its trace one event at a time instead of its result. Right or Space go one
// step on, Left one back, Home and End to the first and last, Escape shows the
// result. The line at the top of the window says what the step did.
#pragma once

#include <string>
#include <vector>

#include "app/playback.h"
#include "platform/win32.h"

// Whether the search commands play back; the menu item's check mark follows.
bool StepByStepOn();
// Off, and no playback: as at start-up.
void ResetPlayback();
void ToggleStepByStep(HWND window);
// "Pre&vedi": during a playback, each step that is a choice of the search
// first asks the student to name its vertex or edge (app/prediction.h).
bool PredictOn();
void TogglePredict(HWND window);
// The playback's score so far, and whether a question waits for its answer.
int PredictedRight();
int PredictedAnswers();
bool PredictionWaiting();

// Shows the output window at step 0 of `playback`. The command has already
// folded the result into g_annotation, which the main window keeps showing.
void StartPlayback(Playback playback);
bool PlaybackActive();
int PlaybackStep();
// What the output window shows of the playback under way, for print and
// export: the graph searched, the picture after the current step and the step
// line. False, filling nothing, when no playback runs.
bool ShownPlaybackStep(Graph* graph, Annotation* picture, char* line, int size);
// The playback under way (or the last one) and its picture at the current step.
const Playback& CurrentPlayback();
const Annotation& PlaybackPicture();
// Back to the result: the output window shows g_graph with g_annotation.
void EndPlayback();
// What the main window draws of the results: g_annotation, except while
// Prevedi asks through a playback, when it keeps the picture from before
// the search's first step, so that no answer can be read there first.
const Annotation& MainWindowAnnotation();

// True for a WM_KEYDOWN of a playback key to the output window while a
// playback runs: the message loop leaves it to the window, not the accelerators.
bool PlaybackTakesKey(const MSG& message);
// WM_KEYDOWN in the output window; false for a key that does nothing there.
bool OnOutputKey(WPARAM key);
// P plays and pauses, - and + go among five paces from 2 s to 0.1 s a step;
// the stepping keys keep working meanwhile, and the end stops the play.
// WM_TIMER in the output window; false for a timer that is not the play's.
bool OnOutputTimer(WPARAM id);
// WM_LBUTTONDOWN in the output window: a waiting question takes the vertex
// or edge clicked. False when no question waits.
bool OnOutputClick(HWND window, LPARAM clientPoint);
bool PlaybackPlaying();
// The pace of the play under way in milliseconds a step; 0 while paused.
UINT PlaybackStepMs();
// What the playback's strip shows now: its lines and the pseudocode line
// marked (from 0, or -1). False when no playback runs.
bool ShownPanelTexts(std::vector<std::string>* lines, int* marked);
// The output window's WM_PAINT: the graph with its annotation and legend, or
// the playback's picture with its step line.
void PaintOutputWindow(HWND window);
