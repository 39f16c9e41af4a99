// Builds a dialog's widgets from its template: the window from the header
// fields, one widget per control by class ordinal, all placed in dialog units
// converted with the dialog font.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include "platform/qt/ui/dialog.h"
#include "platform/qt/ui/dialog_group_box.h"

namespace platform::dialog {

namespace {

constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;
constexpr DWORD kButtonTypeMask = 0x0000000F;
constexpr DWORD kEditAlignMask = 0x00000003;
constexpr int kEditTextMargin = 2;  // QLineEdit's own space left and right of the text

// A field without automatic horizontal scrolling takes only the text that fits
// its width; a keystroke or paste that would overflow it is refused.
class FitsWidthValidator : public QValidator {
 public:
  explicit FitsWidthValidator(QLineEdit* edit) : QValidator(edit), edit_(edit) {}

  State validate(QString& input, int&) const override {
    QStyleOptionFrame option;
    option.initFrom(edit_);
    QStyle* style = edit_->style();
    option.lineWidth =
        edit_->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit_) : 0;
    const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, edit_);
    const QMargins margins = edit_->textMargins();
    const int room = contents.width() - margins.left() - margins.right() - 2 * kEditTextMargin;
    // One pixel more for the caret, which the system keeps inside the field too.
    return edit_->fontMetrics().horizontalAdvance(input) + 1 <= room ? Acceptable : Invalid;
  }

 private:
  QLineEdit* edit_;
};

// Enter starts a new line and Tab leaves the field, as a dialog's multi-line
// edit with ES_WANTRETURN does; the text does not wrap, so a line stays a line.
QWidget* MakeMultiLineEdit(const DialogItemTemplateEx& item, QWidget* parent) {
  auto* edit = new QPlainTextEdit(parent);
  edit->setTabChangesFocus(true);
  edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit->setFrameStyle((item.style & WS_BORDER) || (item.exStyle & WS_EX_CLIENTEDGE)
                          ? QFrame::StyledPanel | QFrame::Sunken
                          : QFrame::NoFrame);
  if (item.title != nullptr) edit->setPlainText(FromCp1252(item.title));
  return edit;
}

QWidget* MakeEdit(const DialogItemTemplateEx& item, QWidget* parent) {
  if (item.style & ES_MULTILINE) return MakeMultiLineEdit(item, parent);
  auto* edit = new QLineEdit(parent);
  const DWORD align = item.style & kEditAlignMask;
  edit->setAlignment((align == ES_CENTER  ? Qt::AlignHCenter
                      : align == ES_RIGHT ? Qt::AlignRight
                                          : Qt::AlignLeft) |
                     Qt::AlignVCenter);
  edit->setFrame((item.style & WS_BORDER) || (item.exStyle & WS_EX_CLIENTEDGE));
  if (!(item.style & ES_AUTOHSCROLL)) edit->setValidator(new FitsWidthValidator(edit));
  if (item.title != nullptr) edit->setText(FromCp1252(item.title));
  return edit;
}

QWidget* MakeButton(const DialogItemTemplateEx& item, QWidget* parent, HWND* dialogHandle) {
  const QString title = item.title != nullptr ? FromCp1252(item.title) : QString();
  if ((item.style & kButtonTypeMask) == BS_GROUPBOX) {
    return new GroupFrame(title, parent);
  }
  auto* button = new QPushButton(title, parent);
  button->setAutoDefault(false);
  const WPARAM command = MAKEWPARAM(item.id, 0);
  QObject::connect(button, &QPushButton::clicked, button, [dialogHandle, command] {
    PostMessageA(*dialogHandle, WM_COMMAND, command, 0);
  });
  return button;
}

QWidget* MakeControl(const DialogItemTemplateEx& item, QWidget* parent, DialogState& state) {
  switch (item.windowClassOrdinal) {
    case kEditClass:
      return MakeEdit(item, parent);
    case kButtonClass:
      return MakeButton(item, parent, &state.handle);
    case kStaticClass: {
      // A static wraps its words and starts at its top, as the system draws
      // one: left-aligned, or centred with SS_CENTER.
      auto* label = new QLabel(item.title != nullptr ? FromCp1252(item.title) : QString(), parent);
      label->setWordWrap(true);
      label->setAlignment(((item.style & 0x3) == 0x1 ? Qt::AlignHCenter : Qt::AlignLeft) |
                          Qt::AlignTop);
      return label;
    }
    default:
      return nullptr;
  }
}

QRect ItemRect(short x, short y, short cx, short cy, const QSize& units) {
  return QRect(DialogUnitsToPixelsX(x, units), DialogUnitsToPixelsY(y, units),
               DialogUnitsToPixelsX(cx, units), DialogUnitsToPixelsY(cy, units));
}

Qt::WindowFlags FlagsFor(const DialogTemplateEx& t) {
  if (!(t.style & WS_CAPTION)) return Qt::Dialog | Qt::FramelessWindowHint;
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (t.style & WS_SYSMENU) flags |= Qt::WindowCloseButtonHint;
  // A tool window's caption holds the close box and nothing else.
  if (!(t.exStyle & WS_EX_TOOLWINDOW) && (t.style & WS_MINIMIZEBOX))
    flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

// The client edge and the static edge sit outside the client area, as
// non-client borders do, so the controls keep their template coordinates.
int EdgeWidth(DWORD exStyle) {
  return ((exStyle & WS_EX_CLIENTEDGE) ? 2 : 0) + ((exStyle & WS_EX_STATICEDGE) ? 1 : 0);
}

}  // namespace

DialogWindow* BuildDialog(const DialogTemplateEx& t, const std::shared_ptr<DialogState>& state) {
  auto* window = new DialogWindow(state);
  window->setWindowFlags(FlagsFor(t));
  window->setWindowTitle(t.title != nullptr ? FromCp1252(t.title) : QString());
  const QFont font = DialogFont(t);
  window->setFont(font);
  const QSize units = BaseUnits(font);
  const int edge = EdgeWidth(t.exStyle);
  auto* client = new QFrame(window);
  if (edge > 0) {
    client->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    client->setLineWidth(edge);
  }
  window->setClient(client);
  const QRect area = ItemRect(0, 0, t.cx, t.cy, units);
  client->setGeometry(0, 0, area.width() + 2 * edge, area.height() + 2 * edge);
  window->setFixedSize(client->size());
  for (WORD i = 0; i < t.cDlgItems && t.items != nullptr; ++i) {
    const DialogItemTemplateEx& item = t.items[i];
    QWidget* widget = MakeControl(item, client, *state);
    if (widget == nullptr) {
      delete window;
      return nullptr;
    }
    widget->setGeometry(ItemRect(item.x, item.y, item.cx, item.cy, units).translated(edge, edge));
    widget->setVisible((item.style & WS_VISIBLE) != 0);
    widget->setEnabled(!(item.style & WS_DISABLED));
    if (!(item.style & WS_TABSTOP) && widget->focusPolicy() != Qt::NoFocus)
      widget->setFocusPolicy(Qt::ClickFocus);
    // Group boxes go under their contents so that clicks reach the framed fields.
    if (qobject_cast<GroupFrame*>(widget)) widget->lower();
    state->controls.push_back(
        Control{static_cast<int>(item.id), widget, (item.style & WS_TABSTOP) != 0});
  }
  return window;
}

}  // namespace platform::dialog
