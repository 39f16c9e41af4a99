#include "app/menu_bar.h"

#include <cstring>
#include <vector>

#include "app/algorithm_table.h"
#include "resources/resources.h"

namespace {

using Items = std::vector<platform::MenuItemTemplate>;

// The commands of one theme in the table's order, each separator the table
// asks for between them; the last closes its level when `closes`.
void AddCommands(Items& items, AlgorithmTheme theme, bool closes) {
  const size_t first = items.size();
  for (const AlgorithmCommand& command : AlgorithmCommands()) {
    if (command.theme != theme) continue;
    if (command.separatorBefore && items.size() > first) items.push_back({MF_SEPARATOR, 0, ""});
    items.push_back({0, command.id, command.menuText});
  }
  if (closes && items.size() > first) items.back().flags |= MF_END;
}

bool HasCommands(AlgorithmTheme theme) {
  for (const AlgorithmCommand& command : AlgorithmCommands()) {
    if (command.theme == theme) return true;
  }
  return false;
}

// Applicationi's own commands, then a submenu per theme below a separator; the
// resource's items (Passo a Passo) follow.
void AddApplicationItems(Items& items) {
  AddCommands(items, AlgorithmTheme::None, false);
  bool first = true;
  for (const ThemeMenu& theme : AlgorithmThemes()) {
    if (!HasCommands(theme.theme)) continue;
    if (first) items.push_back({MF_SEPARATOR, 0, ""});
    first = false;
    items.push_back({MF_POPUP, 0, theme.menuText});
    AddCommands(items, theme.theme, true);
  }
}

// Built before main from two constant tables, so nothing that runs can see it
// half made.
Items AssembleItems() {
  Items items;
  for (size_t i = 0; i < kMenuBarItemCount; ++i) {
    const platform::MenuItemTemplate& item = kMenuBarItems[i];
    items.push_back(item);
    if ((item.flags & MF_POPUP) && std::strcmp(item.text, "&Applicationi") == 0) {
      AddApplicationItems(items);
    }
  }
  return items;
}

const Items kItems = AssembleItems();

}  // namespace

const platform::MenuTemplate kVerticelloMenu = {
    "VERTICELLO",
    MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN),
    kItems.data(),
    kItems.size(),
};
