// A step's picture is replayed from the start each time: a trace holds at most
// some thousands of events, so this costs microseconds and makes a step back
// exactly the inverse of a step forward. Bellman-Ford's tree is the records of
// the parents at that moment, so a record that stops being a parent's gets back
// the class it had before the search.
#include "app/playback.h"

#include <algorithm>
#include <cstdio>

#include "app/result_folds.h"
#include "draw/palette.h"

namespace {

constexpr int32_t kDiscoveredState = 1;
constexpr int32_t kFinishedState = 2;

// The records the search looks at, so that they start unclassified.
void ClearExaminedRecords(Playback& playback) {
  for (const TraceEvent& event : playback.trace) {
    if (event.edge != Graph::kNoEdge) playback.start.edges[event.edge] = EdgeClass::Unclassified;
  }
}

void ApplyBellmanFord(const Playback& playback, int steps, Annotation& picture) {
  int parentRecord[kMaxVertices];
  std::fill(parentRecord, parentRecord + kMaxVertices, Graph::kNoEdge);
  int markCount = 0;
  int marked[kMaxVertices + 1];
  EdgeClass mark[kMaxVertices + 1];
  NegativeCycle cycle;
  for (int i = 0; i < steps; ++i) {
    const TraceEvent& event = playback.trace[i];
    if (event.kind == TraceKind::Improve) {
      picture.vertices[event.vertex].distance = event.value;
      parentRecord[event.vertex] = event.edge;
    } else if (event.kind == TraceKind::Violation || event.kind == TraceKind::Cycle) {
      if (markCount <= kMaxVertices) {
        marked[markCount] = event.edge;
        mark[markCount++] =
            event.kind == TraceKind::Cycle ? EdgeClass::NegativeCycle : EdgeClass::Back;
      }
      if (event.kind == TraceKind::Cycle && cycle.length < kMaxVertices)
        cycle.vertex[cycle.length++] = event.from;
    }
  }
  for (int record : parentRecord) {
    if (record != Graph::kNoEdge) picture.edges[record] = EdgeClass::Tree;
  }
  for (int i = 0; i < markCount; ++i) picture.edges[marked[i]] = mark[i];
  // The cycle's reach once the whole cycle is on the picture.
  if (steps == StepCount(playback) && cycle.length > 0) {
    bool undefined[kMaxVertices];
    ReachedFromCycle(playback.graph, cycle, undefined);
    for (int k = 0; k < playback.graph.VertexCount(); ++k) {
      if (undefined[k]) picture.vertices[k].fill = kUndefinedDistanceFill;
    }
  }
}

void Apply(const TraceEvent& event, Annotation& picture) {
  VertexAnnotation* vertex = event.vertex >= 0 ? &picture.vertices[event.vertex] : nullptr;
  switch (event.kind) {
    case TraceKind::Discover:
      vertex->fill = VertexFill(kDiscoveredState);
      vertex->discovery = event.value;
      break;
    case TraceKind::Finish:
      vertex->fill = VertexFill(kFinishedState);
      vertex->finish = event.value;
      break;
    case TraceKind::Classify:
      picture.edges[event.edge] = event.edgeClass;
      break;
    case TraceKind::Enqueue:
      vertex->fill = VertexFill(kDiscoveredState);
      vertex->distance = event.value;
      if (event.edge != Graph::kNoEdge) picture.edges[event.edge] = EdgeClass::Tree;
      break;
    case TraceKind::Dequeue:
      vertex->fill = VertexFill(kFinishedState);
      break;
    default:
      break;
  }
}

// Windows-1252 has no arrow; "->" reads as one.
int Describe(const Playback& playback, const TraceEvent& event, char* text, int size) {
  const char vertex = event.vertex >= 0 ? Graph::VertexName(event.vertex) : '?';
  const char from = event.from >= 0 ? Graph::VertexName(event.from) : '?';
  switch (event.kind) {
    case TraceKind::Discover:
      if (event.from < 0)
        return std::snprintf(text, size, "Scoperto %c al tempo %d (radice)", vertex, event.value);
      return std::snprintf(text, size, "Scoperto %c al tempo %d (da %c)", vertex, event.value,
                           from);
    case TraceKind::Finish:
      return std::snprintf(text, size, "Terminato %c al tempo %d", vertex, event.value);
    case TraceKind::Classify: {
      static const char* const kNames[] = {"albero", "all'indietro",  "trasversale", "in avanti",
                                           "?",      "ciclo negativo"};
      return std::snprintf(text, size, "Arco %c->%c: %s", from, vertex,
                           kNames[static_cast<int>(event.edgeClass)]);
    }
    case TraceKind::Enqueue:
      if (event.from < 0)
        return std::snprintf(text, size, "In coda %c al livello 0 (sorgente)", vertex);
      return std::snprintf(text, size, "In coda %c al livello %d (da %c)", vertex, event.value,
                           from);
    case TraceKind::Dequeue:
      return std::snprintf(text, size, "Estratto %c dalla coda: se ne esaminano i vicini", vertex);
    case TraceKind::Pass: {
      const int passes = playback.graph.VertexCount() - 1;
      // Only a pass that lowered no distance ends the trace before the last one.
      if (event.value < passes && &event == &playback.trace.back()) {
        return std::snprintf(text, size,
                             "Passata %d di %d: nessuna distanza cambia, le passate seguenti non "
                             "servono",
                             event.value, passes);
      }
      return std::snprintf(text, size, "Passata %d di %d sugli archi", event.value, passes);
    }
    case TraceKind::Improve:
      return std::snprintf(text, size, "Arco %c->%c rilassato: distanza di %c = %d", from, vertex,
                           vertex, event.value);
    case TraceKind::Violation:
      return std::snprintf(text, size, "Arco %c->%c ancora rilassabile: ciclo negativo", from,
                           vertex);
    case TraceKind::Cycle:
      return std::snprintf(text, size, "Ciclo negativo: arco %c->%c", from, vertex);
  }
  return 0;
}

Playback Begin(PlaybackSearch search, const Graph& graph, const Annotation& before,
               const Trace& trace) {
  Playback playback;
  playback.search = search;
  playback.graph = graph;
  playback.start = before;
  playback.trace = trace;
  return playback;
}

}  // namespace

Playback MakeDfsPlayback(const Graph& graph, const Annotation& before, const DfsResult& result) {
  Playback playback = Begin(PlaybackSearch::Dfs, graph, before, result.trace);
  for (int i = 0; i < graph.VertexCount(); ++i) {
    VertexAnnotation& vertex = playback.start.vertices[i];
    vertex.fill = kWhiteFill;
    vertex.discovery = -1;
    vertex.finish = -1;
  }
  ClearExaminedRecords(playback);
  playback.start.legend = LegendKind::EdgeClasses;
  return playback;
}

Playback MakeBfsPlayback(const Graph& graph, const Annotation& before, const BfsResult& result) {
  Playback playback = Begin(PlaybackSearch::Bfs, graph, before, result.trace);
  for (int i = 0; i < graph.VertexCount(); ++i) {
    playback.start.vertices[i] = VertexAnnotation{};
  }
  for (int id = 0; id < graph.RecordCount(); ++id) {
    playback.start.edges[id] = EdgeClass::Unclassified;
  }
  playback.start.source = result.source;
  playback.start.legend = LegendKind::Levels;
  return playback;
}

Playback MakeBellmanFordPlayback(const Graph& graph, const Annotation& before,
                                 const ShortestPaths& paths) {
  Playback playback = Begin(PlaybackSearch::BellmanFord, graph, before, paths.trace);
  const int n = graph.VertexCount();
  for (int i = 0; i < n; ++i) {
    playback.start.vertices[i].distance = i == paths.source ? 0 : kNoDistance;
  }
  playback.start.legend = ShortestPathsLegend(graph, paths);
  if (paths.source >= 0 && paths.source < n) playback.start.source = paths.source;
  return playback;
}

int StepCount(const Playback& playback) { return static_cast<int>(playback.trace.size()); }

Annotation AnnotationAfter(const Playback& playback, int steps) {
  steps = std::clamp(steps, 0, StepCount(playback));
  Annotation picture = playback.start;
  if (playback.search == PlaybackSearch::BellmanFord) {
    ApplyBellmanFord(playback, steps, picture);
  } else {
    for (int i = 0; i < steps; ++i) Apply(playback.trace[i], picture);
  }
  return picture;
}

void DescribeStep(const Playback& playback, int steps, char* text, int size) {
  if (size <= 0) return;
  const int count = StepCount(playback);
  steps = std::clamp(steps, 0, count);
  int used = std::snprintf(text, size, "Passo %d/%d: ", steps, count);
  if (used < 0 || used >= size) return;
  if (steps == 0) {
    std::snprintf(text + used, size - used,
                  "inizio (Destra o Spazio avanti, Sinistra indietro, "
                  "Home/Fine, Esc il risultato)");
    return;
  }
  Describe(playback, playback.trace[steps - 1], text + used, size - used);
}
