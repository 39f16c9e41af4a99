#include "app/handout.h"

#include "app/document.h"
#include "app/globals.h"
#include "app/graph_changes.h"
#include "app/playback_window.h"
#include "draw/page.h"

namespace {

char g_resultSummary[256] = "";

}  // namespace

void SetResultSummary(const char* text) {
  lstrcpynA(g_resultSummary, text != nullptr ? text : "", sizeof g_resultSummary);
}

void DrawHandout(HDC dc, RECT client) {
  Graph graph;
  Annotation picture;
  char stepLine[256];
  if (ShownPlaybackStep(&graph, &picture, stepLine, sizeof stepLine)) {
    DrawPage(dc, graph, picture, client, FileTitle().c_str(), stepLine);
    return;
  }
  DrawPage(dc, g_graph, g_annotation, client, FileTitle().c_str(),
           HasResults() ? g_resultSummary : "");
}
