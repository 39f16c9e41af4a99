// "Clique" in-process: one drawing onto the main window per size tried, with
// every vertex at 0 after a failed size, and the closing box.
#include <gtest/gtest.h>

#include "resources/resource.h"
#include "tests/algorithms/search_command_fixture.h"

namespace {

using search_test::SearchCommandTest;
using Sequence = std::vector<std::vector<COLORREF>>;
namespace pt = platform::testing;
using CliqueCommandTest = SearchCommandTest;

TEST_F(CliqueCommandTest, TwoEdgesShowThreeFailedSizesThenTheLaterPair) {
  g_graph.SetDirected(false);
  AddVertices(5);
  AddEdges({{0, 1}, {3, 4}});
  const auto none = Fills({0, 0, 0, 0, 0});
  // Sizes 5, 4 and 3 fail before size 2 succeeds. The search tries leaving a vertex out first, so
  // it settles on 3 and 4 before it would get to 0 and 1.
  EXPECT_EQ(Drawings(IDM_CLIQUE), (Sequence{none, none, none, Fills({0, 0, 0, 2, 2})}));
  EXPECT_EQ(CentrePixels(), Fills({0, 0, 0, 2, 2}));
  ASSERT_EQ(pt::MessageBoxes().size(), 1u);
  const pt::MessageBoxCall& box = pt::MessageBoxes()[0];
  EXPECT_EQ(box.text, "Il Grafo contiene una clique di 2 vertic\xED");
  EXPECT_EQ(box.caption, "K\xF6nisberg");
  EXPECT_EQ(box.owner, g_outputWindow);
  EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONINFORMATION));
}

TEST_F(CliqueCommandTest, EdgeFromTheHigherIndexDoesNotCount) {
  AddVertices(2);
  AddEdges({{1, 0}});
  // A member needs an edge to it from each lower member. Only 1 to 0 exists, not 0 to 1, so size 2
  // fails and size 1 keeps the later vertex.
  EXPECT_EQ(Drawings(IDM_CLIQUE), (Sequence{Fills({0, 0}), Fills({0, 2})}));
  ASSERT_EQ(pt::MessageBoxes().size(), 1u);
  EXPECT_EQ(pt::MessageBoxes()[0].text, "Il Grafo contiene una clique di 1 vertice");
}

TEST_F(CliqueCommandTest, CompleteGraphOf26SucceedsAtOnce) {
  AddVertices(26);
  Complete();
  const std::vector<COLORREF> all(26, VertexFill(2));
  // The first size tried is the vertex count itself, so one drawing ends the run.
  EXPECT_EQ(Drawings(IDM_CLIQUE), (Sequence{all}));
  ASSERT_EQ(pt::MessageBoxes().size(), 1u);
  EXPECT_EQ(pt::MessageBoxes()[0].text, "Il Grafo contiene una clique di 26 vertic\xED");
}

// Sizes start at the vertex count, so zero vertices leave nothing to try or announce.
TEST_F(CliqueCommandTest, EmptyGraphEndsSilently) {
  EXPECT_TRUE(Drawings(IDM_CLIQUE).empty());
  EXPECT_TRUE(pt::MessageBoxes().empty());
}

}  // namespace
