// A search's playback checked against a plain run of the search written in
// the test: at every step the pseudocode line highlighted, the vertex the step
// is about and the search's data as the panel holds it. The trace is replayed
// through the playback's own machinery (each line's data change and
// pseudocode number); the plain run says the same at each of its events, from
// data structures of its own.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "algorithms/trace.h"
#include "graph/graph.h"
#include "tests/algorithms/dfs_bellman_ford_graphs.h"

namespace reference_run {

struct RunCase {
  const char* name;
  bool directed;
  bool weighted;
  int vertexCount;
  const char* edges;  // as paths_test::AddEdges reads them: "AB BC:-2"
  int source = 0;
  int target = -1;
};

inline void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

inline std::string CaseName(const ::testing::TestParamInfo<RunCase>& info) {
  return info.param.name;
}

inline Graph MakeCaseGraph(const RunCase& c) {
  Graph graph = paths_test::MakeGraph(c.directed, c.vertexCount, c.edges);
  graph.SetWeighted(c.weighted);
  return graph;
}

// "ABC"; "" for none.
inline std::string Names(const std::vector<int>& vertices) {
  std::string text;
  for (int v : vertices) text += Graph::VertexName(v);
  return text;
}

// A priority queue front first, lowest key and then lowest index: "A:0 C:3".
inline std::string Keyed(std::vector<std::pair<int, int64_t>> entries) {
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second < b.second : a.first < b.first;
  });
  std::string text;
  for (const auto& [v, key] : entries) {
    if (!text.empty()) text += ' ';
    text += Graph::VertexName(v);
    text += ':';
    text += std::to_string(key);
  }
  return text;
}

// The vertices grouped by equal labels, each group in index order, the groups
// by their lowest vertex: "(A, C) (B)".
inline std::string Groups(const std::vector<int>& label) {
  std::string text;
  const int n = static_cast<int>(label.size());
  for (int v = 0; v < n; ++v) {
    bool first = true;
    for (int w = 0; w < v && first; ++w) first = label[w] != label[v];
    if (!first) continue;
    text += text.empty() ? "(" : " (";
    for (int w = v; w < n; ++w) {
      if (label[w] != label[v]) continue;
      if (text.back() != '(') text += ", ";
      text += Graph::VertexName(w);
    }
    text += ')';
  }
  return text;
}

inline std::string Numbers(const std::vector<int64_t>& row) {
  std::string text;
  for (int64_t value : row) {
    if (!text.empty()) text += ' ';
    text += std::to_string(value);
  }
  return text;
}

// One step as the playback shows it: "L4 C | A:0 C:3".
inline std::string Seen(int line, int vertex, const std::string& data) {
  std::string text = "L";
  text += std::to_string(line);
  text += ' ';
  text += vertex >= 0 ? Graph::VertexName(vertex) : '-';
  return text + " | " + data;
}

// The snapshot as the reference writes its own data.
inline std::string Shown(const DataSnapshot& data, int vertexCount) {
  switch (data.kind) {
    case DataKind::Stack:
    case DataKind::Queue:
      return Names(std::vector<int>(data.vertices, data.vertices + data.count));
    case DataKind::PriorityQueue: {
      // Kept in its own order, which Keyed would hide: said as it stands.
      std::string text;
      for (int i = 0; i < data.count; ++i) {
        if (i > 0) text += ' ';
        text += Graph::VertexName(data.vertices[i]);
        text += ':';
        text += std::to_string(data.row[data.vertices[i]]);
      }
      return text;
    }
    case DataKind::Row:
      return Numbers(std::vector<int64_t>(data.row, data.row + data.count));
    case DataKind::Sets:
      return Groups(std::vector<int>(data.row, data.row + vertexCount));
    case DataKind::Colours:
      return Numbers(std::vector<int64_t>(data.row, data.row + vertexCount));
    case DataKind::Clique: {
      std::vector<int> candidates;
      for (int v = 0; v < vertexCount; ++v) {
        if ((data.set >> v) & 1) candidates.push_back(v);
      }
      return Names(std::vector<int>(data.vertices, data.vertices + data.count)) + " / " +
             Names(candidates);
    }
    case DataKind::None:
      break;
  }
  return "";
}

// Each step of the trace as the playback shows it, the data replayed from
// `start`; `more`, when given, adds what the step's own record keeps of the
// picture (a search's numbers on the vertices).
inline std::vector<std::string> Replayed(
    const Trace& trace, const StepTexts& texts, DataSnapshot start, int vertexCount,
    const std::function<std::string(const Step&, const StepLine&)>& more = nullptr) {
  std::vector<std::string> seen;
  for (const Step& step : trace) {
    EXPECT_LT(step.line, texts.lineCount);
    if (step.line >= texts.lineCount) return seen;
    const StepLine& line = texts.lines[step.line];
    ApplyData(step, line, start);
    std::string data = Shown(start, vertexCount);
    if (more) data += more(step, line);
    seen.push_back(Seen(line.pseudocode, step.vertex, data));
  }
  return seen;
}

// The number a step writes on its vertex or its edge (a position, an edge's
// place along a walk, a flow): " =3"; the plain runs add the same.
inline std::string Wrote(int64_t value) { return " =" + std::to_string(value); }
inline std::string PlayedNumber(const Step& step, const StepLine& line) {
  const bool writes = line.number == StepNumber::Distance || line.number == StepNumber::EdgeNumber;
  return writes ? Wrote(step.value) : "";
}

// The first step where the two runs differ, or a difference in length.
inline void ExpectSameRun(const std::vector<std::string>& played,
                          const std::vector<std::string>& reference) {
  const size_t common = std::min(played.size(), reference.size());
  for (size_t i = 0; i < common; ++i) {
    if (played[i] == reference[i]) continue;
    ADD_FAILURE() << "step " << i + 1 << ": played \"" << played[i] << "\", reference \""
                  << reference[i] << "\"";
    return;
  }
  EXPECT_EQ(played.size(), reference.size())
      << "first step past the shorter run: "
      << (played.size() > common ? "played \"" + played[common] + "\""
                                 : "reference \"" + reference[common] + "\"");
}

// The one simple cycle of negative weight, from its lowest vertex in edge
// order; every occupied cell is an edge from its row to its column.
inline std::vector<int> OnlyNegativeCycle(const Graph& graph,
                                          const std::function<int64_t(int)>& weightOf) {
  const int n = graph.VertexCount();
  std::vector<std::vector<int>> found;
  std::vector<int> path;
  std::vector<bool> on(n, false);
  std::function<void(int, int, int64_t)> extend = [&](int start, int u, int64_t weight) {
    for (int v = start; v < n; ++v) {
      const int id = graph.EdgeId(u, v);
      if (id == Graph::kNoEdge) continue;
      if (v == start) {
        if (weight + weightOf(id) < 0) found.push_back(path);
      } else if (!on[v]) {
        on[v] = true;
        path.push_back(v);
        extend(start, v, weight + weightOf(id));
        path.pop_back();
        on[v] = false;
      }
    }
  };
  for (int s = 0; s < n; ++s) {
    path = {s};
    on.assign(n, false);
    on[s] = true;
    extend(s, s, 0);
  }
  EXPECT_EQ(found.size(), 1u) << "the case should have exactly one negative cycle";
  return found.empty() ? std::vector<int>{} : found[0];
}

}  // namespace reference_run
