// The state of the graph's file as this program left it: which file the path
// named (a save through a temporary file makes a new one), its size and time.
#include "app/file_guard.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "app/globals.h"
#include "platform/saving.h"

namespace {

std::string g_stampPath;
platform::FileStamp g_stamp;

}  // namespace

void NoteFileStamp(const char* path) {
  g_stampPath = path != nullptr ? path : "";
  g_stamp = g_stampPath.empty() ? platform::FileStamp{} : platform::StampOfFile(path);
}

bool ConfirmOverwrite(HWND window, const char* path) {
  if (!g_stamp.exists || g_stampPath != path) return true;
  const platform::FileStamp now = platform::StampOfFile(path);
  if (!now.exists || now == g_stamp) return true;
  return MessageBoxA(window, "Il file \xE8 stato modificato da un altro programma. Sovrascriverlo?",
                     g_appName, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

std::string FileStampText() {
  if (!g_stamp.exists) return "";
  char text[128];
  std::snprintf(text, sizeof text, "%" PRIu64 ":%" PRIu64 ":%" PRId64 ":%" PRId64 ":%" PRId64,
                g_stamp.device, g_stamp.inode, g_stamp.size, g_stamp.seconds, g_stamp.nanoseconds);
  return text;
}

void RestoreFileStamp(const char* path, const std::string& text) {
  g_stampPath = path != nullptr ? path : "";
  platform::FileStamp stamp;
  stamp.exists =
      std::sscanf(text.c_str(), "%" SCNu64 ":%" SCNu64 ":%" SCNd64 ":%" SCNd64 ":%" SCNd64,
                  &stamp.device, &stamp.inode, &stamp.size, &stamp.seconds,
                  &stamp.nanoseconds) == 5;
  g_stamp = stamp.exists && !g_stampPath.empty() ? stamp : platform::FileStamp{};
}
