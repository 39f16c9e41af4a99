// The group box of dialog templates: an etched frame whose top line runs
// through the middle of its title, the title a little in from the left edge,
// as the system's button class draws BS_GROUPBOX. Qt's own group box puts the
// title above the frame, which shrinks the frame around the framed field.
#include "platform/qt/ui/dialog_group_box.h"

#include <QPainter>

namespace platform::dialog {

namespace {

// "&x" marks a mnemonic and "&&" is a literal ampersand.
QString WithoutMnemonic(const QString& title) {
  QString shown;
  for (qsizetype i = 0; i < title.size(); ++i) {
    if (title[i] == QLatin1Char('&') && i + 1 < title.size()) ++i;
    shown += title[i];
  }
  return shown;
}

}  // namespace

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void GroupFrame::setTitle(const QString& title) {
  title_ = title;
  update();
}

void GroupFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const int top = metrics.height() / 2;
  const QRect frame(0, top, width() - 2, height() - top - 2);
  const QPalette& colours = palette();
  painter.setPen(colours.color(QPalette::Dark));
  painter.drawRect(frame);
  painter.setPen(colours.color(QPalette::Light));
  painter.drawRect(frame.translated(1, 1));
  if (title_.isEmpty()) return;
  const QString shown = WithoutMnemonic(title_);
  const int inset = metrics.averageCharWidth();
  const QRect text(inset, 0, metrics.horizontalAdvance(shown) + 2, metrics.height());
  painter.fillRect(text, colours.color(QPalette::Window));
  painter.setPen(
      colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(text.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

}  // namespace platform::dialog
