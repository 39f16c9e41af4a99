// The icons shared by Qt's dialogs; see the header for why. They live as long
// as the application object, so nothing of them outlives it.
#include "platform/qt/ui/shared_icons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QToolButton>
#include <map>
#include <tuple>

namespace platform::interactive {
namespace {

class KindIconProvider : public QFileIconProvider {
 public:
  QIcon icon(IconType type) const override {
    QIcon& slot = types_[type];
    if (slot.isNull()) slot = QFileIconProvider::icon(type);
    return slot;
  }

  QIcon icon(const QFileInfo& info) const override {
    // The file system model asks from its own thread on some versions; the
    // shared icons are the GUI thread's alone.
    if (QThread::currentThread() != qApp->thread()) return QFileIconProvider::icon(info);
    Slot& slot = kinds_[KindOf(info)];
    if (!slot.icon.isNull() && !slot.themed) return slot.icon;
    QIcon fresh = QFileIconProvider::icon(info);
    // A theme's icons differ by type of file and are kept by their names.
    if (!fresh.name().isEmpty()) {
      slot.themed = true;
      return fresh;
    }
    if (slot.icon.isNull()) slot.icon = fresh;
    return slot.icon;
  }

  // The file dialog's type column; Qt's translations leave these two English.
  QString type(const QFileInfo& info) const override {
    if (info.isRoot()) return QStringLiteral("Unit\u00E0");
    if (info.isDir()) return QStringLiteral("Cartella");
    return QFileIconProvider::type(info);
  }

 private:
  enum Kind { kDrive, kFolder, kHome, kFolderLink, kFile, kFileLink };
  struct Slot {
    QIcon icon;
    bool themed = false;
  };

  static Kind KindOf(const QFileInfo& info) {
    if (info.isRoot()) return kDrive;
    if (info.isDir()) {
      if (info.isSymLink()) return kFolderLink;
      return info.absoluteFilePath() == QDir::homePath() ? kHome : kFolder;
    }
    return info.isSymLink() ? kFileLink : kFile;
  }

  mutable std::map<int, QIcon> types_;
  mutable std::map<Kind, Slot> kinds_;
};

class SharedIcons : public QObject {
 public:
  using QObject::QObject;

  KindIconProvider fileIcons;
  // By kind of dialog and button: a tool button's name, a standard button.
  std::map<std::tuple<QByteArray, QString, int>, QIcon> buttons;
  std::map<std::tuple<int, int, QByteArray>, QPixmap> pixmaps;
};

SharedIcons& Shared() {
  static QPointer<SharedIcons> shared;
  if (shared == nullptr) shared = new SharedIcons(qApp);
  return *shared;
}

void Share(QAbstractButton* button, std::tuple<QByteArray, QString, int> key) {
  if (button->icon().isNull()) return;
  auto [it, first] = Shared().buttons.try_emplace(std::move(key), button->icon());
  if (!first) button->setIcon(it->second);
}

}  // namespace

void ShareButtonIcons(QWidget* dialog) {
  const QByteArray kind = dialog->metaObject()->className();
  for (QToolButton* button : dialog->findChildren<QToolButton*>()) {
    if (!button->objectName().isEmpty()) Share(button, {kind, button->objectName(), 0});
  }
  for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
    for (QAbstractButton* button : box->buttons()) {
      const int standard = box->standardButton(button);
      if (standard != QDialogButtonBox::NoButton) Share(button, {kind, QString(), standard});
    }
  }
}

QAbstractFileIconProvider* SharedFileIconProvider() { return &Shared().fileIcons; }

QPixmap SharedPixmapFor(const QImage& image) {
  // Only small images are kept, and a few of them: the spacers views ask for.
  constexpr qsizetype kMostBytes = 4096;
  constexpr size_t kMostKept = 16;
  const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  if (bytes.size() > kMostBytes) return QPixmap::fromImage(image);
  auto& kept = Shared().pixmaps;
  const auto key = std::make_tuple(image.width(), static_cast<int>(image.format()), bytes);
  auto it = kept.find(key);
  if (it != kept.end()) return it->second;
  QPixmap pixmap = QPixmap::fromImage(image);
  if (kept.size() < kMostKept) kept.emplace(key, pixmap);
  return pixmap;
}

}  // namespace platform::interactive
