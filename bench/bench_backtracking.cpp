// Recording the colouring's and the clique's playback where it costs most:
// the plain backtracking runs past the cap, so the recording stops at 5000
// steps and the count of the whole search runs on to its own bound. The
// hard graph's colouring and the complete graph's clique both reach that
// bound; the drawn graph's colouring is counted to its end past the cap.
#include <benchmark/benchmark.h>

#include "algorithms/clique_steps.h"
#include "algorithms/coloring_steps.h"
#include "tests/algorithms/hard_graphs.h"
#include "tests/algorithms/search_graphs.h"

namespace {

void RecordColouring(benchmark::State& state, const Graph& graph) {
  const ColoringRun run = ColorGraph(graph);
  const ColoringAttempt& shown = run.attempts[run.attemptCount - 1];
  int32_t full = 0;
  for (auto _ : state) {
    const ColoringSteps steps = RecordColoring(graph, shown);
    full = steps.fullSteps;
    benchmark::DoNotOptimize(steps.trace.data());
  }
  state.counters["full_steps"] = full;
}

void BM_ColouringPlaybackHardGraph(benchmark::State& state) {
  RecordColouring(state, search_test::FromHard(search_test::kHardGraphs[0]));
}
BENCHMARK(BM_ColouringPlaybackHardGraph)->Unit(benchmark::kMillisecond);

// The first drawn graph whose plain search passes the cap within the count's
// bound, as the playback test finds it.
void BM_ColouringPlaybackCountedPastTheCap(benchmark::State& state) {
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    const Graph graph =
        search_test::DrawGraph(12 + static_cast<int>(seed % 6), seed * 40503u).graph;
    const ColoringRun run = ColorGraph(graph);
    const ColoringSteps steps = RecordColoring(graph, run.attempts[run.attemptCount - 1]);
    if (steps.capped && steps.fullSteps > 0) {
      RecordColouring(state, graph);
      return;
    }
  }
  state.SkipWithError("no graph counted past the cap");
}
BENCHMARK(BM_ColouringPlaybackCountedPastTheCap)->Unit(benchmark::kMillisecond);

void BM_CliquePlaybackCompleteGraph(benchmark::State& state) {
  const Graph graph = search_test::Complete(kMaxVertices);
  const CliqueRun run = FindLargestClique(graph);
  const CliqueAttempt& shown = run.attempts[run.attemptCount - 1];
  for (auto _ : state) {
    const CliqueSteps steps = RecordClique(graph, shown);
    benchmark::DoNotOptimize(steps.trace.data());
  }
}
BENCHMARK(BM_CliquePlaybackCompleteGraph)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
