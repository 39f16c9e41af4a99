// Prevedi in the running program: a step that is a choice of the search asks
// first, a click or a letter answers, the line says the verdict or the rule,
// the play stops at a question, and the score comes at the end. Whatever the
// answers, the pictures are the playback's own.
#include <gtest/gtest.h>

#include <string>

#include "app/globals.h"
#include "app/playback_window.h"
#include "app/view.h"
#include "platform/testing.h"
#include "resources/resource.h"
#include "tests/app/support.h"

namespace {

using namespace app_test;
namespace pt = platform::testing;

constexpr UINT kKruskal = 40412;

void Key(WPARAM key) { SendMessageA(g_outputWindow, WM_KEYDOWN, key, 1); }

// A press and release where graph point `at` shows in the output window.
void ClickAt(ScreenPoint at) {
  const POINT p = ClientPointOf(g_outputWindow, at);
  pt::MousePress(g_outputWindow, p.x, p.y);
  pt::MouseRelease(g_outputWindow, p.x, p.y);
}

void ClickVertex(int v) { ClickAt(g_graph.Position(v)); }

// Halfway along the straight edge u-v.
void ClickEdge(int u, int v) {
  const ScreenPoint a = g_graph.Position(u), b = g_graph.Position(v);
  ClickAt(ScreenPoint::FromXY((a.X() + b.X()) / 2, (a.Y() + b.Y()) / 2));
}

std::string Line() {
  Graph graph;
  Annotation picture;
  char line[200] = "";
  if (!ShownPlaybackStep(&graph, &picture, line, sizeof line)) return "(no playback)";
  return line;
}

// The picture shown is the playback's own at its step.
void ExpectOwnPicture() {
  EXPECT_TRUE(PlaybackPicture() == AnnotationAfter(CurrentPlayback(), PlaybackStep()))
      << "at step " << PlaybackStep();
}

// What the window shows equals a whole repaint: a question and a verdict
// repaint only the words, an answer's step only what it changed.
void ExpectWholeRepaintPixels() {
  const pt::Image shown = pt::ClientImage(g_outputWindow);
  InvalidateRect(g_outputWindow, nullptr, TRUE);
  UpdateWindow(g_outputWindow);
  EXPECT_TRUE(shown.pixels == pt::ClientImage(g_outputWindow).pixels)
      << "at step " << PlaybackStep();
}

// The window below the step line, where the picture and the strip are.
pt::Image BelowTheLine() {
  InvalidateRect(g_outputWindow, nullptr, TRUE);
  UpdateWindow(g_outputWindow);
  pt::Image image = pt::ClientImage(g_outputWindow);
  for (int y = 0; y < 20 && y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.pixels[y * image.width + x] = 0;
  }
  return image;
}

// A directed square: DFS asks for A, then for B from A, D from B and C from A.
void DirectedSquare() {
  g_graph.SetDirected(true);
  g_graph.AddVertex(ScreenPoint::FromXY(80, 80));
  g_graph.AddVertex(ScreenPoint::FromXY(280, 80));
  g_graph.AddVertex(ScreenPoint::FromXY(80, 280));
  g_graph.AddVertex(ScreenPoint::FromXY(280, 280));
  g_graph.AddEdge(0, 1, 1);
  g_graph.AddEdge(0, 2, 1);
  g_graph.AddEdge(1, 3, 1);
  g_graph.AddEdge(2, 3, 1);
}

TEST(PredictionTest, DfsAsksEachDiscoveryAndScoresTheAnswers) {
  pt::Image plainEnd;
  RunProgram({[&] {
                DirectedSquare();
                Choose(IDM_STEP_BY_STEP);
                Choose(IDM_DFS);
                Key(VK_END);
                plainEnd = BelowTheLine();

                Choose(IDM_PREDICT);
                EXPECT_TRUE(IsChecked(IDM_PREDICT));
                Choose(IDM_DFS);
                Key(VK_RIGHT);
                EXPECT_TRUE(PredictionWaiting());
                EXPECT_EQ(PlaybackStep(), 0);
                EXPECT_EQ(Line(), "Passo 1/12: Quale vertice viene scoperto ora?");
                ExpectWholeRepaintPixels();
                Key('A');
                ExpectWholeRepaintPixels();
                EXPECT_EQ(PlaybackStep(), 1);
                EXPECT_EQ(Line(), "Passo 1/12: Giusto! Scoperto A al tempo 0 (radice)");
                Key(VK_RIGHT);
                EXPECT_EQ(PlaybackStep(), 1);
                EXPECT_EQ(Line(), "Passo 2/12: Quale vertice viene scoperto ora?");
                ClickVertex(2);  // C; B is the one
              },
              [&] {
                EXPECT_EQ(PlaybackStep(), 2);
                EXPECT_EQ(Line(),
                          "Passo 2/12: No: viene scoperto B, il vicino non visitato con "
                          "l'indice pi\xF9 basso di A");
                ExpectOwnPicture();
                ExpectWholeRepaintPixels();
                Key(VK_RIGHT);
                EXPECT_EQ(Line(), "Passo 3/12: Scoperto B al tempo 1 (da A)");
                ExpectWholeRepaintPixels();
                Key(VK_RIGHT);
                Key('C');  // D is the one
                EXPECT_EQ(PlaybackStep(), 4);
                EXPECT_EQ(Line(),
                          "Passo 4/12: No: viene scoperto D, il vicino non visitato con "
                          "l'indice pi\xF9 basso di B");
                ExpectOwnPicture();
                // An answered step is not asked again, nor counted twice.
                Key(VK_LEFT);
                Key(VK_RIGHT);
                EXPECT_EQ(PlaybackStep(), 4);
                EXPECT_EQ(Line(), "Passo 4/12: Arco B->D: albero");
                EXPECT_EQ(PredictedAnswers(), 3);
                // The play stops at the next question, and P waits for its answer.
                Key('P');
                for (int tick = 0; tick < 5; ++tick) SendMessageA(g_outputWindow, WM_TIMER, 32, 0);
                EXPECT_FALSE(PlaybackPlaying());
                EXPECT_EQ(PlaybackStep(), 7);
                EXPECT_TRUE(PredictionWaiting());
                Key('P');
                EXPECT_FALSE(PlaybackPlaying());
                ClickEdge(0, 1);  // an edge answers no question on a vertex
              },
              [&] {
                EXPECT_TRUE(PredictionWaiting());
                ClickVertex(2);
              },
              [&] {
                EXPECT_EQ(PlaybackStep(), 8);
                EXPECT_EQ(Line(), "Passo 8/12: Giusto! Arco A->C: albero");
                Key(VK_END);
                EXPECT_EQ(Line(),
                          "Passo 12/12: Terminato A al tempo 7 \x97 Risposte giuste: 2 su 4");
                EXPECT_EQ(PredictedRight(), 2);
                ExpectOwnPicture();
                EXPECT_TRUE(PlaybackPicture() == g_annotation);
                const pt::Image predictedEnd = BelowTheLine();
                EXPECT_TRUE(predictedEnd.pixels == plainEnd.pixels);
                // A new run starts a new score.
                Choose(IDM_DFS);
                Key(VK_END);
                EXPECT_EQ(Line(), "Passo 12/12: Terminato A al tempo 7");
              }});
}

// Under Prevedi the main window keeps the picture from before the search until
// the playback ends, so that it tells no answer first.
TEST(PredictionTest, TheMainWindowKeepsTheResultBackUntilThePlaybackEnds) {
  RunProgram({[&] {
    DirectedSquare();
    const auto mainPixels = [] {
      InvalidateRect(g_mainWindow, nullptr, TRUE);
      UpdateWindow(g_mainWindow);
      return pt::ClientImage(g_mainWindow).pixels;
    };
    const auto before = mainPixels();
    Choose(IDM_STEP_BY_STEP);
    Choose(IDM_PREDICT);
    Choose(IDM_DFS);
    ASSERT_TRUE(PlaybackActive());
    EXPECT_TRUE(MainWindowAnnotation() == AnnotationAfter(CurrentPlayback(), 0));
    EXPECT_TRUE(mainPixels() == before);
    Key(VK_ESCAPE);
    EXPECT_FALSE(PlaybackActive());
    EXPECT_TRUE(MainWindowAnnotation() == g_annotation);
    EXPECT_FALSE(mainPixels() == before) << "the result shows once the playback ends";
  }});
}

// Kruskal asks for each edge taken: a click on the edge, or its two ends typed.
TEST(PredictionTest, KruskalAsksForTheEdgeTaken) {
  RunProgram({[] {
                g_graph.SetDirected(false);
                g_graph.SetWeighted(true);
                g_graph.AddVertex(ScreenPoint::FromXY(80, 80));
                g_graph.AddVertex(ScreenPoint::FromXY(280, 80));
                g_graph.AddVertex(ScreenPoint::FromXY(280, 280));
                g_graph.AddVertex(ScreenPoint::FromXY(480, 280));
                g_graph.AddEdge(0, 1, 1);
                g_graph.AddEdge(1, 2, 2);
                g_graph.AddEdge(0, 2, 3);
                g_graph.AddEdge(2, 3, 4);
                Choose(IDM_STEP_BY_STEP);
                Choose(IDM_PREDICT);
                Choose(kKruskal);
                ASSERT_TRUE(PlaybackActive());
                Key(VK_RIGHT);
                EXPECT_EQ(Line(), "Passo 1/4: Quale arco viene preso ora?");
                ClickVertex(0);  // a vertex answers no question on an edge
              },
              [] {
                EXPECT_TRUE(PredictionWaiting());
                ClickEdge(0, 2);
              },
              [] {
                EXPECT_EQ(PlaybackStep(), 1);
                EXPECT_EQ(Line(),
                          "Passo 1/4: No: viene preso A-B di peso 1, il pi\xF9 leggero tra due "
                          "gruppi diversi (a parit\xE0 l'indice minore)");
                Key(VK_RIGHT);
                // Through the message loop, ahead of the accelerators.
                SetFocus(g_outputWindow);
                pt::KeyClick(g_outputWindow, 'C');
              },
              [] {
                EXPECT_EQ(Line(), "Passo 2/4: Quale arco viene preso ora? C-");
                pt::KeyClick(g_outputWindow, 'B');
              },
              [] {
                EXPECT_EQ(Line(),
                          "Passo 2/4: Giusto! Arco B-C di peso 2 preso: unisce (A, B) e (C)");
                ExpectWholeRepaintPixels();
                Key(VK_RIGHT);  // A-C is refused: no question
                EXPECT_EQ(PlaybackStep(), 3);
                Key(VK_RIGHT);
                Key('A');
                Key('D');  // no edge A-D: still asking
                EXPECT_TRUE(PredictionWaiting());
                EXPECT_EQ(Line(), "Passo 4/4: Quale arco viene preso ora?");
                ClickEdge(2, 3);
              },
              [] {
                EXPECT_EQ(PlaybackStep(), 4);
                EXPECT_EQ(Line(),
                          "Passo 4/4: Giusto! Arco C-D di peso 4 preso: unisce (A, B, C) e (D) "
                          "\x97 Risposte giuste: 2 su 3");
                EXPECT_TRUE(PlaybackPicture() == g_annotation);
              }});
}

}  // namespace
