// The plain clique backtracking, walked once into a recorder and, past the
// cap, once more into a counter: one walk for both, so that the count is of
// the very steps the recording would have made.
#include "algorithms/clique_steps.h"

#include <iterator>
#include <type_traits>

#include "algorithms/capped_steps.h"
#include "algorithms/search_masks.h"

namespace {

using search::Bit;
using search::Lowest;
using search::Range;
using search::VertexSet;

// Three texts in kLines spell the cap out as a literal 5000, so a new value of the constant has to
// stop the build until they are reworded.
static_assert(kRecordedSteps == 5000, "the cap's lines name it");

const StepLine kLines[] = {
    {"Si cerca una clique di {m} (di {n} non ce ne sono, lo prova il risolutore)", 1},
    {"Si cerca una clique di {m}: tutti i vertici del grafo", 1},
    {"Vertici finiti con {m} scelti: si torna indietro", 3},
    {"{v} resta fuori dalla clique", 4, StepNumber::None, DataOp::None, EdgeClass::Unclassified,
     kKeepFill, nullptr, nullptr, Choice::Vertex, true},
    {"{v} entra: \xE8 collegato a tutti gli scelti", 5, StepNumber::None, DataOp::Push,
     EdgeClass::Unclassified, kKeepFill, "Quale vertice entra ora nella clique?",
     "entra {v}: provati i modi senza {v}, si prova con {v}, collegato a tutti gli scelti",
     Choice::Vertex, true},
    {"{v} non pu\xF2 entrare: non \xE8 collegato a {u}", 9},
    {"{v} esce dalla clique: si torna indietro", 8, StepNumber::None, DataOp::PopBack,
     EdgeClass::Unclassified, kKeepFill, nullptr, nullptr, Choice::Vertex, true},
    {"Trovata una clique di {m} vertici", 6},
    {"Limite di 5000 passi: la ricerca intera ne fa {n}; ecco il risultato", 6},
    {"Limite di 5000 passi: la ricerca intera ne fa pi\xF9 di {n}; ecco il risultato", 6},
    {"Risultato del risolutore: {v} nella clique", 6, StepNumber::None, DataOp::Push,
     EdgeClass::Unclassified, kKeepFill, nullptr, nullptr, Choice::Vertex, true},
    {"Risultato del risolutore: {v} fuori dalla clique", 6, StepNumber::None, DataOp::Take,
     EdgeClass::Unclassified, kKeepFill, nullptr, nullptr, Choice::Vertex, true},
    {"Clique di {m} vertici (mostrata dopo il limite di 5000 passi)", 6},
};

// Moving or inserting a line here shifts the numbers that kLines holds.
const char* const kPseudocode[] = {
    "s = i vertici del risultato (nessuna clique di s+1)",
    "Clique(a), da A, i vertici in ordine di indice:",
    "  se i vertici sono finiti: torna indietro",
    "  prima a resta fuori: se Clique(a+1) riesce, fatto",
    "  poi, se a \xE8 collegato a tutti gli scelti, a entra:",
    "    se gli scelti sono s: clique trovata",
    "    altrimenti se Clique(a+1) riesce: fatto",
    "    a esce dalla clique",
    "  altrimenti a non entra (u: il primo scelto non collegato)",
    "  torna indietro: vince la prima clique in quest'ordine",
};

// A step carries the candidates as a mask in its value, one bit for each vertex.
constexpr int32_t Shown(VertexSet set) { return static_cast<int32_t>(set); }

// Clique(a) of the pseudocode, over the clique's neighbours as masks: the
// candidates are the vertices from a on joined to every member.
template <class Sink>
class Walk {
 public:
  Walk(const Graph& graph, int size, Sink& sink)
      : n_(graph.VertexCount()), size_(size), sink_(sink) {
    search::CliqueNeighbours(graph, neighbours_);
  }

  // True once the clique is found or the sink refuses a step.
  bool From(int a, int count, VertexSet candidates) {
    // Running out of vertices is always a failure here, because a full clique returns as soon as
    // its last member is taken and never recurses.
    if (a >= n_) {
      if (!sink_.Take(Step::Says(kCliqueNoMore, -1, count))) return Stop();
      return false;
    }
    const VertexSet after = candidates & ~Bit(a);
    // Leaving a out comes first, which fixes which clique wins. For two joined vertices and size 2
    // the walk makes ten steps: A out, B out, none left, B in, none left, B removed, A in, B out,
    // none left, B in.
    if (!sink_.Take(Step::Says(kCliqueLeaveOut, a).Value(Shown(after)))) return Stop();
    if (From(a + 1, count, after)) return true;
    // One bit answers whether a is joined to all members, since each member taken has already
    // masked the candidates with its neighbours.
    if ((candidates & Bit(a)) == 0) {
      if (!sink_.Take(Step::Says(kCliqueNotJoined, a, FirstUnjoined(a)))) return Stop();
      return false;
    }
    // Built from `after`, so a itself is gone and the set again holds only vertices from a + 1 on.
    const VertexSet joined = after & neighbours_[a];
    if (!sink_.Take(Step::Says(kCliqueTake, a).Fill(kFinishedState).Value(Shown(joined))))
      return Stop();
    members_ |= Bit(a);
    // The size is tested only after a vertex is added, so size_ must be at least 1.
    if (count + 1 == size_) return found_ = true;
    if (From(a + 1, count + 1, joined)) return true;
    // Undone before the step is offered, so that the caller's level sees the members it had before
    // a.
    members_ &= ~Bit(a);
    if (!sink_.Take(Step::Says(kCliqueRemove, a).Fill(kWhiteState).Value(Shown(after))))
      return Stop();
    return false;
  }

  bool Found() const { return found_; }

 private:
  // Returns true like a find, so that every open level of From unwinds without offering another
  // step; found_ tells the two apart.
  bool Stop() { return stopped_ = true; }
  // Needs at least one member not joined to a, which holds because a has just failed the candidate
  // test.
  int FirstUnjoined(int a) const { return Lowest(members_ & ~neighbours_[a]); }

  int n_;
  int size_;
  Sink& sink_;
  VertexSet neighbours_[kMaxVertices];
  VertexSet members_ = 0;
  bool found_ = false;
  bool stopped_ = false;
};

}  // namespace

const StepTexts kCliqueTexts = {
    kLines, std::size(kLines), kPseudocode, std::size(kPseudocode), DataKind::Clique, "clique",
};

CliqueSteps RecordClique(const Graph& graph, const CliqueAttempt& shown) {
  CliqueSteps result;
  const int n = graph.VertexCount();
  const int size = shown.size;
  // A failed attempt has no membership to end on, and the walk needs a size from 1 to n.
  if (n == 0 || !shown.found || size < 1 || size > n) return result;
  Trace& trace = result.trace;
  trace.reserve(kRecordedSteps);
  trace.push_back(size == n ? Step::Says(kCliqueStartAll, -1, size)
                            : Step::Says(kCliqueStart, -1, size).Value(size + 1));
  // Past the cap, a step for each vertex then goes to the result.
  const capped_steps::Recorded recorded = capped_steps::Record(trace, n, [&](auto& sink) {
    // Built anew for each sink, so that a counting walk starts without members and repeats the
    // recorded one from its first step.
    Walk<std::remove_reference_t<decltype(sink)>> walk(graph, size, sink);
    walk.From(0, 0, Range(0, n));
    return walk.Found();
  });
  result.capped = recorded.capped;
  result.fullSteps = recorded.fullSteps;
  if (result.capped) {
    // A count of 0 means that the counting gave up too, so the text can only say "more than".
    trace.push_back(result.fullSteps != 0 ? Step::Says(kCliqueCap).Value(result.fullSteps)
                                          : Step::Says(kCliqueCapBeyond).Value(kCountedSteps));
  }
  // The members the steps leave, against the result's: the walk's own answer
  // is the solver's, so these are the vertices the cap left behind.
  VertexSet members = 0;
  // Replays the recorded steps, since the walk's own members are gone by now and may have run past
  // the recording.
  for (const Step& step : trace) {
    if (step.line == kCliqueTake || step.line == kCliqueJumpIn) members |= Bit(step.vertex);
    if (step.line == kCliqueRemove || step.line == kCliqueJumpOut) members &= ~Bit(step.vertex);
  }
  for (int v = 0; v < n; ++v) {
    const bool in = (members & Bit(v)) != 0;
    // Only differences get a step: if the recording stops with A and C and the result is A and D,
    // C goes out, D comes in and A is passed over.
    if (in == shown.member[v]) continue;
    trace.push_back(in ? Step::Says(kCliqueJumpOut, v).Fill(kWhiteState)
                       : Step::Says(kCliqueJumpIn, v).Fill(kFinishedState));
  }
  trace.push_back(Step::Says(result.capped ? kCliqueFoundAfterCap : kCliqueFound, -1, size));
  return result;
}
