// Floyd-Warshall over a 26 x 26 matrix of 64-bit distances with a successor
// matrix for the paths. Up to the first negative diagonal entry no cycle is
// negative, so the successors still spell simple paths and the cycle can be
// read from them.
#include "algorithms/floyd_warshall.h"

#include <cstring>
#include <iterator>

namespace {

// Computes the distance between every pair of vertices and records each change as a step to
// replay, then adds either one negative cycle or the path from source to target. FloydWarshall
// fills the matrix from DirectDistances and lowers it one intermediate at a time. The first
// diagonal cell to drop hands control to NameCycle and ends the run, so TracePath only follows
// successors that reach their target. All helpers write into the same AllPairs. The sentences
// below are picked by FloydWarshallLine value, so their order must match that enum.
const StepLine kLines[] = {
    {"Intermedio {v}: ogni cammino pu\xF2 passare per {v}", 2},
    {"d[{u}][{v}] = {n}, passando per l'intermedio", 4},
    {"d[{u}][{v}] = {n}, passando per l'intermedio", 4, StepNumber::Distance},
    {"d[{v}][{v}] = {n} < 0: ciclo negativo", 5},
    {"Ciclo negativo: arco {u}->{v}", 5, StepNumber::None, DataOp::None, EdgeClass::NegativeCycle},
    {"Cammino minimo: arco {u}->{v}", 6, StepNumber::None, DataOp::None, EdgeClass::Tree},
    {"Cammino minimo fino a {v}: lunghezza {n}", 6},
    {"{v} non \xE8 raggiungibile dalla sorgente", 6},
};

// The second field of each kLines entry counts these rows from 1: the lowering sentences carry 4,
// the fourth row. Inserting a row shifts those numbers.
const char* const kPseudocode[] = {
    "d[i][i] = 0, d[i][j] = peso dell'arco i->j, altrimenti infinito",
    "per ogni intermedio k in ordine di indice:",
    "  per ogni i e ogni j in ordine di indice (righe, poi colonne):",
    "    se d[i][k] + d[k][j] < d[i][j]: d[i][j] = d[i][k] + d[k][j], succ[i][j] = succ[i][k]",
    "    se d[i][i] < 0: ciclo negativo, che si legge dai successori; fine",
    "cammino da s a t: da s si seguono i successori verso t",
};

using Successors = int8_t[kMaxVertices][kMaxVertices];

// The walk i -> ... -> j the successors give, without j; false if it loops.
bool AppendWalk(const Successors& next, int i, int j, int* walk, int& length) {
  // The step bound ends a walk whose successors circle without meeting j; -1 means there is no way
  // on.
  for (int v = i, steps = 0; v != j; v = next[v][j], ++steps) {
    if (v < 0 || steps > kMaxVertices) return false;
    walk[length++] = v;
  }
  return true;
}

// Sums the edges between positions from and to, so walk[to] must already hold a vertex.
int64_t WalkWeight(const Graph& graph, const int* walk, int from, int to) {
  int64_t sum = 0;
  for (int i = from; i < to; ++i) sum += EdgeWeight(graph, graph.EdgeId(walk[i], walk[i + 1]));
  return sum;
}

// The closed walk i -> k -> i of negative weight, read from the successors as
// they were before k (this pass has changed some of them since), holds a
// simple cycle of negative weight: while a vertex repeats, keep the negative
// one of the two closed walks it splits into.
void NameCycle(const Graph& graph, AllPairs& pairs, const Successors& next, int i, int k) {
  int walk[2 * kMaxVertices + 2];
  int length = 0;
  if (!AppendWalk(next, i, k, walk, length) || !AppendWalk(next, k, i, walk, length)) return;
  walk[length] = i;  // closed: walk[0] == walk[length]
  // The closed walk stays negative throughout: if the piece p..q is not negative, what remains
  // without it must be. For example 0 1 2 1 3 0 with p = 1, q = 3 becomes 0 1 3 0 when 1 2 1 is
  // not negative. Each split shortens the walk, so the loop ends.
  for (bool split = true; split;) {
    split = false;
    for (int p = 0; p < length && !split; ++p) {
      // q stops before the closing entry, which always equals walk[0] and would count as a repeat.
      for (int q = p + 1; q < length && !split; ++q) {
        if (walk[p] != walk[q]) continue;
        split = true;
        if (WalkWeight(graph, walk, p, q) < 0) {
          for (int m = p; m <= q; ++m) walk[m - p] = walk[m];
          length = q - p;
        } else {
          for (int m = q; m <= length; ++m) walk[p + m - q] = walk[m];
          length -= q - p;
        }
      }
    }
  }
  int start = 0;
  for (int m = 1; m < length; ++m) {
    if (walk[m] < walk[start]) start = m;
  }
  NegativeCycle& cycle = pairs.cycle;
  cycle.length = length;
  // Rotates the cycle to begin at its lowest vertex; the modulus closes it again: 2 0 1 2 becomes
  // 0 1 2 0.
  for (int m = 0; m <= length; ++m) cycle.vertex[m] = walk[(start + m) % length];
  for (int m = 0; m < length; ++m) {
    cycle.edge[m] = graph.EdgeId(cycle.vertex[m], cycle.vertex[m + 1]);
    pairs.trace.push_back(
        Step::Says(kFwCycle, cycle.vertex[m + 1], cycle.vertex[m]).Marks(cycle.edge[m]));
  }
}

void TracePath(const Graph& graph, AllPairs& pairs, int source, int target) {
  PathTo& path = pairs.path;
  path.target = target;
  if (pairs.distance[source][target] == kUnreachable) {
    pairs.trace.push_back(Step::Says(kFwUnreached, target));
    return;
  }
  path.reached = true;
  // With source equal to target the loop adds nothing, leaving a path of one vertex and weight 0.
  for (int v = source; v != target; v = pairs.next[v][target]) path.vertex[path.length++] = v;
  path.vertex[path.length++] = target;
  path.weight = pairs.distance[source][target];
  for (int m = 1; m < path.length; ++m) {
    const int from = path.vertex[m - 1], to = path.vertex[m];
    pairs.trace.push_back(Step::Says(kFwPathEdge, to, from).Marks(graph.EdgeId(from, to)));
  }
  pairs.trace.push_back(Step::Says(kFwPathLength, target).Value(Shown32(path.weight)));
}

}  // namespace

const StepTexts kFloydWarshallTexts = {
    kLines, std::size(kLines), kPseudocode, std::size(kPseudocode), DataKind::None, "distanze",
};

void DirectDistances(const Graph& graph, int64_t distance[kMaxVertices][kMaxVertices]) {
  const int n = graph.VertexCount();
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const int id = graph.EdgeId(i, j);
      distance[i][j] = i == j ? 0 : id == Graph::kNoEdge ? kUnreachable : EdgeWeight(graph, id);
    }
  }
}

AllPairs FloydWarshall(const Graph& graph, int source, int target) {
  AllPairs pairs;
  const int n = graph.VertexCount();
  // With -1 no row matches the source, so no step is a kFwLowerSource and no path is traced.
  if (source < 0 || source >= n) source = -1;
  pairs.source = source;
  DirectDistances(graph, pairs.distance);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j)
      pairs.next[i][j] = static_cast<int8_t>(graph.HasEdge(i, j) || i == j ? j : -1);
  }
  pairs.trace.reserve(n + n * n);
  Successors beforeK;
  for (int k = 0; k < n; ++k) {
    // Rows already handled in this pass may now route through k, so a walk from k to i read from
    // the live matrix could return to k and loop.
    std::memcpy(beforeK, pairs.next, sizeof beforeK);
    pairs.trace.push_back(Step::Says(kFwThrough, k));
    for (int i = 0; i < n; ++i) {
      // kUnreachable must stay out of sums: adding a negative distance to it would make an
      // unreachable pair look reached.
      if (pairs.distance[i][k] == kUnreachable) continue;
      for (int j = 0; j < n; ++j) {
        if (pairs.distance[k][j] == kUnreachable) continue;
        const int64_t sum = pairs.distance[i][k] + pairs.distance[k][j];
        // Ties keep the earlier route, so a cycle of weight 0 never rewrites a diagonal successor.
        if (sum >= pairs.distance[i][j]) continue;
        pairs.distance[i][j] = sum;
        // The first hop towards j is now the first hop towards k. With 0->1 = 2, 1->2 = 3 and 0->2
        // = 9, k = 1 sets distance[0][2] to 5 and next[0][2] to 1.
        pairs.next[i][j] = pairs.next[i][k];
        pairs.trace.push_back(
            Step::Says(i == source ? kFwLowerSource : kFwLower, j, i).Value(Shown32(sum)));
        // The diagonal starts at 0, so lowering it means a negative closed walk through i and k.
        if (i == j) {
          pairs.negativeCycle = true;
          pairs.trace.push_back(Step::Says(kFwNegative, i).Value(Shown32(sum)));
          NameCycle(graph, pairs, beforeK, i, k);
          return pairs;
        }
      }
    }
  }
  if (source >= 0 && target >= 0 && target < n) TracePath(graph, pairs, source, target);
  return pairs;
}
