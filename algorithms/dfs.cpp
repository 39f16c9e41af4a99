// Depth-first search over the whole graph: vertices white, grey, black as the
// textbook has it, times from one clock, and each examined cell's record
// classified by the colour and discovery time of the cell's head.
#include "algorithms/dfs.h"

#include <iterator>

namespace {

enum class Colour { White, Grey, Black };

// Each class of record has a line of its own, by EdgeClass from kDfsTree.
const StepLine kLines[] = {
    {"Scoperto {v} al tempo {n} (radice)", 3, StepNumber::Discovery, DataOp::Push,
     EdgeClass::Unclassified, kKeepFill, "Quale vertice viene scoperto ora?",
     "viene scoperto {v}, il vertice non visitato con l'indice pi\xF9 basso"},
    {"Scoperto {v} al tempo {n} (da {u})", 3, StepNumber::Discovery, DataOp::Push},
    {"Terminato {v} al tempo {n}", 9, StepNumber::Finish, DataOp::PopBack},
    // The tree edge comes before its head's discovery, so it is the one asked.
    {"Arco {u}->{v}: {c}", 5, StepNumber::None, DataOp::None, EdgeClass::Tree, kKeepFill,
     "Quale vertice viene scoperto ora?",
     "viene scoperto {v}, il vicino non visitato con l'indice pi\xF9 basso di {u}"},
    {"Arco {u}->{v}: {c}", 6, StepNumber::None, DataOp::None, EdgeClass::Back},
    {"Arco {u}->{v}: {c}", 8, StepNumber::None, DataOp::None, EdgeClass::Cross},
    {"Arco {u}->{v}: {c}", 7, StepNumber::None, DataOp::None, EdgeClass::Forward},
};

const char* const kPseudocode[] = {
    "DFS(G): per ogni vertice u, in ordine di indice",
    "  se u \xE8 bianco: VISITA(u)",
    "VISITA(u): u grigio, scoperta[u] = tempo++",
    "  per ogni arco u->v, v in ordine di indice (a parit\xE0 il vertice di indice minore)",
    "    se v \xE8 bianco: u->v albero, padre[v] = u, VISITA(v)",
    "    se v \xE8 grigio: u->v all'indietro",
    "    se v \xE8 nero e scoperta[u] < scoperta[v]: u->v in avanti",
    "    altrimenti: u->v trasversale",
    "  u nero, fine[u] = tempo++",
};

struct Walk {
  const Graph& graph;
  DfsResult& result;
  Colour colour[kMaxVertices];
  int32_t clock = 0;

  void Classify(int u, int v, int id, EdgeClass edgeClass) {
    result.edgeClass[id] = edgeClass;
    result.trace.push_back(Step::Says(kDfsTree + static_cast<int>(edgeClass), v, u).Marks(id));
  }

  void Visit(int u) {
    colour[u] = Colour::Grey;
    result.discovery[u] = clock++;
    const int from = result.parent[u];
    result.trace.push_back(Step::Says(from < 0 ? kDfsDiscoverRoot : kDfsDiscover, u, from)
                               .Fill(kDiscoveredState)
                               .Value(result.discovery[u]));
    for (int v = 0; v < graph.VertexCount(); ++v) {
      const int id = graph.EdgeId(u, v);
      if (id == Graph::kNoEdge) continue;
      if (colour[v] == Colour::White) {
        Classify(u, v, id, EdgeClass::Tree);
        result.parent[v] = u;
        Visit(v);
      } else if (colour[v] == Colour::Grey) {
        Classify(u, v, id, EdgeClass::Back);
      } else if (result.discovery[u] < result.discovery[v]) {
        Classify(u, v, id, EdgeClass::Forward);
      } else {
        Classify(u, v, id, EdgeClass::Cross);
      }
    }
    colour[u] = Colour::Black;
    result.finish[u] = clock++;
    result.trace.push_back(Step::Says(kDfsFinish, u).Fill(kFinishedState).Value(result.finish[u]));
  }
};

}  // namespace

const StepTexts kDfsTexts = {
    kLines, std::size(kLines), kPseudocode, std::size(kPseudocode), DataKind::Stack, "pila",
};

DfsResult Dfs(const Graph& graph) {
  DfsResult result;
  for (int i = 0; i < kMaxVertices; ++i) {
    result.discovery[i] = -1;
    result.finish[i] = -1;
    result.parent[i] = -1;
  }
  for (EdgeClass& edgeClass : result.edgeClass) edgeClass = EdgeClass::Unclassified;
  // Two stamps per vertex and one class per occupied cell: the whole trace.
  int cells = 0;
  for (int u = 0; u < graph.VertexCount(); ++u) {
    for (int v = 0; v < graph.VertexCount(); ++v) cells += graph.HasEdge(u, v) ? 1 : 0;
  }
  result.trace.reserve(2 * graph.VertexCount() + cells);
  Walk walk{graph, result, {}};  // every vertex white
  for (int i = 0; i < graph.VertexCount(); ++i) {
    if (walk.colour[i] == Colour::White) walk.Visit(i);
  }
  return result;
}
