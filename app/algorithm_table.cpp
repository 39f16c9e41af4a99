// The table of the algorithm commands, in the order of their menu. Each entry
// names its search's driver: RunSearch over a small struct that says how to
// run the search, fold its result into the annotation, start its playback and
// report, or a driver of its own for a command that draws several attempts.
#include "app/algorithm_table.h"

#include <cstdio>
#include <iterator>

#include "algorithms/bellman_ford.h"
#include "algorithms/bfs.h"
#include "algorithms/bipartite.h"
#include "algorithms/bridges.h"
#include "algorithms/clique_steps.h"
#include "algorithms/coloring_steps.h"
#include "algorithms/components.h"
#include "algorithms/dfs.h"
#include "algorithms/dijkstra.h"
#include "algorithms/euler.h"
#include "algorithms/floyd_warshall.h"
#include "algorithms/max_flow.h"
#include "algorithms/spanning_trees.h"
#include "algorithms/strong_components.h"
#include "algorithms/topological.h"
#include "app/algorithm_commands.h"
#include "app/distance_matrix_window.h"
#include "app/handout.h"
#include "app/result_folds.h"
#include "app/search_driver.h"
#include "app/shell.h"
#include "draw/palette.h"
#include "resources/resource.h"

namespace {

// The struct holds no data: its functions are static, and the result of Run is handed to the
// others as an argument. Bellman-Ford, Dijkstra and the rest below follow the same shape, with the
// functions their reports call for.
struct BfsSearch {
  static BfsResult Run(const Graph& graph, int source) { return Bfs(graph, source); }
  static void Fold(Annotation& annotation, const Graph& graph, const BfsResult& result) {
    FoldBfs(annotation, graph, result);
  }
  static Playback Start(const Graph& graph, const Annotation& before, const BfsResult& result) {
    return MakeBfsPlayback(graph, before, result);
  }
  // snprintf cuts the sentence at size - 1 characters and still closes it. The count chooses the
  // ending: 1 gives "1 vertice raggiunto", 4 gives "4 vertici raggiunti".
  static void Describe(const BfsResult& result, char* text, int size) {
    std::snprintf(text, size, "BFS da %c: %d %s", Graph::VertexName(result.source), result.reached,
                  result.reached == 1 ? "vertice raggiunto" : "vertici raggiunti");
  }
};

struct DfsSearch {
  // The second parameter is the source, unnamed because Dfs takes none; the command's entry in the
  // table accordingly does not ask for kNeedsSource.
  static DfsResult Run(const Graph& graph, int) { return Dfs(graph); }
  static void Fold(Annotation& annotation, const Graph& graph, const DfsResult& result) {
    FoldDfs(annotation, graph, result);
  }
  static Playback Start(const Graph& graph, const Annotation& before, const DfsResult& result) {
    return MakeDfsPlayback(graph, before, result);
  }
  // Reads g_graph for the number of records, while the classes come from the result: the two must
  // belong to the same graph, as the record's id is the index into result.edgeClass.
  static void Summarise(const DfsResult& result) {
    int count[5] = {};
    for (int id = 0; id < g_graph.RecordCount(); ++id) {
      const int edgeClass = static_cast<int>(result.edgeClass[id]);
      // A class numbered outside 0 to 3 is left out, so the four totals may add up to less than
      // the record count. The test also keeps the index within the five counters.
      if (edgeClass >= 0 && edgeClass < 4) ++count[edgeClass];
    }
    char text[128];
    // wsprintfA is not told the size of the buffer. The fixed words take 59 characters and four
    // numbers at most 11 each, so 103 and the terminator fit in 128; a longer sentence needs a new
    // count.
    wsprintfA(text, "DFS: archi %d albero, %d all'indietro, %d in avanti, %d trasversali",
              count[static_cast<int>(EdgeClass::Tree)], count[static_cast<int>(EdgeClass::Back)],
              count[static_cast<int>(EdgeClass::Forward)],
              count[static_cast<int>(EdgeClass::Cross)]);
    SetResultSummary(text);
  }
};

// The path is a list of vertices, and each neighbouring pair names a record: A, B, D marks the
// records of A-B and B-D. A length of 0 or 1 marks nothing. The id is used as an index without a
// test, so each pair must still be joined by a record of this graph.
void FoldPathRecords(Annotation& annotation, const Graph& graph, const PathTo& path) {
  for (int i = 1; i < path.length; ++i)
    annotation.edges[graph.EdgeId(path.vertex[i - 1], path.vertex[i])] = EdgeClass::Tree;
}

// The path's records in the tree, or the whole tree without a target.
void FoldTree(Annotation& annotation, const Graph& graph, const int32_t* treeEdge,
              const PathTo& path) {
  // A target that was chosen excludes the tree, even if the path turns out to hold no pair of
  // vertices to mark.
  if (path.target >= 0) {
    FoldPathRecords(annotation, graph, path);
    return;
  }
  // Runs to kMaxVertices and not to the graph's vertex count, so the search must leave kNoEdge in
  // the slots past its last vertex as well as in those of vertices without a tree record.
  for (int v = 0; v < kMaxVertices; ++v) {
    if (treeEdge[v] != Graph::kNoEdge) annotation.edges[treeEdge[v]] = EdgeClass::Tree;
  }
}

// The path's box as the summary, or the search and its source without a target.
void SummarisePath(const char* search, const PathTo& path, int source) {
  char text[160];
  // A negative target means that none was chosen. The sentence then names only the search and its
  // source, as in "Dijkstra da B: distanze minime".
  if (path.target >= 0) {
    FormatPath(path, source, text, sizeof text);
  } else {
    std::snprintf(text, sizeof text, "%s da %c: distanze minime", search,
                  Graph::VertexName(source));
  }
  SetResultSummary(text);
}

// Shared by the searches that can be given a target. Without one there is no single path to tell,
// so no box opens and the picture speaks for itself. The box belongs to the output window, where
// the path is drawn.
void ReportPath(const PathTo& path, int source) {
  if (path.target < 0) return;
  char text[160];
  FormatPath(path, source, text, sizeof text);
  MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
}

// Bellman-Ford's distances, and with a target and no negative cycle the path
// to it: its length is the target's distance as the passes left it.
struct PathsToTarget {
  // Its trace ends with the steps of the path when one was followed, so a playback made from
  // `paths` alone shows them too.
  ShortestPaths paths;
  // The target is filled in even when a negative cycle stops the path from being followed; the
  // vertices and the weight have a meaning only after negativeCycle has been found false.
  PathTo path;
};

// A negative cycle is reported in two boxes first; then the output window
// shows it, its records marked Back. Without one, a target's path is drawn
// and given in a box as Dijkstra's is.
struct BellmanFordSearch {
  static PathsToTarget Run(const Graph& graph, int source) {
    PathsToTarget result{BellmanFord(graph, source), {}};
    const int target = TargetVertex();
    // Set before the early return because Fold and Start copy the target into their pictures in
    // either case, with a negative cycle too.
    result.path.target = target;
    // With a negative cycle the parents may lead round it without reaching the source, so no path
    // is followed.
    if (target < 0 || result.paths.negativeCycle) return result;
    result.path = PathFromParents(graph, result.paths.parent, source, target);
    // Has to come after the assignment of the whole path, which would overwrite a weight stored
    // earlier.
    result.path.weight = result.paths.distance[target];
    // The path's steps are added behind those of the passes, in the same trace. The three line
    // numbers make these steps speak with Bellman-Ford's own sentences: a record off the path, the
    // path's length, a target not reached.
    AppendPathSteps(graph, result.paths.parent, result.path,
                    {kBfOffPath, kBfPathLength, kBfUnreached}, result.paths.trace);
    return result;
  }
  // FoldShortestPaths draws the whole result first. With a target and no negative cycle, the
  // picture is then narrowed to one path: the parents' records lose their class and the path's get
  // theirs back. With the tree A-B, A-C and the target C, both records are cleared and only A-C is
  // marked again. Clearing after marking would wipe out the path.
  static void Fold(Annotation& annotation, const Graph& graph, const PathsToTarget& result) {
    FoldShortestPaths(annotation, graph, result.paths);
    annotation.target = result.path.target;
    if (result.path.target < 0 || result.paths.negativeCycle) return;
    for (int v = 0; v < graph.VertexCount(); ++v) {
      const int id = graph.EdgeId(result.paths.parent[v], v);
      // A pair of parent and vertex without a record has nothing to clear, and kNoEdge must not be
      // used as an index.
      if (id != Graph::kNoEdge) annotation.edges[id] = EdgeClass::Unclassified;
    }
    FoldPathRecords(annotation, graph, result.path);
  }
  // Four outcomes, told apart in this order: a path to a target, distances without a target, a
  // negative cycle whose vertices are known, and a negative cycle known only to exist, when
  // cycle.length is 0.
  static void Summarise(const PathsToTarget& result) {
    const ShortestPaths& paths = result.paths;
    if (!paths.negativeCycle && result.path.target >= 0) {
      SummarisePath("Bellmann Ford", result.path, paths.source);
      return;
    }
    char text[192];
    const char source = Graph::VertexName(paths.source);
    if (!paths.negativeCycle) {
      std::snprintf(text, sizeof text, "Bellmann Ford da %c: distanze minime", source);
    } else if (paths.cycle.length > 0) {
      // snprintf returns the length it wrote, here 35 for a source of one letter, and FormatCycle
      // goes on from the terminator with the 157 characters left of 192.
      const int used =
          std::snprintf(text, sizeof text, "Bellmann Ford da %c: ciclo negativo ", source);
      FormatCycle(paths.cycle, text + used, static_cast<int>(sizeof text) - used);
    } else {
      std::snprintf(text, sizeof text, "Bellmann Ford da %c: esistono cicli negativi", source);
    }
    SetResultSummary(text);
  }
  // MakeBellmanFordPlayback is given the distances without the path, so the target has to be added
  // to the start picture afterwards.
  static Playback Start(const Graph& graph, const Annotation& before, const PathsToTarget& result) {
    Playback playback = MakeBellmanFordPlayback(graph, before, result.paths);
    playback.start.target = result.path.target;
    return playback;
  }
  // Report and Announce share out the outcomes: this one speaks only without a negative cycle,
  // Announce only with one, so a result never gets the boxes of both.
  static void Report(HWND, const PathsToTarget& result) {
    if (!result.paths.negativeCycle) ReportPath(result.path, result.paths.source);
  }
  static void Announce(HWND window, const PathsToTarget& result) {
    const ShortestPaths& paths = result.paths;
    if (!paths.negativeCycle) return;
    char text[192];
    // The first box shows the comparison that gave the cycle away: a head at 5, a tail at 3 and a
    // weight of -1 read "5 > 3 + -1 = 2", a distance that could still be lowered after the passes.
    int used = std::snprintf(text, sizeof text, "Ciclo negativo !\n %d > %d + %d = %d",
                             paths.headDistance, paths.tailDistance, paths.weight, paths.sum);
    if (paths.cycle.length > 0) {
      // `used` grows by the second piece as well, so that the cycle is written behind "Ciclo: "
      // and the room left is counted from there.
      used += std::snprintf(text + used, sizeof text - used, "\nCiclo: ");
      FormatCycle(paths.cycle, text + used, static_cast<int>(sizeof text) - used);
    }
    MessageBoxA(g_mainWindow, text, "", MB_ICONINFORMATION);
    MessageBoxA(window, "Esistono cicli negativi !", g_graph.Name(), MB_ICONINFORMATION);
  }
};

// Each component in a colour of its own, joined by the records its walk took.
struct ComponentsSearch {
  // No source is needed: the walk is over the whole graph, and the unnamed parameter is there only
  // to give Run the same form as in the other searches.
  static ComponentsResult Run(const Graph& graph, int) { return ConnectedComponents(graph); }
  static void Fold(Annotation& annotation, const Graph& graph, const ComponentsResult& result) {
    for (int v = 0; v < graph.VertexCount(); ++v) {
      // The component's number is turned into a fill state, and the state into a colour, so
      // vertices with the same number share a fill.
      annotation.vertices[v].fill = VertexFill(ComponentState(result.component[v]));
      if (result.treeEdge[v] != Graph::kNoEdge)
        annotation.edges[result.treeEdge[v]] = EdgeClass::Tree;
    }
  }
  // Takes back just what Fold puts on: the fills and the records the walk took. The other records
  // keep the class they had in `before`, since no result of this search draws on them.
  static Playback Start(const Graph& graph, const Annotation& before,
                        const ComponentsResult& result) {
    Annotation start = before;
    for (int v = 0; v < graph.VertexCount(); ++v) {
      start.vertices[v].fill = kWhiteFill;
      if (result.treeEdge[v] != Graph::kNoEdge)
        start.edges[result.treeEdge[v]] = EdgeClass::Unclassified;
    }
    // The braces set only the kind of the data and leave the count at 0: the stack starts empty
    // and the trace's Push and PopBack steps fill and empty it.
    return MakePlayback(graph, start, kComponentsTexts, result.trace, {DataKind::Stack});
  }
  static void Describe(const ComponentsResult& result, char* text, int size) {
    std::snprintf(text, size, "Il grafo ha %d %s", result.count,
                  result.count == 1 ? "componente connessa" : "componenti connesse");
  }
};

// Distances and the shortest-path tree as Bellman-Ford shows them, the
// vertices taken from the queue in black; with a target only its path stays
// in the tree, and a box gives it.
struct DijkstraSearch {
  // The target goes to the search itself, which returns the path with the distances;
  // Bellman-Ford's Run, by contrast, follows the parents in a step of its own.
  static DijkstraResult Run(const Graph& graph, int source) {
    return Dijkstra(graph, source, TargetVertex());
  }
  static void Fold(Annotation& annotation, const Graph& graph, const DijkstraResult& result) {
    for (int v = 0; v < graph.VertexCount(); ++v) {
      // kUnreachable is a marker and not a length, so it is tested before the distance is used:
      // such a vertex stays white and shows no number.
      const bool reached = result.distance[v] != kUnreachable;
      annotation.vertices[v].fill = reached ? VertexFill(kFinishedState) : kWhiteFill;
      // The search adds in 64 bits and the annotation takes what Shown32 makes of the sum; the box
      // and the summary are written from the path instead.
      annotation.vertices[v].distance = reached ? Shown32(result.distance[v]) : kNoNumber;
    }
    FoldTree(annotation, graph, result.treeEdge, result.path);
    annotation.source = result.source;
    annotation.target = result.path.target;
    annotation.legend = LegendKind::Distances;
  }
  static Playback Start(const Graph& graph, const Annotation& before,
                        const DijkstraResult& result) {
    // Starts from a copy of the earlier picture but resets the vertices whole, so that no fill,
    // number or ring of the previous result shows under the first step. The source, the target and
    // the legend are set again because the reset does not bring them along.
    Annotation start = before;
    for (int v = 0; v < graph.VertexCount(); ++v) start.vertices[v] = VertexAnnotation{};
    for (int id = 0; id < graph.RecordCount(); ++id) start.edges[id] = EdgeClass::Unclassified;
    start.source = result.source;
    start.target = result.path.target;
    start.legend = LegendKind::Distances;
    // The kind matters to the replay: for a PriorityQueue a Set step also puts the vertex in its
    // place in the queue, while for a plain row it would only store the key.
    return MakePlayback(graph, start, kDijkstraTexts, result.trace, {DataKind::PriorityQueue});
  }
  static void Report(HWND, const DijkstraResult& result) { ReportPath(result.path, result.source); }
  static void Summarise(const DijkstraResult& result) {
    SummarisePath("Dijkstra", result.path, result.source);
  }
};

// The tree's records in the tree pen, every other record dimmed; Prim's
// vertices, all taken, in black.
void FoldForest(Annotation& annotation, const Graph& graph, const SpanningForest& forest,
                bool fills) {
  // A record that no cell holds any more is not drawn, and stays as it was.
  for (int id = 0; id < graph.RecordCount(); ++id) {
    // The record is current if one of the two cells between its ends still gives back its own id.
    // Both directions are tried, because the record's `from` and `to` need not match the cell that
    // holds it.
    const Edge& edge = graph.Record(id);
    if (graph.EdgeId(edge.from, edge.to) != id && graph.EdgeId(edge.to, edge.from) != id) continue;
    // Tree or Dimmed is written for each current record, so classes left by an earlier result are
    // replaced and need no clearing first.
    annotation.edges[id] = forest.inTree[id] ? EdgeClass::Tree : EdgeClass::Dimmed;
  }
  // Prim passes true and Kruskal false: Kruskal's fold leaves the vertices with the fill they had.
  if (fills) {
    for (int v = 0; v < graph.VertexCount(); ++v)
      annotation.vertices[v].fill = VertexFill(kFinishedState);
  }
  annotation.legend = LegendKind::SpanningTree;
}

// The part that Prim and Kruskal have in common: white vertices, records without a class and the
// spanning tree's legend. What tells them apart comes in as arguments, the sentences and the
// starting data. Only the fill of a vertex is reset; its other numbers stay as in `before`.
Playback ForestPlayback(const Graph& graph, const Annotation& before, const StepTexts& texts,
                        const SpanningForest& forest, const DataSnapshot& data) {
  Annotation start = before;
  for (int v = 0; v < graph.VertexCount(); ++v) start.vertices[v].fill = kWhiteFill;
  for (int id = 0; id < graph.RecordCount(); ++id) start.edges[id] = EdgeClass::Unclassified;
  start.legend = LegendKind::SpanningTree;
  return MakePlayback(graph, start, texts, forest.trace, data);
}

struct KruskalSearch {
  static SpanningForest Run(const Graph& graph, int) { return Kruskal(graph); }
  static void Fold(Annotation& annotation, const Graph& graph, const SpanningForest& forest) {
    FoldForest(annotation, graph, forest, false);
  }
  static Playback Start(const Graph& graph, const Annotation& before,
                        const SpanningForest& forest) {
    // The sets must be there before the first step, since Join only relabels vertices already
    // counted. From the labels 0, 1, 2, 3, joining 1 and 3 gives 0, 1, 2, 1; on an empty snapshot
    // it would change nothing.
    return ForestPlayback(graph, before, kKruskalTexts, forest, SeparateSets(graph.VertexCount()));
  }
  // The same text as Prim's, as both searches return a SpanningForest and FormatForest needs
  // nothing else.
  static void Describe(const SpanningForest& forest, char* text, int size) {
    FormatForest(forest, text, size);
  }
};

struct PrimSearch {
  static SpanningForest Run(const Graph& graph, int source) { return Prim(graph, source); }
  static void Fold(Annotation& annotation, const Graph& graph, const SpanningForest& forest) {
    FoldForest(annotation, graph, forest, true);
    // The source is read again from the current choice and not from the forest, so the choice must
    // be the one that Run was given.
    annotation.source = SourceVertex();
  }
  static Playback Start(const Graph& graph, const Annotation& before,
                        const SpanningForest& forest) {
    Playback playback =
        ForestPlayback(graph, before, kPrimTexts, forest, {DataKind::PriorityQueue});
    // ForestPlayback serves Kruskal too, which has no source, so Prim adds its own to the start
    // picture once the playback is made.
    playback.start.source = SourceVertex();
    return playback;
  }
  static void Describe(const SpanningForest& forest, char* text, int size) {
    FormatForest(forest, text, size);
  }
};

// The positions as numbers on the vertices, or the cycle's records as the
// negative cycle's are drawn; the fills as the search left them.
template <TopologicalOrder (*Order)(const Graph&), const StepTexts* Texts, DataKind Data>
struct TopologicalSearch {
  // The search, its sentences and its kind of data are template arguments, so the depth-first
  // order and Kahn's share this code while each gets a type of its own for RunSearch. The source
  // is ignored: neither search starts from a chosen vertex.
  static TopologicalOrder Run(const Graph& graph, int) { return Order(graph); }
  static void Fold(Annotation& annotation, const Graph& graph, const TopologicalOrder& order) {
    for (int v = 0; v < graph.VertexCount(); ++v) {
      annotation.vertices[v].fill = VertexFill(order.state[v]);
      // Positions count from 1 and 0 marks a vertex not placed. For the order B, A, D, C the
      // vertex A shows 2 and C shows 4; a vertex left out because of a cycle shows no number.
      annotation.vertices[v].distance = order.position[v] > 0 ? order.position[v] : kNoNumber;
    }
    // cycleLength is also the number of records, because the cycle closes on its first vertex: A,
    // B, C, A has three. Without a cycle it is 0 and no record is marked.
    for (int i = 0; i < order.cycleLength; ++i)
      annotation.edges[order.cycleEdge[i]] = EdgeClass::Back;
    annotation.legend = LegendKind::Order;
  }
  static Playback Start(const Graph& graph, const Annotation& before,
                        const TopologicalOrder& order) {
    Annotation start = before;
    // Positions are written by the steps as they go, so those of an earlier order must not be
    // visible at the start.
    for (int v = 0; v < graph.VertexCount(); ++v) start.vertices[v] = VertexAnnotation{};
    for (int id = 0; id < graph.RecordCount(); ++id) start.edges[id] = EdgeClass::Unclassified;
    start.legend = LegendKind::Order;
    // Data is Stack for the depth-first search and PriorityQueue for Kahn's, whose vertices
    // without incoming edges are then kept in key order by the replay.
    return MakePlayback(graph, start, *Texts, order.trace, {Data});
  }
  static void Describe(const TopologicalOrder& order, char* text, int size) {
    FormatOrder(order, text, size);
  }
};

// The source's row on the vertices; the named negative cycle in blue, or the
// path to the target in the tree pen. The matrix has its own window.
struct FloydWarshallSearch {
  // The search fills the distances of all pairs; the source only chooses the row shown under the
  // vertices, and source and target together the path.
  static AllPairs Run(const Graph& graph, int source) {
    return FloydWarshall(graph, source, TargetVertex());
  }
  static void Fold(Annotation& annotation, const Graph& graph, const AllPairs& pairs) {
    for (int v = 0; v < graph.VertexCount(); ++v) {
      // Row = from, column = to: the source's row holds the distances that start at it. The marker
      // for an unreachable vertex is tested before Shown32 turns the value into one to show.
      const int64_t d = pairs.distance[pairs.source][v];
      annotation.vertices[v].distance = d == kUnreachable ? kNoNumber : Shown32(d);
    }
    annotation.legend = LegendKind::Distances;
    // Either the cycle or the path is drawn. With a negative cycle the legend set just above is
    // replaced, so that it explains the cycle's pen.
    if (pairs.negativeCycle) {
      for (int i = 0; i < pairs.cycle.length; ++i)
        annotation.edges[pairs.cycle.edge[i]] = EdgeClass::NegativeCycle;
      annotation.legend = LegendKind::NegativeCycle;
    } else {
      FoldPathRecords(annotation, graph, pairs.path);
    }
    annotation.source = pairs.source;
    // The target is noted with a negative cycle too, when no path to it is drawn.
    annotation.target = TargetVertex();
  }
  static Playback Start(const Graph& graph, const Annotation& before, const AllPairs& pairs) {
    Annotation start = before;
    int64_t direct[kMaxVertices][kMaxVertices];
    // The playback begins from the distances over single edges, before a vertex has been tried as
    // a stop in between. With an edge of weight 4 from A to B and none from A to C, B shows 4 and
    // C no number; the steps then lower these values to the result's.
    DirectDistances(graph, direct);
    for (int v = 0; v < graph.VertexCount(); ++v) {
      start.vertices[v] = VertexAnnotation{};
      const int64_t d = direct[pairs.source][v];
      start.vertices[v].distance = d == kUnreachable ? kNoNumber : Shown32(d);
    }
    for (int id = 0; id < graph.RecordCount(); ++id) start.edges[id] = EdgeClass::Unclassified;
    // The legend is chosen from the finished result, so it is the same from the first step as in
    // Fold's picture.
    start.legend = pairs.negativeCycle ? LegendKind::NegativeCycle : LegendKind::Distances;
    start.source = pairs.source;
    start.target = TargetVertex();
    // No starting data is passed: this search keeps no stack or queue to show beside the picture.
    return MakePlayback(graph, start, kFloydWarshallTexts, pairs.trace);
  }
  // The matrix is shown before the early return, so it appears with a negative cycle and without
  // one; only the box depends on the cycle.
  static void Announce(HWND window, const AllPairs& pairs) {
    ShowDistanceMatrix(g_graph, pairs);
    if (!pairs.negativeCycle) return;
    char text[160];
    const int used = std::snprintf(text, sizeof text, "Ciclo negativo: ");
    // The opening words take 16 characters of the 160, and FormatCycle gets the remaining 144,
    // terminator included.
    FormatCycle(pairs.cycle, text + used, static_cast<int>(sizeof text) - used);
    MessageBoxA(window, text, g_graph.Name(), MB_ICONINFORMATION);
  }
  // With a negative cycle the box has already come from Announce, and the distances would not be
  // shortest lengths to report.
  static void Report(HWND, const AllPairs& pairs) {
    if (!pairs.negativeCycle) ReportPath(pairs.path, pairs.source);
  }
  // Tells the same two outcomes as the boxes. The first goes through SummarisePath, which also
  // covers a search without a target; the other names the cycle's vertices after the search.
  static void Summarise(const AllPairs& pairs) {
    if (!pairs.negativeCycle) {
      SummarisePath("Floyd Warshall", pairs.path, pairs.source);
      return;
    }
    char text[160];
    const int used = std::snprintf(text, sizeof text, "Floyd Warshall: ciclo negativo ");
    FormatCycle(pairs.cycle, text + used, static_cast<int>(sizeof text) - used);
    SetResultSummary(text);
  }
};

// Each vertex with its discovery index and low-link as "index/low".
const LegendRow kStrongComponentsLegend[] = {
    {LegendSample::Number, EdgeClass::Unclassified, "3/1", "indice/low-link"},
    {LegendSample::Number, EdgeClass::Unclassified, nullptr, nullptr},
};

// Each component in a colour of its own, each vertex with its index and
// low-link; the count and the components in a box.
struct StrongComponentsSearch {
  static StrongComponentsResult Run(const Graph& graph, int) { return StrongComponents(graph); }
  static void Fold(Annotation& annotation, const Graph& graph,
                   const StrongComponentsResult& result) {
    for (int v = 0; v < graph.VertexCount(); ++v) {
      VertexAnnotation& vertex = annotation.vertices[v];
      vertex.fill = VertexFill(ComponentState(result.component[v]));
      // The index and the low-link go in the two fields that hold the times of discovery and
      // finish after a DFS, which is how the pair comes to be shown as "index/low"; the legend
      // rows set below explain the different meaning.
      vertex.discovery = result.index[v];
      vertex.finish = result.low[v];
    }
    annotation.legendRows = kStrongComponentsLegend;
  }
  static Playback Start(const Graph& graph, const Annotation& before,
                        const StrongComponentsResult& result) {
    Annotation start = before;
    // Only the vertices are reset. Fold gives no class to a record, so the records start as they
    // were in `before`.
    for (int v = 0; v < graph.VertexCount(); ++v) start.vertices[v] = VertexAnnotation{};
    start.legendRows = kStrongComponentsLegend;
    return MakePlayback(graph, start, kStrongComponentsTexts, result.trace, {DataKind::Stack});
  }
  static void Describe(const StrongComponentsResult& result, char* text, int size) {
    // The list is formatted on its own first, because the count and its noun come before it. It
    // may be cut at 199 characters here, and the whole sentence again at `size`.
    char list[200];
    FormatComponents(result, list, sizeof list);
    std::snprintf(
        text, size, "Il grafo ha %d %s: %s", result.count,
        result.count == 1 ? "componente fortemente connessa" : "componenti fortemente connesse",
        list);
  }
};

// The last row, with both texts null, closes the list, as in the other legend tables here; a new
// row goes above it.
const LegendRow kBridgesLegend[] = {
    {LegendSample::Pen, EdgeClass::Highlight, nullptr, "ponte"},
    {LegendSample::Ring, EdgeClass::Unclassified, nullptr, "punto di articolazione"},
    {LegendSample::Number, EdgeClass::Unclassified, "3/1", "indice/low-link"},
    {LegendSample::Number, EdgeClass::Unclassified, nullptr, nullptr},
};

// Bridges in their own pen, cut vertices ringed, each vertex finished black
// with its index and low-link; both lists in a box.
struct BridgesSearch {
  // One walk yields both answers, since bridges and cut vertices are read from the same indices
  // and low-links.
  static BridgesResult Run(const Graph& graph, int) { return BridgesAndCutVertices(graph); }
  static void Fold(Annotation& annotation, const Graph& graph, const BridgesResult& result) {
    for (int v = 0; v < graph.VertexCount(); ++v) {
      VertexAnnotation& vertex = annotation.vertices[v];
      // The walk reaches each vertex, in whatever component, so they are all finished in the
      // result, with no test for one left out.
      vertex.fill = VertexFill(kFinishedState);
      vertex.discovery = result.index[v];
      vertex.finish = result.low[v];
      vertex.ring = result.cut[v];
    }
    // `bridge` holds record ids, so they index the annotation directly.
    for (int k = 0; k < result.bridgeCount; ++k)
      annotation.edges[result.bridge[k]] = EdgeClass::Highlight;
    annotation.legendRows = kBridgesLegend;
  }
  static Playback Start(const Graph& graph, const Annotation& before, const BridgesResult& result) {
    Annotation start = before;
    for (int v = 0; v < graph.VertexCount(); ++v) start.vertices[v] = VertexAnnotation{};
    // The records are cleared because a bridge is recognised by its pen: a Highlight left by an
    // earlier result would pass for one.
    for (int id = 0; id < graph.RecordCount(); ++id) start.edges[id] = EdgeClass::Unclassified;
    start.legendRows = kBridgesLegend;
    return MakePlayback(graph, start, kBridgesTexts, result.trace, {DataKind::Stack});
  }
  // One line under a printed picture: the lists side by side.
  static void Summarise(const BridgesResult& result) {
    char lists[200];
    FormatBridges(result, lists, sizeof lists);
    char text[210];
    int used = 0;
    // A newline becomes "; " and takes two characters for one. The limit leaves room for the worst
    // case: with `used` at 206 a newline fills 206 and 207, and the terminator goes to 208, inside
    // the 210. The text "A\nB" becomes "A; B".
    for (const char* c = lists; *c != '\0' && used < 207; ++c) {
      if (*c == '\n') {
        text[used++] = ';';
        text[used++] = ' ';
      } else {
        text[used++] = *c;
      }
    }
    text[used] = '\0';
    SetResultSummary(text);
  }
  // The box can show several lines, so it formats the lists afresh and keeps the newlines that
  // Summarise replaces.
  static void Report(HWND, const BridgesResult& result) {
    char text[200];
    FormatBridges(result, text, sizeof text);
    MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
  }
};

// The two sides have no row here: their colours need no key, while the two pens have to be told
// apart.
const LegendRow kBipartiteLegend[] = {
    {LegendSample::Pen, EdgeClass::Tree, nullptr, "albero della visita"},
    {LegendSample::Pen, EdgeClass::Highlight, nullptr, "ciclo dispari"},
    {LegendSample::Number, EdgeClass::Unclassified, nullptr, nullptr},
};

// The two sides in the colouring's first two colours, joined by the walk's
// tree; or the odd cycle in the highlight pen, named in the box.
struct BipartiteSearch {
  // The walk needs no chosen source; directed edges count both ways, as the command's help text
  // tells the user.
  static BipartiteResult Run(const Graph& graph, int) { return Bipartite(graph); }
  static void Fold(Annotation& annotation, const Graph& graph, const BipartiteResult& result) {
    for (int v = 0; v < graph.VertexCount(); ++v) {
      // A negative side marks a vertex that was given none, which stays white; the others take the
      // fill of side 0 or 1.
      annotation.vertices[v].fill =
          result.side[v] >= 0 ? VertexFill(SideState(result.side[v])) : kWhiteFill;
      if (result.treeEdge[v] != Graph::kNoEdge)
        annotation.edges[result.treeEdge[v]] = EdgeClass::Tree;
    }
    // Runs after the tree's records are marked, because the odd cycle may use some of them: such a
    // record must end as Highlight, or the cycle would be drawn with gaps.
    for (int i = 0; i < result.cycleLength; ++i)
      annotation.edges[result.cycleEdge[i]] = EdgeClass::Highlight;
    annotation.legendRows = kBipartiteLegend;
  }
  static Playback Start(const Graph& graph, const Annotation& before,
                        const BipartiteResult& result) {
    Annotation start = before;
    for (int v = 0; v < graph.VertexCount(); ++v) start.vertices[v].fill = kWhiteFill;
    for (int id = 0; id < graph.RecordCount(); ++id) start.edges[id] = EdgeClass::Unclassified;
    start.legendRows = kBipartiteLegend;
    // The queue is empty at first and the steps fill it. The start picture is white and without
    // classes, so the sides and the tree appear only as the walk gives them.
    return MakePlayback(graph, start, kBipartiteTexts, result.trace, {DataKind::Queue});
  }
  // FormatBipartite wants the graph as well as the result, and Describe is not given one, so
  // g_graph must still be the graph that was searched.
  static void Describe(const BipartiteResult& result, char* text, int size) {
    FormatBipartite(g_graph, result, text, size);
  }
};

const LegendRow kEulerLegend[] = {
    {LegendSample::Pen, EdgeClass::Tree, nullptr, "cammino, numerato"},
    {LegendSample::Pen, EdgeClass::Highlight, nullptr, "percorso, in sospeso"},
    {LegendSample::Number, EdgeClass::Unclassified, nullptr, nullptr},
};

// True for the two answers that come with a walk. The other answers give a reason why there is
// none, and the functions below use this test to choose between drawing the walk and only
// explaining its absence.
bool Walks(const EulerResult& result) {
  return result.answer == EulerAnswer::Circuit || result.answer == EulerAnswer::Path;
}

// The walk's edges green, each labelled with its place along the walk in
// place of the weights (which come back with the next command); the walk or
// the reason there is none in a box.
struct EulerSearch {
  static EulerResult Run(const Graph& graph, int source) { return EulerPath(graph, source); }
  static void Fold(Annotation& annotation, const Graph&, const EulerResult& result) {
    // Without a walk the picture stays as it was, with the weights still on the edges and no
    // legend for a numbering that does not exist.
    if (!Walks(result)) return;
    annotation.labels = EdgeLabels::Numbers;
    // From the last, as the walk places them: a record walked both ways (a
    // directed graph's record in both cells) keeps its lower number.
    for (int i = result.length - 1; i >= 0; --i) {
      annotation.edges[result.edge[i]] = EdgeClass::Tree;
      // Places count from 1. If the walk takes the same record first and third, the loop writes 3
      // and then 1, and the label ends as 1.
      annotation.edgeNumbers[result.edge[i]] = i + 1;
    }
    annotation.legendRows = kEulerLegend;
  }
  static Playback Start(const Graph& graph, const Annotation& before, const EulerResult& result) {
    Annotation start = before;
    for (int id = 0; id < graph.RecordCount(); ++id) start.edges[id] = EdgeClass::Unclassified;
    // The records are cleared in both cases, but the labels change to numbers only when the walk
    // exists and there will be numbers to show.
    if (Walks(result)) {
      start.labels = EdgeLabels::Numbers;
      start.legendRows = kEulerLegend;
    }
    return MakePlayback(graph, start, kEulerTexts, result.trace, {DataKind::Stack});
  }
  // Covers both outcomes, as FormatEuler writes either the walk or the reason there is none; the
  // boxes below split them between Announce and Report.
  static void Summarise(const EulerResult& result) {
    char text[400];
    FormatEuler(g_graph, result, text, sizeof text);
    SetResultSummary(text);
  }
  static void Announce(HWND window, const EulerResult& result) {
    if (Walks(result)) return;
    char text[400];
    FormatEuler(g_graph, result, text, sizeof text);
    MessageBoxA(window, text, g_graph.Name(), MB_ICONINFORMATION);
  }
  static void Report(HWND, const EulerResult& result) {
    if (!Walks(result)) return;
    // Larger than the 400 of the summary, because the box lists the walk and its text grows with
    // the number of edges.
    char text[1024];
    FormatEuler(g_graph, result, text, sizeof text);
    MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
  }
};

// The first row shows how to read the labels; the three pens and numbers that Fold uses are
// explained by these rows, so a change of class there needs a change here.
const LegendRow kMaxFlowLegend[] = {
    {LegendSample::Number, EdgeClass::Unclassified, "3/5", "flusso/capacit\xE0"},
    {LegendSample::Pen, EdgeClass::Cut, nullptr, "taglio minimo"},
    {LegendSample::Pen, EdgeClass::Highlight, nullptr, "saturo, o cammino"},
    {LegendSample::Number, EdgeClass::Unclassified, nullptr, nullptr},
};

// Until a target can be chosen, the flow goes to the last vertex.
// The chosen target ("Scegli Destinazione"); without one, the last vertex.
int FlowTarget(const Graph& graph) {
  const int target = TargetVertex();
  // A target past the last vertex is treated as no choice at all. In a graph of 5 vertices, a
  // target of 2 is kept, while 7 or -1 gives 4. The graph needs at least one vertex, which the
  // command's kNeedsVertex asks for.
  return target >= 0 && target < graph.VertexCount() ? target : graph.VertexCount() - 1;
}

// Each record labelled "flow/capacity", the minimum cut's records in the cut
// pen, the other saturated ones highlighted, the source's side shaded; the
// value and the cut in a box.
struct MaxFlowSearch {
  // The target is settled before the search and travels in the result, so the later functions
  // compare result.source with result.target instead of asking for the choice again.
  static MaxFlowResult Run(const Graph& graph, int source) {
    return MaxFlow(graph, source, FlowTarget(graph));
  }
  // The gate for Fold, Summarise and Report: with a negative capacity, or a source that is its own
  // target, there is no flow to draw or tell. Start still makes a playback then, but without flow
  // labels, source or legend.
  static bool Flows(const MaxFlowResult& result) {
    return !result.negativeCapacity && result.source != result.target;
  }
  static void Fold(Annotation& annotation, const Graph& graph, const MaxFlowResult& result) {
    if (!Flows(result)) return;
    annotation.labels = EdgeLabels::Flows;
    for (int id = 0; id < graph.RecordCount(); ++id) {
      annotation.edgeNumbers[id] = result.flow[id];
      // A record is saturated when its flow equals its capacity: 5/5 is highlighted, 3/5 is not.
      // The test for a positive capacity keeps out 0/0, which would otherwise count as full.
      if (result.capacity[id] > 0 && result.flow[id] == result.capacity[id])
        annotation.edges[id] = EdgeClass::Highlight;
    }
    // The cut comes after the saturated records and overwrites their class, so that a record that
    // is both is drawn in the cut's pen.
    for (int k = 0; k < result.cutCount; ++k) annotation.edges[result.cut[k]] = EdgeClass::Cut;
    for (int v = 0; v < graph.VertexCount(); ++v) {
      // The vertices on the far side of the cut keep the fill they had, so the shading shows the
      // two sides.
      if (result.sourceSide[v]) annotation.vertices[v].fill = VertexFill(kDiscoveredState);
    }
    annotation.source = result.source;
    annotation.legendRows = kMaxFlowLegend;
  }
  static Playback Start(const Graph& graph, const Annotation& before, const MaxFlowResult& result) {
    Annotation start = before;
    if (Flows(result)) {
      start.labels = EdgeLabels::Flows;
      // The flow starts at nothing: a record of capacity 5 is labelled 0/5 at first, and the steps
      // raise the number as each augmenting path is found.
      for (int id = 0; id < graph.RecordCount(); ++id) start.edgeNumbers[id] = 0;
      start.source = result.source;
      start.legendRows = kMaxFlowLegend;
    }
    // The queue belongs to the breadth-first search for the next augmenting path, and starts
    // empty.
    return MakePlayback(graph, start, kMaxFlowTexts, result.trace, {DataKind::Queue});
  }
  static void Summarise(const MaxFlowResult& result) {
    if (!Flows(result)) return;
    char text[200];
    FormatMaxFlow(g_graph, result, text, sizeof text);
    SetResultSummary(text);
  }
  static void Announce(HWND window, const MaxFlowResult& result) {
    // The one outcome without a flow that is explained here. It also happens when no target is
    // chosen and the source is the last vertex, hence the words in brackets.
    if (result.source == result.target)
      Warn(window, "Flusso Massimo: la sorgente \xE8 anche la destinazione (l'ultimo vertice)");
  }
  static void Report(HWND, const MaxFlowResult& result) {
    if (!Flows(result)) return;
    char text[200];
    FormatMaxFlow(g_graph, result, text, sizeof text);
    MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
  }
};

// The values follow the order of AlgorithmCommand's fields. Entries that stop after the driver
// take the defaults: no theme, so the item sits in the popup itself, and no refusal text of their
// own. An entry with kNeedsVertex has an answer for the empty graph, the others have nullptr
// there. Ids must differ, because the lookup by id stops at the first match; new ones come from
// the range that begins at kFirstApplicationId.
const AlgorithmCommand kCommands[] = {
    {IDM_GRAPH_INFO, "Graph &Info", 'I', false, kNeedsNothing, ResultWindow::Main, LegendKind::None,
     nullptr, "Graph Info: il tipo del grafo e il numero di vertici e di archi.\n", nullptr,
     RunGraphInfoCommand},
    {IDM_BFS, "&BFS", 'B', false, kNeedsVertex | kNeedsSource, ResultWindow::Output,
     LegendKind::Levels, "BFS: il grafo non ha vertici",
     "BFS: visita in ampiezza dalla sorgente, livello per livello. Nella Output Window ogni "
     "vertice raggiunto mostra il suo livello (il numero di archi dalla sorgente), gli archi "
     "dell'albero sono verdi e spessi, i vertici non raggiunti restano bianchi.\n",
     &kBfsTexts, RunSearch<BfsSearch>},
    {IDM_DFS, "&DFS", 'D', false, kNeedsNothing, ResultWindow::Output, LegendKind::EdgeClasses,
     nullptr,
     "DFS: visita in profondit\xE0 da A, poi dai vertici non ancora visitati. Nella Output "
     "Window "
     "ogni vertice mostra i tempi di scoperta/fine e gli archi hanno il colore della loro "
     "classe: "
     "verdi e spessi quelli dell'albero, blu all'indietro, viola in avanti, rossi "
     "trasversali.\n",
     &kDfsTexts, RunSearch<DfsSearch>},
    {IDM_BELLMAN_FORD, "Bellmann Ford", 0, false, kNeedsSource, ResultWindow::Output,
     LegendKind::Distances, nullptr,
     "Bellmann Ford: le distanze minime dalla sorgente, scritte sotto i vertici nella Output "
     "Window, con gli archi dei cammini minimi in verde. Un ciclo negativo viene segnalato con "
     "i "
     "suoi vertici; nella Output Window i suoi archi sono rossi e spessi, l'arco che lo ha "
     "rivelato, se non ne fa parte, resta blu, e i vertici che il ciclo raggiunge sono rosa: i "
     "loro numeri non sono distanze.\n",
     &kBellmanFordTexts, RunSearch<BellmanFordSearch>},
    {IDM_COLORING, "Colorabilit\xE1", 0, true, kNeedsNothing, ResultWindow::Main, LegendKind::None,
     nullptr,
     "Colorabilit\xE1: colora i vertici con il minor numero di colori, fino a 11, in modo che "
     "due "
     "vertici collegati abbiano colori diversi.\n",
     &kColoringTexts, RunColoringCommand},
    {IDM_CLIQUE, "Clique", 0, false, kNeedsNothing, ResultWindow::Main, LegendKind::None, nullptr,
     "Clique: mostra in nero una clique pi\xF9 grande possibile, cio\xE8 un insieme di vertici "
     "collegati tutti tra loro.\n",
     &kCliqueTexts, RunCliqueCommand},
    {40400, "Componenti &Connesse", 'C', false, kNeedsVertex, ResultWindow::Output,
     LegendKind::None, "Componenti Connesse: il grafo non ha vertici",
     "Componenti Connesse: divide i vertici in gruppi collegati da archi, in un verso o "
     "nell'altro. Nella Output Window ogni componente ha un suo colore, e gli archi con cui la "
     "visita la percorre sono verdi e spessi.\n",
     &kComponentsTexts, RunSearch<ComponentsSearch>, AlgorithmTheme::Structure},
    {40410, "Di&jkstra", 'J', false, kNeedsVertex | kNeedsSource | kNeedsNonNegative,
     ResultWindow::Output, LegendKind::Distances, "Dijkstra: il grafo non ha vertici",
     "Dijkstra: le distanze minime dalla sorgente, se nessun arco ha peso negativo (un grafo "
     "non "
     "pesato pesa 1 per arco, un arco non orientato vale nei due versi). Nella Output Window "
     "ogni vertice raggiunto \xE8 nero con la sua distanza e gli archi dei cammini minimi sono "
     "verdi; con una destinazione (Scegli Destinazione) resta verde solo il cammino fino a "
     "essa, e un box ne d\xE0 i vertici e la lunghezza. Le somme sono a 64 bit: una distanza "
     "che non sta in 32 bit \xE8 scritta \"oltre\" sotto il vertice, e il box d\xE0 la "
     "lunghezza esatta.\n",
     &kDijkstraTexts, RunSearch<DijkstraSearch>, AlgorithmTheme::Paths,
     "Dijkstra richiede pesi non negativi: usare Bellmann Ford"},
    {40411, "P&rim", 'R', false, kNeedsVertex | kNeedsSource | kNeedsUndirected,
     ResultWindow::Output, LegendKind::SpanningTree, "Prim: il grafo non ha vertici",
     "Prim: l'albero di peso minimo di un grafo non orientato, fatto crescere dalla sorgente "
     "un "
     "arco alla volta (un grafo non pesato pesa 1 per arco); se il grafo non \xE8 connesso, "
     "ogni "
     "altro pezzo dal suo vertice di indice minore, e un box dice quanti alberi ha la foresta "
     "e il peso totale. Nella Output Window gli archi dell'albero sono verdi e spessi, gli "
     "altri "
     "grigi.\n",
     &kPrimTexts, RunSearch<PrimSearch>, AlgorithmTheme::Trees,
     "Prim e Kruskal richiedono un grafo non orientato"},
    {40412, "&Kruskal", 'K', false, kNeedsVertex | kNeedsUndirected, ResultWindow::Output,
     LegendKind::SpanningTree, "Kruskal: il grafo non ha vertici",
     "Kruskal: l'albero (o la foresta) di peso minimo di un grafo non orientato, prendendo gli "
     "archi dal pi\xF9 leggero e scartando quelli che chiuderebbero un ciclo; il Passo a Passo "
     "nomina ogni arco e i due gruppi di vertici che unisce. Nella Output Window gli archi "
     "dell'albero sono verdi e spessi, gli altri grigi, e un box d\xE0 il peso totale.\n",
     &kKruskalTexts, RunSearch<KruskalSearch>, AlgorithmTheme::Trees,
     "Prim e Kruskal richiedono un grafo non orientato"},
    {40415, "Floyd &Warshall", 'W', false, kNeedsVertex | kNeedsSource, ResultWindow::Output,
     LegendKind::Distances, "Floyd Warshall: il grafo non ha vertici",
     "Floyd Warshall: le distanze minime fra tutte le coppie di vertici, con pesi anche "
     "negativi, nella finestra Matrice delle distanze (riga: da, colonna: a; inf se non c'\xE8 "
     "cammino, oltre se la somma non sta in 32 bit; nel Passo a Passo la cella appena "
     "abbassata \xE8 gialla). Sotto i vertici le distanze dalla sorgente; con una "
     "destinazione il cammino minimo \xE8 verde e un box lo d\xE0. Un ciclo negativo \xE8 "
     "nominato in un box e i suoi archi sono rossi e spessi, come quelli di Bellmann Ford.\n",
     &kFloydWarshallTexts, RunSearch<FloydWarshallSearch>, AlgorithmTheme::Paths},
    {40440, "Componenti &Fortemente Connesse", 'F', false, kNeedsVertex | kNeedsDirected,
     ResultWindow::Output, LegendKind::None,
     "Componenti Fortemente Connesse: il grafo non ha vertici",
     "Componenti Fortemente Connesse: in un grafo orientato, i gruppi di vertici che si "
     "raggiungono l'un l'altro seguendo le frecce (algoritmo di Tarjan). Nella Output Window "
     "ogni componente ha un suo colore e ogni vertice mostra il suo indice di scoperta e il "
     "suo "
     "low-link; un box elenca le componenti.\n",
     &kStrongComponentsTexts, RunSearch<StrongComponentsSearch>, AlgorithmTheme::Structure,
     "Componenti Fortemente Connesse: il grafo deve essere orientato; per un grafo non "
     "orientato usare Componenti Connesse"},
    {40441, "Po&nti e Punti di Articolazione", 'N', false, kNeedsVertex | kNeedsUndirected,
     ResultWindow::Output, LegendKind::None,
     "Ponti e Punti di Articolazione: il grafo non ha vertici",
     "Ponti e Punti di Articolazione: in un grafo non orientato, gli archi e i vertici che, "
     "tolti, dividono una componente in due. Nella Output Window i ponti sono arancioni e "
     "spessi, i punti di articolazione cerchiati in rosso scuro; un box li elenca.\n",
     &kBridgesTexts, RunSearch<BridgesSearch>, AlgorithmTheme::Structure},
    {40442, "Bip&artito?", 'A', false, kNeedsVertex, ResultWindow::Output, LegendKind::None,
     "Bipartito?: il grafo non ha vertici",
     "Bipartito?: se i vertici si dividono in due parti con ogni arco tra le due, colorate "
     "nella Output Window con due colori; altrimenti un ciclo dispari, arancione e nominato in "
     "un box. Gli archi orientati contano nei due versi.\n",
     &kBipartiteTexts, RunSearch<BipartiteSearch>, AlgorithmTheme::Structure},
    {40413, "Ordinamento &Topologico", 'T', true, kNeedsVertex | kNeedsDirected,
     ResultWindow::Output, LegendKind::Order, "Ordinamento Topologico: il grafo non ha vertici",
     "Ordinamento Topologico: in un grafo orientato, un ordine dei vertici in cui ogni arco va "
     "da un vertice a uno che lo segue, dato dalla visita in profondit\xE0 (l'ultimo vertice "
     "finito \xE8 il primo). Ogni vertice mostra la sua posizione e un box d\xE0 l'ordine; se "
     "il grafo ha un ciclo, il box lo nomina e la Output Window lo mostra in blu.\n",
     &kTopologicalTexts,
     RunSearch<TopologicalSearch<TopologicalByDfs, &kTopologicalTexts, DataKind::Stack>>,
     AlgorithmTheme::Structure, "L'ordinamento topologico richiede un grafo orientato"},
    {40414, "Ka&hn", 'H', false, kNeedsVertex | kNeedsDirected, ResultWindow::Output,
     LegendKind::Order, "Kahn: il grafo non ha vertici",
     "Kahn: lo stesso ordinamento togliendo uno alla volta i vertici senza archi entranti, il "
     "primo per indice; un ciclo resta tra i vertici che non si possono togliere.\n",
     &kKahnTexts,
     RunSearch<TopologicalSearch<TopologicalByKahn, &kKahnTexts, DataKind::PriorityQueue>>,
     AlgorithmTheme::Structure, "L'ordinamento topologico richiede un grafo orientato"},
    {40443, "Cammino &Euleriano", 'E', true, kNeedsVertex | kNeedsSource, ResultWindow::Output,
     LegendKind::None, "Cammino Euleriano: il grafo non ha vertici",
     "Cammino Euleriano: un cammino che percorre ogni arco una volta (algoritmo di "
     "Hierholzer), "
     "chiuso se possibile, dalla sorgente se pu\xF2 iniziarlo, altrimenti dal primo vertice che "
     "pu\xF2. Nella Output Window gli archi del cammino sono verdi e portano il loro numero "
     "d'ordine al posto del peso; un box lo elenca. Se non esiste, il box dice perch\xE9: pi\xF9 "
     "di due vertici di grado dispari, archi uscenti ed entranti non bilanciati (in un grafo "
     "orientato ogni vertice ne ha tanti quanti, salvo l'inizio con uno uscente in pi\xF9 e la "
     "fine con uno entrante in pi\xF9), o archi in pi\xF9 componenti.\n",
     &kEulerTexts, RunSearch<EulerSearch>, AlgorithmTheme::Paths},
    {40444, "F&lusso Massimo", 'L', false, kNeedsVertex | kNeedsSource | kNeedsNonNegative,
     ResultWindow::Output, LegendKind::None, "Flusso Massimo: il grafo non ha vertici",
     "Flusso Massimo: il flusso pi\xF9 grande dalla sorgente alla destinazione (Scegli "
     "Destinazione; senza, all'ultimo vertice), un cammino aumentante alla volta (algoritmo "
     "di Edmonds e Karp); le capacit\xE0 sono i pesi (1 in un "
     "grafo non pesato) e un arco non orientato porta la sua nei due versi. Nella Output "
     "Window "
     "ogni arco mostra flusso/capacit\xE0, gli archi del taglio minimo sono viola, gli altri "
     "saturi arancioni, e i vertici dal lato della sorgente grigi; un box d\xE0 il valore e il "
     "taglio.\n",
     &kMaxFlowTexts, RunSearch<MaxFlowSearch>, AlgorithmTheme::Flows,
     "Flusso Massimo: le capacit\xE0 sono i pesi degli archi e nessuna pu\xF2 essere negativa"},
};

// The popup grew past what a glance takes in, so the later commands go by the
// part of the course they belong to.
const ThemeMenu kThemes[] = {
    {AlgorithmTheme::Paths, "&Cammini", 'C'},
    {AlgorithmTheme::Trees, "&Alberi", 'A'},
    {AlgorithmTheme::Structure, "&Struttura", 'S'},
    {AlgorithmTheme::Flows, "&Flussi", 'F'},
};

}  // namespace

// The span covers the static table itself, with its length taken from the array, so it stays valid
// while the program runs and a new entry needs no count to be updated.
std::span<const AlgorithmCommand> AlgorithmCommands() { return kCommands; }

// In the order of the submenus; AlgorithmTheme::None has no row, as it stands for the popup
// itself.
std::span<const ThemeMenu> AlgorithmThemes() { return kThemes; }

// The nullptr at the end is the normal answer for a command with no theme, so the caller must test
// for it before reading the menu's text. A new theme needs its row in kThemes, or its commands are
// treated as having none.
const ThemeMenu* ThemeOf(const AlgorithmCommand& command) {
  for (const ThemeMenu& theme : kThemes) {
    if (theme.theme == command.theme) return &theme;
  }
  return nullptr;
}

// A plain walk through the table, which is short. An id that belongs to no algorithm command gives
// nullptr, which lets a caller tell these commands from other menu items. The pointer refers to
// the table's own entry and is not to be freed.
const AlgorithmCommand* FindAlgorithmCommand(UINT id) {
  for (const AlgorithmCommand& command : kCommands) {
    if (command.id == id) return &command;
  }
  return nullptr;
}

// Tries the range from its start, both ends included: with 40400 taken by Componenti Connesse, the
// next candidate is 40401. The answer depends on the table and may change when a command is added,
// so it is to be asked for and not written down. 0 means that all 100 identifiers are in use.
UINT UnusedApplicationId() {
  for (UINT id = kFirstApplicationId; id <= kLastApplicationId; ++id) {
    if (FindAlgorithmCommand(id) == nullptr) return id;
  }
  return 0;
}
