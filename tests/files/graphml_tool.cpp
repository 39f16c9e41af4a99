// A small program for the interoperability check: writes a graph of ours as
// the program saves it, reads a file as the program opens it, or both (a file
// opened and saved again), and lists the graph in plain text each way
// ("directed 1", "weighted 1", "vertex A x y", "edge A B weight" for each arc
// or undirected edge the cells hold), so that another GraphML reader can be
// compared with it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/graph_file.h"
#include "graph/graph.h"
#include "platform/graphml.h"
#include "tests/files/files_support.h"

namespace {

void List(const Graph& graph) {
  std::printf("directed %d\nweighted %d\n", graph.IsDirected() ? 1 : 0, graph.IsWeighted() ? 1 : 0);
  for (int i = 0; i < graph.VertexCount(); ++i) {
    std::printf("vertex %c %d %d\n", Graph::VertexName(i), graph.Position(i).X(),
                graph.Position(i).Y());
  }
  // What the graph shows: each cell's arc, or each pair's edge once.
  for (int i = 0; i < graph.VertexCount(); ++i) {
    for (int j = graph.IsDirected() ? 0 : i + 1; j < graph.VertexCount(); ++j) {
      const Edge* edge = graph.EdgeAt(i, j);
      if (edge == nullptr && !graph.IsDirected()) edge = graph.EdgeAt(j, i);
      if (edge == nullptr) continue;
      std::printf("edge %c %c %d\n", Graph::VertexName(i), Graph::VertexName(j), edge->weight);
    }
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

// The graphs of the round-trip table, by name.
bool Named(const char* name, Graph* graph) {
  const std::string wanted = name;
  if (wanted == "sample") {
    *graph = Sample();
  } else if (wanted == "empty") {
    *graph = Graph("K\xF6nisberg");
  } else if (wanted == "complete") {
    *graph = files_test::CompleteWeightedDirected();
  } else if (wanted == "triangle" || wanted == "mixed") {
    // Undirected, weighted; "mixed" has records drawn while it was directed.
    Graph g("t");
    g.SetWeighted(true);
    for (int i = 0; i < 4; ++i) g.AddVertex(ScreenPoint::FromXY(100 + 80 * i, 100 + 40 * (i % 2)));
    if (wanted == "mixed") {
      g.AddEdge(0, 3, 8);
      g.AddEdge(3, 2, -4);
    }
    g.SetDirected(false);
    g.AddEdge(1, 0, -7);
    g.AddEdge(2, 1, 0);
    g.AddEdge(0, 2, 42);
    *graph = g;
  } else if (wanted == "mixed-directed") {
    Named("mixed", graph);
    graph->SetDirected(true);
    graph->AddEdge(3, 0, 5);
  } else {
    return false;
  }
  return true;
}

bool Write(const Graph& graph, const char* path) {
  std::string error;
  if (!platform::WriteFileAtomically(path, platform::SerializeGraphml(DocumentFromGraph(graph)),
                                     &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  return true;
}

bool Read(const char* path, Graph* graph, ReadNotes* notes) {
  platform::GraphmlDocument document;
  platform::GraphmlError error;
  if (!platform::ReadGraphmlFile(path, &document, &error)) {
    std::printf("refused %s\n", DescribeReadFailure(error).c_str());
    return false;
  }
  std::string reason;
  if (!GraphFromDocument(document, "", RECT{0, 0, 640, 480}, graph, notes, &reason)) {
    std::printf("refused %s\n", reason.c_str());
    return false;
  }
  return true;
}

}  // namespace

// write [NAME] FILE | read FILE | resave IN OUT
int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  Graph graph;
  ReadNotes notes;
  if (command == "write" && (argc == 3 || argc == 4)) {
    if (!Named(argc == 4 ? argv[2] : "sample", &graph)) {
      std::fprintf(stderr, "no graph named %s\n", argv[2]);
      return 2;
    }
    if (!Write(graph, argv[argc - 1])) return 1;
    List(graph);
    return 0;
  }
  if (command == "read" && argc == 3) {
    if (!Read(argv[2], &graph, &notes)) return 1;
  } else if (command == "resave" && argc == 4) {
    if (!Read(argv[2], &graph, &notes) || !Write(graph, argv[3])) return 1;
  } else {
    std::fprintf(stderr, "usage: graphml_tool write [NAME] FILE | read FILE | resave IN OUT\n");
    return 2;
  }
  List(graph);
  std::printf("skipped %d\n", notes.skipped);
  return 0;
}
