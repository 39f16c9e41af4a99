// Hierholzer's search with a stack: from the vertex on top, take its first
// edge not yet walked (lowest neighbour, then lowest record); a vertex with
// none left is placed before the path found so far. The path comes out
// backwards, so the edges are numbered from the last: the first placed is
// number `length`.
#include "algorithms/euler.h"

#include <cstdio>
#include <iterator>

#include "algorithms/strong_components.h"

namespace {

// Decides from degrees and connection whether one walk can use every edge once, and if so builds
// it. EulerPath first has Collect list the arcs of each vertex, counts degrees from those lists,
// and lets ByDegrees, StartOf and Connected settle the answer and the start; Walk runs only after
// all of them agree, because it does not check that its walk joins up. The EulerResult passed
// along carries degrees, answer, start and path. FormatEuler turns it into a sentence, leaving the
// refusals to FormatReason.
const StepLine kLines[] = {
    {"Si parte da {v}", 2, StepNumber::None, DataOp::Push},
    {"{u}-{v}: il primo arco di {u} non ancora percorso; {v} nella pila", 5, StepNumber::None,
     DataOp::Push, EdgeClass::Highlight},
    {"{v} non ha altri archi: tolto dalla pila, l'arco {u}-{v} \xE8 il numero {n} del cammino", 6,
     StepNumber::EdgeNumber, DataOp::PopBack, EdgeClass::Tree},
    {"{v} tolto dalla pila: il cammino \xE8 completo", 6, StepNumber::None, DataOp::PopBack},
};

const char* const kPseudocode[] = {
    "se i gradi (o gli archi uscenti ed entranti) e la connessione non lo permettono: nessun "
    "cammino",
    "s = la sorgente se pu\xF2 iniziare un cammino, altrimenti il primo vertice che pu\xF2; s "
    "nella pila",
    "finch\xE9 la pila non \xE8 vuota: u = l'ultimo della pila",
    "  se u ha un arco non percorso (il primo per indice del vicino, a parit\xE0 l'arco di "
    "indice minore):",
    "    lo si percorre fino a v, v nella pila",
    "  altrimenti: u tolto dalla pila e messo in testa al cammino, con l'arco da cui si era "
    "arrivati",
};

struct Arc {
  int8_t to;
  int16_t id;
  int16_t key;  // what marks it walked: the record, or the cell of a directed arc
};

// Each vertex's arcs in the order they are taken.
struct Arcs {
  // Twice kMaxVertices because in an undirected graph the cells [u][v] and [v][u] may hold
  // different records, giving two parallel edges to one neighbour.
  Arc arc[kMaxVertices][2 * kMaxVertices];
  int count[kMaxVertices] = {};
  int total = 0;
};

void Collect(const Graph& graph, Arcs& arcs) {
  const int n = graph.VertexCount();
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      if (graph.IsDirected()) {
        const int id = graph.EdgeId(u, v);
        // Keyed by cell, not record: an edge stored in both cells has one record but is two arcs
        // here, each to be walked once. From vertex 2 to vertex 3 the key is 2 * 26 + 3 = 55.
        if (id != Graph::kNoEdge)
          arcs.arc[u][arcs.count[u]++] = {static_cast<int8_t>(v), static_cast<int16_t>(id),
                                          static_cast<int16_t>(u * kMaxVertices + v)};
        continue;
      }
      int a = graph.EdgeId(u, v), b = graph.EdgeId(v, u);
      // One record in both cells is a single edge, so it must not be listed twice for the same
      // neighbour.
      if (a == b) b = Graph::kNoEdge;
      // Puts the lower record first, and a lone record in a: 9 and 4 are taken as 4, then 9.
      if (a == Graph::kNoEdge || (b != Graph::kNoEdge && b < a)) std::swap(a, b);
      for (int id : {a, b}) {
        if (id != Graph::kNoEdge)
          arcs.arc[u][arcs.count[u]++] = {static_cast<int8_t>(v), static_cast<int16_t>(id),
                                          static_cast<int16_t>(id)};
      }
    }
  }
  for (int u = 0; u < n; ++u) arcs.total += arcs.count[u];
  // An undirected edge was listed from each of its ends: a triangle gives 6 entries and 3 edges.
  if (!graph.IsDirected()) arcs.total /= 2;
}

// Every vertex with an edge reached from `from`, the arcs read both ways.
bool Connected(const Graph& graph, const EulerResult& result, int from) {
  // Ignoring direction is enough even for a directed graph: once ByDegrees has accepted the
  // degrees, a weakly connected graph has its walk. `from` must be a vertex, as it indexes `seen`
  // at once.
  const int n = graph.VertexCount();
  bool seen[kMaxVertices] = {};
  int stack[kMaxVertices], depth = 0;
  seen[from] = true;
  stack[depth++] = from;
  while (depth > 0) {
    const int u = stack[--depth];
    for (int v = 0; v < n; ++v) {
      const bool joined = graph.HasEdge(u, v) || graph.HasEdge(v, u);
      if (joined && !seen[v]) {
        seen[v] = true;
        stack[depth++] = v;
      }
    }
  }
  for (int v = 0; v < n; ++v) {
    // Vertices without edges do not count, since a walk need not visit them. For an undirected
    // graph only `out` is filled in, and it holds the degree.
    if (result.out[v] + result.in[v] > 0 && !seen[v]) return false;
  }
  return true;
}

// The answer from the degrees, and where a walk may start: the vertex that
// must, or -1 when any vertex with an edge may.
EulerAnswer ByDegrees(const Graph& graph, const EulerResult& result, int& mustStart) {
  const int n = graph.VertexCount();
  mustStart = -1;
  if (!graph.IsDirected()) {
    int odd = 0;
    for (int v = 0; v < n; ++v) {
      if (result.out[v] % 2 == 0) continue;
      // Keeps the odd vertex of lowest index as the default start.
      if (++odd == 1) mustStart = v;
    }
    // Degrees add up to twice the number of edges, so the odd vertices are even in number: here 0,
    // 2, or at least 4.
    if (odd > 2) return EulerAnswer::OddDegrees;
    return odd == 0 ? EulerAnswer::Circuit : EulerAnswer::Path;
  }
  int starts = 0, ends = 0;
  for (int v = 0; v < n; ++v) {
    // A walk leaves its start once more than it enters it, enters its end once more than it leaves
    // it, and balances everywhere else.
    const int surplus = result.out[v] - result.in[v];
    if (surplus == 1) {
      ++starts;
      mustStart = v;
    } else if (surplus == -1) {
      ++ends;
    } else if (surplus != 0) {
      return EulerAnswer::Unbalanced;
    }
  }
  if (starts > 1 || ends > 1) return EulerAnswer::Unbalanced;
  // Surpluses add up to 0 over the graph, so a single start comes with a single end and testing
  // one of them is enough.
  return starts == 0 ? EulerAnswer::Circuit : EulerAnswer::Path;
}

int StartOf(const Graph& graph, const EulerResult& result, int mustStart, int source) {
  const int n = graph.VertexCount();
  if (result.answer == EulerAnswer::Path && !graph.IsDirected()) {
    // Either odd vertex can start: the source if it is one.
    if (source >= 0 && source < n && result.out[source] % 2 == 1) return source;
    return mustStart;
  }
  // In a directed graph only the vertex with the extra outgoing arc can start the path, so the
  // requested source is ignored.
  if (result.answer == EulerAnswer::Path) return mustStart;
  // A circuit can begin at any vertex that has an edge; a source without one gives way to the
  // lowest vertex that has.
  if (source >= 0 && source < n && result.out[source] > 0) return source;
  for (int v = 0; v < n; ++v) {
    if (result.out[v] > 0) return v;
  }
  return -1;
}

// Goes forward while the top vertex has an unwalked arc and places vertices only when stuck. A
// detour that closes early is thus spliced in: the vertices under it stay on the stack and use up
// their remaining arcs before they are placed.
void Walk(const Arcs& arcs, EulerResult& result) {
  bool walked[kMaxVertices * kMaxVertices] = {};
  // next[u] only moves forward: everything before it in the list of u has been walked, so no list
  // is scanned twice.
  int next[kMaxVertices] = {};
  // The stack of vertices, with the record each was reached by.
  int8_t stackVertex[kMostArcs + 1];
  int16_t stackEdge[kMostArcs + 1];
  int depth = 0;
  stackVertex[depth] = static_cast<int8_t>(result.start);
  stackEdge[depth++] = Graph::kNoEdge;
  result.trace.push_back(Step::Says(kEulerStart, result.start));
  int placed = arcs.total;
  result.length = arcs.total;
  while (depth > 0) {
    const int u = stackVertex[depth - 1];
    while (next[u] < arcs.count[u] && walked[arcs.arc[u][next[u]].key]) ++next[u];
    if (next[u] < arcs.count[u]) {
      const Arc& arc = arcs.arc[u][next[u]++];
      walked[arc.key] = true;
      stackVertex[depth] = arc.to;
      stackEdge[depth++] = arc.id;
      result.trace.push_back(Step::Says(kEulerWalk, arc.to, u).Marks(arc.id));
      continue;
    }
    --depth;
    // Filled from the back, so that edge[i] joins vertex[i] and vertex[i + 1]. With 3 edges the
    // first vertex removed goes to vertex[3] and its edge to edge[2], shown as number 3.
    result.vertex[placed] = static_cast<int8_t>(u);
    // The last entry is the start, which no edge led to, so there is no edge to place and no entry
    // below to read.
    if (depth == 0) {
      result.trace.push_back(Step::Says(kEulerDone, u));
      break;
    }
    // After the decrement, index depth is still the entry just removed, and depth - 1 is the
    // vertex it was reached from.
    const int id = stackEdge[depth];
    result.edge[--placed] = static_cast<int16_t>(id);
    result.trace.push_back(
        Step::Says(kEulerPlace, u, stackVertex[depth - 1]).Marks(id).Value(placed + 1));
  }
}

}  // namespace

const StepTexts kEulerTexts = {
    kLines, std::size(kLines), kPseudocode, std::size(kPseudocode), DataKind::Stack, "pila",
};

EulerResult EulerPath(const Graph& graph, int source) {
  EulerResult result;
  Arcs arcs;
  Collect(graph, arcs);
  const int n = graph.VertexCount();
  for (int u = 0; u < n; ++u) {
    for (int k = 0; k < arcs.count[u]; ++k) {
      ++result.out[u];
      if (graph.IsDirected()) ++result.in[arcs.arc[u][k].to];
    }
  }
  // Must come before the start is chosen: without edges StartOf returns -1, which Connected would
  // use as an index.
  if (arcs.total == 0) return result;
  int mustStart = -1;
  result.answer = ByDegrees(graph, result, mustStart);
  if (result.answer == EulerAnswer::OddDegrees || result.answer == EulerAnswer::Unbalanced)
    return result;
  result.start = StartOf(graph, result, mustStart, source);
  // Degrees alone miss this case: two separate triangles have only even degrees, yet no walk
  // covers both. The answer given by ByDegrees is replaced and the start withdrawn.
  if (!Connected(graph, result, result.start)) {
    result.answer = EulerAnswer::Disconnected;
    result.start = -1;
    return result;
  }
  // The exact number of steps: the start, a walk and a placing for each edge, and the closing one.
  result.trace.reserve(2 * arcs.total + 2);
  Walk(arcs, result);
  return result;
}

namespace {

// "B e D", "B, D e F": the vertices of `members` in index order.
int FormatNames(uint32_t members, char* text, int size) {
  int used = 0, count = 0, total = 0;
  // The total is needed first, to know which name is the last and takes \" e \" before it instead
  // of a comma.
  for (int v = 0; v < kMaxVertices; ++v) total += (members >> v) & 1;
  for (int v = 0; v < kMaxVertices; ++v) {
    if (!((members >> v) & 1)) continue;
    if (count > 0) used += FormatText(count == total - 1 ? " e " : ", ", text + used, size - used);
    const char name[] = {Graph::VertexName(v), '\0'};
    used += FormatText(name, text + used, size - used);
    ++count;
  }
  return used;
}

void FormatReason(const Graph& graph, const EulerResult& result, char* text, int size) {
  const int n = graph.VertexCount();
  int used = 0;
  switch (result.answer) {
    case EulerAnswer::Circuit:
    case EulerAnswer::Path:
      return;
    case EulerAnswer::NoEdges:
      used = FormatText("Il grafo non ha archi", text, size);
      break;
    case EulerAnswer::Disconnected:
      used = FormatText("Il grafo non \xE8 connesso", text, size);
      break;
    case EulerAnswer::OddDegrees: {
      // Two odd vertices would still allow a path, so the first two are named apart from the rest
      // that rule it out. With A, B, C and D odd, the text names A e B, then C e D. OddDegrees
      // means more than two, so the second group is not empty.
      uint32_t firstTwo = 0, others = 0;
      int odd = 0;
      for (int v = 0; v < n; ++v) {
        if (result.out[v] % 2 == 0) continue;
        (odd++ < 2 ? firstTwo : others) |= 1u << v;
      }
      used = FormatText("I vertici ", text, size);
      used += FormatNames(firstTwo, text + used, size - used);
      used += FormatText(" hanno grado dispari e anche ", text + used, size - used);
      used += FormatNames(others, text + used, size - used);
      break;
    }
    case EulerAnswer::Unbalanced: {
      used = FormatText("Archi uscenti ed entranti non bilanciati in ", text, size);
      bool first = true;
      for (int v = 0; v < n; ++v) {
        // Lists every vertex whose counts differ, including a surplus of 1 or -1 that would have
        // been acceptable alone.
        if (result.out[v] == result.in[v]) continue;
        char part[48];
        std::snprintf(part, sizeof part, "%s%c (uscenti %d, entranti %d)", first ? "" : ", ",
                      Graph::VertexName(v), result.out[v], result.in[v]);
        used += FormatText(part, text + used, size - used);
        first = false;
      }
      break;
    }
  }
  FormatText(": nessun cammino euleriano", text + used, size - used);
}

}  // namespace

void FormatEuler(const Graph& graph, const EulerResult& result, char* text, int size) {
  if (size <= 0) return;
  if (result.answer != EulerAnswer::Circuit && result.answer != EulerAnswer::Path) {
    FormatReason(graph, result, text, size);
    return;
  }
  char head[48];
  // Walk places the start last, at index 0, so this is where the path begins.
  const char first = Graph::VertexName(result.vertex[0]);
  if (result.answer == EulerAnswer::Circuit) {
    std::snprintf(head, sizeof head, "Circuito euleriano da %c: ", first);
  } else {
    std::snprintf(head, sizeof head, "Cammino euleriano da %c a %c: ", first,
                  Graph::VertexName(result.vertex[result.length]));
  }
  int used = FormatText(head, text, size);
  const char* const cut = " ...";
  // Runs to length inclusive, as a walk of that many edges has one more vertex.
  for (int i = 0; i <= result.length; ++i) {
    const char part[] = {' ', '-', '>', ' ', Graph::VertexName(result.vertex[i]), '\0'};
    // The first vertex skips the four characters of the arrow and counts 1 character; the others
    // count 5.
    const char* shown = i == 0 ? part + 4 : part;
    const int length = i == 0 ? 1 : 5;
    // A vertex before the last is added only if the cut mark would still fit after it. With size
    // 40, used 30 gives 30 + 5 + 4 = 39 and it is added; at 35 the sum is 44, so the mark is
    // written instead.
    if (used + length + 4 > size - 1 && i < result.length) {
      FormatText(cut, text + used, size - used);
      return;
    }
    used += FormatText(shown, text + used, size - used);
  }
}
