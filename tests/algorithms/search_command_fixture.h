// The colouring and clique commands in-process, on the windows of
// command_windows.h; the drawings they make are read back from the GDI
// recorder, one vertex disk (Ellipse) per vertex and drawing.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "app/globals.h"
#include "draw/palette.h"
#include "graph/graph.h"
#include "platform/testing.h"
#include "tests/algorithms/command_windows.h"

namespace search_test {

namespace pt = platform::testing;

class SearchCommandTest : public command_test::CommandWindowsTest {
 protected:
  // Vertices on a grid of 6 columns, 80 pixels apart.
  static POINT Centre(int i) { return {50 + 80 * (i % 6), 50 + 80 * (i / 6)}; }
  static void AddVertices(int count) {
    for (int i = 0; i < count; ++i) {
      const POINT c = Centre(i);
      ASSERT_TRUE(g_graph.AddVertex(ScreenPoint::FromXY(c.x, c.y)));
    }
  }
  static void AddEdges(std::initializer_list<std::pair<int, int>> edges) {
    for (auto [from, to] : edges) ASSERT_TRUE(g_graph.AddEdge(from, to, 1));
  }
  static void Complete() {
    for (int i = 0; i < g_graph.VertexCount(); ++i)
      for (int j = i + 1; j < g_graph.VertexCount(); ++j) g_graph.AddEdge(i, j, 1);
  }

  // Runs the command of `id` with the recorder on; returns the disk fills of
  // every drawing it made, drawing by drawing.
  std::vector<std::vector<COLORREF>> Drawings(UINT id) {
    command_test::g_mainPaints = command_test::g_outputPaints = 0;
    pt::StartRecording();
    command_test::RunAlgorithm(id, g_mainWindow);
    pt::StopRecording();
    EXPECT_EQ(command_test::g_mainPaints + command_test::g_outputPaints, 0)
        << "the drivers draw at once and never repaint";
    std::vector<COLORREF> fills;
    for (const pt::GdiRecord& record : pt::Recorded()) {
      if (record.op == pt::GdiOp::Ellipse) fills.push_back(record.brushColor);
    }
    const size_t n = static_cast<size_t>(g_graph.VertexCount());
    std::vector<std::vector<COLORREF>> drawings;
    if (n == 0) {
      EXPECT_TRUE(pt::Recorded().empty());
      return drawings;
    }
    EXPECT_EQ(fills.size() % n, 0u);
    for (size_t i = 0; i + n <= fills.size(); i += n) {
      drawings.emplace_back(fills.begin() + i, fills.begin() + i + n);
    }
    return drawings;
  }

  static std::vector<COLORREF> Fills(std::initializer_list<int32_t> states) {
    std::vector<COLORREF> fills;
    for (int32_t state : states) fills.push_back(VertexFill(state));
    return fills;
  }

  // The colour at each vertex centre in the main window's client image.
  static std::vector<COLORREF> CentrePixels() {
    const pt::Image image = pt::ClientImage(g_mainWindow);
    std::vector<COLORREF> pixels;
    for (int i = 0; i < g_graph.VertexCount(); ++i) {
      // Off the centre, clear of the letter.
      const POINT c = Centre(i);
      pixels.push_back(image.Pixel(c.x - 15, c.y));
    }
    return pixels;
  }
};

}  // namespace search_test
