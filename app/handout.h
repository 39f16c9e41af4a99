// What print and export keep of the picture: the graph's title, the result
// shown with its legend, and that result's one-line summary, which the command
// that showed it leaves here. And the pages of a whole run, for a teacher to
// hand out: a title page, then one page for each step of the playback.
#pragma once

#include "app/playback.h"
#include "platform/win32.h"

// The line that sums up the result just shown ("BFS da A: 4 vertici
// raggiunti"); it goes with the results, and is not kept once they are cleared.
void SetResultSummary(const char* text);

// The page for a client area of the main window's size (the foot band of
// draw/page.h under it): the step of a playback under way with its step line,
// else g_graph with its results.
void DrawHandout(HDC dc, RECT client);

// A run as its pages show it; the texts are Windows-1252.
struct RunHandout {
  const Playback* playback;
  const char* title;   // the graph's, as the window's title shows it
  const char* search;  // the command's plain name, "" when not known
  const char* date;
};

// The pages of a run: the title page, then one page for each step.
int RunPageCount(const Playback& playback);
// The box of logical units every page of the run takes, for a picture of
// `client` (the main window's client area): a heading band above the
// picture, its foot line, then the pseudocode and the search's data.
RECT RunPageRect(RECT client, const Playback& playback);
// Page 0 has the graph's title, the search, the date and the picture before
// the first step; page k the picture after step k with its step line, the
// pseudocode with the line the step executes marked, and the search's data.
void DrawRunPage(HDC dc, RECT client, const RunHandout& run, int page);
