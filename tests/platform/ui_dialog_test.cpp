// Template dialogs: the keyboard and close paths reaching the procedure with
// exact commands, WM_INITDIALOG and the first focus, geometry from dialog units,
// the field limited to its width, bounded text reads, and a box inside a dialog.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <cstring>
#include <memory>
#include <string>

#include "platform/qt/bridge.h"
#include "tests/platform/ui_fixture.h"

namespace ui_test {
namespace {

using platform::testing::KeyClick;
using platform::testing::KeyClickMessageBox;
using platform::testing::RequestClose;
using platform::testing::RunSoon;
using platform::testing::SetDialogResponder;
using platform::testing::TypeText;

// Runs template dialogs in their modal loop and checks what the procedure received, what the loop
// returned and how the owner was left. A test creates an owner, may replace g_dialogBehaviour,
// then calls Run, which blocks in DialogBoxParamA until the dialog ends. The responder drives the
// open dialog with synthetic input and copies what it sees into captured locals, which are
// asserted after the loop. Commands and SeenOf read the record filled by the procedures, so a test
// that runs several dialogs must clear it before counting messages again.
class DialogTest : public UiTest {
 protected:
  // A dialog that the responder's keys failed to end is ended with kStuck after
  // plenty of turns of its loop, so the test fails instead of hanging.
  static constexpr INT_PTR kStuck = -99;
  INT_PTR Run(HWND owner, std::function<void(HWND)> responder, LPARAM param = 0) {
    // The responder has to be installed first, because the DialogBoxParamA call below returns only
    // when the dialog has ended.
    SetDialogResponder([responder](HWND dialog) {
      responder(dialog);
      auto turns = std::make_shared<int>(0);
      // The function keeps a shared pointer to itself so it survives from turn to turn. That cycle
      // would never be freed by itself, so both exits assign nullptr to break it.
      auto watch = std::make_shared<std::function<void()>>();
      *watch = [dialog, turns, watch] {
        if (!IsWindow(dialog)) return (void)(*watch = nullptr);
        // The count is raised before the comparison, so turns 1 to 1000 keep waiting and turn 1001
        // ends the dialog. No test expects -99, so the result cannot pass for a real one.
        if (++*turns > 1000) return (void)(EndDialog(dialog, kStuck), *watch = nullptr);
        RunSoon(*watch);
      };
      RunSoon(*watch);
    });
    return DialogBoxParamA(Module(), MAKEINTRESOURCEA(kWeightDialog), owner, TestDialogProc, param);
  }
  // Whole wParam values are kept, not just the low word, so a notification code in the high word
  // would make a comparison with a plain IDOK fail.
  std::vector<WPARAM> Commands() {
    std::vector<WPARAM> commands;
    for (const Message& m : SeenOf(WM_COMMAND)) commands.push_back(m.wParam);
    return commands;
  }
};

// Sent to the field, which leaves the key to its dialog.
void PressAltF4(HWND dialog) {
  QWidget* field = platform::TopLevelOf(GetDlgItem(dialog, kField));
  // Without a field widget, Escape still ends the dialog, and the alt+f4 case then fails on
  // closeSeen instead of waiting for the watch to give up.
  if (field == nullptr) return (void)KeyClick(dialog, VK_ESCAPE);
  // sendEvent delivers synchronously and does not take ownership, so the event can live on the
  // stack.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
  QApplication::sendEvent(field, &press);
}

// The expected values follow the default behaviour: Enter arrives as IDOK and ends with 1, Escape
// arrives as IDCANCEL and ends with 0, and both close paths first show WM_CLOSE, whose handler
// posts IDCANCEL.
TEST_F(DialogTest, KeyboardAndCloseReachTheProcedure) {
  HWND owner = CreateTestWindow();
  struct Case {
    const char* name;
    std::function<void(HWND)> act;
    bool closeSeen;
    std::vector<WPARAM> commands;
    INT_PTR result;
  } cases[] = {
      {"enter", [](HWND d) { KeyClick(d, VK_RETURN); }, false, {IDOK}, 1},
      {"escape", [](HWND d) { KeyClick(d, VK_ESCAPE); }, false, {IDCANCEL}, 0},
      {"close box", [](HWND d) { RequestClose(d); }, true, {IDCANCEL}, 0},
      {"alt+f4", PressAltF4, true, {IDCANCEL}, 0},
  };
  for (const Case& c : cases) {
    // Without this the second case would find {IDOK, IDCANCEL}, since the record grows across
    // dialogs.
    Seen().clear();
    EXPECT_EQ(Run(owner, c.act), c.result) << c.name;
    EXPECT_EQ(Commands(), c.commands) << c.name;
    EXPECT_EQ(!SeenOf(WM_CLOSE).empty(), c.closeSeen) << c.name;
    EXPECT_TRUE(IsWindowEnabled(owner)) << c.name;
  }
}

TEST_F(DialogTest, ProcedureLeavingCloseAloneGetsTheDefaultCancel) {
  HWND owner = CreateTestWindow();
  // Returning FALSE for WM_CLOSE leaves it to default handling, which has to produce the IDCANCEL
  // itself. The 7 differs from the 0 and 1 of the default behaviour, so it shows that this branch
  // ended the dialog.
  g_dialogBehaviour = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_COMMAND && wParam == IDCANCEL) EndDialog(dialog, 7);
    return FALSE;
  };
  EXPECT_EQ(Run(owner, [](HWND d) { RequestClose(d); }), 7);
  ASSERT_EQ(SeenOf(WM_CLOSE).size(), 1u);
  EXPECT_EQ(Commands(), std::vector<WPARAM>{IDCANCEL});
}

TEST_F(DialogTest, InitDialogNamesTheFieldAndItGetsTheFocus) {
  HWND owner = CreateTestWindow();
  HWND field = nullptr;
  EXPECT_EQ(Run(
                owner,
                [&](HWND d) {
                  field = GetDlgItem(d, kField);
                  TypeText(d, "-7");  // to whatever holds the focus
                  KeyClick(d, VK_RETURN);
                },
                0x5150),
            1);
  const std::vector<Message> inits = SeenOf(WM_INITDIALOG);
  ASSERT_EQ(inits.size(), 1u);
  EXPECT_NE(field, nullptr);
  // The wParam of WM_INITDIALOG is the control that gets the focus when the procedure returns
  // TRUE.
  EXPECT_EQ(inits[0].wParam, reinterpret_cast<WPARAM>(field));
  EXPECT_EQ(inits[0].lParam, 0x5150);
  // The keys were aimed at the dialog, not the field, and the IDOK handler reads only the field.
  // Finding "-7" here therefore proves that the field held the focus.
  EXPECT_STREQ(g_confirmedText, "-7");
}

// The procedure places the dialog before it is shown; showing must keep it
// there, frame and all, even partly off the screen.
TEST_F(DialogTest, ShownWhereInitDialogMovedIt) {
  HWND owner = CreateTestWindow();
  // One position lies at positive coordinates, one has a negative left and one a negative top, so
  // clamping either axis to the screen would show.
  for (POINT at : {POINT{130, 150}, POINT{-200, 150}, POINT{300, -40}}) {
    RECT before{};
    // The lambda refers to locals of this turn of the loop, so it has to be assigned again on each
    // turn before the next dialog runs.
    g_dialogBehaviour = [&](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
      if (message == WM_INITDIALOG) {
        GetWindowRect(dialog, &before);
        // The size measured just before is passed back unchanged, so a later difference in size
        // can only come from showing the dialog.
        MoveWindow(dialog, at.x, at.y, before.right - before.left, before.bottom - before.top,
                   FALSE);
        return TRUE;
      }
      if (message == WM_COMMAND) EndDialog(dialog, 0);
      return TRUE;
    };
    RECT shown{};
    HWND focused = nullptr;
    HWND field = nullptr;
    Run(owner, [&](HWND d) {
      GetWindowRect(d, &shown);
      focused = GetFocus();
      field = GetDlgItem(d, kField);
      KeyClick(d, VK_ESCAPE);
    });
    EXPECT_EQ(shown.left, at.x);
    EXPECT_EQ(shown.top, at.y);
    EXPECT_EQ(shown.right - shown.left, before.right - before.left);
    EXPECT_EQ(shown.bottom - shown.top, before.bottom - before.top);
    EXPECT_EQ(focused, field);
  }
}

// A tool window's caption: the title and a close box, nothing else; a centred,
// framed field.
TEST_F(DialogTest, CaptionAndFieldFollowTheStyles) {
  HWND owner = CreateTestWindow();
  std::string title;
  Qt::WindowFlags flags;
  Qt::Alignment alignment;
  bool framed = false;
  Run(owner, [&](HWND d) {
    char text[32];
    GetWindowTextA(d, text, sizeof text);
    title = text;
    // Flags, alignment and frame are copied out while the dialog is open, because its widgets
    // cannot be asked once the loop has returned.
    flags = platform::TopLevelOf(d)->windowFlags();
    auto* field = qobject_cast<QLineEdit*>(platform::TopLevelOf(GetDlgItem(d, kField)));
    if (field != nullptr) {
      alignment = field->alignment();
      framed = field->hasFrame();
    }
    KeyClick(d, VK_ESCAPE);
  });
  EXPECT_EQ(title, "Peso dell'arco");
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(alignment & Qt::AlignHCenter);
  EXPECT_TRUE(framed);
}

TEST_F(DialogTest, DialogIsModalToItsOwnerOnly) {
  HWND owner = CreateTestWindow();
  HWND bystander = CreateTestWindow();
  // Each flag starts as the opposite of what is expected, so a responder that never ran makes the
  // test fail.
  bool ownerEnabled = true;
  bool bystanderEnabled = false;
  bool dialogVisible = false;
  Run(owner, [&](HWND d) {
    ownerEnabled = IsWindowEnabled(owner);
    bystanderEnabled = IsWindowEnabled(bystander);
    dialogVisible = IsWindowVisible(d);
    KeyClick(d, VK_ESCAPE);
  });
  EXPECT_FALSE(ownerEnabled);
  EXPECT_TRUE(bystanderEnabled);
  EXPECT_TRUE(dialogVisible);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

// Its native window destroyed by another client, the dialog ends as cancelled
// and its owner takes input again.
TEST_F(DialogTest, DestroyedFromOutsideItEndsCancelled) {
  HWND owner = CreateTestWindow();
  HWND dialog = nullptr;
  const INT_PTR result = Run(owner, [&](HWND d) {
    dialog = d;
    EXPECT_TRUE(platform::testing::DestroyFromOutside(d));
  });
  // The procedure never calls EndDialog here. IDCANCEL is 2, while its own cancel path would give
  // 0, so the value must come from the loop noticing the loss.
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, DialogIsGoneAfterTheLoop) {
  HWND owner = CreateTestWindow();
  HWND dialog = nullptr;
  Run(owner, [&](HWND d) {
    dialog = d;
    KeyClick(d, VK_ESCAPE);
  });
  // A null handle would pass the IsWindow check below without proving anything, so it is ruled out
  // first.
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(IsWindow(dialog));
  platform::testing::ProcessEvents();
  EXPECT_EQ(GetActiveWindow(), owner);  // given back without a window manager
  // The handle is stale by now, and both calls must refuse it instead of acting on a dialog that
  // has ended.
  EXPECT_FALSE(EndDialog(dialog, 1));
  EXPECT_EQ(GetDlgItem(dialog, kField), nullptr);
}

TEST_F(DialogTest, MissingTemplateAndNonDialogs) {
  HWND owner = CreateTestWindow();
  // Cleared so that the code read below can only have been set by the failing call.
  SetLastError(0);
  EXPECT_EQ(DialogBoxParamA(Module(), MAKEINTRESOURCEA(999), owner, TestDialogProc, 0), -1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_EQ(DialogBoxParamA(Module(), "NoSuchDialog", owner, TestDialogProc, 0), -1);
  EXPECT_TRUE(Seen().size() == 0 || SeenOf(WM_INITDIALOG).empty());
  EXPECT_FALSE(EndDialog(owner, 1));
  EXPECT_EQ(GetDlgItem(owner, kField), nullptr);
  // Filled beforehand so that the empty string below shows a failed read still writing the
  // terminator.
  char buffer[4] = "xyz";
  EXPECT_EQ(GetDlgItemTextA(owner, kField, buffer, sizeof buffer), 0u);
  EXPECT_STREQ(buffer, "");

  // Run would open kWeightDialog, so the responder is set directly, and no watch guards this
  // dialog: Escape has to end it.
  SetDialogResponder([](HWND d) { KeyClick(d, VK_ESCAPE); });
  // The table spells the name "Prompt", so the lookup must ignore case. Escape becomes IDCANCEL,
  // which the default behaviour ends with 0.
  EXPECT_EQ(DialogBoxParamA(Module(), "pROMPT", owner, TestDialogProc, 0), 0);  // by name
}

// DejaVu Sans at 11 px (8 points) has base units 7 x 13, so x scales by 7/4 and
// y by 13/8, rounded half away from zero.
TEST_F(DialogTest, GeometryComesFromDialogUnits) {
  HWND owner = CreateTestWindow();
  RECT field{};
  RECT frame{};
  RECT client{};
  Run(owner, [&](HWND d) {
    GetWindowRect(GetDlgItem(d, kField), &field);
    // The group box has the identifier 0xFFFFFFFF in the table, which is -1 as an int.
    GetWindowRect(GetDlgItem(d, -1), &frame);
    GetClientRect(d, &client);
    KeyClick(d, VK_ESCAPE);
  });
  // 50 * 7 / 4 is 87.5, the half case that has to go up to 88. The height is 14 * 13 / 8 = 22.75,
  // so 23.
  EXPECT_EQ(field.right - field.left, 88);      // 50 du
  EXPECT_EQ(field.bottom - field.top, 23);      // 14 du
  EXPECT_EQ(frame.right - frame.left, 103);     // 59 du
  EXPECT_EQ(frame.bottom - frame.top, 50);      // 31 du
  EXPECT_EQ(field.left - frame.left, 56 - 49);  // x 32 and 28 du
  // 57 * 13 / 8 is 92.625 and 44 * 13 / 8 is 71.5, giving 93 and 72 when each position is rounded
  // before the subtraction.
  EXPECT_EQ(field.top - frame.top, 93 - 72);    // y 57 and 44 du
  // 141 x 97 du inside the client edge and the static edge, 3 pixels each side
  EXPECT_EQ(client.right - client.left, 247 + 6);
  EXPECT_EQ(client.bottom - client.top, 158 + 6);
}

TEST_F(DialogTest, FieldTakesOnlyWhatFitsItsWidth) {
  HWND owner = CreateTestWindow();
  // Each call opens a new dialog, so the field starts empty and one string's length cannot affect
  // the next.
  auto typed = [&](const char* text) {
    std::string kept;
    Run(owner, [&](HWND d) {
      TypeText(GetDlgItem(d, kField), text);
      // Larger than any string typed here, so a shortened result comes from the field and not from
      // this read.
      char buffer[128];
      GetDlgItemTextA(d, kField, buffer, sizeof buffer);
      kept = buffer;
      KeyClick(d, VK_ESCAPE);
    });
    return kept;
  };
  const std::string digits = typed("1234567890123456789012345678901234567890");
  EXPECT_GT(digits.size(), 6u);
  EXPECT_LT(digits.size(), 40u);
  // rfind with position 0 can match only at the start, so this checks that the kept text is a
  // prefix: the surplus keys were dropped and nothing was replaced.
  EXPECT_EQ(std::string("1234567890123456789012345678901234567890").rfind(digits, 0), 0u);
  const std::string narrow = typed("iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii");
  const std::string wide = typed("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
  EXPECT_GT(narrow.size(), wide.size());  // a width, not a count
}

TEST_F(DialogTest, GetDlgItemTextIsBoundedAndTerminated) {
  HWND owner = CreateTestWindow();
  struct Case {
    int size;
    const char* text;
    UINT count;
  } cases[] = {
      {16, "K\xF6nig", 5}, {6, "K\xF6nig", 5}, {5, "K\xF6ni", 4}, {2, "K", 1}, {1, "", 0},
  };
  Run(owner, [&](HWND d) {
    EXPECT_TRUE(SetDlgItemTextA(d, kField, "K\xF6nig"));
    for (const Case& c : cases) {
      char buffer[20];
      // The filler shows which bytes the read left alone.
      std::memset(buffer, '#', sizeof buffer);
      // The size includes the terminator: with 5, four characters of "K\xF6nig" fit, and with 1
      // only the terminator does.
      EXPECT_EQ(GetDlgItemTextA(d, kField, buffer, c.size), c.count) << c.size;
      EXPECT_STREQ(buffer, c.text) << c.size;
      // This is the first byte past the size given. The largest size is 16 and the buffer has 20
      // bytes, so the index stays in range.
      EXPECT_EQ(buffer[c.size], '#') << c.size;
    }
    char untouched[2] = {'#', '#'};
    // With size 0 there is no room even for the terminator, so nothing may be written.
    EXPECT_EQ(GetDlgItemTextA(d, kField, untouched, 0), 0u);
    EXPECT_EQ(untouched[0], '#');
    char title[8];
    EXPECT_EQ(GetDlgItemTextA(d, -1, title, sizeof title), 4u);
    EXPECT_STREQ(title, "Peso");
    KeyClick(d, VK_ESCAPE);
  });
}

// Enter on a focused push button is that button's command; a label reads back.
TEST_F(DialogTest, PushButtonAndLabel) {
  HWND owner = CreateTestWindow();
  g_dialogBehaviour = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    // Ending with the whole wParam lets the result show both the identifier and the notification
    // code, which must be 0.
    if (message == WM_COMMAND) EndDialog(dialog, static_cast<INT_PTR>(wParam));
    return message == WM_INITDIALOG || message == WM_COMMAND;
  };
  std::string label;
  SetDialogResponder([&](HWND d) {
    char text[16];
    GetDlgItemTextA(d, kLabel, text, sizeof text);
    label = text;
    // With the focus moved to the button, Enter has to yield kApply and not the IDOK it gives
    // elsewhere.
    SetFocus(GetDlgItem(d, kApply));
    KeyClick(d, VK_RETURN);
  });
  EXPECT_EQ(DialogBoxParamA(Module(), MAKEINTRESOURCEA(kButtonDialog), owner, TestDialogProc, 0),
            static_cast<INT_PTR>(MAKEWPARAM(kApply, 0)));
  EXPECT_EQ(label, "Nome:");
}

TEST_F(DialogTest, BoxInsideTheDialogThenTheDialogCarriesOn) {
  HWND owner = CreateTestWindow();
  int boxResult = -1;
  bool dialogEnabledUnderBox = true;
  g_dialogBehaviour = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_COMMAND) return FALSE;
    if (wParam == IDOK) {
      // Queued before MessageBoxA, which blocks until the box is answered; queued after it,
      // nothing would press the key.
      RunSoon([&, dialog] {
        dialogEnabledUnderBox = IsWindowEnabled(dialog);
        KeyClickMessageBox(VK_RETURN);
      });
      boxResult = MessageBoxA(dialog, "Peso non valido", "Verticello", MB_ICONWARNING);
      // Queued so that Escape comes on a later turn, once this handler has returned. The handle is
      // captured by value because the parameter is gone by then.
      RunSoon([dialog] { KeyClick(dialog, VK_ESCAPE); });  // the dialog has the keys again
    } else if (wParam == IDCANCEL) {
      EndDialog(dialog, 5);
    }
    return TRUE;
  };
  // The first Enter opens the box, the second answers it, and the Escape queued afterwards reaches
  // the IDCANCEL branch, the only one that ends with 5.
  EXPECT_EQ(Run(owner, [](HWND d) { KeyClick(d, VK_RETURN); }), 5);
  EXPECT_EQ(boxResult, IDOK);
  EXPECT_FALSE(dialogEnabledUnderBox);
  EXPECT_EQ(platform::testing::MessageBoxes().size(), 1u);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, OwnerDestroyedOrQuitUnderTheDialogEndsIt) {
  HWND owner = CreateTestWindow();
  HWND dialog = nullptr;
  EXPECT_EQ(Run(owner,
                [&](HWND d) {
                  dialog = d;
                  // The procedure has no part in this ending: the loop has to notice that the
                  // owner is gone and return 0.
                  DestroyWindow(owner);
                }),
            0);
  EXPECT_FALSE(IsWindow(owner));
  EXPECT_FALSE(IsWindow(dialog));

  owner = CreateTestWindow();
  EXPECT_EQ(Run(owner, [](HWND) { PostQuitMessage(4); }), 0);
  EXPECT_TRUE(IsWindowEnabled(owner));
  MSG msg{};
  // GetMessageA returns FALSE only for the quit message, so the dialog's loop ended on it without
  // consuming it, and the exit code 4 is still there in wParam.
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), FALSE);
  EXPECT_EQ(msg.wParam, 4u);
}

}  // namespace
}  // namespace ui_test
