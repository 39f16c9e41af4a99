#include "app/guide.h"

#include <cctype>
#include <string>
#include <vector>

#include "app/algorithm_table.h"
#include "resources/resources.h"

namespace {

// "BFS e Bellmann Ford", "BFS, DFS e Bellmann Ford".
template <class Takes>
std::string NamesOf(Takes takes) {
  std::vector<std::string> names;
  for (const AlgorithmCommand& command : AlgorithmCommands()) {
    if (!takes(command)) continue;
    char name[64];
    PlainMenuText(command.menuText, name, sizeof name);
    names.push_back(name);
  }
  std::string list;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? " e " : ", ";
    list += names[i];
  }
  return list;
}

// "Cammini, Alberi, Struttura e Flussi".
std::string ThemeNames() {
  std::string list;
  const auto themes = AlgorithmThemes();
  for (size_t i = 0; i < themes.size(); ++i) {
    if (i > 0) list += i + 1 == themes.size() ? " e " : ", ";
    char name[32];
    PlainMenuText(themes[i].menuText, name, sizeof name);
    list += name;
  }
  return list;
}

// Each submenu as a section of its own, headed as the guide's sections are:
// "CAMMINI (menu Applicationi)".
void AddThemeSections(std::string& guide) {
  guide += "Gli altri comandi sono nei sottomenu " + ThemeNames() + ".\n";
  for (const ThemeMenu& theme : AlgorithmThemes()) {
    char name[32];
    PlainMenuText(theme.menuText, name, sizeof name);
    std::string heading = name;
    for (char& c : heading) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    guide += "\n" + heading + " (menu Applicationi, " + name + ")\n";
    for (const AlgorithmCommand& command : AlgorithmCommands()) {
      if (command.theme == theme.theme) guide += command.guide;
    }
  }
}

// The commands' paragraphs in the menu's order: Applicationi's own with Passo
// a Passo, then each submenu's.
std::string AssembleGuide() {
  std::string guide = kHelpEditing;
  guide += NamesOf([](const AlgorithmCommand& c) { return (c.needs & kNeedsSource) != 0; });
  guide += kHelpAlgorithms;
  for (const AlgorithmCommand& command : AlgorithmCommands()) {
    if (command.theme == AlgorithmTheme::None) guide += command.guide;
  }
  guide += kHelpStepByStep;
  guide += NamesOf([](const AlgorithmCommand& c) { return c.steps != nullptr; });
  guide += kHelpStepByStepEnd;
  AddThemeSections(guide);
  guide += kHelpClosing;
  return guide;
}

}  // namespace

const char* HelpText() {
  static const std::string guide = AssembleGuide();
  return guide.c_str();
}
