// Message boxes and the beep. A box is a heap QMessageBox watched by a QPointer
// and run in the layer's own modal loop, so the queue keeps being dispatched
// while it is open and the owner may even be destroyed meanwhile.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include "platform/qt/seams.h"
#include "platform/qt/ui/modal.h"

namespace {

constexpr UINT kIconMask = 0x000000F0;

QMessageBox::Icon IconFor(UINT style) {
  switch (style & kIconMask) {
    case MB_ICONERROR:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONWARNING:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// Not a Qt child of the owner: disabling the owner would disable the box too,
// and destroying it would free the box behind our back. The owner's window is
// its transient parent instead, which also makes Qt block it.
QMessageBox* MakeBox(HWND owner, const QString& text, const QString& caption, UINT style) {
  auto* box = new QMessageBox();
  box->setTextFormat(Qt::PlainText);
  box->setIcon(IconFor(style));
  box->setWindowTitle(caption);
  box->setText(text);
  QPushButton* ok = box->addButton(QMessageBox::Ok);
  box->setDefaultButton(ok);
  box->setEscapeButton(ok);
  QWidget* ownerWidget = platform::TopLevelOf(owner);
  if (ownerWidget != nullptr && ownerWidget->isVisible() && ownerWidget->windowHandle()) {
    box->winId();
    box->windowHandle()->setTransientParent(ownerWidget->windowHandle());
    box->setWindowModality(Qt::WindowModal);
  } else if (owner == nullptr) {
    box->setWindowModality(Qt::ApplicationModal);
  }
  return box;
}

}  // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
  if (owner != nullptr && !IsWindow(owner)) {
    platform::SetLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (text == nullptr) text = "";
  if (caption == nullptr) caption = "Error";
  int answer = 0;
  if (auto hook = platform::seams::Installed().messageBox;
      hook != nullptr && hook(owner, text, caption, style, &answer))
    return answer;

  QWidget* previouslyActive = QApplication::activeWindow();
  QPointer<QMessageBox> box =
      MakeBox(owner, platform::FromCp1252(text), platform::FromCp1252(caption), style);
  bool answered = false;
  QObject::connect(box, &QMessageBox::finished, box, [&answered] { answered = true; });
  box->show();
  box->raise();
  box->activateWindow();
  bool ownerLost = false;
  platform::interactive::RunOwnedModalLoop(box, owner, previouslyActive, [&] {
    ownerLost = owner != nullptr && !IsWindow(owner);
    return answered || ownerLost || box.isNull();
  });
  const bool ok = answered && !ownerLost && !box.isNull();
  delete box.data();
  return ok ? IDOK : 0;
}

BOOL MessageBeep(UINT) {
  if (auto hook = platform::seams::Installed().beep) hook();
  QApplication::beep();
  return TRUE;
}
