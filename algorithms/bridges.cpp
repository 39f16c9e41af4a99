// Recursive, as 26 vertices make at most 26 calls. The walk's tree edges are
// green while their lower end is explored; when it finishes, its edge becomes
// a bridge or goes back to its class before the search.
#include "algorithms/bridges.h"

#include <algorithm>
#include <iterator>

#include "algorithms/strong_components.h"

namespace {

// Indexed by BridgesLine, so both orders must agree. kBridgesBridge and kBridgesFinish are
// alternatives for the same moment: each visit ends with exactly one of them, and both pop the
// stack.
const StepLine kLines[] = {
    {"Scoperto {v}: indice e low-link {n}", 2, StepNumber::Both, DataOp::Push, EdgeClass::Tree},
    {"low[{v}] = {n}, il low-link del figlio {u}", 4, StepNumber::Finish},
    {"low[{v}] = {n}, l'indice di {u} (arco non dell'albero)", 5, StepNumber::Finish},
    {"{v} \xE8 un punto di articolazione: il figlio {u} non risale sopra {v}", 6, StepNumber::Ring},
    {"{u}-{v} \xE8 un ponte: low[{v}] = {n} > indice[{u}]", 7, StepNumber::None, DataOp::PopBack,
     EdgeClass::Highlight},
    {"Finito {v}", 7, StepNumber::None, DataOp::PopBack},
    {"{v} \xE8 una radice con almeno due figli: punto di articolazione", 8, StepNumber::Ring},
};

const char* const kPseudocode[] = {
    "per ogni vertice r, in ordine di indice: se r non \xE8 visitato, visita(r, nessuno)",
    "visita(v, p): indice[v] = low[v] = contatore, contatore = contatore + 1",
    "  per ogni w vicino di v diverso da p, in ordine di indice (a parit\xE0 il vertice di "
    "indice minore):",
    "    se w non \xE8 visitato: visita(w, v), poi low[v] = min(low[v], low[w])",
    "    altrimenti: low[v] = min(low[v], indice[w])",
    "    se w \xE8 figlio di v, p esiste e low[w] >= indice[v]: v \xE8 un punto di articolazione",
    "  se p esiste e low[v] > indice[p]: l'arco p-v \xE8 un ponte",
    "  se p non esiste e v ha almeno due figli: v \xE8 un punto di articolazione",
};

// The record joining u and v: the cell [u][v] first, then [v][u].
int Joining(const Graph& graph, int u, int v) {
  const int id = graph.EdgeId(u, v);
  return id != Graph::kNoEdge ? id : graph.EdgeId(v, u);
}

// The state shared by all the recursive calls. It holds references, so the graph and the result
// must outlive it, and clock runs on from one root to the next, which keeps discovery indices
// unique across components.
struct Walk {
  const Graph& graph;
  BridgesResult& result;
  int n;
  int clock = 0;

  void Lower(int v, int32_t value, int from, uint8_t line) {
    // Equal values are dropped too, so a step appears only when the low-link really falls.
    if (value >= result.low[v]) return;
    result.low[v] = value;
    result.trace.push_back(Step::Says(line, v, from).Value(value));
  }

  void Ring(int v, int from, uint8_t line) {
    // Several children can prove the same vertex a cut vertex; only the first proof leaves a step.
    if (result.cut[v]) return;
    result.cut[v] = true;
    result.trace.push_back(Step::Says(line, v, from).Value(1));
  }

  void Visit(int v, int parent) {
    // Set before any neighbour is looked at, because a non-negative index is what marks v as
    // visited for the calls below it.
    result.index[v] = result.low[v] = clock++;
    Step discover =
        Step::Says(kBridgesDiscover, v, parent).Fill(kDiscoveredState).Value(result.index[v]);
    if (parent >= 0) discover = discover.Marks(result.treeEdge[v]);
    result.trace.push_back(discover);
    // Counts tree children, not neighbours: in a triangle the root has two neighbours but one
    // child, as the second is reached through the first.
    int children = 0;
    for (int w = 0; w < n; ++w) {
      // Without this skip, the edge back to the parent would lower low[v] to the parent's index
      // and no edge could pass the bridge test.
      if (w == parent) continue;
      const int id = Joining(graph, v, w);
      if (id == Graph::kNoEdge) continue;
      if (result.index[w] < 0) {
        ++children;
        // Stored before the call because Visit marks this record in its discovery step.
        result.treeEdge[w] = id;
        Visit(w, v);
        // low[w] is final only once Visit(w, v) has returned, so the order of these lines matters.
        // On the path A-B-C, low[C] = 2 is not below index[B] = 1, so B is a cut vertex. With an
        // added edge A-C, low[C] drops to 0 and B is not.
        Lower(v, result.low[w], w, kBridgesLowFromChild);
        if (parent >= 0 && result.low[w] >= result.index[v]) Ring(v, w, kBridgesCutVertex);
      } else {
        // w may also be a descendant already explored through another child; its index is then
        // higher than v's, and Lower ignores it.
        Lower(v, result.index[w], w, kBridgesLowFromBack);
      }
    }
    Step finish = Step::Says(kBridgesFinish, v, parent).Fill(kFinishedState);
    // Tested after the loop, when low[v] is settled. The comparison is strict: low[v] equal to the
    // parent's index means another way back to the parent exists, so the edge is no bridge.
    if (parent >= 0 && result.low[v] > result.index[parent]) {
      const int k = result.bridgeCount++;
      result.bridge[k] = static_cast<int16_t>(result.treeEdge[v]);
      result.bridgeFrom[k] = static_cast<int8_t>(parent);
      result.bridgeTo[k] = static_cast<int8_t>(v);
      finish = Step::Says(kBridgesBridge, v, parent)
                   .Fill(kFinishedState)
                   .Value(result.low[v])
                   .Marks(result.treeEdge[v]);
    } else if (parent >= 0) {
      finish = finish.Unmarks(result.treeEdge[v]);
    }
    result.trace.push_back(finish);
    // A root is judged apart because no low-link in its tree can be below its own index, so the
    // test used for other vertices would hold for every child.
    if (parent < 0 && children >= 2) Ring(v, -1, kBridgesRootCut);
  }
};

}  // namespace

const StepTexts kBridgesTexts = {
    kLines, std::size(kLines), kPseudocode, std::size(kPseudocode), DataKind::Stack, "pila",
};

BridgesResult BridgesAndCutVertices(const Graph& graph) {
  BridgesResult result;
  for (int i = 0; i < kMaxVertices; ++i) {
    result.index[i] = result.low[i] = -1;
    result.treeEdge[i] = Graph::kNoEdge;
  }
  const int n = graph.VertexCount();
  // Two steps and a ring per vertex, and a low-link lowered at most once per
  // cell.
  result.trace.reserve(3 * n + n * n);
  Walk walk{graph, result, n};
  // Each vertex still without an index starts a new component as its root.
  for (int v = 0; v < n; ++v) {
    if (result.index[v] < 0) walk.Visit(v, -1);
  }
  return result;
}

void FormatBridges(const BridgesResult& result, char* text, int size) {
  if (size <= 0) return;
  struct Pair {
    int low, high;
  };
  // A bridge is always the tree edge of some non-root vertex, so there are fewer bridges than
  // vertices and the array suffices.
  Pair pairs[kMaxVertices];
  for (int k = 0; k < result.bridgeCount; ++k) {
    pairs[k] = {std::min<int>(result.bridgeFrom[k], result.bridgeTo[k]),
                std::max<int>(result.bridgeFrom[k], result.bridgeTo[k])};
  }
  // Bridges are recorded as visits finish, deepest first: the path A-B-C yields B-C before A-B.
  // Sorting by lower end, then higher end, restores index order.
  std::sort(pairs, pairs + result.bridgeCount, [](const Pair& a, const Pair& b) {
    return a.low != b.low ? a.low < b.low : a.high < b.high;
  });
  int used = FormatText("Ponti: ", text, size);
  if (result.bridgeCount == 0) used += FormatText("nessuno", text + used, size - used);
  for (int k = 0; k < result.bridgeCount; ++k) {
    const char pair[] = {Graph::VertexName(pairs[k].low), '-', Graph::VertexName(pairs[k].high),
                         '\0'};
    if (k > 0) used += FormatText(", ", text + used, size - used);
    used += FormatText(pair, text + used, size - used);
  }
  used += FormatText("\nPunti di articolazione: ", text + used, size - used);
  bool any = false;
  // Can run over all slots without knowing the graph's size, since cut starts out false and is set
  // only for visited vertices.
  for (int v = 0; v < kMaxVertices; ++v) {
    if (!result.cut[v]) continue;
    const char name[] = {Graph::VertexName(v), '\0'};
    if (any) used += FormatText(", ", text + used, size - used);
    used += FormatText(name, text + used, size - used);
    any = true;
  }
  if (!any) FormatText("nessuno", text + used, size - used);
}
