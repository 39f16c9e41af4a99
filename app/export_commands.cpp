// Both exports write what the main window shows: the TikZ picture is drawn by
// the same drawing code as the window (with the title, legend and summary that
// print and the picture export carry), the DOT file carries the result's
// colours, so neither can disagree with the screen.
#include "app/export_commands.h"

#include <string>

#include "app/dot_file.h"
#include "app/file_commands.h"
#include "app/globals.h"
#include "app/handout.h"
#include "app/shell.h"
#include "draw/page.h"
#include "platform/graphml.h"
#include "platform/picture.h"

namespace {

constexpr char kTikzFilter[] =
    "Documento LaTeX con TikZ (*.tex)\0*.tex\0Figura TikZ da includere (*.tikz)\0*.tikz\0";
constexpr char kDotFilter[] = "Grafi DOT (*.dot)\0*.dot\0Grafi DOT (*.gv)\0*.gv\0";

void WarnNotWritten(HWND window, const char* what, const char* path, const std::string& error) {
  const std::string text =
      std::string(what) + " non \xE8 stato salvato in \"" + path + "\": " + error + ".";
  Warn(window, text.c_str());
}

}  // namespace

void OnExportTikz(HWND window) {
  char path[kPathCapacity] = "grafo.tex";
  DWORD filterIndex = 1;
  if (!AskFileName(window, true, "Esporta TikZ", kTikzFilter, "tex", path, &filterIndex)) return;
  const bool bare =
      HasExtension(path, ".tikz") || (!HasExtension(path, ".tex") && filterIndex == 2);
  RECT client{0, 0, 640, 480};
  GetClientRect(g_mainWindow, &client);
  HDC dc = platform::BeginPicture(
      window, bare ? platform::PictureFormat::TikzBare : platform::PictureFormat::Tikz,
      client.right, client.bottom + kPageFootHeight);
  if (dc == nullptr) {
    Warn(window, "Il disegno TikZ non si \xE8 potuto creare.");
    return;
  }
  DrawHandout(dc, client);
  std::string error;
  if (!platform::EndPicture(dc, path, &error)) WarnNotWritten(window, "Il disegno", path, error);
}

void OnExportDot(HWND window) {
  char path[kPathCapacity] = "grafo.dot";
  if (!AskFileName(window, true, "Esporta DOT", kDotFilter, "dot", path, nullptr)) return;
  std::string error;
  if (!platform::WriteFileAtomically(path, DotFromGraph(g_graph, g_annotation), &error))
    WarnNotWritten(window, "Il grafo", path, error);
}
