// Message boxes and the beep. A box is a heap QMessageBox watched by a QPointer
// and run in the layer's own modal loop, so the queue keeps being dispatched
// while it is open and the owner may even be destroyed meanwhile.
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <vector>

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

constexpr UINT kButtonsMask = 0x0000000F;
constexpr UINT kDefaultMask = 0x00000F00;

// Win32's button sets, labelled in the program's language with the mnemonics
// of the system's own (Alt+S or S for Si, Alt+N or N for No); each button keeps
// the answer it gives in its "id" property. Escape and the close box give the
// last button (Annulla, No, or the only one).
void AddButtons(QMessageBox* box, UINT style) {
  struct Button {
    const char* text;
    int id;
    QMessageBox::ButtonRole role;
  };
  static const Button kOk{"OK", IDOK, QMessageBox::AcceptRole};
  static const Button kCancel{"Annulla", IDCANCEL, QMessageBox::RejectRole};
  static const Button kYes{"&S\xEC", IDYES, QMessageBox::YesRole};
  static const Button kNo{"&No", IDNO, QMessageBox::NoRole};
  std::vector<Button> buttons;
  switch (style & kButtonsMask) {
    case MB_OKCANCEL:
      buttons = {kOk, kCancel};
      break;
    case MB_YESNOCANCEL:
      buttons = {kYes, kNo, kCancel};
      break;
    case MB_YESNO:
      buttons = {kYes, kNo};
      break;
    default:
      buttons = {kOk};
      break;
  }
  const size_t defaultIndex = (style & kDefaultMask) >> 8;
  for (size_t i = 0; i < buttons.size(); ++i) {
    QPushButton* button = box->addButton(platform::FromCp1252(buttons[i].text), buttons[i].role);
    button->setProperty("id", buttons[i].id);
    if (i == (defaultIndex < buttons.size() ? defaultIndex : 0)) box->setDefaultButton(button);
    if (i + 1 == buttons.size()) box->setEscapeButton(button);
  }
}

int AnswerOf(const QMessageBox* box) {
  const QAbstractButton* clicked = box->clickedButton();
  return clicked != nullptr ? clicked->property("id").toInt() : IDOK;
}

// What a title bar needs besides its text: the window menu or icon and the
// minimise, maximise and close buttons, in logical pixels.
constexpr int kTitleBarAllowance = 120;

// A box is only as wide as its text and buttons, and a window manager cuts a
// caption that does not fit into its title bar. A spacer across the box's
// grid keeps it at least as wide as the caption needs, in the bold face most
// title bars use.
void FitCaption(QMessageBox* box, const QString& caption) {
  auto* grid = qobject_cast<QGridLayout*>(box->layout());
  if (grid == nullptr || caption.isEmpty()) return;
  QFont title = box->font();
  title.setBold(true);
  int width = QFontMetrics(title).horizontalAdvance(caption) + kTitleBarAllowance;
  if (const QScreen* screen = box->screen())
    width = qMin(width, screen->availableGeometry().width());
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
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
  AddButtons(box, style);
  QWidget* ownerWidget = platform::TopLevelOf(owner);
  if (ownerWidget != nullptr && ownerWidget->isVisible() && ownerWidget->windowHandle()) {
    box->winId();
    box->windowHandle()->setTransientParent(ownerWidget->windowHandle());
    box->setWindowModality(Qt::WindowModal);
  } else if (owner == nullptr) {
    box->setWindowModality(Qt::ApplicationModal);
  } else {
    // A hidden owner: Qt makes a box without a transient parent block every
    // window. Disabled by the modal loop, the owner is all the box blocks.
    box->setWindowModality(Qt::NonModal);
  }
  FitCaption(box, caption);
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
    return answered || ownerLost || box.isNull() || platform::NativeWindowLost(box);
  });
  const bool ok = answered && !ownerLost && !box.isNull();
  // A box whose window another client destroyed was dismissed: the cancel answer.
  const bool dismissed = !ownerLost && platform::NativeWindowLost(box);
  const int result = ok ? AnswerOf(box) : dismissed ? IDCANCEL : 0;
  delete box.data();
  return result;
}

BOOL MessageBeep(UINT) {
  if (auto hook = platform::seams::Installed().beep) hook();
  QApplication::beep();
  return TRUE;
}
