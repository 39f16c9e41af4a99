// Test seams of the platform's file services: the common file dialogs, the
// print dialog and the saves. Off until a test turns them on, like those of
// platform/testing.h; ResetFileSeams turns them all off again.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/win32.h"

namespace platform::testing {

struct FileDialogCall {
  HWND owner;
  bool save;           // GetSaveFileNameA, else GetOpenFileNameA
  std::string title;   // Windows-1252, empty for the default
  std::string file;    // the name the dialog starts with
  std::string filter;  // the filter pairs joined with '|'
};

// When set, a file dialog calls it instead of showing itself: the path it
// returns is the user's choice (Windows-1252), an empty one cancels.
void SetFileDialogResponder(std::function<std::string(const FileDialogCall&)> responder);
int FileDialogCount();

// When set, PrintDlgA shows no dialog and answers with a printer that writes
// a PDF file to this path.
void PrintToFile(const char* pdfPath);
// PrintDlgA shows no dialog and answers as if the user cancelled.
void CancelPrintDialogs();

// The next save writes this many bytes and then fails as a full disk does;
// SIZE_MAX arms nothing.
void FailNextSave(size_t afterBytes);

// Ctrl (and Shift) with a letter, as for an accelerator, through the same
// path as a real key press.
void ControlKeyClick(HWND window, char letter, bool shift = false);

void ResetFileSeams();

}  // namespace platform::testing
