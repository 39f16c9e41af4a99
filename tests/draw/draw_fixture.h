// A small window with a device context for the drawing tests, graphs to draw,
// and what the GDI recorder saw written as short text ("MoveTo 275,105") so
// that a failure shows the whole sequence.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/annotation.h"
#include "graph/graph.h"
#include "platform/testing.h"
#include "platform/win32.h"

Graph MakeGraph(bool directed, bool weighted);
// The new vertex's index.
int AddVertexAt(Graph& graph, int x, int y);

std::string Describe(const platform::testing::GdiRecord& record);
std::string Pt(POINT point);
std::string Box(RECT rect);

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Records of this test's DC since StartRecording, optionally of one kind.
  std::vector<platform::testing::GdiRecord> Records() const;
  std::vector<platform::testing::GdiRecord> Records(platform::testing::GdiOp op) const;
  std::vector<std::string> Described() const;

  HWND window = nullptr;
  HDC dc = nullptr;
};
