// One entry of the table of algorithm commands (algorithm_table.h): what the
// drivers and the table's users need to know of a command, apart from the
// table itself, so that the drivers the table names can take their entry
// without a circle of includes.
#pragma once

#include <cstdint>

#include "algorithms/trace.h"
#include "graph/annotation.h"
#include "platform/win32.h"

// What a command asks of the graph. The driver checks each before the search
// runs and answers a graph that lacks one (see MeetsNeeds).
enum AlgorithmNeeds : uint32_t {
  kNeedsNothing = 0,
  kNeedsVertex = 1u << 0,       // without vertices the command gives its emptyAnswer
  kNeedsDirected = 1u << 1,     // refused on an undirected graph
  kNeedsUndirected = 1u << 2,   // refused on a directed graph
  kNeedsWeighted = 1u << 3,     // refused on an unweighted graph
  kNeedsNonNegative = 1u << 4,  // refused while an edge weighs less than 0
  kNeedsSource = 1u << 5,       // starts from the chosen source ("Scegli S&orgente")
};

// Where the result is drawn: the output window (with its legend) or straight
// onto the main window. The step-by-step playback is always in the output
// window.
enum class ResultWindow : uint8_t { Main, Output };

// The submenu of Applicationi a command sits in, by the part of the course it
// belongs to; None: the popup itself, as the first commands always were.
enum class AlgorithmTheme : uint8_t { None, Paths, Trees, Structure, Flows };

// One of those submenus.
struct ThemeMenu {
  AlgorithmTheme theme;
  const char* menuText;  // Windows-1252, '&' before the mnemonic
  char mnemonic;
};

// New Applicationi items take their identifiers from this range; no test uses
// one of them as "an identifier no item carries" (UnusedApplicationId gives one
// that is free).
constexpr UINT kFirstApplicationId = 40400;
constexpr UINT kLastApplicationId = 40499;

struct AlgorithmCommand {
  UINT id;
  const char* menuText;  // Windows-1252, '&' before the mnemonic
  char mnemonic;         // the letter after '&', 0 for an item without one
  bool separatorBefore;  // a separator above the item in its popup (not above the first)
  uint32_t needs;        // AlgorithmNeeds
  ResultWindow window;
  LegendKind legend;        // what the output window's legend explains (None for the main window)
  const char* emptyAnswer;  // the box for a graph without vertices; nullptr: nothing is shown
  const char* guide;        // its paragraph of the help text, starting with its name
  const StepTexts* steps;   // the sentences and pseudocode of its playback; nullptr: none
  // Runs the command: the search, its fold, the picture or playback, the boxes.
  void (*run)(HWND window, const AlgorithmCommand& command);
  AlgorithmTheme theme = AlgorithmTheme::None;
  // The warning for a graph that lacks one of its needs other than a vertex;
  // nullptr: the command's name and the need.
  const char* refusal = nullptr;
};

// The menu's text without its '&' and without what follows a tab.
inline void PlainMenuText(const char* menuText, char* text, int size) {
  if (size <= 0) return;
  int used = 0;
  for (const char* c = menuText; *c != '\0' && *c != '\t' && used < size - 1; ++c) {
    if (*c != '&') text[used++] = *c;
  }
  text[used] = '\0';
}
