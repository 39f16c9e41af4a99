// The source of BFS and Bellman-Ford in the running program: A by default, a
// click in the "Scegli S&orgente" mode picks another and marks it, and
// deleting it falls back to A. The target of the shortest paths likewise, from
// "Scegli &Destinazione", except that deleting it leaves none.
#include "app/source_vertex.h"

#include <gtest/gtest.h>

#include <string>

#include "app/globals.h"
#include "app/graph_changes.h"
#include "app/shell.h"
#include "platform/testing.h"
#include "resources/resource.h"
#include "tests/app/support.h"

namespace {

using namespace app_test;
namespace pt = platform::testing;

constexpr COLORREF kMarker = 0x0080FF;

void Click(POINT p) {
  pt::MousePress(g_mainWindow, p.x, p.y);
  pt::MouseRelease(g_mainWindow, p.x, p.y);
}

TEST(SourceVertexTest, ChosenByAClickMarkedAndFallingBackToA) {
  RunProgram({[] {
                AddVertices(4);
                g_graph.SetDirected(false);
                g_graph.AddEdge(0, 1, 1);
                g_graph.AddEdge(1, 2, 1);
                g_graph.AddEdge(2, 3, 1);
                Choose(IDM_BFS);
                ASSERT_FALSE(Boxes().empty());
                EXPECT_EQ(Boxes().back().text, "BFS da A: 4 vertici raggiunti");
                Choose(IDM_CHOOSE_SOURCE);
                EXPECT_TRUE(IsChecked(IDM_CHOOSE_SOURCE));
                EXPECT_FALSE(IsChecked(IDM_ADD_VERTEX));
                Click(VertexCentre(2));
              },
              [] {
                EXPECT_EQ(SourceVertex(), 2);
                EXPECT_STREQ(g_statusText, "Sorgente di BFS e Bellmann Ford: C");
                const POINT c = VertexCentre(2);
                EXPECT_EQ(pt::ClientImage(g_mainWindow).Pixel(c.x + 31, c.y), kMarker);
                EXPECT_EQ(g_graph.VertexCount(), 4) << "the click added nothing";
                Choose(IDM_BFS);
                EXPECT_EQ(Boxes().back().text, "BFS da C: 4 vertici raggiunti");
                EXPECT_EQ(g_annotation.vertices[0].distance, 2);
                Choose(IDM_BELLMAN_FORD);
                EXPECT_EQ(g_annotation.vertices[3].distance, 1);
                // Deleting an earlier vertex keeps C the source under its new index.
                Choose(IDM_DELETE);
                Click(VertexCentre(0));
              },
              [] {
                EXPECT_EQ(SourceVertex(), 1);
                Click(VertexCentre(2));  // C itself: the vertices kept their places
              },
              [] {
                ASSERT_EQ(g_graph.VertexCount(), 2);
                EXPECT_EQ(SourceVertex(), 0) << "the source deleted: back to A";
                Choose(IDM_BFS);
                EXPECT_EQ(Boxes().back().text, "BFS da A: 1 vertice raggiunto");
              }});
}

// The ring stays on the source while it is the source: through the searches
// that have none of their own, Clear, undo and every repaint of both windows.
TEST(SourceVertexTest, TheRingStaysThroughRunsClearAndRepaints) {
  RunProgram({[] {
                AddVertices(3);
                g_graph.AddEdge(0, 1, 1);
                g_graph.AddEdge(1, 2, 1);
                Choose(IDM_CHOOSE_SOURCE);
                Click(VertexCentre(1));
              },
              [] {
                const POINT b = VertexCentre(1);
                auto ringShown = [b](HWND window) {
                  return pt::ClientImage(window).Pixel(b.x + 31, b.y) == kMarker;
                };
                ASSERT_TRUE(ringShown(g_mainWindow));
                for (UINT command :
                     {IDM_DFS, IDM_CLEAR, IDM_BELLMAN_FORD, IDM_COLORING, IDM_CLIQUE, IDM_CLEAR}) {
                  SCOPED_TRACE(command);
                  Choose(command);
                  RepaintMainWindow(TRUE);
                  EXPECT_TRUE(ringShown(g_mainWindow));
                  if (IsWindowVisible(g_outputWindow)) {
                    InvalidateRect(g_outputWindow, nullptr, TRUE);
                    UpdateWindow(g_outputWindow);
                    EXPECT_TRUE(ringShown(g_outputWindow));
                  }
                }
                EXPECT_TRUE(IsWindowVisible(g_outputWindow));
                EXPECT_STREQ(g_statusText, "Sorgente di BFS e Bellmann Ford: B");
                // An edge added and taken back: the source is still B.
                const Graph before = g_graph;
                g_graph.AddEdge(2, 0, 1);
                CommitGraphChange(before);
                Choose(IDM_UNDO);
                EXPECT_EQ(g_graph, before);
                EXPECT_TRUE(ringShown(g_mainWindow));
              }});
}

constexpr COLORREF kTargetMarker = 0x800080;

TEST(SourceVertexTest, TheTargetIsChosenByAClickFollowsItsVertexAndGoesWithIt) {
  RunProgram({[] {
                AddVertices(4);
                g_graph.AddEdge(0, 1, 1);
                g_graph.AddEdge(1, 3, 1);
                EXPECT_EQ(TargetVertex(), -1);
                Choose(IDM_CHOOSE_TARGET);
                EXPECT_TRUE(IsChecked(IDM_CHOOSE_TARGET));
                EXPECT_FALSE(IsChecked(IDM_CHOOSE_SOURCE));
                Click(VertexCentre(3));
              },
              [] {
                EXPECT_EQ(TargetVertex(), 3);
                EXPECT_STREQ(g_statusText, "Destinazione dei cammini minimi: D");
                const POINT d = VertexCentre(3);
                EXPECT_EQ(pt::ClientImage(g_mainWindow).Pixel(d.x + 31, d.y), kTargetMarker);
                // Kept like the source's ring through a search of its own and Clear.
                for (UINT command : {IDM_DFS, IDM_CLEAR}) {
                  Choose(command);
                  RepaintMainWindow(TRUE);
                  EXPECT_EQ(pt::ClientImage(g_mainWindow).Pixel(d.x + 31, d.y), kTargetMarker)
                      << command;
                }
                Choose(IDM_DELETE);
                Click(VertexCentre(2));  // C: D becomes C and stays the target
              },
              [] {
                EXPECT_EQ(TargetVertex(), 2);
                Click(VertexCentre(3));  // D itself: the vertices kept their places
              },
              [] {
                ASSERT_EQ(g_graph.VertexCount(), 2);
                EXPECT_EQ(TargetVertex(), -1) << "the target deleted: none";
                EXPECT_EQ(g_annotation.target, -1);
              }});
}

}  // namespace
