// The program's side of the lesson kept in a file: what the lesson on screen
// is, and putting a file's lesson back when it is opened.
#pragma once

#include "app/lesson.h"
#include "platform/win32.h"

// Every algorithm command notes itself when it runs; 0 for a new graph.
void NoteAlgorithmRun(UINT command);
// The source and target chosen, the last algorithm run, Passo a Passo and
// Prevedi.
Lesson CurrentLesson();
// After a file was opened: its source, target, Passo a Passo and Prevedi are
// put back and the status line says which algorithm the file was prepared
// for. Nothing is run.
void ApplyLesson(HWND window, const Lesson& lesson);
