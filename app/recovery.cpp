// The recovery copy is the graph as a file of ours would hold it, plus the
// name of the graph's file and how that file stood, so that the work comes
// back as it was: unsaved, known by its file, and still asking before it
// overwrites a file that another program changed meanwhile.
#include "app/recovery.h"

#include <chrono>
#include <ctime>
#include <string>

#include "app/document.h"
#include "app/file_guard.h"
#include "app/globals.h"
#include "app/graph_file.h"
#include "app/lesson.h"
#include "app/shell.h"
#include "platform/recovery.h"

namespace {

// Quiet for this long after a change, the copy is written; a graph that keeps
// changing is written at least this often.
constexpr long long kQuietMs = 2000;
constexpr long long kLongestWaitMs = 10000;
constexpr char kFileKey[] = "recovered_file";
constexpr char kStampKey[] = "recovered_stamp";

using Clock = std::chrono::steady_clock;
bool g_pending = false;
LessonOnScreen g_lessonOnScreen = nullptr;
Clock::time_point g_pendingSince;

platform::GraphmlDocument RecoveryDocument() {
  platform::GraphmlDocument document = DocumentFromGraph(g_graph);
  // The source, target and last search the user set up are part of the work
  // as much as the graph is.
  if (g_lessonOnScreen != nullptr) AddLesson(g_lessonOnScreen(), &document);
  document.keys.push_back({kFileKey, "graph", kFileKey, "string", false, ""});
  document.keys.push_back({kStampKey, "graph", kStampKey, "string", false, ""});
  // A path is the system's bytes, not always UTF-8, and the file is UTF-8:
  // each byte goes as the Latin-1 character of that number and comes back so.
  std::string path;
  for (const unsigned char c : std::string(g_filePath)) {
    if (c < 0x80) {
      path += static_cast<char>(c);
    } else {
      path += static_cast<char>(0xC0 | (c >> 6));
      path += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  document.graphData.push_back({kFileKey, path});
  document.graphData.push_back({kStampKey, FileStampText()});
  return document;
}

std::string FromLatin1Utf8(const std::string& text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0xC0 && c <= 0xC3 && i + 1 < text.size()) {
      bytes += static_cast<char>(((c & 0x03) << 6) | (text[++i] & 0x3F));
    } else {
      bytes += static_cast<char>(c);
    }
  }
  return bytes;
}

std::string GraphValue(const platform::GraphmlDocument& document, const char* key) {
  for (const platform::GraphmlData& data : document.graphData) {
    if (data.key == key) return data.value;
  }
  return "";
}

// "02/01/2027 14:05", in the local time.
std::string SavedAtText(long long savedAt) {
  const std::time_t when = static_cast<std::time_t>(savedAt);
  std::tm local{};
  char text[32] = "";
  if (localtime_r(&when, &local) != nullptr)
    std::strftime(text, sizeof text, "%d/%m/%Y %H:%M", &local);
  return text;
}

bool Restore(HWND window, const platform::RecoveryCopy& copy, ShowRecovered show) {
  platform::GraphmlDocument document;
  platform::GraphmlError error;
  Graph graph;
  ReadNotes notes;
  std::string reason;
  const RECT area{0, 0, 640, 480};
  if (!platform::ReadRecoveryCopy(copy, &document, &error)) {
    reason = DescribeReadFailure(error);
  } else if (GraphFromDocument(document, g_graph.Name(), area, &graph, &notes, &reason)) {
    const std::string path = FromLatin1Utf8(GraphValue(document, kFileKey));
    show(window, graph, path.size() < kPathCapacity ? path.c_str() : "",
         LessonFromDocument(document, graph.VertexCount()));
    RestoreFileStamp(g_filePath, GraphValue(document, kStampKey));
    return true;
  }
  Warn(window, (std::string("Il grafo non salvato non si pu\xF2 recuperare: ") + reason).c_str());
  return false;
}

}  // namespace

void ScheduleRecoveryCopy() {
  const Clock::time_point now = Clock::now();
  if (!g_pending) {
    g_pending = true;
    g_pendingSince = now;
  }
  const long long waited =
      std::chrono::duration_cast<std::chrono::milliseconds>(now - g_pendingSince).count();
  const long long left = kLongestWaitMs - waited;
  SetTimer(g_mainWindow, kRecoveryTimer,
           static_cast<UINT>(left < kQuietMs ? (left > 0 ? left : 0) : kQuietMs), nullptr);
}

void OnRecoveryTimer() { KeepRecoveryCopyNow(); }

void KeepRecoveryCopyNow() {
  KillTimer(g_mainWindow, kRecoveryTimer);
  g_pending = false;
  if (!g_graphChanged) {
    platform::RemoveRecoveryCopy();
    return;
  }
  platform::WriteRecoveryCopy(platform::SerializeGraphml(RecoveryDocument()));
}

void DropRecoveryCopy() {
  KillTimer(g_mainWindow, kRecoveryTimer);
  g_pending = false;
  platform::RemoveRecoveryCopy();
}

void OfferRecoveredGraph(HWND window, ShowRecovered show, LessonOnScreen lesson) {
  g_lessonOnScreen = lesson;
  for (const platform::RecoveryCopy& copy : platform::AbandonedRecoveryCopies()) {
    const std::string question = "\xC8 stato trovato un grafo non salvato del " +
                                 SavedAtText(copy.savedAt) + ". Recuperarlo?";
    const int answer = MessageBoxA(window, question.c_str(), g_appName, MB_YESNO | MB_ICONQUESTION);
    if (answer == IDNO) {
      platform::DiscardRecoveryCopy(copy);
      continue;
    }
    // A box that went without an answer leaves the copy for the next start.
    if (answer != IDYES || !Restore(window, copy, show)) continue;
    // This run's copy exists before the old one goes.
    KeepRecoveryCopyNow();
    platform::DiscardRecoveryCopy(copy);
    return;
  }
}
