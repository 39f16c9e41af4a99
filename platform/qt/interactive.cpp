// State of the interactive part that the test seams reach: responders, the
// record of message boxes and the beep counter; and the modal loop shared by
// message boxes and dialogs.
#include "platform/qt/interactive.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform::interactive {

// Keeps the responders, the box record and the beep counter as function-local statics handed out
// by reference, so the testing functions and ResetInteractiveState work on the same objects.
// RunOwnedModalLoop installs the activation guard, disables the owner, runs the loop, then enables
// the owner and gives activation back.
BoxResponder& MessageBoxResponder() {
  static BoxResponder responder;
  return responder;
}

DialogResponder& DialogBoxResponder() {
  static DialogResponder responder;
  return responder;
}

std::vector<testing::MessageBoxCall>& RecordedBoxes() {
  static std::vector<testing::MessageBoxCall> boxes;
  return boxes;
}

int& Beeps() {
  static int beeps = 0;
  return beeps;
}

// Integer ids match only by equal value, so an id never equals a string name. That test must come
// before the decoding, which would read a small integer as an address.
bool SameResourceName(const char* stored, LPCSTR wanted) {
  if (stored == nullptr || wanted == nullptr) return false;
  if (IS_INTRESOURCE(stored) || IS_INTRESOURCE(wanted)) return stored == wanted;
  return FromCp1252(stored).compare(FromCp1252(wanted), Qt::CaseInsensitive) == 0;
}

namespace {

class ModalActivationGuard : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowActivate || !watched->isWidgetType()) return false;
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* activated = static_cast<QWidget*>(watched);
    // Only another top-level window counts; child widgets and the modal window itself pass
    // untouched.
    if (modal == nullptr || activated->window() == modal || !activated->isWindow()) return false;
    // Asked for later: activating from inside the activation of another window
    // is undone by the window system's own bookkeeping.
    QPointer<QWidget> target(modal);
    QTimer::singleShot(0, modal, [target] {
      if (target && target->isVisible()) target->activateWindow();
    });
    return false;
  }
};

}  // namespace

void InstallModalActivationGuard() {
  // Stays null while there is no application, so a later call can still install the guard.
  static ModalActivationGuard* guard = nullptr;
  if (guard != nullptr || qApp == nullptr) return;
  guard = new ModalActivationGuard(qApp);
  qApp->installEventFilter(guard);
}

bool RunOwnedModalLoop(HWND owner, const std::function<bool()>& done) {
  InstallModalActivationGuard();
  QPointer<QWidget> previous(QApplication::activeWindow());
  // An owner that was already disabled, for instance by an outer loop, is left disabled
  // afterwards.
  const bool ownerWasEnabled = owner != nullptr && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  const bool carriedOn = RunModalLoop(done);
  if (ownerWasEnabled && IsWindow(owner)) EnableWindow(owner, TRUE);
  // The window active before may be gone by now, which empties the QPointer; the owner's top level
  // then takes its place.
  QWidget* back = previous;
  if (back == nullptr && owner != nullptr) back = TopLevelOf(owner);
  if (back != nullptr && back->isVisible()) {
    back->activateWindow();
    back->raise();
  }
  return carriedOn;
}

}  // namespace platform::interactive

namespace platform {

void ResetInteractiveState() {
  interactive::MessageBoxResponder() = nullptr;
  interactive::DialogBoxResponder() = nullptr;
  interactive::RecordedBoxes().clear();
  interactive::Beeps() = 0;
  interactive::ResetMenus();
}

}  // namespace platform

namespace platform::testing {

void SetMessageBoxResponder(std::function<int(const MessageBoxCall&)> responder) {
  interactive::MessageBoxResponder() = std::move(responder);
}

void SetDialogResponder(std::function<void(HWND dialog)> responder) {
  interactive::DialogBoxResponder() = std::move(responder);
}

int BeepCount() { return interactive::Beeps(); }

const std::vector<MessageBoxCall>& MessageBoxes() { return interactive::RecordedBoxes(); }

}  // namespace platform::testing
