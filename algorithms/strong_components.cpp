// Tarjan's search recursively: 26 vertices make at most 26 calls. The steps
// are recorded as the search finds things, in the order of finding, and the
// components' numbers are only known once every component is found (they go
// by lowest vertex), so the steps that take a vertex into a component get
// their colour and number at the end.
#include "algorithms/strong_components.h"

#include <algorithm>
#include <iterator>

#include "algorithms/components.h"

namespace {

const StepLine kLines[] = {
    {"Scoperto {v}: indice e low-link {n}, {v} nella pila", 2, StepNumber::Both, DataOp::Push},
    {"low[{v}] = {n}, il low-link del figlio {u}", 4, StepNumber::Finish},
    {"low[{v}] = {n}, l'indice di {u}, che \xE8 nella pila", 5, StepNumber::Finish},
    {"low[{v}] = indice[{v}]: {v} \xE8 la radice di una componente", 6},
    {"{v} tolto dalla pila: componente {n}", 7, StepNumber::None, DataOp::PopBack},
};

const char* const kPseudocode[] = {
    "per ogni vertice v, in ordine di indice: se v non ha indice, visita(v)",
    "visita(v): indice[v] = low[v] = contatore, contatore = contatore + 1, v nella pila",
    "  per ogni arco v->w, in ordine di indice di w (a parit\xE0 il vertice di indice minore):",
    "    se w non ha indice: visita(w), poi low[v] = min(low[v], low[w])",
    "    altrimenti, se w \xE8 nella pila: low[v] = min(low[v], indice[w])",
    "  se low[v] = indice[v]: v \xE8 la radice di una componente",
    "    si tolgono dalla pila i vertici fino a v compreso: sono la componente",
};

struct Tarjan {
  const Graph& graph;
  StrongComponentsResult& result;
  int n;
  int clock = 0;
  int stack[kMaxVertices] = {};
  int depth = 0;
  bool onStack[kMaxVertices] = {};
  // Per step that takes a vertex into a component: that component in the
  // order found.
  int foundOrder[kMaxVertices] = {};
  int takeStep[kMaxVertices] = {};
  int takes = 0;
  int found = 0;

  void Lower(int v, int32_t value, int from, uint8_t line) {
    if (value >= result.low[v]) return;
    result.low[v] = value;
    result.trace.push_back(Step::Says(line, v, from).Value(value));
  }

  void Visit(int v) {
    result.index[v] = result.low[v] = clock++;
    stack[depth++] = v;
    onStack[v] = true;
    result.trace.push_back(
        Step::Says(kStrongDiscover, v).Fill(kDiscoveredState).Value(result.index[v]));
    for (int w = 0; w < n; ++w) {
      if (!graph.HasEdge(v, w)) continue;
      if (result.index[w] < 0) {
        Visit(w);
        Lower(v, result.low[w], w, kStrongLowFromChild);
      } else if (onStack[w]) {
        Lower(v, result.index[w], w, kStrongLowFromStack);
      }
    }
    if (result.low[v] != result.index[v]) return;
    result.trace.push_back(Step::Says(kStrongRoot, v));
    int w;
    do {
      w = stack[--depth];
      onStack[w] = false;
      result.component[w] = found;
      foundOrder[takes] = found;
      takeStep[takes++] = static_cast<int>(result.trace.size());
      result.trace.push_back(Step::Says(kStrongTake, w, v));
    } while (w != v);
    ++found;
  }
};

}  // namespace

const StepTexts kStrongComponentsTexts = {
    kLines, std::size(kLines), kPseudocode, std::size(kPseudocode), DataKind::Stack, "pila",
};

StrongComponentsResult StrongComponents(const Graph& graph) {
  StrongComponentsResult result;
  for (int i = 0; i < kMaxVertices; ++i) result.component[i] = result.index[i] = result.low[i] = -1;
  const int n = graph.VertexCount();
  // A discovery, a root and a take per vertex, and a low-link lowered at
  // most once per edge.
  result.trace.reserve(3 * n + n * n);
  Tarjan tarjan{graph, result, n};
  for (int v = 0; v < n; ++v) {
    if (result.index[v] < 0) tarjan.Visit(v);
  }
  // Renumber by lowest vertex: the first vertex met in index order of each
  // component found.
  int rank[kMaxVertices];
  std::fill(rank, rank + kMaxVertices, -1);
  for (int v = 0; v < n; ++v) {
    int& r = rank[result.component[v]];
    if (r < 0) r = result.count++;
  }
  for (int v = 0; v < n; ++v) result.component[v] = rank[result.component[v]];
  for (int t = 0; t < tarjan.takes; ++t) {
    const int k = rank[tarjan.foundOrder[t]];
    Step& step = result.trace[tarjan.takeStep[t]];
    step = step.Fill(ComponentState(k)).Value(k + 1);
  }
  return result;
}

// Copies `part`, cut to what fits; returns the characters written.
int FormatText(const char* part, char* text, int size) {
  int used = 0;
  while (part[used] != '\0' && used < size - 1) {
    text[used] = part[used];
    ++used;
  }
  if (size > 0) text[used] = '\0';
  return used;
}

int FormatVertexSet(uint32_t members, char* text, int size) {
  if (size <= 0) return 0;
  int used = 0;
  auto put = [&](char c) {
    if (used < size - 1) text[used++] = c;
  };
  put('{');
  bool first = true;
  for (int v = 0; v < kMaxVertices; ++v) {
    if (!(members & (1u << v))) continue;
    if (!first) {
      put(',');
      put(' ');
    }
    first = false;
    put(Graph::VertexName(v));
  }
  put('}');
  text[used] = '\0';
  return used;
}

void FormatComponents(const StrongComponentsResult& result, char* text, int size) {
  if (size <= 0) return;
  text[0] = '\0';
  int used = 0;
  for (int k = 0; k < result.count && used < size - 1; ++k) {
    uint32_t members = 0;
    for (int v = 0; v < kMaxVertices; ++v) {
      if (result.component[v] == k) members |= 1u << v;
    }
    if (k > 0) used += FormatText(", ", text + used, size - used);
    used += FormatVertexSet(members, text + used, size - used);
  }
}
