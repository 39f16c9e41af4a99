// Keeping the graph: the File commands that make, open, save, print and export
// it, the unsaved-changes state shown in the title, the question asked before
// changes would be lost, and the file named on the command line.
#pragma once

#include <string>

#include "graph/graph.h"
#include "platform/win32.h"

constexpr int kPathCapacity = 4096;

// The file the graph was opened from or saved to last ("" for none), and
// whether the graph changed since.
extern char g_filePath[kPathCapacity];
extern bool g_graphChanged;

// Every change of the graph, and every undo and redo, calls this: the graph
// counts as changed while it differs from the one last opened or saved.
void MarkGraphChanged();

// "grafo.graphml* \x97 Verticello Editor rev. 1" (without the * when saved),
// "Senza nome* \x97 ..." for changes without a file, the plain title for none.
void ShowFileTitle();
// The file's name without its folder as the user reads it, or "Senza nome".
std::string FileTitle();

// Asks "Salvare le modifiche al grafo?" when there are unsaved changes. True
// when the work may go on: nothing to save, saved, or not wanted; false when
// the user cancelled or the save failed.
bool ConfirmDiscardChanges(HWND window);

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

// Recovered work: the graph on screen, known by `path` ("" for none), unsaved.
void ShowRecoveredGraph(HWND window, const Graph& graph, const char* path);
