/*
 * Keeps the document's path, changed flag and last saved graph as globals, and builds the main
 * window's title from the first two.
 */
#include "app/document.h"

#include <cstring>

#include "app/globals.h"
#include "platform/graphml.h"
#include "platform/win32.h"

char g_filePath[kPathCapacity];
bool g_graphChanged = false;
Graph g_savedGraph;

namespace {

constexpr char kProgramTitle[] = "Verticello Editor rev. 1";
constexpr char kNoName[] = "Senza nome";

}  // namespace

void ShowFileTitle() {
  if (g_filePath[0] == '\0' && !g_graphChanged) {
    SetWindowTextA(g_mainWindow, kProgramTitle);
    return;
  }
  const std::string title = FileTitle() + (g_graphChanged ? "*" : "") + " \x97 " + kProgramTitle;
  SetWindowTextA(g_mainWindow, title.c_str());
}

std::string FileTitle() {
  return g_filePath[0] != '\0' ? platform::ShownPath(BaseName(g_filePath)) : kNoName;
}

// The result points into path, so it lives no longer than path does; "/a/g.graphml" gives
// "g.graphml", a path without a slash comes back whole.
const char* BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}
