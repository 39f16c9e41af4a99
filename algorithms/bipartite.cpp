// The cycle is read off the tree: two ends of one colour are on one level of
// the breadth-first walk, so going up from both to their first common
// ancestor gives two paths of one length, which with the clashing edge make
// a cycle of odd length.
#include "algorithms/bipartite.h"

#include <iterator>

#include "algorithms/strong_components.h"

namespace {

// BipartiteLine indexes these rows, so a row moved or inserted here needs the same change in the
// enum. The number after each text counts the rows of kPseudocode from 1.
const StepLine kLines[] = {
    {"{v} apre una parte nuova, con il colore 1", 2, StepNumber::None, DataOp::Push},
    {"Estratto {v} dalla coda: se ne esaminano i vicini", 3, StepNumber::None, DataOp::PopFront,
     EdgeClass::Unclassified, kKeepFill, "Quale vertice viene estratto ora?",
     "viene estratto {v}, il primo della coda"},
    {"{v} prende il colore {n}, l'altro di {u}", 5, StepNumber::None, DataOp::Push, EdgeClass::Tree,
     kKeepFill, "Quale vertice viene colorato ora?",
     "viene colorato {v}, il vicino senza colore con l'indice pi\xF9 basso di {u}"},
    {"{u} e {v} hanno lo stesso colore: il grafo non \xE8 bipartito", 6},
    {"L'arco {u}-{v} \xE8 nel ciclo dispari", 7, StepNumber::None, DataOp::None,
     EdgeClass::Highlight},
    {"Nessun arco tra due vertici dello stesso colore: il grafo \xE8 bipartito", 8},
};

const char* const kPseudocode[] = {
    "per ogni vertice s non colorato, in ordine di indice:",
    "  colore[s] = 1, s nella coda",
    "  finch\xE9 la coda non \xE8 vuota: u = il primo della coda, tolto dalla coda",
    "    per ogni v collegato a u, in un verso o nell'altro se il grafo \xE8 orientato, in "
    "ordine di indice (a parit\xE0 il vertice di indice minore, e l'arco u->v prima di v->u):",
    "      se v non ha colore: colore[v] = l'altro colore di u, u-v nell'albero, v nella coda",
    "      se colore[v] = colore[u]: il grafo non \xE8 bipartito",
    "        il ciclo dispari: u-v e i due cammini dell'albero da u e da v al primo antenato "
    "comune",
    "il grafo \xE8 bipartito: i due colori sono le due parti",
};

// The record joining u and v: the cell [u][v] first, then [v][u].
int Joining(const Graph& graph, int u, int v) {
  // An undirected edge is found by the first lookup; the second lets a directed edge v->u count as
  // a link from u as well. The result is Graph::kNoEdge only when both cells are empty.
  const int id = graph.EdgeId(u, v);
  return id != Graph::kNoEdge ? id : graph.EdgeId(v, u);
}

// The cycle through the clashing edge u-v: from the common ancestor down to
// u, across to v, up to the ancestor; each of its edges marked in turn.
void CloseCycle(const Graph& graph, BipartiteResult& result, const int* parent, int u, int v,
                int clash) {
  int up[kMaxVertices], down[kMaxVertices];
  int ups = 0, downs = 0;
  int a = u, b = v;
  // Both ends climb one level per turn, so they meet only because they start at equal depth in the
  // same tree. The ancestor itself goes into neither array.
  while (a != b) {
    up[ups++] = a;
    down[downs++] = b;
    a = parent[a];
    b = parent[b];
  }
  int length = 0;
  result.cycle[length++] = static_cast<int8_t>(a);
  // up was filled from u towards the ancestor and is read backwards to run downwards; down already
  // runs from v upwards. If A is the parent of B and C and B-C clashes, up is {B}, down is {C},
  // and the cycle becomes A, B, C. The length is twice ups plus one, hence odd.
  for (int i = ups - 1; i >= 0; --i) result.cycle[length++] = static_cast<int8_t>(up[i]);
  for (int i = 0; i < downs; ++i) result.cycle[length++] = static_cast<int8_t>(down[i]);
  result.cycleLength = length;
  for (int i = 0; i < length; ++i) {
    // The modulo pairs the last vertex with the first: with length 3, i = 2 joins cycle[2] to
    // cycle[0].
    const int from = result.cycle[i], to = result.cycle[(i + 1) % length];
    const int id = from == u && to == v ? clash : Joining(graph, from, to);
    result.cycleEdge[i] = static_cast<int16_t>(id);
    result.trace.push_back(Step::Says(kBipartiteCycle, to, from).Marks(id));
  }
}

}  // namespace

const StepTexts kBipartiteTexts = {
    kLines, std::size(kLines), kPseudocode, std::size(kPseudocode), DataKind::Queue, "coda",
};

BipartiteResult Bipartite(const Graph& graph) {
  BipartiteResult result;
  for (int i = 0; i < kMaxVertices; ++i) {
    result.side[i] = -1;
    result.treeEdge[i] = Graph::kNoEdge;
  }
  const int n = graph.VertexCount();
  // At most one colouring and one dequeuing per vertex, then either the closing step or the clash
  // followed by at most n cycle edges, which gives 3n + 1.
  result.trace.reserve(3 * n + 1);
  // Left unfilled because an entry is written when its vertex is coloured, and CloseCycle climbs
  // only through coloured vertices.
  int parent[kMaxVertices];
  int queue[kMaxVertices];
  for (int s = 0; s < n; ++s) {
    // A vertex still uncoloured here is linked to none of the earlier trees, since each of those
    // was explored in both edge directions until its queue emptied. Its colour can therefore be
    // chosen freely, and the queue can restart from slot 0.
    if (result.side[s] >= 0) continue;
    result.side[s] = 0;
    parent[s] = -1;
    int head = 0, tail = 0;
    queue[tail++] = s;
    result.trace.push_back(Step::Says(kBipartiteStart, s).Fill(SideState(0)));
    while (head < tail) {
      const int u = queue[head++];
      result.trace.push_back(Step::Says(kBipartiteTake, u));
      for (int v = 0; v < n; ++v) {
        const int id = Joining(graph, u, v);
        if (id == Graph::kNoEdge) continue;
        if (result.side[v] < 0) {
          // Colouring on entry to the queue also serves as the visited mark. Sides are stored as 0
          // and 1 while the step shows them as 1 and 2, hence the + 1 in its value.
          result.side[v] = static_cast<int8_t>(1 - result.side[u]);
          parent[v] = u;
          result.treeEdge[v] = id;
          queue[tail++] = v;
          result.trace.push_back(Step::Says(kBipartiteColour, v, u)
                                     .Fill(SideState(result.side[v]))
                                     .Value(result.side[v] + 1)
                                     .Marks(id));
        } else if (result.side[v] == result.side[u]) {
          // A neighbour of the other colour, such as u's own parent, needs no action; only equal
          // colours get here. Returning at once leaves the vertices not yet reached at side -1.
          result.bipartite = false;
          result.trace.push_back(Step::Says(kBipartiteClash, v, u));
          CloseCycle(graph, result, parent, u, v, id);
          return result;
        }
      }
    }
  }
  result.trace.push_back(Step::Says(kBipartiteDone));
  return result;
}

void FormatBipartite(const Graph& graph, const BipartiteResult& result, char* text, int size) {
  if (size <= 0) return;
  if (!result.bipartite) {
    int used = FormatText("Non bipartito: ciclo dispari ", text, size);
    // Runs one past the last vertex so that the modulo prints the first one again: three vertices
    // A, B, C give A -> B -> C -> A.
    for (int i = 0; i <= result.cycleLength; ++i) {
      const char name[] = {Graph::VertexName(result.cycle[i % result.cycleLength]), '\0'};
      if (i > 0) used += FormatText(" -> ", text + used, size - used);
      used += FormatText(name, text + used, size - used);
    }
    return;
  }
  uint32_t sides[2] = {0, 0};
  // side[v] can serve as an index because a bipartite result means the search coloured every
  // vertex; a -1 would fall outside the array. Vertices 0 and 2 on side 0 give the mask 5.
  for (int v = 0; v < graph.VertexCount(); ++v) sides[result.side[v]] |= 1u << v;
  // used adds up what each call returns, so that the next piece starts where the last one ended
  // and gets only the room that is left.
  int used =
      FormatText(graph.IsDirected() ? "Bipartito (gli archi orientati contano nei due versi): "
                                    : "Bipartito: ",
                 text, size);
  used += FormatVertexSet(sides[0], text + used, size - used);
  used += FormatText(" | ", text + used, size - used);
  FormatVertexSet(sides[1], text + used, size - used);
}
