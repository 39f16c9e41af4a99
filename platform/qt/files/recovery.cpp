// The recovery copies. This process's copy is "<pid>-<start>.graphml" with
// "<pid>-<start>.lock" beside it, locked (flock) for as long as the process
// runs: the kernel drops the lock when the process ends, however it ends. The
// lock exists before the copy and goes after it, so a copy without a taken
// lock is always one whose process is gone.
#include "platform/recovery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <map>

#include "platform/qt/bridge.h"

namespace platform {

namespace {

QString StateFolder() {
  QString base = qEnvironmentVariable("XDG_STATE_HOME");
  // A relative value is to be ignored, as if it were not set.
  if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + "/.local/state";
  return base + "/verticello";
}

// Made 0700 where missing, as the base folder of state files should be.
bool MakeFolder(const QString& folder) {
  const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
  for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
    const QByteArray part = slash < 0 ? path : path.left(slash);
    if (mkdir(part.constData(), 0700) != 0 && errno != EEXIST) return false;
    if (slash < 0) break;
  }
  struct stat info;
  return stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

QString OwnName() {
  static const QString name =
      QStringLiteral("%1-%2").arg(getpid()).arg(QDateTime::currentMSecsSinceEpoch());
  return name;
}

QString CopyPath(const QString& name) { return StateFolder() + "/" + name + ".graphml"; }
QString LockPath(const QString& name) { return StateFolder() + "/" + name + ".lock"; }

// Locks taken: this process's own, and those of abandoned copies it holds.
std::map<QString, int>& Locks() {
  static std::map<QString, int> locks;
  return locks;
}

bool TakeLock(const QString& name) {
  if (Locks().count(name) != 0) return true;
  const int fd = open(QFile::encodeName(LockPath(name)).constData(),
                      O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  Locks()[name] = fd;
  return true;
}

void Remove(const QString& name) {
  QFile::remove(CopyPath(name));
  // What a write killed before its rename left: the folder is ours alone.
  const QDir folder(StateFolder());
  for (const QString& left : folder.entryList({name + ".graphml.??????"}, QDir::Files))
    QFile::remove(folder.filePath(left));
  auto lock = Locks().find(name);
  if (lock == Locks().end()) return;
  QFile::remove(LockPath(name));
  close(lock->second);
  Locks().erase(lock);
}

}  // namespace

bool WriteRecoveryCopy(const std::string& bytes) {
  if (Locks().count(OwnName()) == 0 && (!MakeFolder(StateFolder()) || !TakeLock(OwnName())))
    return false;
  QSaveFile file(CopyPath(OwnName()));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

void RemoveRecoveryCopy() { Remove(OwnName()); }

std::vector<RecoveryCopy> AbandonedRecoveryCopies() {
  static const QRegularExpression pattern(QStringLiteral("^(\\d+-\\d+)\\.graphml$"));
  std::vector<RecoveryCopy> copies;
  const QDir folder(StateFolder());
  for (const QFileInfo& entry : folder.entryInfoList({"*.graphml"}, QDir::Files)) {
    const QRegularExpressionMatch match = pattern.match(entry.fileName());
    if (!match.hasMatch() || match.captured(1) == OwnName() || !TakeLock(match.captured(1)))
      continue;
    copies.push_back({match.captured(1).toStdString(), entry.lastModified().toSecsSinceEpoch()});
  }
  std::sort(copies.begin(), copies.end(), [](const RecoveryCopy& a, const RecoveryCopy& b) {
    return a.savedAt != b.savedAt ? a.savedAt > b.savedAt : a.file < b.file;
  });
  return copies;
}

bool ReadRecoveryCopy(const RecoveryCopy& copy, GraphmlDocument* document, GraphmlError* error) {
  QFile file(CopyPath(QString::fromStdString(copy.file)));
  if (!file.open(QIODevice::ReadOnly)) {
    if (error != nullptr)
      *error = {GraphmlFailure::CannotOpen, ToCp1252(file.errorString()).toStdString(), 0, 0};
    return false;
  }
  const QByteArray bytes = file.read(static_cast<qint64>(kGraphmlSizeCap) + 1);
  return ParseGraphml(bytes.constData(), static_cast<size_t>(bytes.size()), document, error);
}

void DiscardRecoveryCopy(const RecoveryCopy& copy) { Remove(QString::fromStdString(copy.file)); }

}  // namespace platform
