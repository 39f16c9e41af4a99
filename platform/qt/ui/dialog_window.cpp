// The dialog keyboard. Keys the focused control does not use reach the dialog
// window: Enter and Escape become IDOK and IDCANCEL, Alt+F4 and the close box
// become WM_CLOSE, each posted to the dialog so that its procedure gets them
// through the queue.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/qt/ui/dialog.h"

namespace platform::dialog {

DialogWindow::DialogWindow(std::shared_ptr<DialogState> state) : state_(std::move(state)) {}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  const HWND handle = state_->handle;
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    WPARAM command = IDOK;
    for (const Control& control : state_->controls) {
      QWidget* widget = control.widget;
      if (widget && widget->hasFocus() && qobject_cast<QPushButton*>(widget))
        command = MAKEWPARAM(control.id, 0);
    }
    PostMessageA(handle, WM_COMMAND, command, 0);
    return;
  }
  if (key == Qt::Key_Escape) {
    PostMessageA(handle, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  if (key == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
    PostMessageA(handle, WM_CLOSE, 0, 0);
    return;
  }
  // A key sent to the dialog window itself belongs to its focused control, as
  // the system's dialog manager routes it; a key the control left unused comes
  // back here and stops.
  QWidget* focused = focusWidget();
  if (!forwarding_ && focused != nullptr && focused != this) {
    forwarding_ = true;
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(),
                   event->isAutoRepeat(), event->count());
    QApplication::sendEvent(focused, &copy);
    forwarding_ = false;
    return;
  }
  QWidget::keyPressEvent(event);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  PostMessageA(state_->handle, WM_CLOSE, 0, 0);
}

}  // namespace platform::dialog
