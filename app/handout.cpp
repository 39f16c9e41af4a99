/*
 * Draws what goes on paper: one page of the picture now shown, or the numbered pages of a whole
 * run. DrawHandout prefers the step of a playback under way and otherwise takes the global graph
 * and annotation, with the summary last left through SetResultSummary. For a run, RunPageCount and
 * RunPageRect give the number and the box of the pages that DrawRunPage draws. The box and the
 * drawing share PseudocodeTop and the height constants, so a change to the layout must reach both.
 */
#include "app/handout.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/document.h"
#include "app/globals.h"
#include "app/graph_changes.h"
#include "app/playback_panel.h"
#include "app/playback_window.h"
#include "draw/page.h"

namespace {

// Nothing here empties it when the results go, so DrawHandout asks HasResults() before using it.
char g_resultSummary[256] = "";

constexpr int kHeadingLineHeight = 18;
constexpr int kHeadingLines = 4;
constexpr int kBandHeight = kHeadingLines * kHeadingLineHeight + 6;
constexpr int kGap = 8;
// A distance row of 26 vertices takes about three lines of a narrow page.
constexpr int kDataLines = 3;

// Zero without texts, which is what keeps DrawSearchText from reading through a null pointer.
int PseudocodeCount(const Playback& playback) {
  return playback.texts != nullptr ? playback.texts->pseudocodeCount : 0;
}

int PseudocodeTop(RECT client) { return client.bottom + kPageFootHeight + kGap; }

void DrawHeading(HDC dc, RECT client, const std::vector<std::string>& lines) {
  int top = client.top - kBandHeight;
  for (const std::string& line : lines) {
    RECT box{client.left + 2, top, client.right, top + kHeadingLineHeight};
    DrawTextA(dc, line.c_str(), -1, &box, DT_SINGLELINE | DT_NOPREFIX);
    top += kHeadingLineHeight;
  }
}

// The pseudocode with the line of the step marked, and under it the data,
// worded as the playback's strip words them.
void DrawSearchText(HDC dc, RECT client, const Playback& playback, int step) {
  std::vector<std::string> pseudocode;
  for (int i = 0; i < PseudocodeCount(playback); ++i)
    pseudocode.emplace_back(playback.texts->pseudocode[i]);
  const int line = PseudocodeLineAfter(playback, step);
  const int marked = line >= 1 && line <= PseudocodeCount(playback) ? line - 1 : -1;
  const int top = PseudocodeTop(client);
  const int bottom = top + PseudocodeCount(playback) * kMarkedLineHeight;
  DrawMarkedLines(dc, RECT{client.left, top, client.right, bottom}, 4, pseudocode, marked,
                  0xFFFFFF);
  const std::string data = DataLine(playback, step);
  // DrawTextA clips to this box, so data that wraps past three lines is cut there.
  RECT box{client.left + 4, bottom + kGap, client.right - 4,
           bottom + kGap + kDataLines * kMarkedLineHeight};
  DrawTextA(dc, data.c_str(), -1, &box, DT_WORDBREAK | DT_NOPREFIX);
}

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

int RunPageCount(const Playback& playback) { return StepCount(playback) + 1; }

RECT RunPageRect(RECT client, const Playback& playback) {
  // Follows DrawSearchText downwards: pseudocode, gap, data, and a last gap as margin. No step
  // enters into it, so the pages of a run share one size.
  const int bottom = PseudocodeTop(client) + PseudocodeCount(playback) * kMarkedLineHeight + kGap +
                     kDataLines * kMarkedLineHeight + kGap;
  return RECT{client.left, client.top - kBandHeight, client.right, bottom};
}

void DrawRunPage(HDC dc, RECT client, const RunHandout& run, int page) {
  const Playback& playback = *run.playback;
  SetTextColor(dc, 0);
  const std::string named =
      run.search[0] != '\0' ? std::string(run.title) + " \x97 " + run.search : run.title;
  char line[256];
  if (page == 0) {
    std::snprintf(line, sizeof line, "Passi: %d, uno per pagina", StepCount(playback));
    DrawHeading(dc, client,
                {run.title, std::string("Ricerca: ") + (run.search[0] != '\0' ? run.search : "-"),
                 std::string("Data: ") + run.date, line});
    DrawPage(dc, playback.graph, AnnotationAfter(playback, 0), client, "", "Prima del primo passo");
  } else {
    std::snprintf(line, sizeof line, "Pagina %d di %d", page + 1, RunPageCount(playback));
    DrawHeading(dc, client, {named, line});
    // The heading was given copies of its strings, so the buffer is free again.
    DescribeStep(playback, page, line, sizeof line);
    DrawPage(dc, playback.graph, AnnotationAfter(playback, page), client, "", line);
  }
  DrawSearchText(dc, client, playback, page);
}
