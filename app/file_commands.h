// Keeping the graph: the File commands that make, open, save, print and export
// it, the question asked before changes would be lost, and the file named on
// the command line. The file, whether the graph changed since and the title
// are the document's (document.h).
#pragma once

#include "app/document.h"
#include "app/lesson.h"
#include "graph/graph.h"
#include "platform/win32.h"

// Asks "Salvare le modifiche al grafo?" when there are unsaved changes. True
// when the work may go on: nothing to save, saved, or not wanted; false when
// the user cancelled or the save failed.
bool ConfirmDiscardChanges(HWND window);

// Whether the path's file name ends in the extension (".dot"), in any case.
bool HasExtension(const char* path, const char* extension);

// Asks for a file name to open or save into `path` (kPathCapacity bytes,
// holding the suggested name); explains a name the program cannot use. The
// filter's chosen entry, from 1, goes to *filterIndex when it is not null.
bool AskFileName(HWND window, bool save, const char* title, const char* filter,
                 const char* extension, char* path, DWORD* filterIndex);

void OnNewGraph(HWND window);
void OnOpenGraph(HWND window);
// True when the graph was written (after asking a name if it had no file).
bool OnSaveGraph(HWND window);
bool OnSaveGraphAs(HWND window);
void OnPrintGraph(HWND window);
void OnExportPicture(HWND window);

// The file named first on the command line, if any, opened at start; a file
// that cannot be read is reported and leaves the graph empty.
void OpenFileFromCommandLine(LPCSTR commandLine);

// No file, and the graph as it is now counts as saved: the start.
void ResetFileState();

// Recovered work: the graph on screen, known by `path` ("" for none), unsaved,
// with the source, target and last search it had.
void ShowRecoveredGraph(HWND window, const Graph& graph, const char* path, const Lesson& lesson);
