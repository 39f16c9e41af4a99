// The recovery copy of the program's unsaved work: one file for each running
// copy of the program, in $XDG_STATE_HOME/verticello (~/.local/state/verticello
// without it). A process holds a lock beside its file while it runs, so a file
// whose process ended without removing it (killed, crashed, its session gone)
// is told from one whose program still runs, whatever became of its process
// id. A folder that cannot be made or written keeps no copy, and says nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/graphml.h"

namespace platform {

// Replaces this process's copy with the bytes, atomically; false when no copy
// can be kept.
bool WriteRecoveryCopy(const std::string& bytes);
void RemoveRecoveryCopy();

struct RecoveryCopy {
  std::string file;       // the platform's own name for it
  long long savedAt = 0;  // seconds since 1970 (UTC), when it was last written
};

// The copies left by processes that no longer run, newest first. This
// process holds each of them, so that another copy of the program starting
// meanwhile does not offer them too, until it discards them or ends.
std::vector<RecoveryCopy> AbandonedRecoveryCopies();
bool ReadRecoveryCopy(const RecoveryCopy& copy, GraphmlDocument* document, GraphmlError* error);
void DiscardRecoveryCopy(const RecoveryCopy& copy);

}  // namespace platform
