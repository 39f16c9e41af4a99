// The modal loop shared by message boxes and dialogs, and resource names.
#include "platform/qt/ui/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "platform/qt/seams.h"
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform::interactive {

namespace {

void WatchToolkitDialog(const QPointer<QDialog>& dialog) {
  const auto watch = seams::Installed().toolkitDialog;
  if (!dialog || watch == nullptr) return;
  std::vector<std::string> buttons;
  for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
    if (button->isVisible() && !button->text().isEmpty())
      buttons.push_back(ToCp1252(button->text()).toStdString());
  }
  watch(ToCp1252(dialog->windowTitle()).toStdString(), buttons);
  if (dialog) dialog->reject();
}

// The boxes and dialogs whose loops are running, innermost last.
std::vector<QPointer<QWidget>>& ModalStack() {
  static std::vector<QPointer<QWidget>> stack;
  return stack;
}

QWidget* InnermostModal() {
  for (auto it = ModalStack().rbegin(); it != ModalStack().rend(); ++it) {
    if (*it && (*it)->isVisible()) return *it;
  }
  return nullptr;
}

// Under a real window system a click on a window that a box or dialog blocks
// activates that window, and the next key goes nowhere. This gives the
// activation back to the innermost box or dialog; windows it does not block
// keep it.
class ModalActivationGuard : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowActivate || !watched->isWidgetType()) return false;
    auto* activated = static_cast<QWidget*>(watched);
    if (!activated->isWindow()) return false;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) modal = InnermostModal();
    if (modal == nullptr || activated == modal) return false;
    // The owner is disabled while its box or dialog runs; other windows are
    // blocked only by an application-modal box.
    const bool blocked = !activated->isEnabled() || modal->windowModality() == Qt::ApplicationModal;
    if (!blocked) return false;
    // Asked for later: activating from inside another window's activation is
    // undone by the window system's own bookkeeping.
    QPointer<QWidget> target(modal);
    QTimer::singleShot(0, modal, [target] {
      if (target && target->isVisible()) target->activateWindow();
    });
    return false;
  }
};

void InstallModalActivationGuard() {
  static ModalActivationGuard* guard = nullptr;
  if (guard != nullptr || qApp == nullptr) return;
  guard = new ModalActivationGuard(qApp);
  qApp->installEventFilter(guard);
}

}  // namespace

bool RunOwnedModalLoop(QWidget* modal, HWND owner, QWidget* previouslyActive,
                       const std::function<bool()>& done) {
  InstallModalActivationGuard();
  QPointer<QWidget> previous(previouslyActive != modal ? previouslyActive : nullptr);
  const bool ownerWasEnabled = owner != nullptr && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  ModalStack().emplace_back(modal);
  const bool carriedOn = RunModalLoop(done);
  ModalStack().pop_back();
  if (ownerWasEnabled && IsWindow(owner)) EnableWindow(owner, TRUE);
  QWidget* back = previous;
  if (back == nullptr && owner != nullptr) back = TopLevelOf(owner);
  if (back != nullptr && back->isVisible()) {
    back->raise();
    back->activateWindow();
  }
  return carriedOn;
}

bool ExecOwnedQtDialog(const QPointer<QDialog>& dialog, HWND owner, QWidget* previouslyActive) {
  QWidget* ownerWidget = TopLevelOf(owner);
  if (ownerWidget != nullptr && ownerWidget->isVisible() &&
      ownerWidget->windowHandle() != nullptr) {
    dialog->winId();
    dialog->windowHandle()->setTransientParent(ownerWidget->windowHandle());
    dialog->setWindowModality(Qt::WindowModal);
  } else {
    dialog->setWindowModality(Qt::ApplicationModal);
  }
  bool finished = false;
  QObject::connect(dialog, &QDialog::finished, dialog, [&finished] { finished = true; });
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  if (seams::Installed().toolkitDialog != nullptr)
    QTimer::singleShot(0, dialog, [dialog] { WatchToolkitDialog(dialog); });
  RunOwnedModalLoop(dialog, owner, previouslyActive, [&] {
    return finished || dialog.isNull() || (owner != nullptr && !IsWindow(owner));
  });
  // A file or print dialog allocates and frees a great deal (its model, its
  // icons, its pictures); glibc keeps the freed memory in its heaps, where a
  // long session saw it grow by 0.6 MiB. Once the dialog is gone (its caller
  // deletes it before the loop runs again), that memory goes back.
#ifdef __GLIBC__
  QTimer::singleShot(0, [] { malloc_trim(0); });
#endif
  return dialog && dialog->result() == QDialog::Accepted;
}

}  // namespace platform::interactive
