// Dijkstra over the adjacency matrix with the open vertices kept in an array:
// with at most 26 vertices a scan for the lowest distance costs less than
// keeping a heap, and it gives the tie rule (lowest index first) for free.
#include "algorithms/dijkstra.h"

#include <cstdio>
#include <iterator>

namespace {

// Settles vertices one at a time outward from the source, then, when a target is given, reads its
// path back through the parents. Dijkstra alternates LowestOpen, which picks the next vertex, with
// RelaxFrom, which lowers distances through it; the open and settled flags they are handed hold
// the state of the queue. PathFromParents and AppendPathSteps need a parent array but no
// DijkstraResult, so another search can use them. Steps find their sentence by index, so kLines
// must keep the order of DijkstraLine.
const StepLine kLines[] = {
    {"Sorgente {v}: distanza 0, in coda", 1, StepNumber::Distance, DataOp::Set},
    {"Estratto {v} dalla coda con distanza {n}: definitiva", 3, StepNumber::None, DataOp::Take,
     EdgeClass::Unclassified, kKeepFill, "Quale vertice viene estratto ora?",
     "viene estratto {v}, con distanza {n} la minima della coda (a parit\xE0 l'indice pi\xF9 "
     "basso)"},
    {"Arco {u}->{v}: distanza di {v} = {n} (da {u})", 5, StepNumber::Distance, DataOp::Set,
     EdgeClass::Tree},
    {"Arco {u}->{v}: {n} non migliora la distanza di {v}", 5},
    {"Arco {u}->{v} fuori dal cammino minimo", 6},
    {"Cammino minimo fino a {v}: lunghezza {n}", 6},
    {"{v} non \xE8 raggiungibile dalla sorgente", 6},
};

const char* const kPseudocode[] = {
    "d[s] = 0, s in coda; ogni altro vertice senza distanza",
    "finch\xE9 la coda non \xE8 vuota:",
    "  u = il vertice della coda con d minima (a parit\xE0 l'indice minore); u definitivo",
    "  per ogni arco u->v con v non definitivo, v in ordine di indice:",
    "    se d[u] + peso < d[v]: d[v] = d[u] + peso, padre[v] = u, v in coda",
    "con una destinazione t: il cammino da s a t segue i padri da t indietro",
};

// The open vertex with the lowest distance, the lower index on a tie; -1 when
// none is open.
int LowestOpen(const DijkstraResult& result, const bool* open, int n) {
  int best = -1;
  for (int v = 0; v < n; ++v) {
    // The strict comparison leaves an equal distance with the vertex found first, hence the lower
    // index.
    if (open[v] && (best < 0 || result.distance[v] < result.distance[best])) best = v;
  }
  return best;
}

// Expects u to be settled already: its distance is then final and finite, so the sum below never
// starts from kUnreachable, which would overflow.
void RelaxFrom(const Graph& graph, DijkstraResult& result, const bool* settled, bool* open, int u) {
  const int n = graph.VertexCount();
  for (int v = 0; v < n; ++v) {
    const int id = graph.EdgeId(u, v);
    if (id == Graph::kNoEdge || settled[v]) continue;
    const int64_t sum = result.distance[u] + EdgeWeight(graph, id);
    // A tie keeps the parent already there: with distance 7 stored for v, reaching it from a u at
    // 4 over a weight of 3 gives 7 and changes nothing.
    if (sum >= result.distance[v]) {
      result.trace.push_back(Step::Says(kDjKeep, v, u).Value(Shown32(sum)));
      continue;
    }
    // Read before treeEdge is overwritten, so that the step can unmark the record being replaced;
    // it is Graph::kNoEdge when v is reached for the first time.
    const int leaving = result.treeEdge[v];
    result.distance[v] = sum;
    result.parent[v] = u;
    result.treeEdge[v] = id;
    open[v] = true;
    result.trace.push_back(Step::Says(kDjLower, v, u)
                               .Fill(kDiscoveredState)
                               .Value(Shown32(sum))
                               .Marks(id)
                               .Unmarks(leaving));
  }
}

}  // namespace

const StepTexts kDijkstraTexts = {
    kLines, std::size(kLines), kPseudocode, std::size(kPseudocode), DataKind::PriorityQueue, "coda",
};

bool HasNegativeEdge(const Graph& graph) {
  // Stored weights may be negative in an unweighted graph without harm, since EdgeWeight reads
  // each of them as 1.
  if (!graph.IsWeighted()) return false;
  for (int id = 0; id < graph.RecordCount(); ++id) {
    if (graph.Record(id).weight < 0) return true;
  }
  return false;
}

DijkstraResult Dijkstra(const Graph& graph, int source, int target) {
  DijkstraResult result;
  result.source = source;
  for (int i = 0; i < kMaxVertices; ++i) {
    result.distance[i] = kUnreachable;
    result.parent[i] = -1;
    result.treeEdge[i] = Graph::kNoEdge;
    result.order[i] = -1;
  }
  result.path.target = target;
  const int n = graph.VertexCount();
  if (source < 0 || source >= n) return result;
  // Settling a vertex for good relies on later edges adding nothing below 0, so one negative
  // weight rules out the whole run.
  if (HasNegativeEdge(graph)) {
    result.negativeWeight = true;
    return result;
  }
  // An upper bound: one step for the source, up to n taken, up to n * (n - 1) edges examined and
  // up to n for the path.
  result.trace.reserve(3 * n + n * (n - 1) + 1);
  bool open[kMaxVertices] = {};
  bool settled[kMaxVertices] = {};
  result.distance[source] = 0;
  open[source] = true;
  result.trace.push_back(Step::Says(kDjStart, source).Fill(kDiscoveredState).Value(0));
  for (int u = LowestOpen(result, open, n); u >= 0; u = LowestOpen(result, open, n)) {
    open[u] = false;
    // Settled before relaxing, so that RelaxFrom neither reopens u nor looks at an edge back to
    // it.
    settled[u] = true;
    result.order[result.settled++] = u;
    result.trace.push_back(
        Step::Says(kDjTake, u).Fill(kFinishedState).Value(Shown32(result.distance[u])));
    RelaxFrom(graph, result, settled, open, u);
  }
  if (target >= 0 && target < n) {
    result.path = PathFromParents(graph, result.parent, source, target);
    AppendPathSteps(graph, result.parent, result.path, {kDjOffPath, kDjPath, kDjUnreached},
                    result.trace);
  }
  return result;
}

PathTo PathFromParents(const Graph& graph, const int32_t* parent, int source, int target) {
  PathTo path;
  path.target = target;
  const int n = graph.VertexCount();
  if (source < 0 || source >= n || target < 0 || target >= n) return path;
  int reversed[kMaxVertices];
  int length = 0;
  // A parent chain longer than the vertices is a cycle (a negative one left by
  // Bellman-Ford), and reaches nothing.
  for (int v = target; v >= 0 && length < n; v = parent[v]) {
    reversed[length++] = v;
    // Stopping here, whatever parent the source has, gives a path of one vertex and weight 0 when
    // source and target are the same.
    if (v == source) break;
  }
  // The chain may have ended at another root or run through n vertices without meeting the source.
  // A path using all n vertices still passes, as its last entry is the source.
  if (length == 0 || reversed[length - 1] != source) return path;
  path.reached = true;
  path.length = length;
  // The walk went from target to source, so 5, 2, 0 becomes 0, 2, 5.
  for (int i = 0; i < length; ++i) path.vertex[i] = reversed[length - 1 - i];
  for (int i = 1; i < length; ++i)
    path.weight += EdgeWeight(graph, graph.EdgeId(path.vertex[i - 1], path.vertex[i]));
  return path;
}

void AppendPathSteps(const Graph& graph, const int32_t* parent, const PathTo& path,
                     const PathLines& lines, Trace& trace) {
  if (!path.reached) {
    trace.push_back(Step::Says(lines.unreached, path.target));
    return;
  }
  bool onPath[kMaxVertices] = {};
  // Starts at 1 because a vertex stands for the record leading into it, and the path uses none
  // into its source.
  for (int i = 1; i < path.length; ++i) onPath[path.vertex[i]] = true;
  for (int v = 0; v < graph.VertexCount(); ++v) {
    const int record = parent[v] >= 0 ? graph.EdgeId(parent[v], v) : Graph::kNoEdge;
    if (record == Graph::kNoEdge || onPath[v]) continue;
    trace.push_back(Step::Says(lines.offPath, v, parent[v]).Unmarks(record));
  }
  trace.push_back(Step::Says(lines.length, path.target).Value(Shown32(path.weight)));
}

void FormatPath(const PathTo& path, int source, char* text, int size) {
  if (size <= 0) return;
  const char target = Graph::VertexName(path.target);
  if (!path.reached) {
    std::snprintf(text, size, "%c non \xE8 raggiungibile da %c", target, Graph::VertexName(source));
    return;
  }
  int used =
      std::snprintf(text, size, "Cammino minimo da %c a %c: ", Graph::VertexName(source), target);
  // snprintf returns the length it wanted, not the length written, so used reaching size means the
  // text was cut; going on would write past the buffer.
  for (int i = 0; i < path.length && used >= 0 && used < size; ++i) {
    used += std::snprintf(text + used, size - used, i == 0 ? "%c" : " -> %c",
                          Graph::VertexName(path.vertex[i]));
  }
  if (used >= 0 && used < size)
    std::snprintf(text + used, size - used, ", lunghezza %lld",
                  static_cast<long long>(path.weight));
}
