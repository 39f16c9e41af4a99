// The modal responders, the record of message boxes and the beep counter: the
// hooks of the interactive part, installed as soon as this file is linked, so
// that every box is recorded from the test program's start.
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>

#include "platform/qt/bridge.h"
#include "platform/qt/core/native_loss.h"
#include "platform/qt/seams.h"
#include "platform/qt/testing/seams_state.h"
#include "platform/testing.h"

namespace platform::testing {
namespace {

struct ResponderState {
  std::function<int(const MessageBoxCall&)> box;
  std::function<void(HWND)> dialog;
  std::function<void(const ToolkitDialogCall&)> toolkitDialog;
  std::vector<MessageBoxCall> boxes;
  int beeps = 0;
};

ResponderState& State() {
  static ResponderState state;
  return state;
}

bool OnMessageBox(HWND owner, const char* text, const char* caption, UINT style, int* result) {
  MessageBoxCall call{owner, text, caption, style, State().beeps};
  State().boxes.push_back(call);
  if (!State().box) return false;
  // A copy: the responder may replace itself.
  const auto responder = State().box;
  *result = responder(call);
  return true;
}

void OnBeep() { ++State().beeps; }

void OnToolkitDialog(const std::string& title, const std::vector<std::string>& buttons) {
  if (const auto watcher = State().toolkitDialog) watcher(ToolkitDialogCall{title, buttons});
}

void OnDialog(HWND dialog) {
  if (const auto responder = State().dialog) responder(dialog);
}

const bool installed = [] {
  seams::Installed().messageBox = OnMessageBox;
  seams::Installed().beep = OnBeep;
  return true;
}();

}  // namespace

void SetMessageBoxResponder(std::function<int(const MessageBoxCall&)> responder) {
  State().box = std::move(responder);
}

void SetDialogResponder(std::function<void(HWND dialog)> responder) {
  State().dialog = std::move(responder);
  seams::Installed().answerDialog = State().dialog ? OnDialog : nullptr;
}

void SetToolkitDialogWatcher(std::function<void(const ToolkitDialogCall&)> watcher) {
  State().toolkitDialog = std::move(watcher);
  seams::Installed().toolkitDialog = State().toolkitDialog ? OnToolkitDialog : nullptr;
}

int BeepCount() { return State().beeps; }

const std::vector<MessageBoxCall>& MessageBoxes() { return State().boxes; }

void ResetResponders() {
  (void)installed;
  SetMessageBoxResponder(nullptr);
  SetDialogResponder(nullptr);
  SetToolkitDialogWatcher(nullptr);
  State().boxes.clear();
  State().beeps = 0;
}

namespace {

// The box open now: the modal one, else the last visible one (a box whose owner
// is hidden is not modal).
QMessageBox* OpenMessageBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* candidate = qobject_cast<QMessageBox*>(window); candidate && candidate->isVisible())
        box = candidate;
    }
  }
  return box;
}

}  // namespace

bool DestroyFromOutside(HWND window) {
  QWidget* top = window == nullptr ? OpenMessageBox() : TopLevelOf(window);
  if (top == nullptr) return false;
  core::NoteNativeWindowLost(top->window());
  return true;
}

bool KeyClickMessageBox(int virtualKey, bool alt) {
  QMessageBox* box = OpenMessageBox();
  if (box == nullptr) return false;
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    // Through the toolkit's own path, so that a mnemonic's shortcut fires.
    if (QApplication::activeWindow() != box) QApplication::setActiveWindow(box);
    QTest::keyClick(box, static_cast<Qt::Key>(Qt::Key_A + (virtualKey - 'A')),
                    alt ? Qt::AltModifier : Qt::NoModifier);
    return true;
  }
  const Qt::Key key = virtualKey == VK_ESCAPE ? Qt::Key_Escape : Qt::Key_Return;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(box, &press);
  QApplication::sendEvent(box, &release);
  return true;
}

}  // namespace platform::testing
