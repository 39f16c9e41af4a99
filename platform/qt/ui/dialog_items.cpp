// The controls of a running dialog, by identifier, and their texts.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cstring>

#include "platform/qt/ui/dialog.h"
#include "platform/qt/ui/dialog_group_box.h"

namespace {

// The first control in template order wins when identifiers repeat. The widget pointer clears
// itself when Qt deletes the widget, so a dead control is passed over and the search goes on. No
// error code is set here on failure.
QWidget* ControlOf(HWND dialog, int id) {
  platform::dialog::DialogState* state = platform::dialog::StateOf(dialog);
  if (state == nullptr) return nullptr;
  for (const platform::dialog::Control& control : state->controls) {
    if (control.id == id && control.widget) return control.widget;
  }
  return nullptr;
}

// A multi-line edit's lines end in "\r\n" for the program, as the system's do.
QString TextOf(QWidget* control) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  if (auto* lines = qobject_cast<QPlainTextEdit*>(control)) {
    // Every line break grows by one character, so "a\nb" counts as four, both in the copied text
    // and in the length reported for WM_GETTEXTLENGTH.
    return lines->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  }
  if (auto* group = qobject_cast<platform::dialog::GroupFrame*>(control)) return group->title();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<QPushButton*>(control)) return button->text();
  return QString();
}

}  // namespace

HWND GetDlgItem(HWND dialog, int id) {
  platform::dialog::DialogState* state = platform::dialog::StateOf(dialog);
  if (state == nullptr) {
    platform::SetLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  // The search matches ControlOf, but the answer is the stored handle, which stays null until one
  // is assigned; a null handle from a found control sets no error code.
  for (const platform::dialog::Control& control : state->controls) {
    if (control.id == id && control.widget) return control.handle;
  }
  platform::SetLastErrorCode(ERROR_INVALID_PARAMETER);
  return nullptr;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int bufferSize) {
  if (buffer == nullptr || bufferSize <= 0) return 0;
  // Terminating first means an unknown dialog or control leaves the caller an empty string instead
  // of stale bytes.
  buffer[0] = '\0';
  QWidget* control = ControlOf(dialog, id);
  if (control == nullptr) return 0;
  const QByteArray text = platform::ToCp1252(TextOf(control));
  // One byte is kept for the terminator: with bufferSize 5, "Hello" is cut to "Hell" and 4 is
  // returned.
  const size_t room = static_cast<size_t>(bufferSize) - 1;
  const size_t count = std::min(static_cast<size_t>(text.size()), room);
  std::memcpy(buffer, text.constData(), count);
  buffer[count] = '\0';
  return static_cast<UINT>(count);
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
  QWidget* control = ControlOf(dialog, id);
  if (control == nullptr) return FALSE;
  const QString value = text != nullptr ? platform::FromCp1252(text) : QString();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(value);
  } else if (auto* lines = qobject_cast<QPlainTextEdit*>(control)) {
    QString plain = value;
    // Undoes the conversion in TextOf, so text read from the field and set again keeps its lines.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines->setPlainText(plain);
  } else if (auto* group = qobject_cast<platform::dialog::GroupFrame*>(control)) {
    group->setTitle(value);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(value);
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    button->setText(value);
  }
  return TRUE;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  QWidget* control = ControlOf(dialog, id);
  if (control == nullptr) return 0;
  // Counts Windows-1252 bytes without the terminator, so a buffer for GetDlgItemTextA needs one
  // more.
  if (message == WM_GETTEXTLENGTH) return platform::ToCp1252(TextOf(control)).size();
  if (message == EM_GETSEL || message == EM_SETSEL) {
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (edit == nullptr) return 0;
    if (message == EM_GETSEL) {
      // selectionStart() is -1 without a selection, so the caret position serves as both start and
      // end.
      const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
      const int end = start + static_cast<int>(edit->selectedText().size());
      return MAKELONG(start, end);
    }
    const int length = static_cast<int>(edit->text().size());
    const int start = std::clamp(static_cast<int>(wParam), 0, length);
    // The start is clamped first because it is the lower bound here. On "Hello", 0 and -1 select
    // all five characters, while 3 and 1 give an empty selection at 3.
    const int end = lParam < 0 ? length : std::clamp(static_cast<int>(lParam), start, length);
    edit->setSelection(start, end - start);
    return 0;
  }
  return SendMessageA(GetDlgItem(dialog, id), message, wParam, lParam);
}

// Only records the answer in the shared state; the widgets stay as they are, and a second call
// replaces the result.
BOOL EndDialog(HWND dialog, INT_PTR result) {
  platform::dialog::DialogState* state = platform::dialog::StateOf(dialog);
  if (state == nullptr) {
    platform::SetLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  state->ended = true;
  state->result = result;
  return TRUE;
}
