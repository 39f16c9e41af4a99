// What the dialog files share: a running dialog's state and its widgets.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/qt/ui/modal.h"

class QFrame;

namespace platform::dialog {

struct Control {
  int id;
  QPointer<QWidget> widget;
  bool tabStop = false;  // WS_TABSTOP
  HWND handle = nullptr;
};

struct DialogState {
  DLGPROC proc = nullptr;
  HWND handle = nullptr;
  bool ended = false;
  INT_PTR result = 0;
  std::vector<Control> controls;  // template order
};

// The dialog's top-level widget: the dialog keyboard (Enter, Escape, Alt+F4) and
// the close box become messages posted to the dialog, as the system's dialog
// manager turns them into commands.
class DialogWindow : public QWidget {
 public:
  explicit DialogWindow(std::shared_ptr<DialogState> state);
  QFrame* client() const { return client_; }
  void setClient(QFrame* client) { client_ = client; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::shared_ptr<DialogState> state_;
  QFrame* client_ = nullptr;
  bool forwarding_ = false;
};

// Builds the hidden dialog widget from the template, or nullptr when a control
// has a class we cannot make.
DialogWindow* BuildDialog(const DialogTemplateEx& dialogTemplate,
                          const std::shared_ptr<DialogState>& state);

// The dialog font's base units as the system computes them, and the conversion
// of dialog units with them (rounded like MulDiv).
QSize BaseUnits(const QFont& font);
int DialogUnitsToPixelsX(int units, const QSize& baseUnits);
int DialogUnitsToPixelsY(int units, const QSize& baseUnits);
QFont DialogFont(const DialogTemplateEx& dialogTemplate);

// The state of a dialog that is running now; nullptr for any other window.
DialogState* StateOf(HWND dialog);
void Register(const std::shared_ptr<DialogState>& state);
void Unregister(HWND dialog);

}  // namespace platform::dialog
