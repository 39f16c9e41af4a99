// The table of the algorithm commands, in the order of their menu. Each entry
// names its search's driver: RunSearch over a small struct that says how to
// run the search, fold its result into the annotation, start its playback and
// report, or a driver of its own for a command that draws several attempts.
#include "app/algorithm_table.h"

#include <cstdio>
#include <iterator>

#include "algorithms/bellman_ford.h"
#include "algorithms/bfs.h"
#include "algorithms/bipartite.h"
#include "algorithms/bridges.h"
#include "algorithms/components.h"
#include "algorithms/dfs.h"
#include "algorithms/euler.h"
#include "algorithms/max_flow.h"
#include "algorithms/strong_components.h"
#include "app/algorithm_commands.h"
#include "app/handout.h"
#include "app/result_folds.h"
#include "app/search_driver.h"
#include "app/shell.h"
#include "draw/palette.h"
#include "resources/resource.h"

namespace {

struct BfsSearch {
  static BfsResult Run(const Graph& graph, int source) { return Bfs(graph, source); }
  static void Fold(Annotation& annotation, const Graph& graph, const BfsResult& result) {
    FoldBfs(annotation, graph, result);
  }
  static Playback Start(const Graph& graph, const Annotation& before, const BfsResult& result) {
    return MakeBfsPlayback(graph, before, result);
  }
  static void Describe(const BfsResult& result, char* text) {
    wsprintfA(text, "BFS da %c: %d %s", Graph::VertexName(result.source), result.reached,
              result.reached == 1 ? "vertice raggiunto" : "vertici raggiunti");
  }
  static void Summarise(const BfsResult& result) {
    char text[64];
    Describe(result, text);
    SetResultSummary(text);
  }
  static void Report(HWND, const BfsResult& result) {
    char text[64];
    Describe(result, text);
    MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
  }
};

struct DfsSearch {
  static DfsResult Run(const Graph& graph, int) { return Dfs(graph); }
  static void Fold(Annotation& annotation, const Graph& graph, const DfsResult& result) {
    FoldDfs(annotation, graph, result);
  }
  static Playback Start(const Graph& graph, const Annotation& before, const DfsResult& result) {
    return MakeDfsPlayback(graph, before, result);
  }
  static void Summarise(const DfsResult& result) {
    int count[5] = {};
    for (int id = 0; id < g_graph.RecordCount(); ++id) {
      const int edgeClass = static_cast<int>(result.edgeClass[id]);
      if (edgeClass >= 0 && edgeClass < 4) ++count[edgeClass];
    }
    char text[128];
    wsprintfA(text, "DFS: archi %d albero, %d all'indietro, %d in avanti, %d trasversali",
              count[static_cast<int>(EdgeClass::Tree)], count[static_cast<int>(EdgeClass::Back)],
              count[static_cast<int>(EdgeClass::Forward)],
              count[static_cast<int>(EdgeClass::Cross)]);
    SetResultSummary(text);
  }
};

// A negative cycle is reported in two boxes first; then the output window
// shows it, its records marked Back.
struct BellmanFordSearch {
  static ShortestPaths Run(const Graph& graph, int source) { return BellmanFord(graph, source); }
  static void Fold(Annotation& annotation, const Graph& graph, const ShortestPaths& paths) {
    FoldShortestPaths(annotation, graph, paths);
  }
  static Playback Start(const Graph& graph, const Annotation& before, const ShortestPaths& paths) {
    return MakeBellmanFordPlayback(graph, before, paths);
  }
  static void Summarise(const ShortestPaths& paths) {
    char text[192];
    const char source = Graph::VertexName(paths.source);
    if (!paths.negativeCycle) {
      std::snprintf(text, sizeof text, "Bellmann Ford da %c: distanze minime", source);
    } else if (paths.cycle.length > 0) {
      const int used =
          std::snprintf(text, sizeof text, "Bellmann Ford da %c: ciclo negativo ", source);
      FormatCycle(paths.cycle, text + used, static_cast<int>(sizeof text) - used);
    } else {
      std::snprintf(text, sizeof text, "Bellmann Ford da %c: esistono cicli negativi", source);
    }
    SetResultSummary(text);
  }
  static void Announce(HWND window, const ShortestPaths& paths) {
    if (!paths.negativeCycle) return;
    char text[192];
    int used = std::snprintf(text, sizeof text, "Ciclo negativo !\n %d > %d + %d = %d",
                             paths.headDistance, paths.tailDistance, paths.weight, paths.sum);
    if (paths.cycle.length > 0) {
      used += std::snprintf(text + used, sizeof text - used, "\nCiclo: ");
      FormatCycle(paths.cycle, text + used, static_cast<int>(sizeof text) - used);
    }
    MessageBoxA(g_mainWindow, text, "", MB_ICONINFORMATION);
    MessageBoxA(window, "Esistono cicli negativi !", g_graph.Name(), MB_ICONINFORMATION);
  }
};

// Each component in a colour of its own, joined by the records its walk took.
struct ComponentsSearch {
  static ComponentsResult Run(const Graph& graph, int) { return ConnectedComponents(graph); }
  static void Fold(Annotation& annotation, const Graph& graph, const ComponentsResult& result) {
    for (int v = 0; v < graph.VertexCount(); ++v) {
      annotation.vertices[v].fill = VertexFill(ComponentState(result.component[v]));
      if (result.treeEdge[v] != Graph::kNoEdge)
        annotation.edges[result.treeEdge[v]] = EdgeClass::Tree;
    }
  }
  static Playback Start(const Graph& graph, const Annotation& before,
                        const ComponentsResult& result) {
    Annotation start = before;
    for (int v = 0; v < graph.VertexCount(); ++v) {
      start.vertices[v].fill = kWhiteFill;
      if (result.treeEdge[v] != Graph::kNoEdge)
        start.edges[result.treeEdge[v]] = EdgeClass::Unclassified;
    }
    return MakePlayback(graph, start, kComponentsTexts, result.trace, {DataKind::Stack});
  }
  static void Describe(const ComponentsResult& result, char* text) {
    wsprintfA(text, "Il grafo ha %d %s", result.count,
              result.count == 1 ? "componente connessa" : "componenti connesse");
  }
  static void Summarise(const ComponentsResult& result) {
    char text[64];
    Describe(result, text);
    SetResultSummary(text);
  }
  static void Report(HWND, const ComponentsResult& result) {
    char text[64];
    Describe(result, text);
    MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
  }
};

// Each vertex with its discovery index and low-link as "index/low".
const LegendRow kStrongComponentsLegend[] = {
    {LegendSample::Number, EdgeClass::Unclassified, "3/1", "indice/low-link"},
    {LegendSample::Number, EdgeClass::Unclassified, nullptr, nullptr},
};

// Each component in a colour of its own, each vertex with its index and
// low-link; the count and the components in a box.
struct StrongComponentsSearch {
  static StrongComponentsResult Run(const Graph& graph, int) { return StrongComponents(graph); }
  static void Fold(Annotation& annotation, const Graph& graph,
                   const StrongComponentsResult& result) {
    for (int v = 0; v < graph.VertexCount(); ++v) {
      VertexAnnotation& vertex = annotation.vertices[v];
      vertex.fill = VertexFill(ComponentState(result.component[v]));
      vertex.discovery = result.index[v];
      vertex.finish = result.low[v];
    }
    annotation.legendRows = kStrongComponentsLegend;
  }
  static Playback Start(const Graph& graph, const Annotation& before,
                        const StrongComponentsResult& result) {
    Annotation start = before;
    for (int v = 0; v < graph.VertexCount(); ++v) start.vertices[v] = VertexAnnotation{};
    start.legendRows = kStrongComponentsLegend;
    return MakePlayback(graph, start, kStrongComponentsTexts, result.trace, {DataKind::Stack});
  }
  static void Describe(const StrongComponentsResult& result, char (&text)[260]) {
    char list[200];
    FormatComponents(result, list, sizeof list);
    wsprintfA(
        text, "Il grafo ha %d %s: %s", result.count,
        result.count == 1 ? "componente fortemente connessa" : "componenti fortemente connesse",
        list);
  }
  static void Summarise(const StrongComponentsResult& result) {
    char text[260];
    Describe(result, text);
    SetResultSummary(text);
  }
  static void Report(HWND, const StrongComponentsResult& result) {
    char text[260];
    Describe(result, text);
    MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
  }
};

const LegendRow kBridgesLegend[] = {
    {LegendSample::Pen, EdgeClass::Highlight, nullptr, "ponte"},
    {LegendSample::Ring, EdgeClass::Unclassified, nullptr, "punto di articolazione"},
    {LegendSample::Number, EdgeClass::Unclassified, "3/1", "indice/low-link"},
    {LegendSample::Number, EdgeClass::Unclassified, nullptr, nullptr},
};

// Bridges in their own pen, cut vertices ringed, each vertex finished black
// with its index and low-link; both lists in a box.
struct BridgesSearch {
  static BridgesResult Run(const Graph& graph, int) { return BridgesAndCutVertices(graph); }
  static void Fold(Annotation& annotation, const Graph& graph, const BridgesResult& result) {
    for (int v = 0; v < graph.VertexCount(); ++v) {
      VertexAnnotation& vertex = annotation.vertices[v];
      vertex.fill = VertexFill(kFinishedState);
      vertex.discovery = result.index[v];
      vertex.finish = result.low[v];
      vertex.ring = result.cut[v];
    }
    for (int k = 0; k < result.bridgeCount; ++k)
      annotation.edges[result.bridge[k]] = EdgeClass::Highlight;
    annotation.legendRows = kBridgesLegend;
  }
  static Playback Start(const Graph& graph, const Annotation& before, const BridgesResult& result) {
    Annotation start = before;
    for (int v = 0; v < graph.VertexCount(); ++v) start.vertices[v] = VertexAnnotation{};
    for (int id = 0; id < graph.RecordCount(); ++id) start.edges[id] = EdgeClass::Unclassified;
    start.legendRows = kBridgesLegend;
    return MakePlayback(graph, start, kBridgesTexts, result.trace, {DataKind::Stack});
  }
  // One line under a printed picture: the lists side by side.
  static void Summarise(const BridgesResult& result) {
    char lists[200];
    FormatBridges(result, lists, sizeof lists);
    char text[210];
    int used = 0;
    for (const char* c = lists; *c != '\0' && used < 207; ++c) {
      if (*c == '\n') {
        text[used++] = ';';
        text[used++] = ' ';
      } else {
        text[used++] = *c;
      }
    }
    text[used] = '\0';
    SetResultSummary(text);
  }
  static void Report(HWND, const BridgesResult& result) {
    char text[200];
    FormatBridges(result, text, sizeof text);
    MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
  }
};

const LegendRow kBipartiteLegend[] = {
    {LegendSample::Pen, EdgeClass::Tree, nullptr, "albero della visita"},
    {LegendSample::Pen, EdgeClass::Highlight, nullptr, "ciclo dispari"},
    {LegendSample::Number, EdgeClass::Unclassified, nullptr, nullptr},
};

// The two sides in the colouring's first two colours, joined by the walk's
// tree; or the odd cycle in the highlight pen, named in the box.
struct BipartiteSearch {
  static BipartiteResult Run(const Graph& graph, int) { return Bipartite(graph); }
  static void Fold(Annotation& annotation, const Graph& graph, const BipartiteResult& result) {
    for (int v = 0; v < graph.VertexCount(); ++v) {
      annotation.vertices[v].fill =
          result.side[v] >= 0 ? VertexFill(SideState(result.side[v])) : kWhiteFill;
      if (result.treeEdge[v] != Graph::kNoEdge)
        annotation.edges[result.treeEdge[v]] = EdgeClass::Tree;
    }
    for (int i = 0; i < result.cycleLength; ++i)
      annotation.edges[result.cycleEdge[i]] = EdgeClass::Highlight;
    annotation.legendRows = kBipartiteLegend;
  }
  static Playback Start(const Graph& graph, const Annotation& before,
                        const BipartiteResult& result) {
    Annotation start = before;
    for (int v = 0; v < graph.VertexCount(); ++v) start.vertices[v].fill = kWhiteFill;
    for (int id = 0; id < graph.RecordCount(); ++id) start.edges[id] = EdgeClass::Unclassified;
    start.legendRows = kBipartiteLegend;
    return MakePlayback(graph, start, kBipartiteTexts, result.trace, {DataKind::Queue});
  }
  static void Summarise(const BipartiteResult& result) {
    char text[200];
    FormatBipartite(g_graph, result, text, sizeof text);
    SetResultSummary(text);
  }
  static void Report(HWND, const BipartiteResult& result) {
    char text[200];
    FormatBipartite(g_graph, result, text, sizeof text);
    MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
  }
};

const LegendRow kEulerLegend[] = {
    {LegendSample::Pen, EdgeClass::Tree, nullptr, "cammino, numerato"},
    {LegendSample::Pen, EdgeClass::Highlight, nullptr, "percorso, in sospeso"},
    {LegendSample::Number, EdgeClass::Unclassified, nullptr, nullptr},
};

bool Walks(const EulerResult& result) {
  return result.answer == EulerAnswer::Circuit || result.answer == EulerAnswer::Path;
}

// The walk's edges green, each labelled with its place along the walk in
// place of the weights (which come back with the next command); the walk or
// the reason there is none in a box.
struct EulerSearch {
  static EulerResult Run(const Graph& graph, int source) { return EulerPath(graph, source); }
  static void Fold(Annotation& annotation, const Graph&, const EulerResult& result) {
    if (!Walks(result)) return;
    annotation.labels = EdgeLabels::Numbers;
    // From the last, as the walk places them: a record walked both ways (a
    // directed graph's record in both cells) keeps its lower number.
    for (int i = result.length - 1; i >= 0; --i) {
      annotation.edges[result.edge[i]] = EdgeClass::Tree;
      annotation.edgeNumbers[result.edge[i]] = i + 1;
    }
    annotation.legendRows = kEulerLegend;
  }
  static Playback Start(const Graph& graph, const Annotation& before, const EulerResult& result) {
    Annotation start = before;
    for (int id = 0; id < graph.RecordCount(); ++id) start.edges[id] = EdgeClass::Unclassified;
    if (Walks(result)) {
      start.labels = EdgeLabels::Numbers;
      start.legendRows = kEulerLegend;
    }
    return MakePlayback(graph, start, kEulerTexts, result.trace, {DataKind::Stack});
  }
  static void Summarise(const EulerResult& result) {
    char text[400];
    FormatEuler(g_graph, result, text, sizeof text);
    SetResultSummary(text);
  }
  static void Announce(HWND window, const EulerResult& result) {
    if (Walks(result)) return;
    char text[400];
    FormatEuler(g_graph, result, text, sizeof text);
    MessageBoxA(window, text, g_graph.Name(), MB_ICONINFORMATION);
  }
  static void Report(HWND, const EulerResult& result) {
    if (!Walks(result)) return;
    char text[1024];
    FormatEuler(g_graph, result, text, sizeof text);
    MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
  }
};

const LegendRow kMaxFlowLegend[] = {
    {LegendSample::Number, EdgeClass::Unclassified, "3/5", "flusso/capacit\xE0"},
    {LegendSample::Pen, EdgeClass::Cut, nullptr, "taglio minimo"},
    {LegendSample::Pen, EdgeClass::Highlight, nullptr, "saturo, o cammino"},
    {LegendSample::Number, EdgeClass::Unclassified, nullptr, nullptr},
};

// Until a target can be chosen, the flow goes to the last vertex.
int FlowTarget(const Graph& graph) { return graph.VertexCount() - 1; }

// Each record labelled "flow/capacity", the minimum cut's records in the cut
// pen, the other saturated ones highlighted, the source's side shaded; the
// value and the cut in a box.
struct MaxFlowSearch {
  static MaxFlowResult Run(const Graph& graph, int source) {
    return MaxFlow(graph, source, FlowTarget(graph));
  }
  static bool Flows(const MaxFlowResult& result) {
    return !result.negativeCapacity && result.source != result.target;
  }
  static void Fold(Annotation& annotation, const Graph& graph, const MaxFlowResult& result) {
    if (!Flows(result)) return;
    annotation.labels = EdgeLabels::Flows;
    for (int id = 0; id < graph.RecordCount(); ++id) {
      annotation.edgeNumbers[id] = result.flow[id];
      if (result.capacity[id] > 0 && result.flow[id] == result.capacity[id])
        annotation.edges[id] = EdgeClass::Highlight;
    }
    for (int k = 0; k < result.cutCount; ++k) annotation.edges[result.cut[k]] = EdgeClass::Cut;
    for (int v = 0; v < graph.VertexCount(); ++v) {
      if (result.sourceSide[v]) annotation.vertices[v].fill = VertexFill(kDiscoveredState);
    }
    annotation.source = result.source;
    annotation.legendRows = kMaxFlowLegend;
  }
  static Playback Start(const Graph& graph, const Annotation& before, const MaxFlowResult& result) {
    Annotation start = before;
    if (Flows(result)) {
      start.labels = EdgeLabels::Flows;
      for (int id = 0; id < graph.RecordCount(); ++id) start.edgeNumbers[id] = 0;
      start.source = result.source;
      start.legendRows = kMaxFlowLegend;
    }
    return MakePlayback(graph, start, kMaxFlowTexts, result.trace, {DataKind::Queue});
  }
  static void Summarise(const MaxFlowResult& result) {
    if (!Flows(result)) return;
    char text[200];
    FormatMaxFlow(g_graph, result, text, sizeof text);
    SetResultSummary(text);
  }
  static void Announce(HWND window, const MaxFlowResult& result) {
    if (result.source == result.target)
      Warn(window, "Flusso Massimo: la sorgente \xE8 anche la destinazione (l'ultimo vertice)");
  }
  static void Report(HWND, const MaxFlowResult& result) {
    if (!Flows(result)) return;
    char text[200];
    FormatMaxFlow(g_graph, result, text, sizeof text);
    MessageBoxA(g_outputWindow, text, g_graph.Name(), MB_ICONINFORMATION);
  }
};

const AlgorithmCommand kCommands[] = {
    {IDM_GRAPH_INFO, "Graph &Info", 'I', false, kNeedsNothing, ResultWindow::Main, LegendKind::None,
     nullptr, "Graph Info: il tipo del grafo e il numero di vertici e di archi.\n", nullptr,
     RunGraphInfoCommand},
    {IDM_BFS, "&BFS", 'B', false, kNeedsVertex | kNeedsSource, ResultWindow::Output,
     LegendKind::Levels, "BFS: il grafo non ha vertici",
     "BFS: visita in ampiezza dalla sorgente, livello per livello. Nella Output Window ogni "
     "vertice raggiunto mostra il suo livello (il numero di archi dalla sorgente), gli archi "
     "dell'albero sono verdi e spessi, i vertici non raggiunti restano bianchi.\n",
     &kBfsTexts, RunSearch<BfsSearch>},
    {IDM_DFS, "&DFS", 'D', false, kNeedsNothing, ResultWindow::Output, LegendKind::EdgeClasses,
     nullptr,
     "DFS: visita in profondit\xE0 da A, poi dai vertici non ancora visitati. Nella Output Window "
     "ogni vertice mostra i tempi di scoperta/fine e gli archi hanno il colore della loro classe: "
     "verdi e spessi quelli dell'albero, blu all'indietro, viola in avanti, rossi trasversali.\n",
     &kDfsTexts, RunSearch<DfsSearch>},
    {IDM_BELLMAN_FORD, "Bellmann Ford", 0, false, kNeedsSource, ResultWindow::Output,
     LegendKind::Distances, nullptr,
     "Bellmann Ford: le distanze minime dalla sorgente, scritte sotto i vertici nella Output "
     "Window, con gli archi dei cammini minimi in verde. Un ciclo negativo viene segnalato con i "
     "suoi vertici; nella Output Window i suoi archi sono rossi e spessi, l'arco che lo ha "
     "rivelato, se non ne fa parte, resta blu, e i vertici che il ciclo raggiunge sono rosa: i "
     "loro numeri non sono distanze.\n",
     &kBellmanFordTexts, RunSearch<BellmanFordSearch>},
    {IDM_COLORING, "Colorabilit\xE1", 0, true, kNeedsNothing, ResultWindow::Main, LegendKind::None,
     nullptr,
     "Colorabilit\xE1: colora i vertici con il minor numero di colori, fino a 11, in modo che due "
     "vertici collegati abbiano colori diversi.\n",
     nullptr, RunColoringCommand},
    {IDM_CLIQUE, "Clique", 0, false, kNeedsNothing, ResultWindow::Main, LegendKind::None, nullptr,
     "Clique: mostra in nero una clique pi\xF9 grande possibile, cio\xE8 un insieme di vertici "
     "collegati tutti tra loro.\n",
     nullptr, RunCliqueCommand},
    {40400, "Componenti &Connesse", 'C', true, kNeedsVertex, ResultWindow::Output, LegendKind::None,
     "Componenti Connesse: il grafo non ha vertici",
     "Componenti Connesse: divide i vertici in gruppi collegati da archi, in un verso o "
     "nell'altro. Nella Output Window ogni componente ha un suo colore, e gli archi con cui la "
     "visita la percorre sono verdi e spessi.\n",
     &kComponentsTexts, RunSearch<ComponentsSearch>},
    {40440, "Componenti &Fortemente Connesse", 'F', false, kNeedsVertex | kNeedsDirected,
     ResultWindow::Output, LegendKind::None,
     "Componenti Fortemente Connesse: il grafo non ha vertici",
     "Componenti Fortemente Connesse: in un grafo orientato, i gruppi di vertici che si "
     "raggiungono l'un l'altro seguendo le frecce (algoritmo di Tarjan). Nella Output Window "
     "ogni componente ha un suo colore e ogni vertice mostra il suo indice di scoperta e il suo "
     "low-link; un box elenca le componenti.\n",
     &kStrongComponentsTexts, RunSearch<StrongComponentsSearch>,
     "Componenti Fortemente Connesse: il grafo deve essere orientato; per un grafo non "
     "orientato usare Componenti Connesse"},
    {40441, "Po&nti e Punti di Articolazione", 'N', false, kNeedsVertex | kNeedsUndirected,
     ResultWindow::Output, LegendKind::None,
     "Ponti e Punti di Articolazione: il grafo non ha vertici",
     "Ponti e Punti di Articolazione: in un grafo non orientato, gli archi e i vertici che, "
     "tolti, dividono una componente in due. Nella Output Window i ponti sono arancioni e "
     "spessi, i punti di articolazione cerchiati in rosso scuro; un box li elenca.\n",
     &kBridgesTexts, RunSearch<BridgesSearch>},
    {40442, "Bip&artito?", 'A', false, kNeedsVertex, ResultWindow::Output, LegendKind::None,
     "Bipartito?: il grafo non ha vertici",
     "Bipartito?: se i vertici si dividono in due parti con ogni arco tra le due, colorate "
     "nella Output Window con due colori; altrimenti un ciclo dispari, arancione e nominato in "
     "un box. Gli archi orientati contano nei due versi.\n",
     &kBipartiteTexts, RunSearch<BipartiteSearch>},
    {40443, "Cammino &Euleriano", 'E', false, kNeedsVertex | kNeedsSource, ResultWindow::Output,
     LegendKind::None, "Cammino Euleriano: il grafo non ha vertici",
     "Cammino Euleriano: un cammino che percorre ogni arco una volta (algoritmo di Hierholzer), "
     "chiuso se possibile, dalla sorgente se può iniziarlo, altrimenti dal primo vertice che "
     "può. Nella Output Window gli archi del cammino sono verdi e portano il loro numero "
     "d'ordine al posto del peso; un box lo elenca. Se non esiste, il box dice perché: più "
     "di due vertici di grado dispari, archi uscenti ed entranti non bilanciati (in un grafo "
     "orientato ogni vertice ne ha tanti quanti, salvo l'inizio con uno uscente in più e la "
     "fine con uno entrante in più), o archi in più componenti.\n",
     &kEulerTexts, RunSearch<EulerSearch>},
    {40444, "F&lusso Massimo", 'L', false, kNeedsVertex | kNeedsSource | kNeedsNonNegative,
     ResultWindow::Output, LegendKind::None, "Flusso Massimo: il grafo non ha vertici",
     "Flusso Massimo: il flusso pi\xF9 grande dalla sorgente all'ultimo vertice (algoritmo di "
     "Edmonds e Karp, un cammino aumentante alla volta); le capacit\xE0 sono i pesi (1 in un "
     "grafo non pesato) e un arco non orientato porta la sua nei due versi. Nella Output Window "
     "ogni arco mostra flusso/capacit\xE0, gli archi del taglio minimo sono viola, gli altri "
     "saturi arancioni, e i vertici dal lato della sorgente grigi; un box d\xE0 il valore e il "
     "taglio.\n",
     &kMaxFlowTexts, RunSearch<MaxFlowSearch>,
     "Flusso Massimo: le capacit\xE0 sono i pesi degli archi e nessuna pu\xF2 essere negativa"},
};

}  // namespace

std::span<const AlgorithmCommand> AlgorithmCommands() { return kCommands; }

const AlgorithmCommand* FindAlgorithmCommand(UINT id) {
  for (const AlgorithmCommand& command : kCommands) {
    if (command.id == id) return &command;
  }
  return nullptr;
}

UINT UnusedApplicationId() {
  for (UINT id = kFirstApplicationId; id <= kLastApplicationId; ++id) {
    if (FindAlgorithmCommand(id) == nullptr) return id;
  }
  return 0;
}
