/*
 * Copies what a finished search found into the annotation, vertex arrays by vertex index and edge
 * classes by record id. The folds keep no state, and each writes just the fields its picture
 * needs: whatever else the annotation held stays, so leftovers of another search must be cleared
 * beforehand. For a negative cycle the edge classes and the legend are worked out separately and
 * have to agree on whether the violating record lies on the cycle.
 */
#include "app/result_folds.h"

#include "draw/palette.h"

void FoldDfs(Annotation& annotation, const Graph& graph, const DfsResult& result) {
  for (int i = 0; i < graph.VertexCount(); ++i) {
    VertexAnnotation& vertex = annotation.vertices[i];
    vertex.fill = VertexFill(kFinishedState);
    vertex.discovery = result.discovery[i];
    vertex.finish = result.finish[i];
  }
  for (int id = 0; id < graph.RecordCount(); ++id) {
    // An unclassified record keeps the class the annotation already had.
    if (result.edgeClass[id] != EdgeClass::Unclassified)
      annotation.edges[id] = result.edgeClass[id];
  }
  annotation.legend = LegendKind::EdgeClasses;
}

void FoldBfs(Annotation& annotation, const Graph& graph, const BfsResult& result) {
  for (int i = 0; i < graph.VertexCount(); ++i) {
    VertexAnnotation& vertex = annotation.vertices[i];
    // Level 0 counts as reached; a negative level means the search never got there.
    const bool reached = result.level[i] >= 0;
    vertex.fill = reached ? VertexFill(kFinishedState) : kWhiteFill;
    vertex.distance = reached ? result.level[i] : kNoNumber;
    vertex.discovery = -1;
    vertex.finish = -1;
  }
  // Wiped before the tree records are marked: the other way round would erase them.
  for (int id = 0; id < graph.RecordCount(); ++id) annotation.edges[id] = EdgeClass::Unclassified;
  for (int i = 0; i < graph.VertexCount(); ++i) {
    if (result.treeEdge[i] != Graph::kNoEdge)
      annotation.edges[result.treeEdge[i]] = EdgeClass::Tree;
  }
  annotation.source = result.source;
  annotation.legend = LegendKind::Levels;
}

void FoldShortestPaths(Annotation& annotation, const Graph& graph, const ShortestPaths& paths) {
  const int n = graph.VertexCount();
  // Bellman Ford has no infinite distance: 32767 is its "not reached".
  for (int k = 0; k < n; ++k) {
    annotation.vertices[k].distance =
        paths.distance[k] == kNoDistance ? kNoNumber : paths.distance[k];
  }
  for (int k = 0; k < n; ++k) {
    const int id = graph.EdgeId(paths.parent[k], k);
    if (id != Graph::kNoEdge) annotation.edges[id] = EdgeClass::Tree;
  }
  annotation.legend = LegendKind::Distances;
  // Order matters, as later classes overwrite earlier ones. With violating record 7 and cycle 5,
  // 7, 9, record 7 becomes Back, then NegativeCycle; with cycle 5, 9 it stays Back.
  if (paths.negativeCycle) {
    annotation.edges[graph.EdgeId(paths.violatingFrom, paths.violatingTo)] = EdgeClass::Back;
    for (int i = 0; i < paths.cycle.length; ++i)
      annotation.edges[paths.cycle.edge[i]] = EdgeClass::NegativeCycle;
    bool undefined[kMaxVertices];
    ReachedFromCycle(graph, paths.cycle, undefined);
    for (int k = 0; k < n; ++k) {
      // Only the fill changes; the number stored above stays.
      if (undefined[k]) annotation.vertices[k].fill = kUndefinedDistanceFill;
    }
    annotation.legend = ShortestPathsLegend(graph, paths);
  }
  if (paths.source >= 0 && paths.source < n) annotation.source = paths.source;
}

LegendKind ShortestPathsLegend(const Graph& graph, const ShortestPaths& paths) {
  if (!paths.negativeCycle) return LegendKind::Distances;
  const int violating = graph.EdgeId(paths.violatingFrom, paths.violatingTo);
  // Compares record ids: violating record 7 in cycle 5, 7, 9 gives NegativeCycle, in cycle 5, 9
  // the legend with both entries.
  for (int i = 0; i < paths.cycle.length; ++i) {
    if (paths.cycle.edge[i] == violating) return LegendKind::NegativeCycle;
  }
  return LegendKind::NegativeCycleAndRelaxableEdge;
}

void FoldColoring(Annotation& annotation, const Graph& graph, const ColoringAttempt& attempt) {
  for (int i = 0; i < graph.VertexCount(); ++i) {
    annotation.vertices[i].fill = VertexFill(attempt.state[i]);
  }
}

void FoldClique(Annotation& annotation, const Graph& graph, const CliqueAttempt& attempt) {
  for (int i = 0; i < graph.VertexCount(); ++i) {
    annotation.vertices[i].fill = attempt.member[i] ? VertexFill(kFinishedState) : kWhiteFill;
  }
}
