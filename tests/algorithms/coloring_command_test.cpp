// "Colorabilit\xE1" in-process: one drawing onto the main window per attempt,
// with the states the attempt left, and the closing box.
#include <gtest/gtest.h>

#include "resources/resource.h"
#include "tests/algorithms/search_command_fixture.h"

namespace {

using search_test::SearchCommandTest;
using Sequence = std::vector<std::vector<COLORREF>>;
namespace pt = platform::testing;
using ColoringCommandTest = SearchCommandTest;

TEST_F(ColoringCommandTest, TriangleShowsBothFailedAttemptsThenThreeColours) {
  AddVertices(3);
  g_graph.SetDirected(false);
  AddEdges({{0, 1}, {1, 2}, {2, 0}});
  const auto drawings = Drawings(IDM_COLORING);
  // With one colour, vertex 1 clashes with vertex 0 and vertex 2 stays at -1, never reached. With
  // two, each vertex runs through both colours and keeps the last one tried, 1, because a failed
  // vertex is not reset.
  EXPECT_EQ(drawings, (Sequence{Fills({0, 0, -1}), Fills({1, 1, 1}), Fills({0, 1, 2})}));
  EXPECT_EQ(CentrePixels(), Fills({0, 1, 2}));
  ASSERT_EQ(pt::MessageBoxes().size(), 1u);
  const pt::MessageBoxCall& box = pt::MessageBoxes()[0];
  EXPECT_EQ(box.text, "Il Grafo \xE9 colorabile con 3 color\xED");
  EXPECT_EQ(box.caption, "K\xF6nisberg");
  EXPECT_EQ(box.owner, g_outputWindow);
  EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONINFORMATION));
}

TEST_F(ColoringCommandTest, OneColourIsSingular) {
  AddVertices(2);
  const auto drawings = Drawings(IDM_COLORING);
  // Without edges both vertices can share colour 0, so the first attempt succeeds.
  EXPECT_EQ(drawings, (Sequence{Fills({0, 0})}));
  ASSERT_EQ(pt::MessageBoxes().size(), 1u);
  EXPECT_EQ(pt::MessageBoxes()[0].text, "Il Grafo \xE9 colorabile con 1 colore");
}

TEST_F(ColoringCommandTest, CompleteGraphOf26FailsElevenTimesAtOnce) {
  AddVertices(26);
  Complete();
  const auto drawings = Drawings(IDM_COLORING);
  ASSERT_EQ(drawings.size(), 11u);
  std::vector<COLORREF> last(26, VertexFill(-1));
  // Vertices 0 to 10 can take eleven different colours, but vertex 11 then clashes with all of
  // them. These twelve end on the last colour tried, 10, while 12 to 25 are never reached.
  for (int i = 0; i <= 11; ++i) last[i] = VertexFill(10);
  EXPECT_EQ(drawings.back(), last);
  EXPECT_EQ(CentrePixels(), last);
  ASSERT_EQ(pt::MessageBoxes().size(), 1u);
  const pt::MessageBoxCall& box = pt::MessageBoxes()[0];
  EXPECT_EQ(box.text, "Il Grafo non \xE9 colorabile con 11 colori");
  EXPECT_EQ(box.caption, "K\xF6nisberg");
  // The failure box is owned by the main window, unlike the success box, which the output window
  // owns.
  EXPECT_EQ(box.owner, g_mainWindow);
  EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONINFORMATION));
}

// With no vertices there is no drawing, and not even one colour is reported.
TEST_F(ColoringCommandTest, EmptyGraphEndsSilently) {
  EXPECT_TRUE(Drawings(IDM_COLORING).empty());
  EXPECT_TRUE(pt::MessageBoxes().empty());
}

}  // namespace
