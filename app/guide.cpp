#include "app/guide.h"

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

std::string AssembleGuide() {
  std::string guide = kHelpEditing;
  guide += NamesOf([](const AlgorithmCommand& c) { return (c.needs & kNeedsSource) != 0; });
  guide += kHelpAlgorithms;
  for (const AlgorithmCommand& command : AlgorithmCommands()) guide += command.guide;
  guide += kHelpStepByStep;
  guide += NamesOf([](const AlgorithmCommand& c) { return c.steps != nullptr; });
  guide += kHelpClosing;
  return guide;
}

}  // namespace

const char* HelpText() {
  static const std::string guide = AssembleGuide();
  return guide.c_str();
}
