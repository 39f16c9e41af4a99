// Step-by-step playback of a search: the picture after each step of the
// search's own trace, and one line saying what that step did. Pure: it keeps
// the graph as it was searched, so later edits cannot put the trace out of step.
// Nothing here is written for one search: the steps say what they change.
#pragma once

#include "algorithms/bellman_ford.h"
#include "algorithms/bfs.h"
#include "algorithms/dfs.h"
#include "algorithms/trace.h"
#include "graph/annotation.h"
#include "graph/graph.h"

struct Playback {
  Graph graph;
  // The picture before the first step: the command's starting picture with
  // what the search resets (every vertex white and every examined record
  // unclassified for DFS and BFS, distances from scratch for Bellman-Ford).
  Annotation start;
  // The search's data before its first step.
  DataSnapshot startData;
  const StepTexts* texts = nullptr;
  Trace trace;
};

// `start` is the picture before the first step.
Playback MakePlayback(const Graph& graph, const Annotation& start, const StepTexts& texts,
                      const Trace& trace, const DataSnapshot& startData = DataSnapshot{});

// The starting pictures of the three path searches, from the picture the
// command starts from (`before`).
Playback MakeDfsPlayback(const Graph& graph, const Annotation& before, const DfsResult& result);
Playback MakeBfsPlayback(const Graph& graph, const Annotation& before, const BfsResult& result);
Playback MakeBellmanFordPlayback(const Graph& graph, const Annotation& before,
                                 const ShortestPaths& paths);

int StepCount(const Playback& playback);
// After the first `steps` steps (clamped to 0 ... StepCount); after all of
// them it equals the command's folded result.
Annotation AnnotationAfter(const Playback& playback, int steps);
// The search's data after the first `steps` steps.
DataSnapshot DataAfter(const Playback& playback, int steps);
// The pseudocode line (from 1) the last of the first `steps` steps executes;
// 0 before the first.
int PseudocodeLineAfter(const Playback& playback, int steps);
// "Passo 3/40: Scoperto C al tempo 3 (da B)", Windows-1252, at most size - 1
// characters.
void DescribeStep(const Playback& playback, int steps, char* text, int size);
// The line of the step at `index` (from 0); a line that says nothing out of
// the trace.
const StepLine& StepLineOf(const Playback& playback, int index);
// `pattern`, a sentence with the placeholders of a step line, said of the
// step at `index` as its line would say it; "" out of the trace.
void FormatStepText(const Playback& playback, int index, const char* pattern, char* text, int size);
