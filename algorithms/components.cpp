// A walk with a fixed stack from each vertex not yet in a component, in index
// order: every vertex enters the stack once, so 26 slots hold the whole run.
#include "algorithms/components.h"

#include <iterator>

namespace {

// Labels each vertex with a component number and keeps the record that brought it in.
// ConnectedComponents opens a component at a vertex that has no number yet and empties its stack
// before trying the next start, so one component is complete before another opens. Joining looks
// in both cells of a pair, which makes direction irrelevant. Each step pushed to the trace picks
// its sentence from kLines by index, so the array must keep the order of ComponentsLine.
const StepLine kLines[] = {
    {"{v} apre la componente {n}", 2, StepNumber::None, DataOp::Push},
    {"Estratto {v} dalla pila: se ne esaminano i vicini", 4, StepNumber::None, DataOp::PopBack,
     EdgeClass::Unclassified, kKeepFill, "Quale vertice viene estratto ora?",
     "viene estratto {v}, l'ultimo entrato nella pila"},
    {"{v} nella componente {n} (arco {u}-{v})", 6, StepNumber::None, DataOp::Push, EdgeClass::Tree,
     kKeepFill, "Quale vertice entra ora nella componente?",
     "entra {v}, il vicino senza componente con l'indice pi\xF9 basso di {u}"},
};

const char* const kPseudocode[] = {
    "per ogni vertice s, in ordine di indice:",
    "  se s non ha componente: k = k + 1, componente[s] = k, s nella pila",
    "  finch\xE9 la pila non \xE8 vuota:",
    "    u = l'ultimo della pila, tolto dalla pila",
    "    per ogni v collegato a u in un verso o nell'altro, in ordine di indice "
    "(a parit\xE0 il vertice di indice minore, e l'arco u->v prima di v->u)",
    "      se v non ha componente: componente[v] = k, u-v nell'albero, v nella pila",
};

// The record joining u and v: the cell [u][v] first, then [v][u].
int Joining(const Graph& graph, int u, int v) {
  const int id = graph.EdgeId(u, v);
  return id != Graph::kNoEdge ? id : graph.EdgeId(v, u);
}

}  // namespace

const StepTexts kComponentsTexts = {
    kLines, std::size(kLines), kPseudocode, std::size(kPseudocode), DataKind::Stack, "pila",
};

ComponentsResult ConnectedComponents(const Graph& graph) {
  ComponentsResult result;
  for (int i = 0; i < kMaxVertices; ++i) {
    result.component[i] = -1;
    result.treeEdge[i] = Graph::kNoEdge;
  }
  const int n = graph.VertexCount();
  // The exact number of steps: each vertex gives one on entering the stack, as an opening or a
  // joining, and one on leaving it.
  result.trace.reserve(2 * n);
  int stack[kMaxVertices];
  for (int s = 0; s < n; ++s) {
    if (result.component[s] >= 0) continue;
    // The arrays count components from 0 and the steps show k + 1: the first is stored as 0 and
    // read as 1.
    const int k = result.count++;
    const int32_t state = ComponentState(k);
    result.component[s] = k;
    int depth = 0;
    stack[depth++] = s;
    result.trace.push_back(Step::Says(kComponentsOpen, s).Fill(state).Value(k + 1));
    while (depth > 0) {
      const int u = stack[--depth];
      result.trace.push_back(Step::Says(kComponentsTake, u));
      for (int v = 0; v < n; ++v) {
        const int id = Joining(graph, u, v);
        if (id == Graph::kNoEdge || result.component[v] >= 0) continue;
        // Numbered when pushed, not when taken: otherwise a vertex next to two taken ones could
        // enter the stack twice and overrun it.
        result.component[v] = k;
        result.treeEdge[v] = id;
        stack[depth++] = v;
        result.trace.push_back(
            Step::Says(kComponentsJoin, v, u).Fill(state).Value(k + 1).Marks(id));
      }
    }
  }
  return result;
}
