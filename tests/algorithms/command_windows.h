// A main and an output window of the test's own, whose procedures paint g_graph
// with g_annotation and count their paints, for running the algorithm command
// drivers in-process.
//
// g_graph only grows, so every test builds its graph in a fresh process, as
// CTest runs them.
#pragma once

#include <gtest/gtest.h>

#include "app/algorithm_table.h"
#include "app/globals.h"
#include "app/placement.h"
#include "draw/draw.h"
#include "graph/graph.h"
#include "platform/testing.h"

namespace command_test {

namespace pt = platform::testing;

inline int g_mainPaints = 0;
inline int g_outputPaints = 0;

inline LRESULT CALLBACK PaintGraphProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  ++(window == g_mainWindow ? g_mainPaints : g_outputPaints);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  Draw(dc, g_graph, g_annotation);
  EndPaint(window, &paint);
  return 0;
}

inline HWND MakeWindow(const char* className, const char* title, int x) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = PaintGraphProc;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = className;
  EXPECT_NE(RegisterClassA(&windowClass), 0);
  return CreateWindowExA(0, className, title, WS_OVERLAPPEDWINDOW, x, 0, 560, 480, nullptr, nullptr,
                         nullptr, nullptr);
}

// Both windows made, the main one shown and painted, every box answered OK, and
// the paint counters at zero when the test body starts.
// Runs the command of `id` as the Applicationi menu does, through its entry of
// the table.
inline void RunAlgorithm(UINT id, HWND window) {
  const AlgorithmCommand* command = FindAlgorithmCommand(id);
  ASSERT_NE(command, nullptr) << id;
  command->run(window, *command);
}

class CommandWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(g_graph.VertexCount(), 0)
        << "needs a fresh g_graph: run each test in its own process";
    g_mainWindow = MakeWindow("CommandTestMain", "Verticello", 0);
    g_outputWindow = MakeWindow("CommandTestOutput", "Output Window", 600);
    ASSERT_NE(g_mainWindow, nullptr);
    ASSERT_NE(g_outputWindow, nullptr);
    // Both windows stay where they are made.
    ResetPlacement(false);
    ShowWindow(g_mainWindow, SW_SHOW);
    UpdateWindow(g_mainWindow);
    pt::ProcessEvents();
    pt::SetMessageBoxResponder([](const pt::MessageBoxCall&) { return IDOK; });
    g_mainPaints = g_outputPaints = 0;
  }
  void TearDown() override { pt::ResetPlatform(); }
};

}  // namespace command_test
