// libFuzzer target: the graph's text form (an edge list or a square matrix,
// as typed or pasted) on arbitrary bytes, applied to a small graph. A refusal
// names at least one line of the text; an accepted text keeps the vertices it
// was applied to, and its graph written as text and applied again is the same
// graph.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "graph/edge_list.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "edge list fuzz: %s\n%s\n", what, text.c_str());
  std::abort();
}

Graph Base() {
  Graph graph("g");
  for (int i = 0; i < 3; ++i) graph.AddVertex(ScreenPoint::FromXY(60 * i + 60, 60));
  graph.AddEdge(0, 1, 4);
  return graph;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Graph base = Base();
  Graph result;
  std::vector<EdgeListError> errors;
  if (!ApplyEdgeList(text, base, &result, &errors)) {
    if (errors.empty()) Fail("refused without a reason", text);
    for (const EdgeListError& error : errors) {
      if (error.line < 1 || error.reason.empty()) Fail("a reason without its line", text);
    }
    return 0;
  }
  if (result.VertexCount() < base.VertexCount() || result.VertexCount() > kMaxVertices)
    Fail("vertices lost or beyond 26", text);
  for (int i = 0; i < base.VertexCount(); ++i) {
    if (!(result.Position(i) == base.Position(i))) Fail("a vertex moved", text);
  }
  const std::string written = EdgeListFromGraph(result);
  Graph again;
  if (!ApplyEdgeList(written, result, &again, nullptr)) Fail("its own text refused", written);
  if (!(again == result)) Fail("its own text gave another graph", written);
  return 0;
}
