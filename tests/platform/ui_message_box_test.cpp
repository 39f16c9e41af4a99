// Message boxes: the responder seam, real boxes in the layer's modal loop (the
// owner disabled, paints still delivered, the owner destroyed under the box),
// and the beep.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <memory>

#include "platform/qt/bridge.h"
#include "tests/platform/ui_fixture.h"

namespace ui_test {
namespace {

using platform::testing::KeyClickMessageBox;
using platform::testing::MessageBoxCall;
using platform::testing::RunSoon;

// Checks MessageBoxA while it blocks its caller. Apart from the responder test, where a canned
// answer stands in for the box, a test queues a callback with RunSoon and then makes the call; the
// callback runs inside the box's own loop and brings the box to an end, often after looking at it
// through OpenBox. It has to be queued first, since nothing else would end the box. Results come
// back through locals captured by reference, which outlive the call.
class MessageBoxTest : public UiTest {};

// Null when no modal widget is active, but also when the active one is some other kind of widget,
// so a callback tests the result before reading from the box.
QMessageBox* OpenBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

TEST_F(MessageBoxTest, ResponderAnswersAndEveryBoxIsRecorded) {
  HWND window = CreateTestWindow();
  // 42 is no button's identifier, so getting it back proves that the responder gave the answer;
  // with no box to close, no RunSoon is needed.
  platform::testing::SetMessageBoxResponder([](const MessageBoxCall&) { return 42; });
  MessageBeep(0);
  EXPECT_EQ(MessageBoxA(window, "Grafo \xE8 vuoto", "Verticello", MB_ICONWARNING), 42);
  MessageBeep(0);
  EXPECT_EQ(MessageBoxA(nullptr, "x", nullptr, MB_OK), 42);
  const std::vector<MessageBoxCall>& boxes = platform::testing::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].owner, window);
  EXPECT_EQ(boxes[0].text, "Grafo \xE8 vuoto");
  EXPECT_EQ(boxes[0].caption, "Verticello");
  EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONWARNING));
  // A running total, not the beeps since the previous box: one beep comes before each call, so the
  // two records read 1 and 2.
  EXPECT_EQ(boxes[0].beepsBefore, 1);
  EXPECT_EQ(boxes[1].owner, nullptr);
  EXPECT_EQ(boxes[1].caption, "Error");  // a null caption, as the system titles it
  EXPECT_EQ(boxes[1].beepsBefore, 2);
  EXPECT_EQ(platform::testing::BeepCount(), 2);

  platform::testing::ResetPlatform();
  EXPECT_TRUE(platform::testing::MessageBoxes().empty());
  EXPECT_EQ(platform::testing::BeepCount(), 0);
}

TEST_F(MessageBoxTest, RealBoxShowsPlainWindows1252TextAndTheIcon) {
  HWND window = CreateTestWindow();
  struct Case {
    UINT style;
    QMessageBox::Icon icon;
  } cases[] = {
      {MB_ICONWARNING, QMessageBox::Warning}, {MB_ICONINFORMATION, QMessageBox::Information},
      {MB_ICONERROR, QMessageBox::Critical},  {MB_ICONQUESTION, QMessageBox::Question},
      {MB_OK, QMessageBox::NoIcon},
  };
  for (const Case& c : cases) {
    bool seen = false;
    RunSoon([&] {
      QMessageBox* box = OpenBox();
      seen = box != nullptr;
      // Return is still sent when no box was found, so that the call below has a chance to end
      // rather than hang; seen stays false and fails the case.
      if (box == nullptr) return (void)KeyClickMessageBox(VK_RETURN);
      EXPECT_EQ(box->icon(), c.icon);
      EXPECT_EQ(box->textFormat(), Qt::PlainText);
      // The tags must survive as literal text, and the single byte F6 passed to the call must
      // arrive as U+00F6.
      EXPECT_EQ(box->text(), QString::fromUtf8("<b>K\u00f6nisberg</b>"));
      EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Colorabilit\u00e1"));
      EXPECT_EQ(box->buttons().size(), 1);
      EXPECT_FALSE(IsWindowEnabled(window));
      KeyClickMessageBox(VK_RETURN);
    });
    EXPECT_EQ(MessageBoxA(window, "<b>K\xF6nisberg</b>", "Colorabilit\xE1", c.style), IDOK);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(IsWindowEnabled(window));
    platform::testing::ProcessEvents();
    EXPECT_EQ(GetActiveWindow(), window);  // nobody else gives it back
  }
}

// The question's buttons answer to their mnemonics, with Alt or without, as
// the system's do; Escape is Annulla.
TEST_F(MessageBoxTest, YesNoCancelButtonsHaveMnemonics) {
  HWND window = CreateTestWindow();
  const struct {
    int key;
    bool alt;
    int answer;
  } cases[] = {
      {'N', false, IDNO},           {'N', true, IDNO}, {'S', false, IDYES}, {'S', true, IDYES},
      {VK_ESCAPE, false, IDCANCEL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << (c.alt ? " with Alt" : ""));
    QStringList texts;
    RunSoon([&] {
      if (QMessageBox* box = OpenBox()) {
        for (QAbstractButton* button : box->buttons()) texts << button->text();
      }
      EXPECT_TRUE(KeyClickMessageBox(c.key, c.alt));
    });
    EXPECT_EQ(MessageBoxA(window, "Salvare le modifiche al grafo?", "Verticello",
                          MB_YESNOCANCEL | MB_ICONQUESTION),
              c.answer);
    // Sorting makes the check independent of the order in which the box lays out its buttons; the
    // ampersand sorts before letters, so Annulla comes last.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("&No"), QString::fromUtf8("&S\u00ec"),
                                  QStringLiteral("Annulla")}));
  }
}

TEST_F(MessageBoxTest, EscapeClosesTooAndNullOwnerBlocksTheApplication) {
  HWND window = CreateTestWindow();
  Qt::WindowModality modality = Qt::NonModal;
  RunSoon([&] {
    if (QMessageBox* box = OpenBox()) modality = box->windowModality();
    KeyClickMessageBox(VK_ESCAPE);
  });
  EXPECT_EQ(MessageBoxA(nullptr, "a", "b", MB_ICONINFORMATION), IDOK);
  EXPECT_EQ(modality, Qt::ApplicationModal);
  EXPECT_TRUE(IsWindowEnabled(window));
  EXPECT_FALSE(KeyClickMessageBox(VK_RETURN));  // nothing open any more
}

// The box of a hidden owner blocks that owner only: a click in another window
// still reaches it.
TEST_F(MessageBoxTest, HiddenOwnerStillGetsAVisibleBoxThatBlocksOnlyIt) {
  HWND hidden = CreateTestWindow(false);
  HWND bystander = CreateTestWindow();
  bool visible = false;
  bool clickReached = false;
  RunSoon([&] {
    QMessageBox* box = OpenBox();
    if (box == nullptr) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w)) box = b;
    }
    visible = box != nullptr && box->isVisible();
    EXPECT_FALSE(IsWindowEnabled(hidden));
    platform::testing::MousePress(bystander, 20, 20);
    platform::testing::MouseRelease(bystander, 20, 20);
    // Looking a turn later gives the click time to be dispatched to the bystander's procedure;
    // only then is the box closed.
    RunSoon([&] {
      for (const Message& m : SeenOf(WM_LBUTTONDOWN)) clickReached |= m.window == bystander;
      KeyClickMessageBox(VK_RETURN);
    });
  });
  EXPECT_EQ(MessageBoxA(hidden, "nessun cammino", "Verticello", MB_ICONINFORMATION), IDOK);
  EXPECT_TRUE(visible);
  EXPECT_TRUE(clickReached);
  EXPECT_FALSE(IsWindowVisible(hidden));
  EXPECT_TRUE(IsWindowEnabled(hidden));
}

TEST_F(MessageBoxTest, OwnerKeepsBeingPaintedWhileTheBoxIsOpen) {
  HWND window = CreateTestWindow();
  HWND other = CreateTestWindow();
  auto paintedBoth = [&] {
    bool ownerPainted = false;
    bool otherPainted = false;
    for (const Message& m : SeenOf(WM_PAINT)) {
      ownerPainted = ownerPainted || m.window == window;
      otherPainted = otherPainted || m.window == other;
    }
    return ownerPainted && otherPainted;
  };
  bool painted = false;
  int polls = 0;
  std::function<void()> poll = [&] {
    painted = paintedBoth();
    // Ends the box on success or on the 201st failed poll, so a missing paint fails the test
    // instead of hanging it; failed polls 1 to 200 queue another.
    if (painted || ++polls > 200) {
      KeyClickMessageBox(VK_RETURN);
    } else {
      RunSoon(poll);
    }
  };
  RunSoon([&] {
    // Drops the paints recorded while the windows were created, so that just those asked for under
    // the open box count.
    Seen().clear();
    InvalidateRect(window, nullptr, TRUE);
    InvalidateRect(other, nullptr, TRUE);
    RunSoon(poll);
  });
  EXPECT_EQ(MessageBoxA(window, "a", "b", MB_ICONWARNING), IDOK);
  EXPECT_TRUE(painted);
  EXPECT_TRUE(IsWindowEnabled(other));
}

TEST_F(MessageBoxTest, BoxDestroyedFromOutsideEndsCancelled) {
  HWND window = CreateTestWindow();
  RunSoon([] { EXPECT_TRUE(platform::testing::DestroyFromOutside(nullptr)); });
  // Losing the box itself counts as cancelling, unlike losing the owner or receiving a quit, which
  // give 0 in the tests below.
  EXPECT_EQ(MessageBoxA(window, "a", "b", MB_ICONWARNING), IDCANCEL);
  EXPECT_EQ(OpenBox(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(window));
}

TEST_F(MessageBoxTest, OwnerDestroyedUnderTheBoxEndsItWithZero) {
  HWND window = CreateTestWindow();
  RunSoon([&] { DestroyWindow(window); });
  EXPECT_EQ(MessageBoxA(window, "a", "b", MB_ICONWARNING), 0);
  EXPECT_EQ(OpenBox(), nullptr);
  EXPECT_FALSE(KeyClickMessageBox(VK_RETURN));
  // Cleared first, so that the error read below must come from the call with the stale handle,
  // which returns at once without a box.
  SetLastError(0);
  EXPECT_EQ(MessageBoxA(window, "stale owner", "b", MB_OK), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

// Activating the blocked owner hands the activation back to the box; a window
// the box does not block keeps it.
TEST_F(MessageBoxTest, ActivationGoesBackToTheBoxOnlyFromItsOwner) {
  HWND window = CreateTestWindow();
  HWND bystander = CreateTestWindow();
  QWidget* ownerWidget = platform::TopLevelOf(window);
  QWidget* bystanderWidget = platform::TopLevelOf(bystander);
  QWidget* activeAfterOwner = nullptr;
  QWidget* activeAfterBystander = nullptr;
  QWidget* box = nullptr;
  auto afterTurns = [](int turns, std::function<void()> then) {
    // The function holds only a weak pointer to itself, as a strong one would form a cycle and
    // leak; each queued callback holds the strong one that keeps it alive until its turn. With
    // turns at 20 it queues 20 callbacks, counting left from 20 down to 0, and then calls then.
    auto step = std::make_shared<std::function<void(int)>>();
    *step = [weak = std::weak_ptr(step), then](int left) {
      if (left == 0) return then();
      RunSoon([step = weak.lock(), left] { (*step)(left - 1); });
    };
    (*step)(turns);
  };
  RunSoon([&] {
    box = OpenBox();
    ownerWidget->activateWindow();
    afterTurns(20, [&] {
      activeAfterOwner = QApplication::activeWindow();
      bystanderWidget->activateWindow();
      afterTurns(20, [&] {
        activeAfterBystander = QApplication::activeWindow();
        KeyClickMessageBox(VK_RETURN);
      });
    });
  });
  EXPECT_EQ(MessageBoxA(window, "a", "b", MB_ICONWARNING), IDOK);
  // Without this, a missing box and no active window would compare equal as two nulls. The pointer
  // serves only as an address here, as the box has been closed.
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(activeAfterOwner, box);
  EXPECT_EQ(activeAfterBystander, bystanderWidget);
}

// A quit posted while the box is open ends it unanswered; the quit stays for
// the loop outside.
TEST_F(MessageBoxTest, QuitUnderTheBoxEndsItAndIsKept) {
  HWND window = CreateTestWindow();
  RunSoon([] { PostQuitMessage(3); });
  EXPECT_EQ(MessageBoxA(window, "a", "b", MB_ICONWARNING), 0);
  EXPECT_FALSE(KeyClickMessageBox(VK_RETURN));
  EXPECT_TRUE(IsWindowEnabled(window));
  MSG msg{};
  // GetMessageA returns FALSE for a quit, with the exit code in wParam; had the box's loop
  // swallowed the quit, this call would find none and wait.
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), FALSE);
  EXPECT_EQ(msg.wParam, 3u);
}

}  // namespace
}  // namespace ui_test
