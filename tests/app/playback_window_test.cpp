// Playback in the running program: every step redraws only what changed, and
// the window then shows exactly what a whole repaint shows; stepping forward
// and back returns the same pixels; the keys come through the message loop,
// Escape included, ahead of the accelerators; the end is the result.
#include "app/playback_window.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/globals.h"
#include "app/playback_panel.h"
#include "app/shell.h"
#include "app/view.h"
#include "draw/legend.h"
#include "platform/testing.h"
#include "resources/resource.h"
#include "tests/algorithms/hard_graphs.h"
#include "tests/app/support.h"

namespace {

using namespace app_test;
namespace pt = platform::testing;

// Vertices anywhere below the step line, never closer than a disk and a half.
void RandomGraph(std::mt19937& gen, int n) {
  g_graph.SetDirected(gen() % 4 != 0);
  g_graph.SetWeighted(true);
  while (g_graph.VertexCount() < n) {
    const int x = 40 + static_cast<int>(gen() % 600);
    const int y = 70 + static_cast<int>(gen() % 400);
    if (g_graph.FindVertexAt(ScreenPoint::FromXY(x, y), 75) == -1)
      g_graph.AddVertex(ScreenPoint::FromXY(x, y));
  }
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      if (u != v && gen() % 3 == 0) g_graph.AddEdge(u, v, static_cast<int>(gen() % 30) - 6);
    }
  }
}

std::string FirstDifference(const pt::Image& a, const pt::Image& b) {
  if (a.width != b.width || a.height != b.height) return "sizes differ";
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.Pixel(x, y) != b.Pixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
    }
  }
  return "";
}

pt::Image Repainted() {
  InvalidateRect(g_outputWindow, nullptr, TRUE);
  UpdateWindow(g_outputWindow);
  return pt::ClientImage(g_outputWindow);
}

void Key(WPARAM key) { SendMessageA(g_outputWindow, WM_KEYDOWN, key, 1); }

TEST(PlaybackWindowTest, EveryStepShowsWhatAWholeRepaintShows) {
  const UINT searches[] = {IDM_DFS, IDM_BFS, IDM_BELLMAN_FORD};
  const WPARAM keys[] = {VK_RIGHT, VK_RIGHT, VK_SPACE, VK_RIGHT, VK_LEFT, VK_END, VK_HOME};
  std::mt19937 gen(42);
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    RunProgram({[&] {
      RandomGraph(gen, 5 + round * 3);
      Choose(IDM_STEP_BY_STEP);
      for (UINT search : searches) {
        SCOPED_TRACE(search);
        Choose(search);
        ASSERT_TRUE(PlaybackActive());
        for (int k = 0; k < 40; ++k) {
          Key(keys[gen() % std::size(keys)]);
          const pt::Image stepped = pt::ClientImage(g_outputWindow);
          ASSERT_EQ(FirstDifference(stepped, Repainted()), "")
              << "after key " << k << ", at step " << PlaybackStep();
        }
      }
    }});
  }
}

// A distance of ten digits, wider than its disk, shrinks to one: the steps
// wipe the long number whole, at the window's own size and zoomed out.
TEST(PlaybackWindowTest, ALongNumberThatShrinksLeavesNoDigitBehind) {
  for (const int far : {300, 1700}) {
    SCOPED_TRACE(far);
    RunProgram({[&] {
      g_graph.SetDirected(true);
      g_graph.SetWeighted(true);
      g_graph.AddVertex(ScreenPoint::FromXY(80, 100));
      g_graph.AddVertex(ScreenPoint::FromXY(far, 100));
      g_graph.AddVertex(ScreenPoint::FromXY(190, 300));
      g_graph.AddEdge(0, 1, 1999999999);
      g_graph.AddEdge(0, 2, 1);
      g_graph.AddEdge(2, 1, 1);
      Choose(IDM_STEP_BY_STEP);
      for (const UINT search : {UINT{IDM_BELLMAN_FORD}, UINT{40410}}) {  // and Dijkstra
        Choose(search);
        ASSERT_TRUE(PlaybackActive());
        for (const WPARAM key : {VK_RIGHT, VK_LEFT}) {
          for (int k = 0; k < 30; ++k) {
            Key(key);
            const pt::Image stepped = pt::ClientImage(g_outputWindow);
            ASSERT_EQ(FirstDifference(stepped, Repainted()), "")
                << search << " at step " << PlaybackStep();
          }
        }
      }
    }});
  }
}

// Every edge of a directed graph on a grid, where edges of one row or column
// run over each other and every vertex is a hub; with negative weights
// Bellman-Ford keeps changing parents up to its last pass.
void CompleteGridGraph(int n) {
  g_graph.SetDirected(true);
  g_graph.SetWeighted(true);
  for (int i = 0; i < n; ++i)
    g_graph.AddVertex(ScreenPoint::FromXY(60 + 120 * (i % 4), 80 + 150 * (i / 4)));
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      if (u != v) g_graph.AddEdge(u, v, (7 * u + v) % 50 - 10);
    }
  }
}

// Every single step, forward to the end and back to the start, from a window
// that showed the step before exactly.
void StepEachWayAgainstWholeRepaints() {
  for (const WPARAM key : {VK_RIGHT, VK_LEFT}) {
    int before = -1;
    while (PlaybackStep() != before) {
      before = PlaybackStep();
      Key(key);
      const pt::Image stepped = pt::ClientImage(g_outputWindow);
      ASSERT_EQ(FirstDifference(stepped, Repainted()), "") << "at step " << PlaybackStep();
    }
  }
  EXPECT_EQ(PlaybackStep(), 0);
}

// Bellman-Ford's parents come and go, so its tree edges narrow back to thin
// ones on the way forward, not only back.
TEST(PlaybackWindowTest, EachStepEachWayShowsWhatAWholeRepaintShows) {
  const UINT searches[] = {IDM_DFS, IDM_BFS, IDM_BELLMAN_FORD};
  std::mt19937 gen(2024);
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    RunProgram({[&] {
      if (round < 3) {
        RandomGraph(gen, 6 + round * 5);
      } else {
        CompleteGridGraph(8);
      }
      Choose(IDM_STEP_BY_STEP);
      for (UINT search : searches) {
        SCOPED_TRACE(search);
        Choose(search);
        ASSERT_TRUE(PlaybackActive());
        ASSERT_NO_FATAL_FAILURE(StepEachWayAgainstWholeRepaints());
      }
    }});
  }
}

// Rows far apart, taller than the window: the output window fits it smaller.
void TallGraph() {
  g_graph.SetDirected(true);
  g_graph.SetWeighted(true);
  for (int i = 0; i < 9; ++i)
    g_graph.AddVertex(ScreenPoint::FromXY(60 + 200 * (i % 4), 60 + 330 * (i / 4)));
  for (int u = 0; u < 9; ++u) {
    for (int v = 0; v < 9; ++v) {
      if (u != v) g_graph.AddEdge(u, v, (5 * u + v) % 40 - 8);
    }
  }
}

// The same in a window the automatic fit shrank, and in windows the user
// zoomed and panned, in and out and with much of the picture outside: pens
// and labels scale with the zoom, and what a step repaints must still hold
// all they cover. The window is wide, so that the strip shows beside all but
// the largest picture and its lines are repainted as the steps change them.
TEST(PlaybackWindowTest, EachStepEachWayInAZoomedWindowShowsWhatAWholeRepaintShows) {
  struct Case {
    int zoom;  // 0: as the automatic fit leaves it
    POINT origin;
    bool strip;  // the strip must show; with the picture far larger, it may
  };
  const Case cases[] = {{0, {0, 0}, true},
                        {1250, {-37, -11}, true},
                        {730, {19, 33}, true},
                        {333, {5, 2}, true},
                        {2600, {-410, -260}, false}};
  const UINT searches[] = {IDM_DFS, IDM_BFS, IDM_BELLMAN_FORD};
  std::mt19937 gen(99);
  for (const Case& c : cases) {
    SCOPED_TRACE("zoom " + std::to_string(c.zoom));
    RunProgram({[&] {
      if (c.zoom == 0) {
        TallGraph();
      } else if (c.zoom == 730) {
        CompleteGridGraph(8);
      } else {
        RandomGraph(gen, 9);
      }
      Choose(IDM_STEP_BY_STEP);
      for (UINT search : searches) {
        SCOPED_TRACE(search);
        // Once to show the output window where it goes, then again in the
        // window made wide, with the user's view.
        Choose(search);
        MoveWindow(g_outputWindow, 0, 0, 1800, 760, TRUE);
        if (c.zoom != 0) ViewOf(g_outputWindow) = GraphView{c.zoom, c.origin, true};
        Choose(search);
        ASSERT_TRUE(PlaybackActive());
        const int zoom = ViewOf(g_outputWindow).zoom;
        ASSERT_TRUE(c.zoom == 0 ? zoom < 1000 : zoom == c.zoom) << zoom;
        const RECT strip = PanelRect(g_outputWindow);
        ASSERT_TRUE(strip.right > strip.left || !c.strip);
        ASSERT_NO_FATAL_FAILURE(StepEachWayAgainstWholeRepaints());
      }
    }});
  }
}

// A cut vertex is ringed once the search finds it, and the ring lies outside
// the disk: stepping back past that, or from the end to the start, takes it
// away without a trace, at 100% and zoomed out.
TEST(PlaybackWindowTest, ARingThatGoesLeavesNothingBehind) {
  constexpr UINT kBridges = 40441;
  for (const int zoom : {1000, 840}) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    RunProgram({[&] {
      g_graph.SetDirected(false);
      for (int i = 0; i < 6; ++i)
        g_graph.AddVertex(ScreenPoint::FromXY(60 + 110 * i, 120 + 70 * (i % 2)));
      // B, C and E are cut vertices.
      for (const auto& [u, v] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 2}, {4, 5}})
        g_graph.AddEdge(u, v, 1);
      Choose(IDM_STEP_BY_STEP);
      if (zoom != 1000) ViewOf(g_outputWindow) = GraphView{zoom, POINT{14, 40}, true};
      Choose(kBridges);
      ASSERT_TRUE(PlaybackActive());
      ASSERT_EQ(ViewOf(g_outputWindow).zoom, zoom);
      ASSERT_NO_FATAL_FAILURE(StepEachWayAgainstWholeRepaints());
      Key(VK_END);
      ASSERT_TRUE(PlaybackPicture().vertices[2].ring);
      Key(VK_HOME);
      const pt::Image stepped = pt::ClientImage(g_outputWindow);
      EXPECT_EQ(FirstDifference(stepped, Repainted()), "");
    }});
  }
}

TEST(PlaybackWindowTest, ForwardThenBackGivesTheSamePixels) {
  std::mt19937 gen(7);
  RunProgram({[&] {
    RandomGraph(gen, 12);
    Choose(IDM_STEP_BY_STEP);
    Choose(IDM_DFS);
    for (int i = 0; i < 5; ++i) Key(VK_RIGHT);
    const pt::Image there = pt::ClientImage(g_outputWindow);
    for (int i = 0; i < 9; ++i) Key(VK_RIGHT);
    for (int i = 0; i < 9; ++i) Key(VK_LEFT);
    EXPECT_EQ(PlaybackStep(), 5);
    EXPECT_EQ(FirstDifference(pt::ClientImage(g_outputWindow), there), "");
  }});
}

// Through the loop: Right takes a step; Escape, which the accelerators would
// take for leaving a drag, ends the playback; the window then shows the result,
// the same below the step line as the last step.
TEST(PlaybackWindowTest, KeysThroughTheLoopAndEscapeShowsTheResult) {
  std::mt19937 gen(3);
  pt::Image last;
  int panelLeft = 0;
  RECT legends[2]{};
  RunProgram({[&] {
                RandomGraph(gen, 8);
                Choose(IDM_STEP_BY_STEP);
                EXPECT_TRUE(IsChecked(IDM_STEP_BY_STEP));
                Choose(IDM_DFS);
                pt::KeyClick(g_outputWindow, VK_RIGHT);
              },
              [&] {
                EXPECT_EQ(PlaybackStep(), 1);
                pt::KeyClick(g_outputWindow, VK_END);
              },
              [&] {
                last = pt::ClientImage(g_outputWindow);
                const RECT panel = PanelRect(g_outputWindow);
                panelLeft = panel.right > panel.left ? panel.left : last.width;
                legends[0] = LegendRect(g_graph, PlaybackPicture(), PictureClient(g_outputWindow));
                pt::KeyClick(g_outputWindow, VK_ESCAPE);
              },
              [&] {
                EXPECT_FALSE(PlaybackActive());
                const pt::Image result = pt::ClientImage(g_outputWindow);
                // The strip belongs to the playback alone, and the legend
                // keeps clear of it only while it shows.
                RECT client{0, 0, 0, 0};
                GetClientRect(g_outputWindow, &client);
                legends[1] = LegendRect(g_graph, g_annotation, client);
                for (int y = 20; y < result.height; ++y) {
                  for (int x = 0; x < panelLeft; ++x) {
                    auto within = [x, y](const RECT& r) {
                      return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                    };
                    if (within(legends[0]) || within(legends[1])) continue;
                    ASSERT_EQ(result.Pixel(x, y), last.Pixel(x, y)) << x << "," << y;
                  }
                }
                Choose(IDM_STEP_BY_STEP);
                EXPECT_FALSE(IsChecked(IDM_STEP_BY_STEP));
                Choose(IDM_DFS);
                EXPECT_FALSE(PlaybackActive());
              }});
}

// A-B, A-C, B-D, C-D undirected, the search from A.
void Square() {
  g_graph.AddVertex(ScreenPoint::FromXY(80, 80));
  g_graph.AddVertex(ScreenPoint::FromXY(280, 80));
  g_graph.AddVertex(ScreenPoint::FromXY(80, 280));
  g_graph.AddVertex(ScreenPoint::FromXY(280, 280));
  g_graph.AddEdge(0, 1, 1);
  g_graph.AddEdge(0, 2, 1);
  g_graph.AddEdge(1, 3, 1);
  g_graph.AddEdge(2, 3, 1);
}

// A key of 32767 in Dijkstra's queue is a key like any other.
TEST(PlaybackWindowTest, AQueueKeyOf32767IsShownAsANumber) {
  RunProgram({[] {
    g_graph.SetWeighted(true);
    g_graph.AddVertex(ScreenPoint::FromXY(80, 80));
    g_graph.AddVertex(ScreenPoint::FromXY(280, 80));
    g_graph.AddEdge(0, 1, 32767);
    Choose(IDM_STEP_BY_STEP);
    Choose(40410);  // Dijkstra
    ASSERT_TRUE(PlaybackActive());
    const Playback& playback = CurrentPlayback();
    bool shown = false;
    for (int k = 0; k <= static_cast<int>(playback.trace.size()); ++k) {
      const std::string line = DataLine(playback, k);
      EXPECT_EQ(line.find(":-"), std::string::npos) << line;
      shown |= line.find("B:32767") != std::string::npos;
    }
    EXPECT_TRUE(shown);
  }});
}

TEST(PlaybackWindowTest, ThePanelShowsTheLineAndTheDataOfEachStep) {
  struct Case {
    UINT search;
    int step;
    const char* data;
  };
  const Case cases[] = {
      {IDM_BFS, 0, "coda: (vuota)"},
      {IDM_BFS, 2, "coda: (vuota)"},
      {IDM_BFS, 4, "coda: B C"},
      {IDM_BFS, 6, "coda: C D"},
      {IDM_DFS, 3, "pila: A B"},
      {IDM_DFS, 5, "pila: A B D"},
      {IDM_DFS, 6, "pila: A B"},
      // A colour rejected and the next one taken; a clique's candidates.
      {IDM_COLORING, 3, "k=2, colori: A=0 B=0 C=- D=-"},
      {IDM_COLORING, 4, "k=2, colori: A=0 B=1 C=- D=-"},
      {IDM_CLIQUE, 2, "s=2, clique: (vuota); candidati: B C D"},
      {IDM_CLIQUE, 7, "s=2, clique: D; candidati: nessuno"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.search) + " step " + std::to_string(c.step));
    RunProgram({[&] {
      Square();
      Choose(IDM_STEP_BY_STEP);
      Choose(c.search);
      ASSERT_TRUE(PlaybackActive());
      for (int k = 0; k < c.step; ++k) Key(VK_RIGHT);
      std::vector<std::string> lines;
      int marked = -2;
      ASSERT_TRUE(ShownPanelTexts(&lines, &marked));
      const Playback& playback = CurrentPlayback();
      const int count = playback.texts->pseudocodeCount;
      ASSERT_EQ(static_cast<int>(lines.size()), count + 3);
      EXPECT_EQ(lines[0], playback.texts->pseudocode[0]);
      EXPECT_EQ(marked, PseudocodeLineAfter(playback, c.step) - 1);
      EXPECT_EQ(lines[count + 1], c.data);
      EXPECT_EQ(lines[count + 2], "Pausa, 1 s a passo (P: Play/Pausa, -/+: velocit\xE0)");
      // The marked line's band is drawn; the others keep the strip's grey.
      const RECT panel = PanelRect(g_outputWindow);
      ASSERT_GT(panel.right, panel.left) << "the square leaves the strip its room";
      const pt::Image shown = pt::ClientImage(g_outputWindow);
      HDC dc = GetDC(g_outputWindow);
      const std::vector<RECT> boxes = PanelLayout(dc, g_outputWindow, PanelTexts{lines, marked});
      ReleaseDC(g_outputWindow, dc);
      for (int i = 0; i < count; ++i) {
        ASSERT_GT(boxes[i].bottom, boxes[i].top) << i;
        const uint32_t pixel = shown.Pixel(panel.left + 3, (boxes[i].top + boxes[i].bottom) / 2);
        if (i == marked) {
          EXPECT_NE(pixel, 0xF4F4F4u) << i;
        } else {
          EXPECT_EQ(pixel, 0xF4F4F4u) << i;
        }
      }
      // No vertex lies under the strip.
      for (int v = 0; v < g_graph.VertexCount(); ++v)
        EXPECT_LT(ClientPointOf(g_outputWindow, g_graph.Position(v)).x + 20, panel.left);
      // A vertex without a colour does not look like one of the first colour,
      // white: A has colour 0, C and D none yet.
      if (c.search == IDM_COLORING) {
        EXPECT_EQ(PlaybackPicture().vertices[0].fill, kWhiteFill);
        EXPECT_EQ(PlaybackPicture().vertices[2].fill, kUncolouredFill);
        EXPECT_EQ(PlaybackPicture().vertices[3].fill, kUncolouredFill);
      }
    }});
  }
}

// A graph too big for the window beside the strip still gets it: the strip
// goes below a wide graph and beside a tall one, where the picture is left
// the larger, and the picture shrinks to the rest. Beside a graph, the
// pseudocode's long lines wrap inside the strip's half of the window instead
// of losing their ends.
TEST(PlaybackWindowTest, TheStripGoesWhereThePictureShrinksLeastAndLongLinesWrap) {
  for (const bool wide : {true, false}) {
    SCOPED_TRACE(wide ? "wide" : "tall");
    RunProgram({[&] {
      RECT client{0, 0, 0, 0};
      GetClientRect(g_outputWindow, &client);
      const int w = static_cast<int>(client.right), h = static_cast<int>(client.bottom);
      if (wide) {
        g_graph.AddVertex(ScreenPoint::FromXY(40, 80));
        g_graph.AddVertex(ScreenPoint::FromXY(w - 40, 80));
        g_graph.AddVertex(ScreenPoint::FromXY(w / 2, 200));
      } else {
        g_graph.AddVertex(ScreenPoint::FromXY(w / 2 - 60, 40));
        g_graph.AddVertex(ScreenPoint::FromXY(w / 2 + 60, h - 40));
        g_graph.AddVertex(ScreenPoint::FromXY(w / 2, h / 2));
      }
      g_graph.AddEdge(0, 1, 1);
      g_graph.AddEdge(1, 2, 1);
      Choose(IDM_STEP_BY_STEP);
      Choose(IDM_DFS);
      ASSERT_TRUE(PlaybackActive());
      Key(VK_RIGHT);
      const RECT panel = PanelRect(g_outputWindow);
      ASSERT_GT(panel.right, panel.left);
      if (wide) {
        EXPECT_EQ(panel.left, 0);
        EXPECT_EQ(panel.right, client.right);
        EXPECT_LE(panel.bottom - panel.top, h / 2);
      } else {
        EXPECT_EQ(panel.right, client.right);
        EXPECT_LE(panel.right - panel.left, w / 2);
      }
      for (int v = 0; v < g_graph.VertexCount(); ++v) {
        const POINT at = ClientPointOf(g_outputWindow, g_graph.Position(v));
        if (wide) {
          EXPECT_LT(at.y + 20, panel.top) << v;
        } else {
          EXPECT_LT(at.x + 20, panel.left) << v;
        }
      }
      std::vector<std::string> lines;
      int marked = -2;
      ASSERT_TRUE(ShownPanelTexts(&lines, &marked));
      HDC dc = GetDC(g_outputWindow);
      const std::vector<RECT> boxes = PanelLayout(dc, g_outputWindow, PanelTexts{lines, marked});
      int wrapped = 0;
      for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_GT(boxes[i].bottom, boxes[i].top) << "every line shows: " << lines[i];
        RECT whole{0, 0, 4000, 100};
        DrawTextA(dc, lines[i].c_str(), -1, &whole, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
        if (whole.right - whole.left > panel.right - panel.left - 12) {
          ++wrapped;
          EXPECT_GT(boxes[i].bottom - boxes[i].top, 16) << lines[i];
        }
        if (i > 0) {
          EXPECT_EQ(boxes[i].top, boxes[i - 1].bottom);
        }
      }
      ReleaseDC(g_outputWindow, dc);
      if (!wide) {
        EXPECT_GT(wrapped, 0) << "no line of the depth-first search is longer than half the window";
      }
    }});
  }
}

// Graphs whose plain backtracking runs far past the cap: the playback still
// ends on the command's result, and its last line says the cap was reached.
TEST(PlaybackWindowTest, ABacktrackingPastTheCapEndsOnTheCommandsResult) {
  for (const UINT search : {IDM_COLORING, IDM_CLIQUE}) {
    SCOPED_TRACE(search);
    RunProgram({[&] {
      g_graph = search == IDM_COLORING ? search_test::FromHard(search_test::kHardGraphs[0])
                                       : search_test::Complete(kMaxVertices);
      Choose(IDM_STEP_BY_STEP);
      Choose(search);
      ASSERT_TRUE(PlaybackActive());
      const Playback& playback = CurrentPlayback();
      EXPECT_LE(StepCount(playback), kRecordedSteps);
      Key(VK_END);
      EXPECT_EQ(PlaybackPicture(), g_annotation);
      char line[256];
      DescribeStep(playback, StepCount(playback), line, sizeof line);
      EXPECT_NE(std::string(line).find("limite di 5000 passi"), std::string::npos) << line;
    }});
  }
}

TEST(PlaybackWindowTest, PlayRunsToTheEndPauseStopsAndSpeedsChangeThePace) {
  int steps = 0;
  auto tick = [] { SendMessageA(g_outputWindow, WM_TIMER, 32, 0); };
  RunProgram({[&] {
                Square();
                Choose(IDM_STEP_BY_STEP);
                Choose(IDM_BFS);
                steps = StepCount(CurrentPlayback());
                tick();  // a stray tick while paused moves nothing
                EXPECT_EQ(PlaybackStep(), 0);
                Key('P');
                EXPECT_TRUE(PlaybackPlaying());
                EXPECT_EQ(PlaybackStepMs(), 1000u);
                tick();
                tick();
                EXPECT_EQ(PlaybackStep(), 2);
                Key(VK_OEM_PLUS);
                EXPECT_EQ(PlaybackStepMs(), 500u);
                for (int k = 0; k < 6; ++k) Key(VK_ADD);
                EXPECT_EQ(PlaybackStepMs(), 100u);
                for (int k = 0; k < 6; ++k) Key(VK_SUBTRACT);
                EXPECT_EQ(PlaybackStepMs(), 2000u);
                Key('P');
                EXPECT_FALSE(PlaybackPlaying());
                EXPECT_EQ(PlaybackStepMs(), 0u);
                tick();
                EXPECT_EQ(PlaybackStep(), 2);
                Key(VK_RIGHT);  // stepping while paused
                EXPECT_EQ(PlaybackStep(), 3);
                std::vector<std::string> lines;
                int marked = 0;
                ASSERT_TRUE(ShownPanelTexts(&lines, &marked));
                EXPECT_EQ(lines.back(), "Pausa, 2 s a passo (P: Play/Pausa, -/+: velocit\xE0)");
                // With Ctrl the keys are the zoom's, not the pace's.
                SetFocus(g_outputWindow);
                pt::KeyChord(g_outputWindow, VK_OEM_PLUS, true, false);
              },
              [&] {
                EXPECT_EQ(ViewOf(g_outputWindow).zoom, 1250);
                pt::KeyClick(g_outputWindow, 'P');  // through the loop: P alone plays
              },
              [&] {
                EXPECT_EQ(PlaybackStepMs(), 2000u);
                for (int k = 0; k < steps + 5; ++k) tick();
                EXPECT_EQ(PlaybackStep(), steps);
                EXPECT_FALSE(PlaybackPlaying());
                // The step the play ended on equals a whole repaint.
                const pt::Image stepped = pt::ClientImage(g_outputWindow);
                EXPECT_EQ(FirstDifference(stepped, Repainted()), "");
              }});
}

}  // namespace
