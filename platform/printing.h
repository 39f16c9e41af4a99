// Where printing to a file puts a file chosen by a relative name: beside the
// document being printed, as a person reading the name would expect, rather
// than in whatever folder the program happened to be started from.
#pragma once

namespace platform {

// The document's folder (the system's bytes, as a path); "" for the working folder.
void SetPrintFolder(const char* folder);

}  // namespace platform
