// Every entry of the algorithm commands' table, through the whole program: its
// menu item, its place in the guide and the README, its dispatch, its answer
// on a graph without vertices, and its playback ending on the folded result.
// A new entry is tested here without a line of its own.
#include "app/algorithm_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/graph_changes.h"
#include "app/guide.h"
#include "app/menu_bar.h"
#include "app/playback_window.h"
#include "app/search_driver.h"
#include "app/view.h"
#include "resources/resource.h"
#include "tests/app/support.h"

namespace {

using app_test::Boxes;
using app_test::Choose;
using app_test::RunProgram;
namespace pt = platform::testing;

std::string Plain(const AlgorithmCommand& command) {
  char text[64];
  PlainMenuText(command.menuText, text, sizeof text);
  return text;
}

// Every entry of the menu bar with the path of popups it sits in
// ("&Applicationi/&Cammini"), read as the flat table nests.
using PlacedItem = std::pair<std::string, platform::MenuItemTemplate>;
void ReadLevel(size_t& index, const std::string& path, std::vector<PlacedItem>& out) {
  while (index < kVerticelloMenu.itemCount) {
    const platform::MenuItemTemplate& item = kVerticelloMenu.items[index++];
    out.push_back({path, item});
    if (item.flags & MF_POPUP) ReadLevel(index, path + "/" + item.text, out);
    if (item.flags & MF_END) return;
  }
}

// The items of one popup, in order.
std::vector<platform::MenuItemTemplate> PopupItems(const std::string& path) {
  std::vector<PlacedItem> placed;
  size_t index = 0;
  ReadLevel(index, "", placed);
  std::vector<platform::MenuItemTemplate> items;
  for (const auto& [where, item] : placed) {
    if (where == path) items.push_back(item);
  }
  return items;
}

// Where the command's item belongs: Applicationi, or its theme's submenu.
std::string PopupOf(const AlgorithmCommand& command) {
  const ThemeMenu* theme = ThemeOf(command);
  return theme == nullptr ? "/&Applicationi" : std::string("/&Applicationi/") + theme->menuText;
}

char MnemonicOf(const char* text) {
  const char* amp = std::strchr(text, '&');
  return amp != nullptr && amp[1] != '\0'
             ? static_cast<char>(std::toupper(static_cast<unsigned char>(amp[1])))
             : 0;
}

// The README is UTF-8; the menu's texts are Windows-1252, whose letters from
// 0xA0 on are Latin-1's.
std::string Utf8(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// A UTF-8 letter in a Windows-1252 text, which shows as two wrong characters
// ("pi\xC3\xB9" for "pi\xF9").
bool HasUtf8Letter(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (lead >= 0xC2 && lead <= 0xDF && next >= 0x80 && next <= 0xBF) return true;
  }
  return false;
}

std::string Readme() {
  std::ifstream file(VERTICELLO_SOURCE_DIR "/README.md");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

void PrintTo(const AlgorithmCommand& command, std::ostream* out) { *out << Plain(command); }

namespace {

class AlgorithmTableTest : public ::testing::TestWithParam<AlgorithmCommand> {};

TEST_P(AlgorithmTableTest, ItsItemGuideAndReadmeRow) {
  const AlgorithmCommand& command = GetParam();
  const bool legacy = command.id < kFirstApplicationId;
  EXPECT_TRUE(legacy || command.id <= kLastApplicationId) << command.id;
  int found = 0;
  EXPECT_EQ(command.theme == AlgorithmTheme::None, ThemeOf(command) == nullptr);
  for (const platform::MenuItemTemplate& item : PopupItems(PopupOf(command))) {
    if (item.id == command.id) {
      ++found;
      EXPECT_STREQ(item.text, command.menuText);
    } else if (command.mnemonic != 0 && !(item.flags & MF_SEPARATOR)) {
      EXPECT_NE(MnemonicOf(item.text), command.mnemonic) << "shared with " << item.text;
    }
  }
  EXPECT_EQ(found, 1);
  EXPECT_EQ(MnemonicOf(command.menuText), command.mnemonic);

  const std::string name = Plain(command);
  EXPECT_EQ(std::string(command.guide).rfind(name + ":", 0), 0u) << command.guide;
  EXPECT_NE(std::string(HelpText()).find(command.guide), std::string::npos);
  EXPECT_FALSE(HasUtf8Letter(command.guide)) << command.guide;
  EXPECT_FALSE(HasUtf8Letter(command.menuText));
  // The README names a submenu's item as it names Grafo's: "Genera ▸ Stella".
  std::string row = Utf8(name);
  if (const ThemeMenu* theme = ThemeOf(command)) {
    char themeName[32];
    PlainMenuText(theme->menuText, themeName, sizeof themeName);
    row = Utf8(themeName) + " \xE2\x96\xB8 " + row;
  }
  EXPECT_NE(Readme().find("| Applicationi | " + row + " |"), std::string::npos)
      << "README.md's command table has no row for " << name;
  if (command.needs & kNeedsVertex) {
    EXPECT_NE(command.emptyAnswer, nullptr);
  }
}

TEST_P(AlgorithmTableTest, AGraphWithoutVerticesGetsItsAnswer) {
  const AlgorithmCommand& command = GetParam();
  RunProgram({[&] {
    ASSERT_EQ(Choose(command.id), 0);
    if (command.emptyAnswer != nullptr) {
      ASSERT_EQ(Boxes().size(), 1u);
      EXPECT_EQ(Boxes()[0].text, command.emptyAnswer);
      EXPECT_EQ(Boxes()[0].caption, g_graph.Name());
      EXPECT_EQ(Boxes()[0].style, static_cast<UINT>(MB_ICONINFORMATION));
      EXPECT_FALSE(HasResults());
    }
    for (const auto& box : Boxes()) EXPECT_NE(box.style, static_cast<UINT>(MB_ICONWARNING));
  }});
}

// A small graph in two pieces, with one vertex alone, of the kind the
// command asks for.
void TwoPieces(const AlgorithmCommand& command) {
  if (command.needs & kNeedsUndirected) g_graph.SetDirected(false);
  app_test::AddVertices(5);
  g_graph.AddEdge(0, 1, 1);
  g_graph.AddEdge(1, 2, 1);
  g_graph.AddEdge(2, 0, 1);
  g_graph.AddEdge(3, 4, 1);
}

// The dispatch reaches the command: it shows a box or leaves a result.
TEST_P(AlgorithmTableTest, TheMenuReachesItsDriver) {
  const AlgorithmCommand& command = GetParam();
  RunProgram({[&] {
    TwoPieces(command);
    ASSERT_EQ(Choose(command.id), 0);
    EXPECT_TRUE(!Boxes().empty() || HasResults());
    if (HasResults() && command.window == ResultWindow::Output) {
      EXPECT_TRUE(IsWindowVisible(g_outputWindow));
      EXPECT_TRUE(g_annotation.legend == command.legend ||
                  (command.legend == LegendKind::Distances &&
                   (g_annotation.legend == LegendKind::NegativeCycle ||
                    g_annotation.legend == LegendKind::NegativeCycleAndRelaxableEdge)));
    }
  }});
}

// With "Passo a Passo" on, the last step is the folded result, each step
// names a sentence and a pseudocode line the entry has, and each step's
// partial repaint gives the pixels of a whole one.
TEST_P(AlgorithmTableTest, ItsPlaybackEndsOnTheFoldedResult) {
  const AlgorithmCommand& command = GetParam();
  if (command.steps == nullptr) GTEST_SKIP() << "no playback";
  RunProgram({[&] {
    TwoPieces(command);
    Choose(IDM_STEP_BY_STEP);
    ASSERT_EQ(Choose(command.id), 0);
    ASSERT_TRUE(PlaybackActive());
    // In the output window, also for a command whose result goes to the main
    // window.
    EXPECT_TRUE(IsWindowVisible(g_outputWindow));
    const Playback& playback = CurrentPlayback();
    EXPECT_EQ(playback.texts, command.steps);
    for (int i = 1; i <= StepCount(playback); ++i) {
      const Step& step = playback.trace[i - 1];
      ASSERT_LT(step.line, command.steps->lineCount) << i;
      const int pseudocode = command.steps->lines[step.line].pseudocode;
      EXPECT_GE(pseudocode, 1) << i;
      EXPECT_LE(pseudocode, command.steps->pseudocodeCount) << i;
      char text[160];
      DescribeStep(playback, i, text, sizeof text);
      EXPECT_EQ(std::string(text).find('{'), std::string::npos) << text;
    }
    // Each step forward, then each back, shows what a whole repaint shows, at
    // 100% and zoomed in and out with the picture moved.
    for (const GraphView& view :
         {GraphView{}, GraphView{1370, POINT{-23, 9}, true}, GraphView{640, POINT{31, 40}, true}}) {
      ViewOf(g_outputWindow) = view;
      InvalidateRect(g_outputWindow, nullptr, TRUE);
      UpdateWindow(g_outputWindow);
      for (const WPARAM key : {VK_RIGHT, VK_LEFT}) {
        for (int i = 0; i < StepCount(playback); ++i) {
          OnOutputKey(key);
          const pt::Image stepped = pt::ClientImage(g_outputWindow);
          InvalidateRect(g_outputWindow, nullptr, TRUE);
          UpdateWindow(g_outputWindow);
          ASSERT_TRUE(stepped.pixels == pt::ClientImage(g_outputWindow).pixels)
              << "at step " << PlaybackStep() << ", zoom " << view.zoom;
        }
      }
    }
    OnOutputKey(VK_END);
    EXPECT_EQ(PlaybackPicture(), g_annotation);
  }});
}

// The letters that name a step's answer: its vertex, or its record's ends.
std::vector<WPARAM> AnswerKeys(const Graph& graph, const Step& step, bool edge) {
  if (!edge) return {static_cast<WPARAM>('A' + step.vertex)};
  const Edge& record = graph.Record(step.edge);
  return {static_cast<WPARAM>('A' + record.from), static_cast<WPARAM>('A' + record.to)};
}

// With Prevedi, every question asks for what its step does: answered right
// throughout, every verdict is "Giusto!"; answered wrong throughout, every
// verdict says the rule in full; either way the end is the folded result.
TEST_P(AlgorithmTableTest, ItsQuestionsNameTheirStepsAnswer) {
  const AlgorithmCommand& command = GetParam();
  if (command.steps == nullptr) GTEST_SKIP() << "no playback";
  RunProgram({[&] {
    TwoPieces(command);
    Choose(IDM_STEP_BY_STEP);
    Choose(IDM_PREDICT);
    for (const bool right : {true, false}) {
      SCOPED_TRACE(right ? "right" : "wrong");
      ASSERT_EQ(Choose(command.id), 0);
      const Playback& playback = CurrentPlayback();
      const Graph& graph = playback.graph;
      int asked = 0;
      while (PlaybackStep() < StepCount(playback)) {
        const int index = PlaybackStep();
        OnOutputKey(VK_RIGHT);
        if (!PredictionWaiting()) continue;
        ++asked;
        const Step& step = playback.trace[index];
        const bool edge = command.steps->lines[step.line].choice == Choice::Edge;
        ASSERT_GE(edge ? step.edge : step.vertex, 0) << "step " << index + 1;
        std::vector<WPARAM> keys = AnswerKeys(graph, step, edge);
        // A wrong vertex, or a wrong edge's ends: some other vertex for the last.
        if (!right) {
          const int named = static_cast<int>(keys.back() - 'A');
          const int other = (named + 1) % graph.VertexCount();
          if (edge && graph.EdgeId(static_cast<int>(keys[0] - 'A'), other) == Graph::kNoEdge &&
              graph.EdgeId(other, static_cast<int>(keys[0] - 'A')) == Graph::kNoEdge) {
            // No such edge: pass the question instead.
            OnOutputKey(VK_RIGHT);
            --asked;
            continue;
          }
          keys.back() = static_cast<WPARAM>('A' + other);
        }
        for (const WPARAM key : keys) OnOutputKey(key);
        ASSERT_FALSE(PredictionWaiting()) << "step " << index + 1;
        Graph shown;
        Annotation picture;
        char line[200];
        ASSERT_TRUE(ShownPlaybackStep(&shown, &picture, line, sizeof line));
        const std::string text = line;
        EXPECT_NE(text.find(right ? ": Giusto! " : ": No: "), std::string::npos) << text;
        EXPECT_EQ(text.find('{'), std::string::npos) << text;
        EXPECT_EQ(picture, AnnotationAfter(playback, index + 1));
        const pt::Image answered = pt::ClientImage(g_outputWindow);
        InvalidateRect(g_outputWindow, nullptr, TRUE);
        UpdateWindow(g_outputWindow);
        const pt::Image whole = pt::ClientImage(g_outputWindow);
        int differs = -1;
        for (size_t i = 0; i < whole.pixels.size() && differs < 0; ++i) {
          if (answered.pixels[i] != whole.pixels[i]) differs = static_cast<int>(i);
        }
        ASSERT_EQ(differs, -1) << "step " << index + 1 << " at " << differs % whole.width << ","
                               << differs / whole.width;
      }
      bool asks = false;
      for (int i = 0; i < command.steps->lineCount; ++i)
        asks = asks || command.steps->lines[i].question != nullptr;
      if (right) {
        EXPECT_EQ(asked > 0, asks) << "asked " << asked;
      }
      EXPECT_EQ(PredictedAnswers(), asked);
      EXPECT_EQ(PredictedRight(), right ? asked : 0);
      EXPECT_EQ(PlaybackPicture(), g_annotation);
    }
  }});
}

std::string TestName(const ::testing::TestParamInfo<AlgorithmCommand>& info) {
  std::string name;
  for (char c : Plain(info.param)) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Entries, AlgorithmTableTest,
                         ::testing::ValuesIn(AlgorithmCommands().begin(),
                                             AlgorithmCommands().end()),
                         TestName);

// An identifier the tests may use as one that no item carries.
TEST(AlgorithmTable, TheUnusedIdentifierIsInTheRangeAndInNoMenu) {
  const UINT id = UnusedApplicationId();
  EXPECT_GE(id, kFirstApplicationId);
  EXPECT_LE(id, kLastApplicationId);
  for (size_t i = 0; i < kVerticelloMenu.itemCount; ++i) EXPECT_NE(kVerticelloMenu.items[i].id, id);
}

// What a command needs, checked before its search: a graph of the wrong kind
// is refused with a beep and a warning naming the command (a made-up command,
// so that each need is tried on its own).
TEST(AlgorithmTable, AGraphOfTheWrongKindIsRefusedBeforeTheSearch) {
  const struct {
    uint32_t needs;
    bool directed;
    bool weighted;
    int weight;
    const char* warning;  // nullptr: the graph meets the needs
  } cases[] = {
      {kNeedsDirected, false, false, 1, "Prova: il grafo deve essere orientato"},
      {kNeedsUndirected, true, false, 1, "Prova: il grafo deve essere non orientato"},
      {kNeedsWeighted, true, false, 1, "Prova: il grafo deve essere pesato"},
      {kNeedsNonNegative, true, true, -2, "Prova: nessun arco pu\xF2 avere peso negativo"},
      {kNeedsNonNegative | kNeedsWeighted | kNeedsDirected, true, true, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.needs);
    RunProgram({[&] {
      g_graph.SetDirected(c.directed);
      g_graph.SetWeighted(c.weighted);
      app_test::AddVertices(2);
      g_graph.AddEdge(0, 1, c.weight);
      const AlgorithmCommand command{
          UnusedApplicationId(), "&Prova", 'P', false,   c.needs, ResultWindow::Output,
          LegendKind::None,      nullptr,  "",  nullptr, nullptr};
      const int beeps = pt::BeepCount();
      EXPECT_EQ(MeetsNeeds(g_mainWindow, command), c.warning == nullptr);
      if (c.warning == nullptr) {
        EXPECT_TRUE(Boxes().empty());
        return;
      }
      ASSERT_EQ(Boxes().size(), 1u);
      EXPECT_EQ(Boxes()[0].text, c.warning);
      EXPECT_EQ(Boxes()[0].style, static_cast<UINT>(MB_ICONWARNING));
      EXPECT_EQ(pt::BeepCount(), beeps + 1);
    }});
  }
}

}  // namespace
