// One result at a time: every search starts from clean results, "&Clear" and
// any change of the graph wipe them, and what the windows show follows. Also
// the guide that "&Help..." shows.
#include <gtest/gtest.h>

#include <string>

#include "app/globals.h"
#include "app/graph_changes.h"
#include "app/guide.h"
#include "app/help_window.h"
#include "app/menu_bar.h"
#include "resources/resource.h"
#include "resources/resources.h"
#include "tests/app/support.h"

namespace {

namespace pt = platform::testing;
using app_test::AddVertices;
using app_test::Choose;
using app_test::RunProgram;

// A B C with A->B 2, B->C 3: DFS classes both as Tree and times every vertex;
// Bellman-Ford from A writes 0, 2, 5.
void StartPath() {
  AddVertices(3);
  Choose(IDM_WEIGHTED);
  ASSERT_TRUE(g_graph.AddEdge(0, 1, 2));
  ASSERT_TRUE(g_graph.AddEdge(1, 2, 3));
}

// Texts drawn onto the output window since recording started: the
// "discovery/finish" of DFS contain a slash, the distances do not.
int TimesDrawnOnOutput() {
  int times = 0;
  for (const pt::GdiRecord& record : pt::Recorded()) {
    if (record.op != pt::GdiOp::DrawText) continue;
    if (record.text.find('/') != std::string::npos) ++times;
  }
  return times;
}

TEST(OneResult, BellmanFordAfterDfsShowsDistancesOnly) {
  RunProgram({[] {
    StartPath();
    Choose(IDM_DFS);
    ASSERT_NE(g_annotation.vertices[0].discovery, -1);
    pt::StartRecording();
    Choose(IDM_BELLMAN_FORD);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(g_annotation.vertices[i].discovery, -1) << i;
      EXPECT_EQ(g_annotation.vertices[i].fill, kWhiteFill) << i;
    }
    EXPECT_EQ(g_annotation.vertices[2].distance, 5);
    EXPECT_EQ(TimesDrawnOnOutput(), 0) << "no discovery/finish times in any picture";
    // And the output window, painted again, shows the same.
    pt::StartRecording();
    InvalidateRect(g_outputWindow, nullptr, TRUE);
    UpdateWindow(g_outputWindow);
    EXPECT_EQ(TimesDrawnOnOutput(), 0);
  }});
}

TEST(OneResult, AChangeOfTheGraphWipesTheResultsButANewEdgeModeDoesNot) {
  RunProgram({[] {
    StartPath();
    Choose(IDM_DFS);
    Choose(IDM_ADD_EDGE);
    EXPECT_TRUE(HasResults()) << "changing the mode changes no graph";
    Choose(IDM_UNDIRECTED);
    EXPECT_FALSE(HasResults());
    pt::StartRecording();
    InvalidateRect(g_outputWindow, nullptr, TRUE);
    UpdateWindow(g_outputWindow);
    EXPECT_EQ(TimesDrawnOnOutput(), 0);
  }});
}

TEST(HelpCommand, ShowsTheGuideInAWindowOfItsOwnWithoutABeep) {
  RunProgram({[] {
    const int beeps = pt::BeepCount();
    EXPECT_EQ(Choose(IDM_HELP), 0);
    EXPECT_TRUE(app_test::Boxes().empty()) << "no message box";
    const HWND help = HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(IsWindowVisible(help));
    EXPECT_EQ(app_test::WindowTitle(help), "Guida di Verticello");
    EXPECT_EQ(GetActiveWindow(), help);
    EXPECT_EQ(pt::BeepCount(), beeps);

    // Hidden by its close box, shown again by the next choice: the same window.
    SendMessageA(help, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(help));
    Choose(IDM_HELP);
    EXPECT_EQ(HelpWindow(), help);
    EXPECT_TRUE(IsWindowVisible(help));
  }});
}

// The guide must let a reader find every command of the Edit and Applicationi
// menus, Applicationi's submenus with their items: each is named in it as the
// menu shows it.
void CheckNamed(const std::string& guide, size_t& index, bool inside) {
  while (index < kVerticelloMenu.itemCount) {
    const platform::MenuItemTemplate& item = kVerticelloMenu.items[index++];
    std::string text = item.text != nullptr ? item.text : "";
    std::erase(text, '&');
    text = text.substr(0, text.find('\t'));
    if (inside && !(item.flags & MF_SEPARATOR)) {
      EXPECT_NE(guide.find(text), std::string::npos) << text;
    }
    if (item.flags & MF_POPUP) {
      CheckNamed(guide, index, inside || text == "Edit" || text == "Applicationi");
    }
    if (item.flags & MF_END) return;
  }
}

TEST(HelpCommand, TheGuideNamesEveryEditAndApplicationCommand) {
  size_t index = 0;
  CheckNamed(HelpText(), index, false);
}

}  // namespace
