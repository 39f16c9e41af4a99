// Kruskal over the records sorted once, with the pieces as labels (the lowest
// vertex of each), relabelled on a join: 26 vertices make that cheaper than a
// union-find's bookkeeping. Prim over the matrix with its queue as an array
// scanned for the lowest key, as Dijkstra does.
#include "algorithms/spanning_trees.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

#include "algorithms/dijkstra.h"

namespace {

// Builds a minimum spanning forest in two ways and records each decision as a trace step. Kruskal
// sorts the records that sit in a cell and joins labelled pieces; Prim grows one tree at a time
// from an array it scans as a queue, choosing between two records of a pair through Joining. Both
// begin with Start, because the tree flags must be clear, and add edges through Take, which keeps
// flags, list and weight in step. A step's line number picks its sentence from the tables here, so
// their rows must stay in the order of the header's enums.
const StepLine kKruskalLines[] = {
    {"Arco {u}-{v} di peso {n} preso: unisce {U} e {V}", 3, StepNumber::None, DataOp::Join,
     EdgeClass::Tree, kKeepFill, "Quale arco viene preso ora?",
     "viene preso {u}-{v} di peso {n}, il pi\xF9 leggero tra due gruppi diversi (a parit\xE0 "
     "l'indice minore)",
     Choice::Edge},
    {"Arco {u}-{v} di peso {n} scartato: chiuderebbe un ciclo in {U}", 4, StepNumber::None,
     DataOp::None, EdgeClass::Dimmed},
};

// The number after each sentence in kKruskalLines is a one-based entry of this list: 3 is the
// join, 4 the refusal. Adjacent literals without a comma form one entry, so a stray comma would
// shift those numbers.
const char* const kKruskalPseudocode[] = {
    "ogni vertice da solo in un gruppo",
    "per ogni arco u-v in ordine di peso (a parit\xE0 l'indice minore di u, poi di v, poi "
    "l'arco creato prima):",
    "  se u e v sono in gruppi diversi: u-v nell'albero, i due gruppi uniti",
    "  altrimenti: u-v chiuderebbe un ciclo, scartato",
};

// A hex escape swallows every hex digit that follows it, so an accented letter here needs a
// non-hex character or a split literal after it.
const StepLine kPrimLines[] = {
    {"Nuovo albero da {v}: chiave 0, in coda", 1, StepNumber::None, DataOp::Set},
    {"Estratto {v} dalla coda con chiave {n}: entra nell'albero", 3, StepNumber::None, DataOp::Take,
     EdgeClass::Tree, kKeepFill, "Quale vertice viene estratto ora?",
     "viene estratto {v}, con chiave {n} la minima della coda (a parit\xE0 l'indice pi\xF9 "
     "basso)"},
    {"Arco {u}-{v}: chiave di {v} = {n}", 5, StepNumber::None, DataOp::Set},
    {"Arco {u}-{v} scartato: {v} \xE8 gi\xE0 nell'albero", 6, StepNumber::None, DataOp::None,
     EdgeClass::Dimmed},
};

const char* const kPrimPseudocode[] = {
    "s = la sorgente, poi il primo vertice (indice minore) non ancora in un albero: chiave[s] = "
    "0, s in coda",
    "finch\xE9 la coda non \xE8 vuota:",
    "  u = il vertice della coda con chiave minima (a parit\xE0 l'indice minore); u nell'albero "
    "con il suo arco",
    "  per ogni arco u-v, v in ordine di indice (a parit\xE0 di peso l'arco creato prima):",
    "    se v non \xE8 nell'albero e peso < chiave[v]: chiave[v] = peso, arco[v] = u-v, v in "
    "coda",
    "    se v \xE8 nell'albero e u-v non \xE8 il suo arco: scartato",
};

struct Candidate {
  int32_t weight;
  // The ends are stored in order, low <= high, so ties compare alike whichever way the record was
  // drawn.
  int low;
  int high;
  int id;
};

// The record is in a cell, its own or the reverse one.
bool Present(const Graph& graph, int id) {
  const Edge& edge = graph.Record(id);
  return graph.EdgeId(edge.from, edge.to) == id || graph.EdgeId(edge.to, edge.from) == id;
}

// The lighter record between u and v, the earlier on a tie; kNoEdge for none.
int Joining(const Graph& graph, int u, int v) {
  const int a = graph.EdgeId(u, v);
  const int b = graph.EdgeId(v, u);
  if (a == Graph::kNoEdge) return b;
  // One record can fill both cells; then a == b and there is nothing to choose.
  if (b == Graph::kNoEdge || a == b) return a;
  const int32_t wa = EdgeWeight(graph, a), wb = EdgeWeight(graph, b);
  // With weights 4 and 4 and ids a = 7, b = 2, neither test holds and the earlier record 2 is
  // returned.
  return wa < wb || (wa == wb && a < b) ? a : b;
}

// The caller must already know that the record joins two separate trees. That keeps the list to at
// most n - 1 entries, within its kMaxVertices slots.
void Take(const Graph& graph, SpanningForest& forest, int id) {
  forest.inTree[id] = true;
  forest.edges[forest.edgeCount++] = id;
  forest.weight += EdgeWeight(graph, id);
}

void Start(SpanningForest& forest) {
  forest = SpanningForest{};
  // The flags have no initialiser in the struct, and LeaveOut reads flags of records that were
  // never taken, so they must be false from the start.
  std::fill(std::begin(forest.inTree), std::end(forest.inTree), false);
}

// The records between u, just taken, and `inTree`, taken before, that are not
// the tree's: both when the pair has two, the earlier record first.
void LeaveOut(const Graph& graph, SpanningForest& forest, int u, int inTree) {
  int cells[2] = {graph.EdgeId(u, inTree), graph.EdgeId(inTree, u)};
  // Puts the lower id first and an empty cell last: {7, 2} becomes {2, 7}, and {kNoEdge, 5}
  // becomes {5, kNoEdge}.
  if (cells[1] != Graph::kNoEdge && (cells[0] == Graph::kNoEdge || cells[1] < cells[0]))
    std::swap(cells[0], cells[1]);
  for (int i = 0; i < 2; ++i) {
    const int id = cells[i];
    // The last test stops a record that fills both cells from being reported twice.
    if (id == Graph::kNoEdge || forest.inTree[id] || (i == 1 && id == cells[0])) continue;
    forest.trace.push_back(Step::Says(kPrLeave, inTree, u).Marks(id));
  }
}

}  // namespace

const StepTexts kKruskalTexts = {
    kKruskalLines,      std::size(kKruskalLines),
    kKruskalPseudocode, std::size(kKruskalPseudocode),
    DataKind::Sets,     "gruppi",
};
const StepTexts kPrimTexts = {
    kPrimLines,
    std::size(kPrimLines),
    kPrimPseudocode,
    std::size(kPrimPseudocode),
    DataKind::PriorityQueue,
    "coda",
};

SpanningForest Kruskal(const Graph& graph) {
  SpanningForest forest;
  Start(forest);
  const int n = graph.VertexCount();
  Candidate candidates[kMaxEdgeRecords];
  int count = 0;
  for (int id = 0; id < graph.RecordCount(); ++id) {
    if (!Present(graph, id)) continue;
    const Edge& edge = graph.Record(id);
    candidates[count++] = {EdgeWeight(graph, id), std::min(edge.from, edge.to),
                           std::max(edge.from, edge.to), id};
  }
  // The id as last key makes the order total, so std::sort, which is not stable, still gives the
  // same trace each time.
  std::sort(candidates, candidates + count, [](const Candidate& a, const Candidate& b) {
    if (a.weight != b.weight) return a.weight < b.weight;
    if (a.low != b.low) return a.low < b.low;
    if (a.high != b.high) return a.high < b.high;
    return a.id < b.id;
  });
  int piece[kMaxVertices];
  for (int v = 0; v < n; ++v) piece[v] = v;
  forest.trace.reserve(count);
  for (int i = 0; i < count; ++i) {
    const Candidate& c = candidates[i];
    // Equal labels mean a path of tree edges already joins the two ends.
    const bool closes = piece[c.low] == piece[c.high];
    forest.trace.push_back(
        Step::Says(closes ? kKrRefuse : kKrTake, c.high, c.low).Value(c.weight).Marks(c.id));
    if (closes) continue;
    Take(graph, forest, c.id);
    // Keeping the smaller label preserves the rule that a piece is named by its lowest vertex.
    // Joining {0, 3} with {1, 2} relabels 1 and 2 from 1 to 0.
    const int from = std::max(piece[c.low], piece[c.high]);
    const int to = std::min(piece[c.low], piece[c.high]);
    for (int v = 0; v < n; ++v) {
      if (piece[v] == from) piece[v] = to;
    }
  }
  // Exactly one vertex per piece carries its own index as label, so labels {0, 0, 2, 0} count as 2
  // trees.
  for (int v = 0; v < n; ++v) {
    if (piece[v] == v) ++forest.trees;
  }
  return forest;
}

SpanningForest Prim(const Graph& graph, int source) {
  SpanningForest forest;
  Start(forest);
  const int n = graph.VertexCount();
  if (n == 0) return forest;
  if (source < 0 || source >= n) source = 0;
  forest.trace.reserve(2 * n + n * (n - 1));
  int64_t key[kMaxVertices];
  int edge[kMaxVertices];
  bool open[kMaxVertices] = {};
  bool done[kMaxVertices] = {};
  for (int v = 0; v < n; ++v) {
    // Keys are 64-bit so that even the largest 32-bit weight is below the initial value and can
    // open a vertex.
    key[v] = INT64_MAX;
    edge[v] = Graph::kNoEdge;
  }
  for (int root = source, placed = 0; placed < n;) {
    // Later trees start from the lowest vertex not yet in one.
    if (done[root]) {
      root = 0;
      while (done[root]) ++root;
    }
    ++forest.trees;
    // The queue is empty here, so the root's key competes with no other, even when weights are
    // negative.
    key[root] = 0;
    open[root] = true;
    forest.trace.push_back(Step::Says(kPrStart, root).Fill(kDiscoveredState));
    for (;;) {
      int u = -1;
      for (int v = 0; v < n; ++v) {
        // The strict comparison leaves a tie with the lower index.
        if (open[v] && (u < 0 || key[v] < key[u])) u = v;
      }
      if (u < 0) break;
      open[u] = false;
      done[u] = true;
      ++placed;
      // Must come before the scan below: LeaveOut relies on this flag to skip the edge that
      // brought u in. A root has no edge to take.
      if (edge[u] != Graph::kNoEdge) Take(graph, forest, edge[u]);
      forest.trace.push_back(
          Step::Says(kPrTake, u).Fill(kFinishedState).Value(Shown32(key[u])).Marks(edge[u]));
      for (int v = 0; v < n; ++v) {
        const int id = Joining(graph, u, v);
        if (id == Graph::kNoEdge) continue;
        if (done[v]) {
          LeaveOut(graph, forest, u, v);
          continue;
        }
        const int32_t weight = EdgeWeight(graph, id);
        // An equal weight changes nothing, so v keeps the edge from the vertex taken earlier.
        if (weight >= key[v]) continue;
        key[v] = weight;
        edge[v] = id;
        open[v] = true;
        forest.trace.push_back(Step::Says(kPrLower, v, u).Fill(kDiscoveredState).Value(weight));
      }
    }
  }
  return forest;
}

void FormatForest(const SpanningForest& forest, char* text, int size) {
  if (size <= 0) return;
  const long long weight = static_cast<long long>(forest.weight);
  if (forest.trees == 1) {
    std::snprintf(text, size, "Albero minimo: peso totale %lld", weight);
  } else {
    // An empty graph also lands here, with 0 trees.
    std::snprintf(text, size, "Foresta minima: %d alberi, peso totale %lld", forest.trees, weight);
  }
}
