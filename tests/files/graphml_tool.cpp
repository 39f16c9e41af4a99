// A small program for the interoperability check: writes a graph of ours as
// the program saves it, or reads a file as the program opens it, and lists the
// graph in plain text either way ("directed 1", "weighted 1", "vertex A x y",
// "edge A B weight"), so that another GraphML reader can be compared with it.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/graph_file.h"
#include "graph/graph.h"
#include "platform/graphml.h"

namespace {

void List(const Graph& graph) {
  std::printf("directed %d\nweighted %d\n", graph.IsDirected() ? 1 : 0, graph.IsWeighted() ? 1 : 0);
  for (int i = 0; i < graph.VertexCount(); ++i) {
    std::printf("vertex %c %d %d\n", Graph::VertexName(i), graph.Position(i).X(),
                graph.Position(i).Y());
  }
  for (int id = 0; id < graph.RecordCount(); ++id) {
    const Edge& edge = graph.Record(id);
    std::printf("edge %c %c %d\n", Graph::VertexName(edge.from), Graph::VertexName(edge.to),
                edge.weight);
  }
}

// Weighted and directed, with both directions of one pair, a negative weight
// and the ends of the 32-bit range.
Graph Sample() {
  Graph graph("K\xF6nisberg");
  graph.SetWeighted(true);
  const int points[][2] = {{100, 120}, {300, 120}, {300, 320}, {100, 320}, {500, 220}};
  for (const auto& p : points) graph.AddVertex(ScreenPoint::FromXY(p[0], p[1]));
  graph.AddEdge(0, 1, 5);
  graph.AddEdge(1, 0, -3);
  graph.AddEdge(1, 2, 2147483647);
  graph.AddEdge(2, 3, -2147483648);
  graph.AddEdge(3, 4, 0);
  return graph;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: graphml_tool write|read FILE\n");
    return 2;
  }
  if (std::strcmp(argv[1], "write") == 0) {
    const Graph graph = Sample();
    std::string error;
    if (!platform::WriteFileAtomically(
            argv[2], platform::SerializeGraphml(DocumentFromGraph(graph)), &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    List(graph);
    return 0;
  }
  platform::GraphmlDocument document;
  platform::GraphmlError error;
  if (!platform::ReadGraphmlFile(argv[2], &document, &error)) {
    std::printf("refused %s\n", DescribeReadFailure(error).c_str());
    return 1;
  }
  Graph graph;
  ReadNotes notes;
  std::string reason;
  if (!GraphFromDocument(document, "", RECT{0, 0, 640, 480}, &graph, &notes, &reason)) {
    std::printf("refused %s\n", reason.c_str());
    return 1;
  }
  List(graph);
  std::printf("skipped %d\n", notes.skipped);
  return 0;
}
