// "Genera": one small dialog for the parameters of every family, its unused
// fields greyed, each field checked with a reason under them before the
// graph is made. The generated graph replaces the one on screen after the
// question about unsaved changes, as a new graph does, and is laid out to
// show its shape; undo brings the previous graph back.
#include <cctype>
#include <string>

#include "app/build_commands.h"
#include "app/editing.h"
#include "app/file_commands.h"
#include "app/globals.h"
#include "app/graph_changes.h"
#include "app/shell.h"
#include "app/weight_dialog.h"
#include "graph/generators.h"
#include "resources/resource.h"

namespace {

// One row per menu command: the kind the generator takes and the texts the dialog shows. Each row
// gives an m label, even where m is greyed, because FillIn sets both labels for every family.
struct Family {
  GeneratorKind kind;
  const char* title;
  const char* nLabel;
  const char* mLabel;
};

// In the order of the menu identifiers.
const Family kFamilies[] = {
    {GeneratorKind::Complete, "Grafo completo K_n", "n (vertici):", "m:"},
    {GeneratorKind::Cycle, "Ciclo C_n", "n (vertici):", "m:"},
    {GeneratorKind::Path, "Cammino P_n", "n (vertici):", "m:"},
    {GeneratorKind::Star, "Stella: un centro e n - 1 foglie", "n (vertici):", "m:"},
    {GeneratorKind::Wheel, "Ruota: un mozzo e un ciclo di n - 1", "n (vertici):", "m:"},
    {GeneratorKind::Grid, "Griglia m \xD7 n", "n (colonne):", "m (righe):"},
    {GeneratorKind::CompleteBipartite, "Bipartito completo K_m,n",
     "n (secondo lato):", "m (primo lato):"},
    {GeneratorKind::Petersen, "Grafo di Petersen (10 vertici)", "n:", "m:"},
    {GeneratorKind::Random, "Casuale G(n, p)", "n (vertici):", "m:"},
    {GeneratorKind::RandomTree, "Albero casuale", "n (vertici):", "m:"},
    {GeneratorKind::RandomDag, "DAG casuale (archi da A verso Z)", "n (vertici):", "m:"},
};

// Travels by pointer through the dialog's lParam: the parameters go in as the values to offer and
// come back as the accepted ones. They change only on OK.
struct Request {
  const Family* family;
  GeneratorParams params;
};

// What the dialog held last, offered again the next time.
GeneratorParams g_lastParams;

// The value is a long long so that both the signed parameters and the unsigned seed fit unchanged.
void SetNumber(HWND dialog, int id, long long value) {
  SetDlgItemTextA(dialog, id, std::to_string(value).c_str());
}

void FillIn(HWND dialog, const Request& request) {
  const GeneratorParams& p = request.params;
  const GeneratorFields fields = FieldsOf(request.family->kind);
  SetDlgItemTextA(dialog, IDC_GENERATE_TITLE, request.family->title);
  SetDlgItemTextA(dialog, IDC_GENERATE_N_LABEL, request.family->nLabel);
  SetDlgItemTextA(dialog, IDC_GENERATE_M_LABEL, request.family->mLabel);
  SetNumber(dialog, IDC_GENERATE_N, p.n);
  SetNumber(dialog, IDC_GENERATE_M, p.m);
  SetNumber(dialog, IDC_GENERATE_PERCENT, p.percent);
  SetNumber(dialog, IDC_GENERATE_SEED, p.seed);
  // Without weights the two fields are not written: even a 0 there would be read back by
  // ReadFields as a weight and make the graph weighted.
  if (p.weighted) {
    SetNumber(dialog, IDC_GENERATE_LOWEST, p.lowestWeight);
    SetNumber(dialog, IDC_GENERATE_HIGHEST, p.highestWeight);
  }
  // A greyed field still shows its number, but ReadFields skips it by the same FieldsOf, so the
  // value last used for another family is kept.
  EnableWindow(GetDlgItem(dialog, IDC_GENERATE_N), fields.n);
  EnableWindow(GetDlgItem(dialog, IDC_GENERATE_M), fields.m);
  EnableWindow(GetDlgItem(dialog, IDC_GENERATE_PERCENT), fields.percent);
}

// Holds at most 63 characters, longer text being cut; a field that gives nothing reads as an empty
// string.
std::string Field(HWND dialog, int id) {
  char text[64] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

// Writes the reason only on failure. A number below `lowest` has already reached *value by then: a
// seed of -3 parses, fails the comparison and is reported as "non negativo".
bool ReadNumber(HWND dialog, int id, const char* name, int32_t lowest, int32_t* value,
                std::string* reason) {
  if (ParseWholeWeight(Field(dialog, id), value) && *value >= lowest) return true;
  *reason =
      std::string(name) + " deve essere un numero intero" + (lowest == 0 ? " non negativo" : "");
  return false;
}

// The fields into the parameters, or the first reason why they are not ones.
bool ReadFields(HWND dialog, const Family& family, GeneratorParams* p, std::string* reason) {
  const GeneratorFields fields = FieldsOf(family.kind);
  int32_t seed = 0;
  // INT32_MIN lets any 32-bit number through here; limits that depend on the family are left to
  // Generate, which OnGenerateOk calls next.
  if (fields.n && !ReadNumber(dialog, IDC_GENERATE_N, "n", INT32_MIN, &p->n, reason)) return false;
  if (fields.m && !ReadNumber(dialog, IDC_GENERATE_M, "m", INT32_MIN, &p->m, reason)) return false;
  if (fields.percent &&
      !ReadNumber(dialog, IDC_GENERATE_PERCENT, "p", INT32_MIN, &p->percent, reason))
    return false;
  if (!ReadNumber(dialog, IDC_GENERATE_SEED, "Il seme", 0, &seed, reason)) return false;
  // The seed was read as a signed number of at least 0, so it lies between 0 and 2147483647 and
  // the cast keeps its value.
  p->seed = static_cast<uint32_t>(seed);
  const std::string lowest = Field(dialog, IDC_GENERATE_LOWEST);
  const std::string highest = Field(dialog, IDC_GENERATE_HIGHEST);
  // Text in either field, other than spaces, asks for weights, and then both must parse.
  p->weighted = lowest.find_first_not_of(' ') != std::string::npos ||
                highest.find_first_not_of(' ') != std::string::npos;
  if (!p->weighted) return true;
  if (!ParseWholeWeight(lowest, &p->lowestWeight) ||
      !ParseWholeWeight(highest, &p->highestWeight)) {
    *reason = "Pesi: due numeri interi tra -2147483648 e 2147483647, o nessuno";
    return false;
  }
  return true;
}

// The generated graph itself is checked here too, so the dialog closes only
// on parameters that give one.
void OnGenerateOk(HWND dialog, Request* request) {
  // Works on a copy, so a refused attempt leaves the request as it was while the dialog stays
  // open.
  GeneratorParams params = request->params;
  std::string reason;
  Graph graph;
  // Generate runs only once the fields are read, so the reason comes from whichever step failed
  // first. The graph made here is thrown away.
  if (!ReadFields(dialog, *request->family, &params, &reason) ||
      !Generate(request->family->kind, params, g_graph.Name(), &graph, &reason)) {
    MessageBeep(0);
    // The reason becomes a sentence: "n deve essere..." is shown as "N deve essere...". The cast
    // is needed because toupper is undefined for negative char values.
    reason[0] = static_cast<char>(toupper(static_cast<unsigned char>(reason[0])));
    SetDlgItemTextA(dialog, IDC_GENERATE_REASON, (reason + ".").c_str());
    return;
  }
  request->params = params;
  EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK GenerateDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Set at WM_INITDIALOG before FillIn runs, and kept between messages for the OK button. A single
  // pointer is enough while one such modal dialog is open at a time.
  static Request* request = nullptr;
  switch (message) {
    case WM_INITDIALOG:
      request = reinterpret_cast<Request*>(lParam);
      CenterOverMainWindow(dialog);
      FillIn(dialog, *request);
      return TRUE;
    case WM_CLOSE:
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      return TRUE;
    case WM_COMMAND:
      // The whole wParam is compared, so only a notification code of 0, as a click sends, matches;
      // an edit field's change notices carry a code in the high word and do nothing.
      if (wParam == IDOK) OnGenerateOk(dialog, request);
      if (wParam == IDCANCEL) EndDialog(dialog, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

// Each family drawn the way its textbook shows it.
LayoutResult LayOut(GeneratorKind kind, const GeneratorParams& params, Graph& graph) {
  const LayoutBox box = ClientLayoutBox();
  switch (kind) {
    case GeneratorKind::Complete:
    case GeneratorKind::Cycle:
    case GeneratorKind::Path:
      return LayoutCircle(graph, box);
    case GeneratorKind::Grid:
      // n is the number of columns, as the family's label says.
      return LayoutGrid(graph, box, params.n);
    case GeneratorKind::Star:
    case GeneratorKind::Wheel:
      return LayoutRings(graph, box, 0, 1);
    case GeneratorKind::Petersen:
      return LayoutRings(graph, box, 5, 5);
    case GeneratorKind::RandomDag:
      return LayoutLayered(graph, box);
    default:
      return LayoutForces(graph, box);
  }
}

}  // namespace

// The command's distance from IDM_GENERATE_FIRST is the row in kFamilies, 5 being the grid, so
// identifiers and rows must keep the same order and the caller must pass no other command.
void OnGenerateGraph(HWND window, WPARAM command) {
  Request request{&kFamilies[command - IDM_GENERATE_FIRST], g_lastParams};
  if (DialogBoxParamA(g_instance, MAKEINTRESOURCEA(IDD_GENERATE), window, GenerateDlgProc,
                      reinterpret_cast<LPARAM>(&request)) != IDOK)
    return;
  // Kept even if the layout fails or the user then declines, so the next dialog offers these
  // values again.
  g_lastParams = request.params;
  Graph graph;
  std::string reason;
  if (!Generate(request.family->kind, request.params, g_graph.Name(), &graph, &reason)) return;
  // When the family's own layout does not succeed, a plain grid is tried before giving up; g_graph
  // is still untouched.
  if (LayOut(request.family->kind, request.params, graph) != LayoutResult::Done &&
      LayoutGrid(graph, ClientLayoutBox()) != LayoutResult::Done) {
    Warn(window, "La finestra \xE8 troppo piccola per il grafo generato: ingrandirla e riprovare.");
    return;
  }
  // Asked only once the new graph is ready to show, so nobody is made to save for a graph that
  // does not fit.
  if (!ConfirmDiscardChanges(window)) return;
  LeaveDrag();
  const Graph before = g_graph;
  // Must come before g_graph is replaced: the old graph is what counts as saved, so ShowBuiltGraph
  // finds the generated one different and marks it changed. The title is refreshed here because
  // ShowBuiltGraph does nothing when the two graphs are equal.
  ResetFileState();
  ShowFileTitle();
  g_graph = graph;
  ShowBuiltGraph(window, before);
}
