// Step-by-step playback of a search: the picture after each event of the
// search's own trace, and one line saying what that event did. Pure: it keeps
// the graph as it was searched, so later edits cannot put the trace out of step.
#pragma once

#include "algorithms/bellman_ford.h"
#include "algorithms/bfs.h"
#include "algorithms/dfs.h"
#include "algorithms/trace.h"
#include "graph/annotation.h"
#include "graph/graph.h"

enum class PlaybackSearch { Dfs, Bfs, BellmanFord };

struct Playback {
  PlaybackSearch search = PlaybackSearch::Dfs;
  Graph graph;
  // The picture before the first event: the command's starting picture with
  // what the search resets (every vertex white and every examined record
  // unclassified for DFS and BFS, distances from scratch for Bellman-Ford).
  Annotation start;
  Trace trace;
};

// `before` is the picture the command starts from.
Playback MakeDfsPlayback(const Graph& graph, const Annotation& before, const DfsResult& result);
Playback MakeBfsPlayback(const Graph& graph, const Annotation& before, const BfsResult& result);
Playback MakeBellmanFordPlayback(const Graph& graph, const Annotation& before,
                                 const ShortestPaths& paths);

int StepCount(const Playback& playback);
// After the first `steps` events (clamped to 0 ... StepCount); after all of
// them it equals the command's folded result.
Annotation AnnotationAfter(const Playback& playback, int steps);
// "Passo 3/40: Scoperto C al tempo 3 (da B)", Windows-1252, at most size - 1
// characters.
void DescribeStep(const Playback& playback, int steps, char* text, int size);
