// Modal dialogs from templates. The dialog becomes a window of ours, gets
// WM_INITDIALOG, and runs in the layer's modal loop until EndDialog; then its
// widget is destroyed and its handle forgotten.
#include "platform/qt/ui/dialog.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <map>

#include "platform/qt/seams.h"

namespace platform::dialog {

namespace {

std::map<HWND, std::weak_ptr<DialogState>>& Running() {
  static std::map<HWND, std::weak_ptr<DialogState>> running;
  return running;
}

const DialogTemplateEx* FindTemplate(HINSTANCE instance, LPCSTR name) {
  const ModuleResources* resources = ResourcesOf(instance);
  if (resources == nullptr || name == nullptr) return nullptr;
  for (size_t i = 0; i < resources->dialogCount; ++i) {
    if (SameResourceName(resources->dialogs[i].name, name)) return &resources->dialogs[i];
  }
  return nullptr;
}

// What the system's dialog procedure does for a message the dialog's own
// procedure left alone.
LRESULT DefaultDialogProcessing(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      return 0;
    case WM_INITDIALOG:
    case WM_COMMAND:
      return 0;
    default:
      return DefWindowProcA(dialog, message, wParam, lParam);
  }
}

void PlaceDialog(DialogWindow* window, const DialogTemplateEx& t, HWND owner) {
  const QSize units = BaseUnits(DialogFont(t));
  QPoint origin(DialogUnitsToPixelsX(t.x, units), DialogUnitsToPixelsY(t.y, units));
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect work = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QSize size = window->size();
  if (t.style & DS_CENTERMOUSE) {
    origin = QCursor::pos() - QPoint(size.width() / 2, size.height() / 2);
  } else if (t.style & DS_CENTER) {
    origin = work.center() - QPoint(size.width() / 2, size.height() / 2);
  } else if (owner != nullptr) {
    POINT corner{0, 0};
    ClientToScreen(owner, &corner);
    origin += QPoint(corner.x, corner.y);
  }
  origin.setX(qBound(work.left(), origin.x(), qMax(work.left(), work.right() + 1 - size.width())));
  origin.setY(qBound(work.top(), origin.y(), qMax(work.top(), work.bottom() + 1 - size.height())));
  window->move(origin);
}

QWidget* FirstTabStop(const DialogState& state) {
  for (const Control& control : state.controls) {
    QWidget* widget = control.widget;
    if (control.tabStop && widget != nullptr && widget->isEnabled() && !widget->isHidden())
      return widget;
  }
  return nullptr;
}

HWND HandleOfControl(const DialogState& state, const QWidget* widget) {
  for (const Control& control : state.controls) {
    if (control.widget == widget) return control.handle;
  }
  return nullptr;
}

}  // namespace

DialogState* StateOf(HWND dialog) {
  auto found = Running().find(dialog);
  if (found == Running().end()) return nullptr;
  return found->second.lock().get();
}

void Register(const std::shared_ptr<DialogState>& state) { Running()[state->handle] = state; }

void Unregister(HWND dialog) { Running().erase(dialog); }

namespace {

HWND Adopt(DialogWindow* window, const std::shared_ptr<DialogState>& state, HWND owner) {
  std::weak_ptr<DialogState> weak = state;
  state->handle = AdoptWindow(
      window,
      [weak](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        std::shared_ptr<DialogState> alive = weak.lock();
        if (alive && alive->proc != nullptr) {
          const INT_PTR handled = alive->proc(dialog, message, wParam, lParam);
          if (handled) return message == WM_INITDIALOG ? handled : 0;
        }
        return DefaultDialogProcessing(dialog, message, wParam, lParam);
      },
      owner);
  if (state->handle == nullptr) return nullptr;
  Register(state);
  return state->handle;
}

void Dismantle(DialogWindow* window, const std::shared_ptr<DialogState>& state) {
  const HWND handle = state->handle;
  if (IsWindow(handle)) SendMessageA(handle, WM_DESTROY, 0, 0);
  for (Control& control : state->controls) {
    if (control.handle != nullptr) ForgetWindow(control.handle);
  }
  Unregister(handle);
  ForgetWindow(handle);
  delete window;
}

// Controls get handles of their own so that GetDlgItem answers with a window
// that the input seams and the window functions accept.
HWND AdoptControl(QWidget* control, HWND dialog) {
  if (control == nullptr) return nullptr;
  return AdoptWindow(control, DefWindowProcA, dialog);
}

// The window system reports the activation later; the responder acts on the
// dialog as a user would, so it waits for it, for a bounded number of turns.
void AnswerOnceActive(DialogWindow* window, void (*responder)(HWND), HWND handle,
                      int turnsLeft = 50) {
  QTimer::singleShot(0, window, [window, responder, handle, turnsLeft] {
    if (window->isActiveWindow() || turnsLeft <= 0) {
      responder(handle);
    } else {
      AnswerOnceActive(window, responder, handle, turnsLeft - 1);
    }
  });
}

}  // namespace

INT_PTR RunDialog(DialogWindow* window, const std::shared_ptr<DialogState>& state, HWND owner,
                  LPARAM initParam) {
  QPointer<DialogWindow> watched(window);
  QPointer<QWidget> previouslyActive(QApplication::activeWindow());
  const HWND handle = state->handle;
  for (Control& control : state->controls) control.handle = AdoptControl(control.widget, handle);
  QWidget* first = FirstTabStop(*state);
  const LRESULT focusDefault = SendMessageA(
      handle, WM_INITDIALOG, reinterpret_cast<WPARAM>(HandleOfControl(*state, first)), initParam);
  if (!state->ended && watched) {
    // Some platforms nudge a window that is shown partly off the screen; the
    // dialog stays where its procedure put it.
    const QPoint placed = window->frameGeometry().topLeft();
    if (window->windowHandle() != nullptr) window->windowHandle()->setFramePosition(placed);
    window->show();
    window->raise();
    window->activateWindow();
    if (focusDefault && first != nullptr) {
      first->setFocus(Qt::OtherFocusReason);
      // The dialog manager selects the whole text of an edit control it gives
      // the first focus to, so typing replaces a value the procedure filled in.
      if (auto* edit = qobject_cast<QLineEdit*>(first)) edit->selectAll();
    }
    if (auto responder = seams::Installed().answerDialog)
      AnswerOnceActive(window, responder, handle);
  }
  interactive::RunOwnedModalLoop(window, owner, previouslyActive, [&] {
    return state->ended || watched.isNull() || !IsWindow(handle) ||
           (owner != nullptr && !IsWindow(owner)) || NativeWindowLost(watched);
  });
  // A dialog whose window another client destroyed was cancelled.
  const bool lost = !state->ended && NativeWindowLost(watched);
  const INT_PTR result = state->ended ? state->result : lost ? IDCANCEL : 0;
  if (watched) {
    watched->hide();
    Dismantle(watched, state);
  } else {
    Unregister(handle);
  }
  return result;
}

}  // namespace platform::dialog

using platform::dialog::DialogState;

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc,
                        LPARAM initParam) {
  const platform::DialogTemplateEx* found = platform::dialog::FindTemplate(instance, templateName);
  if (found == nullptr) {
    platform::SetLastErrorCode(ERROR_RESOURCE_NAME_NOT_FOUND);
    return -1;
  }
  if (owner != nullptr && !IsWindow(owner)) {
    platform::SetLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
    return -1;
  }
  auto state = std::make_shared<DialogState>();
  state->proc = dialogProc;
  QPointer<platform::dialog::DialogWindow> window = platform::dialog::BuildDialog(*found, state);
  if (window == nullptr) {
    platform::SetLastErrorCode(ERROR_CANNOT_FIND_WND_CLASS);
    return -1;
  }
  // The native window exists before the procedure sees the dialog, so that its
  // frame counts in GetWindowRect and MoveWindow from WM_INITDIALOG.
  window->winId();
  if (platform::dialog::Adopt(window, state, owner) == nullptr) {
    delete window.data();
    return -1;
  }
  platform::dialog::PlaceDialog(window, *found, owner);
  return platform::dialog::RunDialog(window, state, owner, initParam);
}
