#include "app/menu_bar.h"

#include <cstring>
#include <vector>

#include "app/algorithm_table.h"
#include "resources/resources.h"

namespace {

// Built before main from two constant tables, so nothing that runs can see it
// half made.
std::vector<platform::MenuItemTemplate> AssembleItems() {
  std::vector<platform::MenuItemTemplate> items;
  for (size_t i = 0; i < kMenuBarItemCount; ++i) {
    const platform::MenuItemTemplate& item = kMenuBarItems[i];
    items.push_back(item);
    if (!(item.flags & MF_POPUP) || std::strcmp(item.text, "&Applicationi") != 0) continue;
    bool first = true;
    for (const AlgorithmCommand& command : AlgorithmCommands()) {
      if (command.separatorBefore && !first) items.push_back({MF_SEPARATOR, 0, ""});
      items.push_back({0, command.id, command.menuText});
      first = false;
    }
  }
  return items;
}

const std::vector<platform::MenuItemTemplate> kItems = AssembleItems();

}  // namespace

const platform::MenuTemplate kVerticelloMenu = {
    "VERTICELLO",
    MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN),
    kItems.data(),
    kItems.size(),
};
