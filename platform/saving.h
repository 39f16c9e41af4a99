// What a save checks besides writing atomically: whether the file changed on
// disk since the program last read or wrote it, and the temporary files that
// an earlier save left beside it when its process was killed before the
// rename. Paths are the system's bytes, as for the files themselves.
#pragma once

#include <cstdint>

namespace platform {

// Which file a path names and how it stood: another program's save gives a
// new file (or at least a new size or time).
struct FileStamp {
  bool exists = false;
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t seconds = 0;
  int64_t nanoseconds = 0;

  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOfFile(const char* path);

// Removes "name.XXXXXX" beside the path: regular files of this user that hold
// a whole GraphML document as this program writes it. Nothing else is touched.
// Returns how many went.
int RemoveStaleSaves(const char* path);

}  // namespace platform
