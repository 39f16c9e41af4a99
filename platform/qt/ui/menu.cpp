// Menus: an HMENU is a tree built from a module's menu table; a window's menu
// bar shows it with one QAction per item. The check state lives in the tree and
// is pushed to every action that shows the item, so only CheckMenuItem decides
// what is marked.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalBlocker>
#include <map>
#include <memory>
#include <vector>

#include "platform/qt/ui/modal.h"

namespace {

struct MenuEntry {
  UINT flags = 0;
  UINT id = 0;
  QString text;
  bool checked = false;
  std::vector<MenuEntry> children;         // a popup's entries
  std::vector<QPointer<QAction>> shownAs;  // actions of the menu bars built so far
};

struct Menu {
  std::vector<MenuEntry> entries;
};

std::map<uintptr_t, std::unique_ptr<Menu>>& Menus() {
  static std::map<uintptr_t, std::unique_ptr<Menu>> menus;
  return menus;
}

// Handles are never reused, so a handle kept across a reset stays stale.
uintptr_t& NextMenuKey() {
  static uintptr_t next = 0x4E000;
  return next;
}

Menu* MenuOf(HMENU handle) {
  auto found = Menus().find(reinterpret_cast<uintptr_t>(handle));
  return found == Menus().end() ? nullptr : found->second.get();
}

// Reads one nesting level starting at index; a level ends after the entry that
// carries MF_END, or with the table.
std::vector<MenuEntry> ParseLevel(const platform::MenuItemTemplate* items, size_t count,
                                  size_t& index) {
  std::vector<MenuEntry> level;
  while (index < count) {
    const platform::MenuItemTemplate& item = items[index++];
    MenuEntry entry;
    entry.flags = item.flags;
    entry.id = item.id;
    entry.text = item.text != nullptr ? platform::FromCp1252(item.text) : QString();
    entry.checked = (item.flags & MF_CHECKED) != 0;
    if (item.flags & MF_POPUP) entry.children = ParseLevel(items, count, index);
    level.push_back(std::move(entry));
    if (item.flags & MF_END) break;
  }
  return level;
}

MenuEntry* FindCommand(std::vector<MenuEntry>& level, UINT id) {
  for (MenuEntry& entry : level) {
    if (entry.flags & MF_POPUP) {
      if (MenuEntry* found = FindCommand(entry.children, id)) return found;
    } else if (!(entry.flags & MF_SEPARATOR) && entry.id == id) {
      return &entry;
    }
  }
  return nullptr;
}

// An unchecked item is not checkable at all, so the style draws no empty box
// beside it, as the system's menus draw nothing there.
void ShowCheck(QAction* action, bool checked) {
  QSignalBlocker blocker(action);
  action->setCheckable(checked);
  action->setChecked(checked);
}

void AddEntries(QWidget* container, std::vector<MenuEntry>& level, HWND window);

void AddEntry(QWidget* container, MenuEntry& entry, HWND window) {
  if (entry.flags & MF_SEPARATOR) {
    if (auto* menu = qobject_cast<QMenu*>(container)) menu->addSeparator();
    return;
  }
  if (entry.flags & MF_POPUP) {
    auto* popup = new QMenu(entry.text, container);
    AddEntries(popup, entry.children, window);
    container->addAction(popup->menuAction());
    popup->menuAction()->setEnabled(!(entry.flags & MF_GRAYED));
    return;
  }
  auto* action = new QAction(entry.text, container);
  action->setEnabled(!(entry.flags & MF_GRAYED));
  ShowCheck(action, entry.checked);
  const UINT id = entry.id;
  QObject::connect(action, &QAction::triggered, action, [action, id, window] {
    // Qt has just toggled a checked item; put back what the menu says.
    ShowCheck(action, action->isCheckable());
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
  });
  container->addAction(action);
  entry.shownAs.emplace_back(action);
}

void AddEntries(QWidget* container, std::vector<MenuEntry>& level, HWND window) {
  for (MenuEntry& entry : level) AddEntry(container, entry, window);
}

}  // namespace

HMENU LoadMenuA(HINSTANCE instance, LPCSTR name) {
  const platform::ModuleResources* resources = platform::ResourcesOf(instance);
  if (resources == nullptr || name == nullptr) {
    platform::SetLastErrorCode(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  for (size_t i = 0; i < resources->menuCount; ++i) {
    const platform::MenuTemplate& table = resources->menus[i];
    if (!platform::SameResourceName(table.name, name)) continue;
    auto menu = std::make_unique<Menu>();
    size_t index = 0;
    while (index < table.itemCount) {
      std::vector<MenuEntry> level = ParseLevel(table.items, table.itemCount, index);
      for (MenuEntry& entry : level) menu->entries.push_back(std::move(entry));
    }
    const uintptr_t key = NextMenuKey()++;
    Menus()[key] = std::move(menu);
    return reinterpret_cast<HMENU>(key);
  }
  platform::SetLastErrorCode(ERROR_RESOURCE_NAME_NOT_FOUND);
  return nullptr;
}

DWORD CheckMenuItem(HMENU handle, UINT item, UINT check) {
  Menu* menu = MenuOf(handle);
  if (menu == nullptr || (check & MF_BYPOSITION)) return static_cast<DWORD>(-1);
  MenuEntry* entry = FindCommand(menu->entries, item);
  if (entry == nullptr) return static_cast<DWORD>(-1);
  const DWORD previous = entry->checked ? MF_CHECKED : MF_UNCHECKED;
  entry->checked = (check & MF_CHECKED) != 0;
  for (const QPointer<QAction>& action : entry->shownAs) {
    if (action) ShowCheck(action, entry->checked);
  }
  return previous;
}

namespace platform {

QMenuBar* CreateMenuBar(HMENU handle, HWND window) {
  Menu* menu = MenuOf(handle);
  if (menu == nullptr) return nullptr;
  auto* bar = new QMenuBar();
  bar->setNativeMenuBar(false);
  AddEntries(bar, menu->entries, window);
  return bar;
}

void ResetMenus() { Menus().clear(); }

}  // namespace platform
