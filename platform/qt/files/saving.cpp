// Stamps of files, and the leftovers of killed saves. QSaveFile writes into
// "name.XXXXXX" (six letters and digits) beside its target and renames that
// over the target; a process killed between the two leaves it behind, whole.
#include "platform/saving.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <string>
#include <vector>

#include "platform/graphml.h"

namespace platform {

namespace {

bool IsTemporarySuffix(const QByteArray& suffix) {
  if (suffix.size() != 6) return false;
  for (const char c : suffix) {
    const bool alphanumeric =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alphanumeric) return false;
  }
  return true;
}

// What every file of ours begins with: other tools write a line break, an
// encoding in other letters, a comment or another namespace first.
const std::string& OurPrologue() {
  static const std::string prologue = [] {
    const std::string empty = SerializeGraphml(GraphmlDocument{});
    return empty.substr(0, empty.find("<graph "));
  }();
  return prologue;
}

bool HoldsOurGraphml(int fd, const struct stat& info) {
  if (info.st_size <= 0 || static_cast<uint64_t>(info.st_size) > kGraphmlSizeCap) return false;
  std::string bytes(static_cast<size_t>(info.st_size), '\0');
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got =
        pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (got <= 0) return false;
    done += static_cast<size_t>(got);
  }
  if (bytes.compare(0, OurPrologue().size(), OurPrologue()) != 0) return false;
  GraphmlDocument document;
  GraphmlError error;
  return ParseGraphml(bytes.data(), bytes.size(), &document, &error);
}

}  // namespace

FileStamp StampOfFile(const char* path) {
  struct stat info;
  if (path == nullptr || stat(path, &info) != 0) return {};
  return {true,
          static_cast<uint64_t>(info.st_dev),
          static_cast<uint64_t>(info.st_ino),
          static_cast<int64_t>(info.st_size),
          static_cast<int64_t>(info.st_mtim.tv_sec),
          static_cast<int64_t>(info.st_mtim.tv_nsec)};
}

int RemoveStaleSaves(const char* path) {
  if (path == nullptr || path[0] == '\0') return 0;
  const QByteArray whole(path);
  const qsizetype slash = whole.lastIndexOf('/');
  const QByteArray prefix = whole.mid(slash + 1) + '.';
  const QByteArray folderPath = slash < 0    ? QByteArray(".")
                                : slash == 0 ? QByteArray("/")
                                             : whole.left(slash);
  DIR* folder = opendir(folderPath.constData());
  if (folder == nullptr) return 0;
  const int folderFd = dirfd(folder);
  std::vector<QByteArray> stale;
  while (const dirent* entry = readdir(folder)) {
    const QByteArray name(entry->d_name);
    if (!name.startsWith(prefix) || !IsTemporarySuffix(name.mid(prefix.size()))) continue;
    // Never follows a link, never waits on a FIFO.
    const int fd = openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
        HoldsOurGraphml(fd, info))
      stale.push_back(name);
    close(fd);
  }
  int removed = 0;
  for (const QByteArray& name : stale) {
    if (unlinkat(folderFd, name.constData(), 0) == 0) ++removed;
  }
  closedir(folder);
  return removed;
}

}  // namespace platform
