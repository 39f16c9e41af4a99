// A dialog's group box (button class, BS_GROUPBOX).
#pragma once

#include <QString>
#include <QWidget>

namespace platform::dialog {

class GroupFrame : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString title READ title WRITE setTitle)

 public:
  GroupFrame(const QString& title, QWidget* parent);
  QString title() const { return title_; }
  void setTitle(const QString& title);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString title_;
};

}  // namespace platform::dialog
