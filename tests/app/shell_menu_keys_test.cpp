// Commands chosen through the real menu bar with its mnemonics, as a user at the
// keyboard chooses them: the bar's items reach MainWndProc with their identifiers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/globals.h"
#include "app/help_window.h"
#include "platform/testing_files.h"
#include "resources/resource.h"
#include "tests/app/support.h"

namespace {

using namespace app_test;
namespace pt = platform::testing;

// Alt+popup, then the letters; Escape closes whatever a wrong path left open.
void Keys(char popup, const std::string& letters) {
  pt::AltKey(g_mainWindow, popup);
  pt::ProcessEvents();
  for (char letter : letters) {
    pt::KeyClick(g_mainWindow, letter);
    pt::ProcessEvents();
  }
  if (!IsWindow(g_mainWindow)) return;
  for (int i = 0; i < 3; ++i) {
    pt::KeyClick(g_mainWindow, VK_ESCAPE);
    pt::ProcessEvents();
  }
}

TEST(MenuKeysTest, MnemonicsReachTheirCommands) {
  const struct {
    char popup;
    const char* letters;
    std::function<bool()> done;
    const char* what;
  } cases[] = {
      {'F', "NN", [] { return !g_graph.IsDirected() && IsChecked(IDM_UNDIRECTED); },
       "Non Orientato"},
      {'F', "NP", [] { return g_graph.IsWeighted() && IsChecked(IDM_WEIGHTED); }, "Pesato"},
      {'F', "NO", [] { return g_graph.IsDirected(); }, "Orientato"},
      {'E', "A", [] { return g_editMode == kModePickSource; }, "Aggiungi Arco"},
      {'E', "V", [] { return g_editMode == kModeAddVertex; }, "Aggiungi Vertice"},
      // The graph's type changed: Apri asks about saving first (answered No).
      {'F', "A", [] { return Boxes().size() == 1 && pt::FileDialogCount() == 1; }, "Apri"},
      {'A', "I", [] { return Boxes().size() == 2 && Boxes().back().caption == "K\xF6nisberg"; },
       "Graph Info"},
      // Through Applicationi's submenus: the commands' answers to a graph
      // without vertices.
      {'A', "SC",
       [] {
         return Boxes().size() == 3 &&
                Boxes().back().text == "Componenti Connesse: il grafo non ha vertici";
       },
       "Struttura, Componenti Connesse"},
      {'A', "FL",
       [] {
         return Boxes().size() == 4 &&
                Boxes().back().text == "Flusso Massimo: il grafo non ha vertici";
       },
       "Flussi, Flusso Massimo"},
      {'H', "A", [] { return Boxes().size() == 5 && Boxes().back().text == "Arcovia di grafi"; },
       "About"},
      {'H', "H", [] { return HelpWindow() != nullptr && IsWindowVisible(HelpWindow()); }, "Help"},
  };
  RunProgram({[&] {
    for (const auto& c : cases) {
      Keys(c.popup, c.letters);
      EXPECT_TRUE(c.done()) << c.what;
    }
  }});
}

TEST(MenuKeysTest, ExitFromTheFileMenuEndsTheProgramWithZero) {
  EXPECT_EQ(RunProgram({[] { Keys('F', "X"); }}), 0);
  EXPECT_FALSE(IsWindow(g_mainWindow));
}

}  // namespace
