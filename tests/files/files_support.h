// Small helpers of the file tests: a temporary folder, the heaviest graph, a
// save that fails part way, and running as an ordinary user for a while.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "graph/graph.h"
#include "platform/testing_files.h"

namespace files_test {

// Open to everybody, so that a test can act in it as another user.
class TempFolder {
 public:
  TempFolder() {
    char name[] = "/tmp/verticello-files-XXXXXX";
    path_ = mkdtemp(name);
    chmod(path_.c_str(), 0777);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string Path(const std::string& name) const { return path_ + "/" + name; }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
};

// 26 vertices and all 650 edges of a directed weighted graph, the weights
// spread over the whole 32-bit range, its ends included.
inline Graph CompleteWeightedDirected() {
  Graph graph("K\xF6nisberg");
  graph.SetWeighted(true);
  for (int i = 0; i < kMaxVertices; ++i) {
    graph.AddVertex(ScreenPoint::FromXY(40 + 70 * (i % 7), 40 + 80 * (i / 7)));
  }
  uint32_t weight = 0x9E3779B9u;
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      if (i == j) continue;
      weight = weight * 1664525u + 1013904223u;
      graph.AddEdge(i, j, static_cast<int32_t>(weight));
    }
  }
  graph.SetWeight(0, 1, INT32_MIN);
  graph.SetWeight(1, 0, INT32_MAX);
  graph.SetWeight(2, 3, -1);
  graph.SetWeight(3, 2, 0);
  return graph;
}

// Page objects of a PDF: "/Type /Page", not "/Type /Pages".
inline int PdfPageCount(const std::string& pdf) {
  int pages = 0;
  for (size_t at = pdf.find("/Type"); at != std::string::npos; at = pdf.find("/Type", at + 1)) {
    size_t p = at + 5;
    while (p < pdf.size() && (pdf[p] == ' ' || pdf[p] == '\n' || pdf[p] == '\r')) ++p;
    if (pdf.compare(p, 5, "/Page") == 0 && (p + 5 >= pdf.size() || pdf[p + 5] != 's')) ++pages;
  }
  return pages;
}

inline void FailWriteAfter(size_t bytes) { platform::testing::FailNextSave(bytes); }

// Root passes every permission check; as nobody a read-only folder refuses.
class AsAnotherUser {
 public:
  explicit AsAnotherUser(bool wanted) : switched_(wanted && geteuid() == 0) {
    if (switched_ && seteuid(65534) != 0) switched_ = false;
  }
  ~AsAnotherUser() {
    if (switched_ && seteuid(0) != 0) std::abort();
  }

 private:
  bool switched_;
};

}  // namespace files_test
