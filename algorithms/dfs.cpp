// Depth-first search over the whole graph: vertices white, grey, black as the
// textbook has it, times from one clock, and each examined cell's record
// classified by the colour and discovery time of the cell's head.
#include "algorithms/dfs.h"

#include <iterator>

namespace {

enum class Colour { White, Grey, Black };

const char* const kSentences[] = {
    "Scoperto {v} al tempo {n} (radice)",
    "Scoperto {v} al tempo {n} (da {u})",
    "Arco {u}->{v}: {c}",
    "Terminato {v} al tempo {n}",
};

const char* const kPseudocode[] = {
    "DFS(G): per ogni vertice u, in ordine di indice",
    "  se u \xE8 bianco: VISITA(u)",
    "VISITA(u): u grigio, scoperta[u] = tempo++",
    "  per ogni arco u->v, v in ordine di indice (a parit\xE0 il vertice di indice minore)",
    "    se v \xE8 bianco: u->v Tree, padre[v] = u, VISITA(v)",
    "    se v \xE8 grigio: u->v Back",
    "    se v \xE8 nero e scoperta[u] < scoperta[v]: u->v Forward",
    "    altrimenti: u->v Cross",
    "  u nero, fine[u] = tempo++",
};

// The pseudocode line each class is decided on, by EdgeClass: Tree, Back,
// Cross, Forward.
constexpr uint8_t kClassLine[] = {5, 6, 8, 7, 8};

struct Walk {
  const Graph& graph;
  DfsResult& result;
  Colour colour[kMaxVertices];
  int32_t clock = 0;

  void Classify(int u, int v, int id, EdgeClass edgeClass) {
    result.edgeClass[id] = edgeClass;
    result.trace.push_back(Step::Says(kDfsClassify, kClassLine[static_cast<int>(edgeClass)], v, u)
                               .Marks(id, edgeClass));
  }

  void Visit(int u) {
    colour[u] = Colour::Grey;
    result.discovery[u] = clock++;
    const int from = result.parent[u];
    result.trace.push_back(Step::Says(from < 0 ? kDfsDiscoverRoot : kDfsDiscover, 3, u, from)
                               .Fill(kDiscoveredState)
                               .Writes(StepNumber::Discovery, result.discovery[u])
                               .Data(DataOp::Push));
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
    result.trace.push_back(Step::Says(kDfsFinish, 9, u)
                               .Fill(kFinishedState)
                               .Writes(StepNumber::Finish, result.finish[u])
                               .Data(DataOp::PopBack));
  }
};

}  // namespace

const StepTexts kDfsTexts = {
    kSentences, std::size(kSentences), kPseudocode, std::size(kPseudocode), DataKind::Stack, "pila",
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
