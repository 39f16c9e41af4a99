// Menus: loading by name or identifier, check marks kept by CheckMenuItem alone,
// and choices by mnemonic posting WM_COMMAND (id, 0).
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "platform/qt/bridge.h"
#include "tests/platform/ui_fixture.h"

namespace ui_test {
namespace {

using platform::testing::AltKey;
using platform::testing::KeyClick;
using platform::testing::ProcessEvents;

// Checks menus through their handles, through the Qt actions a window shows for them, and through
// the keys that choose an item. The handle tests need no window, while the others create one whose
// class names the menu and then compare its widgets or the recorded WM_COMMAND messages. ActionFor
// links the two sides: it searches the window's actions for an exact text, ampersand included,
// skips those that open a submenu, and returns null when there is no widget or no match.
QAction* ActionFor(HWND window, const char* text) {
  QWidget* top = platform::TopLevelOf(window);
  if (top == nullptr) return nullptr;
  for (QAction* action : top->findChildren<QAction*>()) {
    if (action->menu() == nullptr && action->text() == text) return action;
  }
  return nullptr;
}

class MenuTest : public UiTest {};

TEST_F(MenuTest, LoadsByNameRegardlessOfCaseAndByIdentifier) {
  EXPECT_NE(LoadMenuA(Module(), "UITESTMENU"), nullptr);
  EXPECT_NE(LoadMenuA(Module(), MAKEINTRESOURCEA(300)), nullptr);
  SetLastError(0);
  EXPECT_EQ(LoadMenuA(Module(), "NoSuchMenu"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  // 301 is just past the identifier 300 in the table, so a number must match exactly.
  EXPECT_EQ(LoadMenuA(Module(), MAKEINTRESOURCEA(301)), nullptr);
}

TEST_F(MenuTest, CheckMenuItemAnswersThePreviousState) {
  HMENU menu = LoadMenuA(Module(), "UiTestMenu");
  ASSERT_NE(menu, nullptr);
  // The failure value is -1 seen as a DWORD, which differs from both MF_CHECKED and MF_UNCHECKED.
  const DWORD missing = static_cast<DWORD>(-1);
  struct Step {
    UINT id;
    UINT check;
    DWORD previous;
  } steps[] = {
      {kAlpha, MF_UNCHECKED, MF_CHECKED},  // checked in the table
      {kAlpha, MF_UNCHECKED, MF_UNCHECKED},
      {kAlpha, MF_CHECKED, MF_UNCHECKED},
      {kAlpha, MF_CHECKED, MF_CHECKED},
      {kGrid, MF_CHECKED, MF_UNCHECKED},    // another popup
      {kLocked, MF_CHECKED, MF_UNCHECKED},  // greyed items carry marks too
      {999, MF_CHECKED, missing},
      {0, MF_CHECKED, missing},  // separators and popups have no command
  };
  // The steps share one menu, so their order matters: &Alpha starts checked, the first step
  // answers MF_CHECKED and clears it, and the second therefore answers MF_UNCHECKED.
  for (const Step& step : steps) {
    EXPECT_EQ(CheckMenuItem(menu, step.id, step.check), step.previous) << "item " << step.id;
  }
  EXPECT_EQ(CheckMenuItem(nullptr, kAlpha, MF_CHECKED), missing);
  // A made-up handle has to be recognised as unknown, not followed as a pointer.
  EXPECT_EQ(CheckMenuItem(reinterpret_cast<HMENU>(0x1234), kAlpha, MF_CHECKED), missing);
}

TEST_F(MenuTest, EachLoadIsItsOwnMenu) {
  HMENU first = LoadMenuA(Module(), "UiTestMenu");
  HMENU second = LoadMenuA(Module(), "UiTestMenu");
  ASSERT_NE(first, second);
  CheckMenuItem(first, kBeta, MF_CHECKED);
  // If both loads shared their state, the mark just set through the first would be reported here.
  EXPECT_EQ(CheckMenuItem(second, kBeta, MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
}

TEST_F(MenuTest, MenuBarShowsTheTableInOrder) {
  HWND window = CreateTestWindow();
  QWidget* top = platform::TopLevelOf(window);
  ASSERT_NE(top, nullptr);
  auto* bar = top->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  // Sizes and pointers are asserted, not merely expected, before they are used, because a failure
  // must stop the test ahead of the indexing.
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), "&File");
  EXPECT_EQ(bar->actions()[1]->text(), "&View");
  QMenu* file = bar->actions()[0]->menu();
  ASSERT_NE(file, nullptr);
  const QList<QAction*> entries = file->actions();
  // Four entries, since the two items of &Recent belong to its own menu and are not counted here.
  ASSERT_EQ(entries.size(), 4);
  EXPECT_EQ(entries[0]->text(), "&Open");
  ASSERT_NE(entries[1]->menu(), nullptr);
  EXPECT_EQ(entries[1]->menu()->title(), "&Recent");
  EXPECT_EQ(entries[1]->menu()->actions().size(), 2);
  EXPECT_TRUE(entries[2]->isSeparator());
  EXPECT_EQ(entries[3]->text(), "E&xit");
  QMenu* view = bar->actions()[1]->menu();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->actions().size(), 4);
  EXPECT_TRUE(view->actions()[0]->isEnabled());
  EXPECT_FALSE(view->actions()[1]->isEnabled());
  ASSERT_NE(view->actions()[2]->menu(), nullptr);  // a greyed submenu
  EXPECT_FALSE(view->actions()[2]->isEnabled());
  // The table holds the byte E1 in Windows-1252, which has to arrive as the Unicode letter.
  EXPECT_EQ(view->actions()[3]->text(), QString::fromUtf8("Colorabilit\u00e1"));
}

// An unchecked item must not even be checkable: the style would draw an empty
// box beside it.
TEST_F(MenuTest, CheckMarkFollowsCheckMenuItemOnly) {
  HWND window = CreateTestWindow();
  HMENU menu = GetMenu(window);
  ASSERT_NE(menu, nullptr);
  QAction* alpha = ActionFor(window, "&Alpha");
  QAction* beta = ActionFor(window, "&Beta");
  ASSERT_NE(alpha, nullptr);
  ASSERT_NE(beta, nullptr);
  EXPECT_TRUE(alpha->isChecked());
  EXPECT_FALSE(beta->isCheckable());

  CheckMenuItem(menu, kAlpha, MF_UNCHECKED);
  CheckMenuItem(menu, kBeta, MF_CHECKED);
  EXPECT_FALSE(alpha->isCheckable());
  EXPECT_TRUE(beta->isChecked());

  // Triggering a checkable action flips it in Qt, so the layer has to put the mark back: a choice
  // only reports a command.
  beta->trigger();  // Qt would toggle it off
  ProcessEvents();
  EXPECT_TRUE(beta->isChecked());
  // The return value reads the state held behind the handle, which must agree with what the action
  // shows.
  EXPECT_EQ(CheckMenuItem(menu, kBeta, MF_CHECKED), static_cast<DWORD>(MF_CHECKED));
  alpha->trigger();
  ProcessEvents();
  EXPECT_FALSE(alpha->isChecked());
  EXPECT_FALSE(alpha->isCheckable());
}

TEST_F(MenuTest, MnemonicsChooseItemsAndPostTheirCommand) {
  HWND window = CreateTestWindow();
  struct Case {
    char popup;
    std::vector<char> letters;
    UINT id;
  } cases[] = {
      {'F', {'O'}, kOpen},
      {'F', {'R', 'B'}, kBeta},  // through the submenu
      {'F', {'X'}, kExit},
      {'V', {'G'}, kGrid},
  };
  for (const Case& c : cases) {
    Seen().clear();
    AltKey(window, c.popup);
    // The events are run after each key so that the popup is open before the next letter is sent
    // to it.
    ProcessEvents();
    for (char letter : c.letters) {
      KeyClick(window, letter);
      ProcessEvents();
    }
    const std::vector<Message> commands = SeenOf(WM_COMMAND);
    // Exactly one message is required, so an item that posted its command twice would fail too.
    // The assertion also protects the indexing below.
    ASSERT_EQ(commands.size(), 1u) << "item " << c.id;
    EXPECT_EQ(commands[0].window, window);
    // For kBeta this is 112 with a high word of 0, the form that marks a menu choice.
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(c.id, 0));
    EXPECT_EQ(commands[0].lParam, 0);
  }
}

TEST_F(MenuTest, GreyedItemCannotBeChosen) {
  HWND window = CreateTestWindow();
  AltKey(window, 'V');
  ProcessEvents();
  KeyClick(window, 'L');
  ProcessEvents();
  // The refused letter may leave the popup open, so Escape closes it before the record is read.
  KeyClick(window, VK_ESCAPE);
  ProcessEvents();
  EXPECT_TRUE(SeenOf(WM_COMMAND).empty());
}

}  // namespace
}  // namespace ui_test
