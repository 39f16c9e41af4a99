// How each search's result goes into the annotation both windows paint: the
// longer folds, which the table of the algorithm commands names (a fold of a
// few lines may sit in its entry). The commands fold the result at once;
// playback builds the same picture step by step, and its last step must come
// out equal to these.
#pragma once

#include "algorithms/bellman_ford.h"
#include "algorithms/bfs.h"
#include "algorithms/clique.h"
#include "algorithms/coloring.h"
#include "algorithms/dfs.h"
#include "graph/annotation.h"
#include "graph/graph.h"

// Every vertex finished with its times; every examined record its class.
void FoldDfs(Annotation& annotation, const Graph& graph, const DfsResult& result);
// The search's own picture: reached vertices finished with their levels,
// the others white; tree records Tree and every other record unclassified;
// no times, since they would cover the levels.
void FoldBfs(Annotation& annotation, const Graph& graph, const BfsResult& result);
// Distances of every vertex, the parents' records Tree, other records as they
// were; with a negative cycle the violating record Back, the named cycle's
// records NegativeCycle (the violating one too when it lies on the cycle) and
// the vertices the cycle reaches filled as having no distance.
void FoldShortestPaths(Annotation& annotation, const Graph& graph, const ShortestPaths& paths);
// Distances, or a negative cycle with the violating edge on it or apart.
LegendKind ShortestPathsLegend(const Graph& graph, const ShortestPaths& paths);
// Each coloured vertex in its colour's fill; a vertex not reached yet has no
// colour and is drawn white.
void FoldColoring(Annotation& annotation, const Graph& graph, const ColoringAttempt& attempt);
// The members drawn as finished vertices are, the others white.
void FoldClique(Annotation& annotation, const Graph& graph, const CliqueAttempt& attempt);
