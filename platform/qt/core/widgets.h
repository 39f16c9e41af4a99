// The two widgets of each window: the top-level frame that holds the menu bar
// and answers the window manager, and the client widget that shows the window's
// backing image and turns Qt input into window messages.
#pragma once

#include <QWidget>

#include "platform/win32.h"

class QMenuBar;

namespace platform::core {

class FrameWidget : public QWidget {
 public:
  explicit FrameWidget(HWND handle);
  void SetParts(QMenuBar* menuBar, QWidget* client);
  void LayoutChildren();
  int MenuHeightFor(int width) const;
  // Hides the frame and drops its native window; the next show makes a new one.
  void DropNativeWindow();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  HWND handle_;
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
};

class ClientWidget : public QWidget {
 public:
  ClientWidget(HWND handle, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab are the window's keys, as any other; no focus moves.
  bool focusNextPrevChild(bool) override { return false; }
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Translate(QMouseEvent* event, UINT message);
  static WPARAM FlagsFor(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
  HWND handle_;
};

}  // namespace platform::core
