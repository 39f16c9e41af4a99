// The algorithm commands of the Applicationi menu, one entry each: everything
// about a command but its search lives here. The menu's items, the dispatch,
// the guide's paragraphs on the algorithms and the storm's command lists are
// made from this table, and a test holds the README's command table to it.
//
// A new search is one file pair in algorithms/ (the search, recording its
// steps), its line in algorithms/CMakeLists.txt, and one entry in
// algorithm_table.cpp with what folds its result into the annotation and what
// it reports (see HACKING.md, "Adding a search").
#pragma once

#include <cstdint>
#include <span>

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

// Where the result is drawn: the output window (with its legend, and with the
// step-by-step playback) or straight onto the main window.
enum class ResultWindow : uint8_t { Main, Output };

// New Applicationi items take their identifiers from this range; no test uses
// one of them as "an identifier no item carries" (UnusedApplicationId gives one
// that is free).
constexpr UINT kFirstApplicationId = 40400;
constexpr UINT kLastApplicationId = 40499;

struct AlgorithmCommand {
  UINT id;
  const char* menuText;  // Windows-1252, '&' before the mnemonic
  char mnemonic;         // the letter after '&', 0 for an item without one
  bool separatorBefore;  // a separator above the item in the menu
  uint32_t needs;        // AlgorithmNeeds
  ResultWindow window;
  LegendKind legend;        // what the output window's legend explains (None for the main window)
  const char* emptyAnswer;  // the box for a graph without vertices; nullptr: nothing is shown
  const char* guide;        // its paragraph of the help text, starting with its name
  const StepTexts* steps;   // the sentences and pseudocode of its playback; nullptr: none
  // Runs the command: the search, its fold, the picture or playback, the boxes.
  void (*run)(HWND window, const AlgorithmCommand& command);
};

std::span<const AlgorithmCommand> AlgorithmCommands();
// The entry of `id`, or nullptr.
const AlgorithmCommand* FindAlgorithmCommand(UINT id);
// The first identifier of the Applicationi range that no entry carries.
UINT UnusedApplicationId();
// The menu's text without its '&' and without what follows a tab.
void PlainMenuText(const char* menuText, char* text, int size);
