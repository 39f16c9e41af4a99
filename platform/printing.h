// Where printing to a file puts a file chosen by a relative name: beside the
// document being printed, as a person reading the name would expect, rather
// than in whatever folder the program happened to be started from; and a
// printer that only writes PDF files, for a document whose file the program
// has already asked for.
#pragma once

#include "platform/win32.h"

namespace platform {

// The document's folder (the system's bytes, as a path); "" for the working folder.
void SetPrintFolder(const char* folder);

// A printer DC as PrintDlgA returns it, without the dialog, on a PDF printer
// of A4 pages: StartDocA must name the file in lpszOutput. Freed with DeleteDC.
HDC PdfPrinterDc();

}  // namespace platform
