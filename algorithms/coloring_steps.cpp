// The plain colouring backtracking, walked once into a recorder and, past
// the cap, once more into a counter: one walk for both, so that the count
// is of the very steps the recording would have made.
#include "algorithms/coloring_steps.h"

#include <iterator>
#include <type_traits>

#include "algorithms/capped_steps.h"
#include "algorithms/search_masks.h"

namespace {

using search::Bit;
using search::Lowest;
using search::VertexSet;

static_assert(kRecordedSteps == 5000, "the cap's lines name it");

const StepLine kLines[] = {
    {"Si prova con k = {n} colori ({m} non bastano, lo prova il risolutore)", 1},
    {"Si prova con k = 1 colore", 1},
    {"{v} prende il colore {n}: nessun vicino prima ce l'ha", 6, StepNumber::None, DataOp::Set,
     EdgeClass::Unclassified, kKeepFill, "Quale vertice viene colorato ora?",
     "viene colorato {v}: si va in ordine di indice, e dopo un passo indietro si cambia colore "
     "al vertice prima"},
    {"{v}: colore {n} scartato, il vicino {u} ce l'ha gi\xE0", 5, StepNumber::None, DataOp::Set},
    {"Nessun colore va per {v}: resta senza, si torna a {u}", 9, StepNumber::None, DataOp::Set},
    {"Tutti i vertici colorati: bastano k = {n} colori", 7},
    {"Limite di 5000 passi: la ricerca intera ne fa {n}; ecco il risultato", 7},
    {"Limite di 5000 passi: la ricerca intera ne fa pi\xF9 di {n}; ecco il risultato", 7},
    {"Risultato del risolutore: {v} ha il colore {n}", 7, StepNumber::None, DataOp::Set},
    {"Colorazione con k = {n} colori (mostrata dopo il limite di 5000 passi)", 7},
};

const char* const kPseudocode[] = {
    "k = i colori del risultato (k-1 non bastano)",
    "Colora(v), da A, i vertici in ordine di indice:",
    "  per c = 0, 1, ..., k-1, dal colore pi\xF9 basso:",
    "    se un vicino u prima di v ha gi\xE0 il colore c:",
    "      scarta c (u: il primo vicino in conflitto)",
    "    altrimenti v prende il colore c:",
    "      se v \xE8 l'ultimo: colorazione trovata",
    "      altrimenti se Colora(v+1) riesce: fatto",
    "  nessun colore va: v senza colore, torna a v-1",
};

// Colora(v) of the pseudocode, over the neighbours below each vertex as
// masks and the vertices of each colour.
template <class Sink>
class Walk {
 public:
  Walk(const Graph& graph, int k, Sink& sink) : n_(graph.VertexCount()), k_(k), sink_(sink) {
    VertexSet neighbours[kMaxVertices];
    search::ColoringNeighbours(graph, neighbours);
    for (int v = 0; v < n_; ++v) below_[v] = neighbours[v] & (Bit(v) - 1);
  }

  // True once the colouring is found or the sink refuses a step.
  bool From(int v) {
    for (int c = 0; c < k_; ++c) {
      const VertexSet clash = below_[v] & holding_[c];
      if (clash != 0) {
        if (!sink_.Take(Step::Says(kColoringConflict, v, Lowest(clash)).Fill(c).Value(c)))
          return Stop();
        continue;
      }
      if (!sink_.Take(Step::Says(kColoringFits, v).Fill(c).Value(c))) return Stop();
      holding_[c] |= Bit(v);
      if (v + 1 == n_) return found_ = true;
      if (From(v + 1)) return true;
      holding_[c] &= ~Bit(v);
    }
    if (!sink_.Take(Step::Says(kColoringBack, v, v - 1).Fill(kUncolouredState).Value(kNoColor)))
      return Stop();
    return false;
  }

  bool Found() const { return found_; }

 private:
  bool Stop() { return stopped_ = true; }

  int n_;
  int k_;
  Sink& sink_;
  VertexSet below_[kMaxVertices] = {};
  VertexSet holding_[kMostColors] = {};
  bool found_ = false;
  bool stopped_ = false;
};

}  // namespace

const StepTexts kColoringTexts = {
    kLines, std::size(kLines), kPseudocode, std::size(kPseudocode), DataKind::Colours, "colori",
};

ColoringSteps RecordColoring(const Graph& graph, const ColoringAttempt& shown) {
  ColoringSteps result;
  const int n = graph.VertexCount();
  const int k = shown.colors;
  if (n == 0 || !shown.colored || k < 1 || k > kMostColors) return result;
  Trace& trace = result.trace;
  trace.reserve(kRecordedSteps);
  trace.push_back(k == 1 ? Step::Says(kColoringStartOne).Value(1)
                         : Step::Says(kColoringStart, -1, k - 1).Value(k));
  // Past the cap, a step for each vertex then goes to the result.
  const capped_steps::Recorded recorded = capped_steps::Record(trace, n, [&](auto& sink) {
    Walk<std::remove_reference_t<decltype(sink)>> walk(graph, k, sink);
    walk.From(0);
    return walk.Found();
  });
  result.capped = recorded.capped;
  result.fullSteps = recorded.fullSteps;
  if (result.capped) {
    trace.push_back(result.fullSteps != 0 ? Step::Says(kColoringCap).Value(result.fullSteps)
                                          : Step::Says(kColoringCapBeyond).Value(kCountedSteps));
  }
  // The colours the steps leave, against the result's: the walk's own answer
  // is the solver's, so these are the vertices the cap left behind.
  int32_t colour[kMaxVertices];
  for (int v = 0; v < n; ++v) colour[v] = kNoColor;
  for (const Step& step : trace) {
    if (kLines[step.line].data == DataOp::Set) colour[step.vertex] = step.value;
  }
  for (int v = 0; v < n; ++v) {
    if (colour[v] != shown.state[v])
      trace.push_back(Step::Says(kColoringJump, v).Fill(shown.state[v]).Value(shown.state[v]));
  }
  trace.push_back(Step::Says(result.capped ? kColoringDoneAfterCap : kColoringDone).Value(k));
  return result;
}
