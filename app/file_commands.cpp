// The File commands that keep the graph, and the unsaved-changes state. A file
// that cannot be read leaves the graph on screen exactly as it was; a save
// that fails says why and keeps the changes marked unsaved. A new or opened
// graph starts a fresh undo history: its steps belonged to another graph.
#include "app/file_commands.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "app/document.h"
#include "app/edit_mode.h"
#include "app/file_guard.h"
#include "app/globals.h"
#include "app/graph_changes.h"
#include "app/graph_file.h"
#include "app/handout.h"
#include "app/lesson_state.h"
#include "app/recovery.h"
#include "app/shell.h"
#include "draw/draw.h"
#include "draw/page.h"
#include "platform/dot.h"
#include "platform/graphml.h"
#include "platform/picture.h"
#include "platform/printing.h"
#include "platform/saving.h"
#include "platform/win32.h"

namespace {

constexpr char kGraphFilter[] = "Grafi GraphML (*.graphml)\0*.graphml\0Tutti i file\0*\0";
constexpr char kOpenFilter[] =
    "Grafi (*.graphml *.dot *.gv)\0*.graphml;*.dot;*.gv\0Grafi GraphML (*.graphml)\0*.graphml\0"
    "Grafi DOT (*.dot *.gv)\0*.dot;*.gv\0Tutti i file\0*\0";
constexpr char kPictureFilter[] = "Immagine PNG (*.png)\0*.png\0Immagine SVG (*.svg)\0*.svg\0";
// The status line stays clear of vertices laid out on a circle.
constexpr LONG kStatusLineHeight = 20;

// A warning box whose text is longer than wsprintfA's kilobyte: reasons quote
// paths and parts of files.
void WarnAbout(HWND window, const std::string& text) { Warn(window, text.c_str()); }

void RepaintBothWindows() {
  InvalidateRect(g_mainWindow, nullptr, TRUE);
  InvalidateRect(g_outputWindow, nullptr, TRUE);
  UpdateWindow(g_mainWindow);
  UpdateWindow(g_outputWindow);
}

// The graph on screen becomes `graph`, known by `path` ("" for none) and saved.
void ReplaceGraph(HWND window, const Graph& graph, const char* path) {
  LeaveDrag();
  g_graph = graph;
  g_annotation.Clear();
  g_history.Clear();
  // A graph of its own has been prepared for nothing yet.
  NoteAlgorithmRun(0);
  lstrcpynA(g_filePath, path, kPathCapacity);
  g_graphChanged = false;
  NoteFileStamp(g_filePath);
  DropRecoveryCopy();
  g_savedGraph = g_graph;
  MarkGraphType(window);
  ShowFileTitle();
  RepaintBothWindows();
}

RECT LayoutArea() {
  RECT area{0, 0, 640, 480};
  GetClientRect(g_mainWindow, &area);
  area.top += kStatusLineHeight;
  return area;
}

// The graph a file holds, or the reason it cannot be had.
bool ReadGraph(const char* path, Graph* graph, ReadNotes* notes, std::string* reason,
               Lesson* lesson) {
  platform::GraphmlDocument document;
  platform::GraphmlError error;
  // A DOT file is known by its name: its text has no mark of its own.
  const bool isDot = HasExtension(path, ".dot") || HasExtension(path, ".gv");
  if (!(isDot ? platform::ReadDotFile(path, &document, &error)
              : platform::ReadGraphmlFile(path, &document, &error))) {
    *reason = DescribeReadFailure(error);
    return false;
  }
  if (!GraphFromDocument(document, g_graph.Name(), LayoutArea(), graph, notes, reason))
    return false;
  *lesson = LessonFromDocument(document, graph->VertexCount());
  return true;
}

bool LoadGraph(HWND window, const char* path) {
  Graph graph;
  ReadNotes notes;
  std::string reason;
  Lesson lesson;
  if (!ReadGraph(path, &graph, &notes, &reason, &lesson)) {
    WarnAbout(window, "Il file \"" + platform::ShownPath(BaseName(path)) +
                          "\" non si pu\xF2 aprire: " + reason);
    return false;
  }
  ReplaceGraph(window, graph, path);
  ApplyLesson(window, lesson);
  const std::string note = DescribeReadNotes(notes, g_graph.IsDirected());
  if (!note.empty()) MessageBoxA(window, note.c_str(), g_graph.Name(), MB_ICONINFORMATION);
  return true;
}

bool WriteGraph(HWND window, const char* path) {
  if (!ConfirmOverwrite(window, path)) return false;
  std::string error;
  platform::GraphmlDocument document = DocumentFromGraph(g_graph);
  AddLesson(CurrentLesson(), &document);
  if (!platform::WriteFileAtomically(path, platform::SerializeGraphml(document), &error)) {
    WarnAbout(window, "Il grafo non \xE8 stato salvato in \"" + platform::ShownPath(path) +
                          "\": " + error + ".");
    return false;
  }
  // Salva writes to g_filePath itself: a copy onto itself overlaps.
  if (path != g_filePath) lstrcpynA(g_filePath, path, kPathCapacity);
  g_graphChanged = false;
  NoteFileStamp(g_filePath);
  // Left by an earlier save that was killed before its rename.
  platform::RemoveStaleSaves(g_filePath);
  DropRecoveryCopy();
  g_savedGraph = g_graph;
  ShowFileTitle();
  return true;
}

// A dialog that did not return a name: cancelled, or a name the program
// cannot use, which the user is told about.
void ExplainNoChoice(HWND window) {
  switch (CommDlgExtendedError()) {
    case 0:
      return;
    case FNERR_INVALIDFILENAME:
      Warn(window, "Il nome del file contiene caratteri che il programma non pu\xF2 usare.");
      return;
    case FNERR_BUFFERTOOSMALL:
      Warn(window, "Il percorso del file \xE8 troppo lungo.");
      return;
    case PDERR_NODEFAULTPRN:
      Warn(window, "Non c'\xE8 nessuna stampante.");
      return;
    default:
      Warn(window, "La finestra di dialogo non si \xE8 potuta aprire.");
      return;
  }
}

}  // namespace

bool HasExtension(const char* path, const char* extension) {
  const char* dot = std::strrchr(BaseName(path), '.');
  return dot != nullptr && strcasecmp(dot, extension) == 0;
}

bool AskFileName(HWND window, bool save, const char* title, const char* filter,
                 const char* extension, char* path, DWORD* filterIndex) {
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = window;
  ofn.lpstrTitle = title;
  ofn.lpstrFilter = filter;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = path;
  ofn.nMaxFile = kPathCapacity;
  ofn.lpstrDefExt = extension;
  ofn.Flags =
      OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  const BOOL chosen = save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  if (!chosen) ExplainNoChoice(window);
  if (filterIndex != nullptr) *filterIndex = ofn.nFilterIndex;
  return chosen != FALSE;
}

namespace {

// Draws the graph as the main window shows it, with its title, legend and
// summary, the whole client area and the foot line under it scaled to fit the
// page and centred on it.
void PrintPage(HDC dc) {
  RECT client{0, 0, 640, 480};
  GetClientRect(g_mainWindow, &client);
  FitOntoPage(dc, PageRect(client));
  DrawHandout(dc, client);
}

}  // namespace

bool ConfirmDiscardChanges(HWND window) {
  if (!g_graphChanged) return true;
  switch (MessageBoxA(window, "Salvare le modifiche al grafo?", g_appName,
                      MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      return OnSaveGraph(window);
    case IDNO:
      return true;
    default:
      return false;
  }
}

void OnNewGraph(HWND window) {
  if (!ConfirmDiscardChanges(window)) return;
  Graph empty(g_graph.Name());
  empty.SetDirected(g_graph.IsDirected());
  empty.SetWeighted(g_graph.IsWeighted());
  ReplaceGraph(window, empty, "");
}

void OnOpenGraph(HWND window) {
  if (!ConfirmDiscardChanges(window)) return;
  char path[kPathCapacity] = "";
  if (!AskFileName(window, false, "Apri un grafo", kOpenFilter, "graphml", path, nullptr)) return;
  LoadGraph(window, path);
}

bool OnSaveGraph(HWND window) {
  if (g_filePath[0] == '\0') return OnSaveGraphAs(window);
  return WriteGraph(window, g_filePath);
}

bool OnSaveGraphAs(HWND window) {
  char path[kPathCapacity];
  lstrcpynA(path, g_filePath[0] != '\0' ? g_filePath : "grafo.graphml", kPathCapacity);
  if (!AskFileName(window, true, "Salva il grafo", kGraphFilter, "graphml", path, nullptr))
    return false;
  return WriteGraph(window, path);
}

void OnPrintGraph(HWND window) {
  const char* slash = std::strrchr(g_filePath, '/');
  const std::string folder =
      slash != nullptr ? std::string(g_filePath, static_cast<size_t>(slash + 1 - g_filePath)) : "";
  platform::SetPrintFolder(folder.c_str());
  PRINTDLGA pd{};
  pd.lStructSize = sizeof pd;
  pd.hwndOwner = window;
  pd.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION;
  if (!PrintDlgA(&pd)) {
    ExplainNoChoice(window);
    return;
  }
  if (pd.hDC == nullptr) return;
  DOCINFOA info{};
  info.cbSize = sizeof info;
  const std::string shownName = platform::ShownPath(BaseName(g_filePath));
  info.lpszDocName = g_filePath[0] != '\0' ? shownName.c_str() : g_graph.Name();
  bool printed = StartDocA(pd.hDC, &info) > 0;
  if (printed) {
    printed = StartPage(pd.hDC) > 0;
    if (printed) PrintPage(pd.hDC);
    printed = printed && EndPage(pd.hDC) > 0 && EndDoc(pd.hDC) > 0;
    if (!printed) AbortDoc(pd.hDC);
  }
  DeleteDC(pd.hDC);
  if (!printed) Warn(window, "La stampa non \xE8 riuscita.");
}

void OnExportPicture(HWND window) {
  char path[kPathCapacity] = "grafo.png";
  DWORD filterIndex = 1;
  if (!AskFileName(window, true, "Esporta immagine", kPictureFilter, "png", path, &filterIndex))
    return;
  const char* dot = std::strrchr(BaseName(path), '.');
  const bool svg = dot != nullptr ? strcasecmp(dot, ".svg") == 0 : filterIndex == 2;
  RECT client{0, 0, 640, 480};
  GetClientRect(g_mainWindow, &client);
  HDC dc = platform::BeginPicture(window,
                                  svg ? platform::PictureFormat::Svg : platform::PictureFormat::Png,
                                  client.right, client.bottom + kPageFootHeight);
  if (dc == nullptr) {
    Warn(window, "L'immagine non si \xE8 potuta creare.");
    return;
  }
  DrawHandout(dc, client);
  std::string error;
  if (!platform::EndPicture(dc, path, &error)) {
    WarnAbout(window, "L'immagine non \xE8 stata salvata in \"" + platform::ShownPath(path) +
                          "\": " + error + ".");
  }
}

void OpenFileFromCommandLine(LPCSTR commandLine) {
  if (commandLine == nullptr) return;
  // The first argument, in double quotes when it holds spaces.
  std::string path;
  const char* p = commandLine;
  while (*p == ' ') ++p;
  if (*p == '"') {
    const char* end = std::strchr(p + 1, '"');
    path.assign(p + 1, end != nullptr ? end : p + std::strlen(p));
  } else {
    const char* end = std::strchr(p, ' ');
    path.assign(p, end != nullptr ? end : p + std::strlen(p));
  }
  if (path.empty()) return;
  if (path.size() >= static_cast<size_t>(kPathCapacity)) {
    Warn(g_mainWindow, "Il percorso del file \xE8 troppo lungo.");
    return;
  }
  LoadGraph(g_mainWindow, path.c_str());
}

void ResetFileState() {
  g_filePath[0] = '\0';
  g_graphChanged = false;
  NoteFileStamp("");
  g_savedGraph = g_graph;
}

void ShowRecoveredGraph(HWND window, const Graph& graph, const char* path, const Lesson& lesson) {
  ReplaceGraph(window, graph, path);
  ApplyLesson(window, lesson);
  // Nothing on disk is known to hold this graph: no undo or redo may make it
  // look saved.
  g_savedGraph = Graph("");
  g_graphChanged = true;
  ShowFileTitle();
}
