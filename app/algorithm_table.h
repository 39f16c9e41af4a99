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

#include <span>

#include "app/algorithm_entry.h"

std::span<const AlgorithmCommand> AlgorithmCommands();
// The submenus of Applicationi, in the order the menu shows them.
std::span<const ThemeMenu> AlgorithmThemes();
// The submenu that holds `command`, or nullptr for one in Applicationi itself.
const ThemeMenu* ThemeOf(const AlgorithmCommand& command);
// The entry of `id`, or nullptr.
const AlgorithmCommand* FindAlgorithmCommand(UINT id);
// The first identifier of the Applicationi range that no entry carries.
UINT UnusedApplicationId();
