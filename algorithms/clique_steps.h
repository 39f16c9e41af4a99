// The clique's playback: the plain backtracking that defines the clique
// (vertices in index order, each first left out and then taken in if it is
// joined to every vertex taken before it), walked for the size the command
// shows. The solver (clique.h) computes the result; this walk only records
// how the plain search gets there, up to kRecordedSteps steps.
#pragma once

#include <cstdint>

#include "algorithms/clique.h"
#include "algorithms/trace.h"
#include "graph/graph.h"

struct CliqueSteps {
  Trace trace;
  // The steps the whole playback would have without the cap (the walk's, the
  // first and the last); 0 when the walk takes more than kCountedSteps.
  int32_t fullSteps = 0;
  bool capped = false;
};

// The steps of the plain search for `shown.size` members, ending on
// `shown`'s membership: the walk's own if it gets there within the cap,
// otherwise a step saying that the cap was reached and one step for each
// vertex whose membership differs from `shown`'s. Nothing for an attempt
// that failed or a graph without vertices.
CliqueSteps RecordClique(const Graph& graph, const CliqueAttempt& shown);

enum CliqueLine : uint8_t {
  kCliqueStart,      // other the size, value the size above it
  kCliqueStartAll,   // other the size, every vertex of the graph
  kCliqueNoMore,     // other the members so far
  kCliqueLeaveOut,   // vertex left out; value the candidates
  kCliqueTake,       // vertex taken in; value the candidates
  kCliqueNotJoined,  // vertex not joined to the member other
  kCliqueRemove,     // vertex taken out again; value the candidates
  kCliqueFound,      // other the size
  kCliqueCap,        // value the full playback's steps
  kCliqueCapBeyond,  // value kCountedSteps
  kCliqueJumpIn,     // vertex in the result
  kCliqueJumpOut,    // vertex out of the result
  kCliqueFoundAfterCap,
};
// What its steps say: the size sought, the members and the candidates.
extern const StepTexts kCliqueTexts;
