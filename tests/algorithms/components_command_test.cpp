// "Componenti Connesse" in-process: each component drawn in its own palette
// colour in the output window, and the count in a box.
#include <gtest/gtest.h>

#include <cstring>

#include "algorithms/components.h"
#include "app/algorithm_table.h"
#include "draw/palette.h"
#include "tests/algorithms/command_windows.h"

namespace {

namespace pt = platform::testing;

// Looks the command up by its exact menu text, ampersand included. A miss is recorded with
// ADD_FAILURE because the ASSERT macros cannot be used in a function that returns a value.
UINT ComponentsId() {
  for (const AlgorithmCommand& command : AlgorithmCommands()) {
    if (std::strcmp(command.menuText, "Componenti &Connesse") == 0) return command.id;
  }
  ADD_FAILURE() << "no Componenti Connesse in the table";
  return 0;
}

class ComponentsCommandTest : public command_test::CommandWindowsTest {
 protected:
  // Rows of five, 100 pixels apart: vertex 4 is at (460, 60) and vertex 5 starts the next row at
  // (60, 160).
  static POINT Centre(int i) { return {60 + 100 * (i % 5), 60 + 100 * (i / 5)}; }
  // A failed ASSERT here leaves only this helper; the calling test runs on.
  static void AddVertices(int count) {
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(g_graph.AddVertex(ScreenPoint::FromXY(Centre(i).x, Centre(i).y)));
    }
  }
};

TEST_F(ComponentsCommandTest, EachComponentInItsOwnColourAndTheCountInABox) {
  AddVertices(6);
  // The edges leave {0, 1}, {2, 3, 4} and the lone vertex 5, hence the count of 3.
  for (auto [from, to] : {std::pair{0, 1}, {2, 3}, {3, 4}})
    ASSERT_TRUE(g_graph.AddEdge(from, to, 1));
  command_test::RunAlgorithm(ComponentsId(), g_mainWindow);
  // Lets pending paints run before the pixels are read.
  pt::ProcessEvents();
  ASSERT_EQ(pt::MessageBoxes().size(), 1u);
  EXPECT_EQ(pt::MessageBoxes()[0].text, "Il grafo ha 3 componenti connesse");
  EXPECT_EQ(pt::MessageBoxes()[0].caption, "K\xF6nisberg");
  EXPECT_EQ(pt::MessageBoxes()[0].owner, g_outputWindow);
  EXPECT_TRUE(IsWindowVisible(g_outputWindow));
  const pt::Image image = pt::ClientImage(g_outputWindow);
  const int component[] = {0, 0, 1, 1, 1, 2};
  for (int v = 0; v < 6; ++v) {
    // Off the centre, clear of the letter.
    EXPECT_EQ(image.Pixel(Centre(v).x - 15, Centre(v).y), VertexFill(ComponentState(component[v])))
        << Graph::VertexName(v);
  }
  // Without these, the loop above would also pass if the palette gave neighbouring components one
  // fill.
  EXPECT_NE(VertexFill(ComponentState(0)), VertexFill(ComponentState(1)));
  EXPECT_NE(VertexFill(ComponentState(1)), VertexFill(ComponentState(2)));
}

TEST_F(ComponentsCommandTest, OneComponentIsSaidInTheSingular) {
  AddVertices(2);
  // One edge joins both vertices whichever way it points.
  ASSERT_TRUE(g_graph.AddEdge(1, 0, 1));
  command_test::RunAlgorithm(ComponentsId(), g_mainWindow);
  ASSERT_EQ(pt::MessageBoxes().size(), 1u);
  EXPECT_EQ(pt::MessageBoxes()[0].text, "Il grafo ha 1 componente connessa");
}

}  // namespace
