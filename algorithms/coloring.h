// The smallest vertex colouring with up to kMostColors colours, as a
// backtracking search defines it: colours tried in ascending order, vertices
// in index order, an edge in either cell direction joining two vertices.
//
// The map of the colouring solver.
//
// Contract: every attempt ColorGraph returns (its states included, on
// failure too) is exactly what the plain backtracking leaves, the reference
// that tests/algorithms/coloring_differential_test.cpp writes out
// (PlainColoring), only without its k^n walks.
//
// Call path, each file's role:
//   coloring.cpp               ColorGraph and ColorFrom: the lexicographic build
//                              of the backtracking's answer from a few exact
//                              colourability questions
//   coloring_solver.cpp        CanColor: one question, answered by the two
//                              searches below in rounds of doubling budgets
//   coloring_contraction.cpp   the palette drawn into the graph, so that each
//                              question is a plain one, all colours alike
//   coloring_vertex_search.cpp SearchVertices: DSATUR branch and bound
//   coloring_cover.cpp         CoverSearch: class-by-class partition search
//   coloring_fractional.cpp    NeedsMoreColors: the fractional lower bound
//   failed_sets.h              FailedSets: exact record of failed vertex sets
//   search_masks.h             vertex sets as bit masks, the adjacency views
//
// Invariants each layer relies on, and the test that guards each:
//   - the build asks only questions whose answer decides the backtracking's
//     next state: ColoringDifferentialTest (every attempt, a start part way,
//     the hard graphs' recorded results), ColoringTest.AttemptsOfSmallGraphs
//   - CanColor is exact around a palette, the capped vertex getting its
//     smallest colour: ColoringSolverTest.AroundAPaletteTheCappedVertexGets-
//     ItsSmallestColour
//   - a colouring either search reports is proper and uses colours below the
//     count; "no colouring" only when none exists; kGaveUp only at the
//     budget: ColoringSolverTest.ClassByClassSearchAgreesWithBacktracking,
//     ...ClassByClassSearchGivesUpAtItsBudget
//   - the fractional bound rules out only counts that fail:
//     ColoringSolverTest.FractionalBoundRulesOutOnlyCountsThatFail
//   - a failed set stays failed as palettes grow and never reports a set it
//     was not given: ColoringSolverTest.FailedSetsRememberExactlyWhatFailed-
//     ThroughGrowth
//   - ColorFrom outside the vertices or the counts leaves the states alone,
//     and any count above the vertices behaves as kMaxColors:
//     ColoringTest.CallsOutsideTheSearchChangeNothing
//   - a start part way agrees with a start from A:
//     ColoringTest.HardGraphsAgreeWithThemselvesFromAnyStart
//
// A regression is a slower worst case on the graphs that define it: run
//   build/bench/bench_searches --benchmark_filter=coloring/
// (every attempt on the hardest graphs known, kClimbed, beside the plain
// search; the table at its end names the slowest), and, for new hard graphs,
//   build/bench/adversary --minutes 30 --one-way-threads 2 --out climbed.txt
//   build/bench/adversary --measure climbed.txt
// whose slowest graphs join kClimbed. The measurements behind the constants
// are in docs/coloring-measurements.md.
#pragma once

#include <cstdint>

#include "graph/graph.h"

constexpr int kMostColors = 11;
constexpr int32_t kNoColor = -1;

// The states that backtracking over vertices v.. with k colours leaves, given
// the colours of the vertices before v in state: on success the first proper
// colouring in that order, on failure the last colour (k - 1) on every vertex
// that search reaches. Vertices it does not reach keep their state.
bool ColorFrom(const Graph& graph, int v, int k, int32_t state[kMaxVertices]);
// Whether vertex v's colour differs from those of its neighbours below it.
bool ColorFits(const Graph& graph, int v, const int32_t state[kMaxVertices]);

struct ColoringAttempt {
  int colors = 0;
  bool colored = false;
  int32_t state[kMaxVertices];  // a colour index, or kNoColor
};

// The command's attempts with 1, 2, ... colours up to the first that works or
// kMostColors; none for a graph without vertices.
struct ColoringRun {
  int attemptCount = 0;
  ColoringAttempt attempts[kMostColors];
};

ColoringRun ColorGraph(const Graph& graph);
