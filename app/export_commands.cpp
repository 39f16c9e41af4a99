// Both exports write what the main window shows: the TikZ picture is drawn by
// the same drawing code as the window (with the title, legend and summary that
// print and the picture export carry), the DOT file carries the result's
// colours, so neither can disagree with the screen.
#include "app/export_commands.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "app/algorithm_table.h"
#include "app/document.h"
#include "app/dot_file.h"
#include "app/file_commands.h"
#include "app/globals.h"
#include "app/handout.h"
#include "app/lesson_state.h"
#include "app/playback_window.h"
#include "app/shell.h"
#include "draw/page.h"
#include "platform/graphml.h"
#include "platform/picture.h"
#include "platform/printing.h"

namespace {

constexpr char kTikzFilter[] =
    "Documento LaTeX con TikZ (*.tex)\0*.tex\0Figura TikZ da includere (*.tikz)\0*.tikz\0";
constexpr char kDotFilter[] = "Grafi DOT (*.dot)\0*.dot\0Grafi DOT (*.gv)\0*.gv\0";
constexpr char kPdfFilter[] = "Documento PDF (*.pdf)\0*.pdf\0";
// A page a step: past this many the PDF takes a while and a lot of room, and
// the user is asked first.
constexpr int kStepsWithoutAsking = 300;

void WarnNotWritten(HWND window, const char* what, const char* path, const std::string& error) {
  const std::string text =
      std::string(what) + " non \xE8 stato salvato in \"" + path + "\": " + error + ".";
  Warn(window, text.c_str());
}

// The search played back is the last one run: a search ends any playback
// before it starts.
std::string PlayedSearch() {
  const AlgorithmCommand* command = FindAlgorithmCommand(CurrentLesson().algorithm);
  if (command == nullptr) return "";
  char name[96];
  PlainMenuText(command->menuText, name, sizeof name);
  return name;
}

std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[32] = "";
  if (localtime_r(&now, &local) != nullptr)
    std::strftime(text, sizeof text, "%d/%m/%Y, %H:%M", &local);
  return text;
}

// Every page through the printer, as printing does, onto a PDF file.
bool PrintRun(const RunHandout& run, const char* path) {
  HDC dc = platform::PdfPrinterDc();
  if (dc == nullptr) return false;
  RECT client{0, 0, 640, 480};
  GetClientRect(g_mainWindow, &client);
  DOCINFOA info{};
  info.cbSize = sizeof info;
  info.lpszDocName = run.title;
  info.lpszOutput = path;
  bool printed = StartDocA(dc, &info) > 0;
  for (int page = 0; printed && page < RunPageCount(*run.playback); ++page) {
    printed = StartPage(dc) > 0;
    if (!printed) break;
    FitOntoPage(dc, RunPageRect(client, *run.playback));
    DrawRunPage(dc, client, run, page);
    printed = EndPage(dc) > 0;
  }
  printed = printed && EndDoc(dc) > 0;
  if (!printed) AbortDoc(dc);
  DeleteDC(dc);
  return printed;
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

void OnExportSteps(HWND window) {
  if (!PlaybackActive() || StepCount(CurrentPlayback()) == 0) {
    Warn(window,
         "Non c'\xE8 un'esecuzione passo a passo da esportare: attiva \"Passo a Passo\" nel "
         "menu Applicationi ed esegui una ricerca.");
    return;
  }
  const int steps = StepCount(CurrentPlayback());
  if (steps > kStepsWithoutAsking) {
    char question[240];
    std::snprintf(
        question, sizeof question,
        "L'esecuzione ha %d passi: il PDF avr\xE0 %d pagine, una per passo, e ci vorr\xE0 "
        "un po' di tempo per scriverlo. Esportarla tutta?",
        steps, steps + 1);
    if (MessageBoxA(window, question, "Esporta passi", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  }
  char path[kPathCapacity] = "passi.pdf";
  if (!AskFileName(window, true, "Esporta passi", kPdfFilter, "pdf", path, nullptr)) return;
  const Playback playback = CurrentPlayback();
  const std::string title = FileTitle();
  const std::string search = PlayedSearch();
  const std::string date = Today();
  const RunHandout run{&playback, title.c_str(), search.c_str(), date.c_str()};
  if (!PrintRun(run, path)) {
    const std::string text = "I passi non sono stati salvati in \"" + platform::ShownPath(path) +
                             "\": il file non si \xE8 potuto scrivere.";
    Warn(window, text.c_str());
  }
}
