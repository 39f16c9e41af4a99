// Where printing to a file puts a file chosen by a relative name: beside the
// document being printed, as a person reading the name would expect, rather
// than in whatever folder the program happened to be started from.
#pragma once

namespace platform {

// The document's folder (Windows-1252); "" for the working folder.
void SetPrintFolder(const char* folder);

}  // namespace platform
