// Whether the file of the graph changed on disk since this program last read
// or wrote it, as when another copy of the program saved it meanwhile; asked
// about before a save overwrites it.
#pragma once

#include <string>

#include "platform/win32.h"

// After the file at `path` was read or written; "" forgets.
void NoteFileStamp(const char* path);
// True when the save may go on: the file is as it was left, or the user said
// to overwrite it anyway.
bool ConfirmOverwrite(HWND window, const char* path);

// The noted state as text, kept in the recovery copy, and noted again for
// `path` from that text.
std::string FileStampText();
void RestoreFileStamp(const char* path, const std::string& text);
