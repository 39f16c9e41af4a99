// Reading and writing the graph as text. Every line is checked before anything
// is built, so a text with one bad line changes nothing and every bad line is
// named at once.
#include "graph/edge_list.h"

#include <algorithm>
#include <cctype>

namespace {

// TakeEdgeLine appends the rejected text to this, in brackets and quotes.
constexpr char kWeightReason[] = "peso non valido: un numero intero tra -2147483648 e 2147483647";

// One line of input that still has content after its comment is cut. It is kept in two forms
// because an edge line wants tabs trimmed while a matrix row needs them: "\t3" gives text "3", but
// cells "\t3", which MatrixCells splits into an empty cell and "3".
struct Line {
  int number = 0;
  std::string text;   // without the comment and the surrounding blanks
  std::string cells;  // the same with its tabs, which separate a matrix's cells
};

struct ListedEdge {
  // The line is carried along because type conflicts and repeats are found after parsing, when the
  // text is no longer at hand.
  int line = 0;
  int from = 0;
  int to = 0;
  bool hasWeight = false;
  int32_t weight = 1;
  bool arrow = false;
};

// What the type lines said, and where, so that a contradiction can name both.
struct TypeLines {
  int directedLine = 0;  // 0: no line said
  bool directed = false;
  int weightedLine = 0;
  bool weighted = false;
};

struct Parsed {
  TypeLines type;
  std::vector<ListedEdge> edges;
  // -1 while no vertex is named. ApplyEdgeList adds one to get the vertices needed, so a text of
  // type lines alone asks for none.
  int highestVertex = -1;
  bool anyWeight = false;
  bool anyArrow = false;
  // The matrix form: numbers are weights, an empty cell (or 0 when no cell is
  // empty) no edge.
  bool matrix = false;
  // Set when some cell is empty or holds something other than "0" or "1", so a plain 0/1 matrix
  // does not by itself make the graph weighted.
  bool matrixWeighted = false;
  bool matrixAsymmetric = false;
  // Meaningful when matrixAsymmetric is set; DecideType reports the asymmetry there if the graph
  // is to be undirected.
  int firstAsymmetricLine = 0;
};

// '\r' counts as blank so that text with Windows line ends parses like any other.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Trimmed(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// Blank and comment lines are dropped from the result but still counted, so the numbers in error
// messages match the text as the user sees it.
std::vector<Line> SplitLines(const std::string& text) {
  std::vector<Line> lines;
  size_t start = 0;
  int number = 1;
  // The <= lets the last line through when no newline ends it. After that line start becomes size
  // + 1 and the loop stops; a text ending in a newline gets one more pass over an empty line,
  // which is not kept.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // The comment goes before the trimming, so that blanks in front of the # are trimmed too.
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    // Tabs are not trimmed here, unlike in Trimmed, because a leading or trailing tab marks an
    // empty matrix cell. A line of tabs alone therefore survives with an empty text.
    size_t begin = 0;
    size_t last = line.size();
    while (begin < last && (line[begin] == ' ' || line[begin] == '\r')) ++begin;
    while (last > begin && (line[last - 1] == ' ' || line[last - 1] == '\r')) --last;
    if (last > begin)
      lines.push_back(Line{number, Trimmed(line), line.substr(begin, last - begin)});
    start = end + 1;
    ++number;
  }
  return lines;
}

// Lower case with runs of blanks made one space: "Non  Orientato" is a type line.
std::string Folded(const std::string& text) {
  std::string folded;
  for (char c : text) {
    if (IsBlank(c)) {
      // Leading blanks vanish, but a trailing run would leave one space; TakeTypeLine passes text
      // that is already trimmed, so its exact comparisons hold.
      if (!folded.empty() && folded.back() != ' ') folded += ' ';
    } else {
      // The cast matters for accented letters: tolower is undefined for a negative char.
      folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return folded;
}

void AddError(std::vector<EdgeListError>* errors, int line, const std::string& reason) {
  errors->push_back(EdgeListError{line, reason});
}

std::string LineRef(int line) { return std::to_string(line); }

void SetType(int line, bool value, int* seenLine, bool* seen, const char* what,
             std::vector<EdgeListError>* errors) {
  if (*seenLine != 0 && *seen != value) {
    AddError(errors, line,
             std::string("il tipo ") + what + " contraddice la riga " + LineRef(*seenLine));
    return;
  }
  if (*seenLine == 0) *seenLine = line;
  *seen = value;
}

// True means the line was a type line, even when it contradicted an earlier one. Parse then keeps
// it away from the edge parser, which would report it a second time.
bool TakeTypeLine(const Line& line, TypeLines* type, std::vector<EdgeListError>* errors) {
  const std::string folded = Folded(line.text);
  if (folded == "orientato" || folded == "non orientato") {
    SetType(line.number, folded == "orientato", &type->directedLine, &type->directed,
            "orientato/non orientato", errors);
    return true;
  }
  if (folded == "pesato" || folded == "non pesato") {
    SetType(line.number, folded == "pesato", &type->weightedLine, &type->weighted,
            "pesato/non pesato", errors);
    return true;
  }
  return false;
}

// A vertex name at `at`: one letter, either case. Advances past the whole word.
bool TakeVertex(const std::string& text, size_t* at, int* vertex, std::string* reason) {
  // The whole run of letters is taken as one name, so "AB" is refused as a bad vertex and not read
  // as an edge from A to B.
  size_t end = *at;
  while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
  const std::string word = text.substr(*at, end - *at);
  *at = end;
  if (word.size() == 1) {
    *vertex = std::toupper(static_cast<unsigned char>(word[0])) - 'A';
    return true;
  }
  *reason = word.empty() ? "atteso il nome di un vertice (una lettera da A a Z)"
                         : "vertice \"" + word + "\" non valido: al massimo 26 vertici, da A a Z";
  return false;
}

void SkipBlanks(const std::string& text, size_t* at) {
  while (*at < text.size() && IsBlank(text[*at])) ++*at;
}

// "A", "A B", "A-B", "A->B", each with an optional weight after.
bool TakeEdgeLine(const Line& line, Parsed* parsed, std::string* reason) {
  const std::string& text = line.text;
  size_t at = 0;
  // The edge is filled in locally and parsed is touched after the last check, so a refused line
  // leaves no vertex, weight or arrow behind to influence the type or the vertex count.
  ListedEdge edge;
  edge.line = line.number;
  if (!TakeVertex(text, &at, &edge.from, reason)) return false;
  SkipBlanks(text, &at);
  // A lone letter adds no edge but raises the highest vertex: "D" alone makes A to D exist.
  if (at == text.size()) {
    if (edge.from > parsed->highestVertex) parsed->highestVertex = edge.from;
    return true;
  }
  // "->" has to be tested before "-", or the dash would be taken alone and the ">" refused as a
  // vertex name. A dash after the second vertex is not a connector but the sign of the weight:
  // "A-B -3" weighs -3.
  if (text.compare(at, 2, "->") == 0) {
    edge.arrow = true;
    at += 2;
  } else if (text[at] == '-') {
    ++at;
  }
  SkipBlanks(text, &at);
  if (!TakeVertex(text, &at, &edge.to, reason)) return false;
  const std::string rest = Trimmed(text.substr(at));
  if (!rest.empty()) {
    if (!ParseWholeWeight(rest, &edge.weight)) {
      *reason = std::string(kWeightReason) + " (\"" + rest + "\")";
      return false;
    }
    edge.hasWeight = true;
  }
  // Tested after the weight, so a loop with a bad weight is reported for its weight; a line yields
  // one reason at most.
  if (edge.from == edge.to) {
    *reason = "cappio: un arco da un vertice a s\xE9 stesso";
    return false;
  }
  parsed->anyWeight |= edge.hasWeight;
  parsed->anyArrow |= edge.arrow;
  parsed->highestVertex = std::max({parsed->highestVertex, edge.from, edge.to});
  parsed->edges.push_back(edge);
  return true;
}

// Cells split at tabs when the line has any (an empty cell is no edge), at
// blanks, commas and semicolons otherwise.
std::vector<std::string> MatrixCells(const std::string& text) {
  // With tabs, every tab closes a cell, so "1\t\t2" gives "1", "" and "2". Without them, pending
  // makes a run of separators count as one, so "1, 2" gives two cells and not three.
  std::vector<std::string> cells;
  // Once a line has a tab, spaces, commas and semicolons are ordinary characters: "1 2\t3" has the
  // cells "1 2" and "3".
  const bool tabs = text.find('\t') != std::string::npos;
  std::string cell;
  bool pending = false;
  for (char c : text) {
    const bool separator = tabs ? c == '\t' : (IsBlank(c) || c == ',' || c == ';');
    if (!separator) {
      cell += c;
      pending = true;
      continue;
    }
    if (tabs || pending) cells.push_back(Trimmed(cell));
    cell.clear();
    pending = false;
  }
  // No separator follows the last cell. In a tabbed line it is kept even when empty, so that a
  // trailing tab still counts towards the row's width.
  if (tabs || pending) cells.push_back(Trimmed(cell));
  return cells;
}

// An empty cell passes, so a line of tabs alone looks like a matrix row. An edge line fails
// because it starts with a letter.
bool LooksLikeMatrixRow(const std::string& text) {
  int32_t ignored = 0;
  for (const std::string& cell : MatrixCells(text)) {
    if (!cell.empty() && !ParseWholeWeight(cell, &ignored)) return false;
  }
  return true;
}

void TakeMatrix(const std::vector<Line>& rows, Parsed* parsed, std::vector<EdgeListError>* errors) {
  const int n = static_cast<int>(rows.size());
  parsed->matrix = true;
  // Capped so that the highest vertex stays a valid index even when there are too many rows. Parse
  // calls this with at least one row, so it is never below 0.
  parsed->highestVertex = std::min(n, kMaxVertices) - 1;
  std::vector<std::vector<std::string>> cells;
  bool anyEmpty = false;
  bool anyOther = false;
  for (int i = 0; i < n; ++i) {
    cells.push_back(MatrixCells(rows[i].cells));
    // Equality, not >=, reports the excess once, on the 27th row.
    if (i == kMaxVertices) AddError(errors, rows[i].number, "al massimo 26 vertici, da A a Z");
    if (static_cast<int>(cells[i].size()) != n) {
      AddError(errors, rows[i].number,
               "la riga ha " + std::to_string(cells[i].size()) + " valori, la matrice " +
                   std::to_string(n) + " righe: serve una matrice quadrata");
    }
    for (const std::string& cell : cells[i]) {
      if (cell.empty()) anyEmpty = true;
      if (!cell.empty() && cell != "0" && cell != "1") anyOther = true;
    }
  }
  // Past this point the matrix is square, which the lookups of cells[j][i] below depend on. Errors
  // from the type lines are in the same list, so a contradiction there also stops the edges from
  // being collected.
  if (!errors->empty()) return;
  parsed->matrixWeighted = anyEmpty || anyOther;
  // What "0" means depends on the whole matrix. In "0 5 / 5 0" no cell is empty and 0 is no edge;
  // as soon as one cell is empty, absence is written that way and a 0 is an edge of weight 0.
  auto present = [&](int i, int j) { return anyEmpty ? !cells[i][j].empty() : cells[i][j] != "0"; };
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (!present(i, j)) continue;
      if (i == j) {
        AddError(errors, rows[i].number,
                 "cappio sulla diagonale: un arco da un vertice a s\xE9 stesso");
        continue;
      }
      ListedEdge edge{rows[i].number, i, j, parsed->matrixWeighted, 1, false};
      if (edge.hasWeight) ParseWholeWeight(cells[i][j], &edge.weight);
      // Reached for present cells, so a pair filled on one side is noticed from that side. Rows
      // are walked in order, which makes the line kept the first with a mismatch.
      if (!present(j, i) || cells[j][i] != cells[i][j]) {
        if (!parsed->matrixAsymmetric) parsed->firstAsymmetricLine = rows[i].number;
        parsed->matrixAsymmetric = true;
      }
      parsed->edges.push_back(edge);
    }
  }
}

// Type lines are taken out first, wherever they stand, because a matrix takes its size from the
// number of lines left. The first of those lines then picks the form for the whole text.
Parsed Parse(const std::string& text, std::vector<EdgeListError>* errors) {
  Parsed parsed;
  std::vector<Line> rest;
  for (const Line& line : SplitLines(text)) {
    if (!TakeTypeLine(line, &parsed.type, errors)) rest.push_back(line);
  }
  if (!rest.empty() && LooksLikeMatrixRow(rest.front().cells)) {
    TakeMatrix(rest, &parsed, errors);
    return parsed;
  }
  for (const Line& line : rest) {
    // A line of tabs alone gets this far for the sake of matrices; among edges it is just blank.
    if (line.text.empty()) continue;
    std::string reason;
    if (!TakeEdgeLine(line, &parsed, &reason)) AddError(errors, line.number, reason);
  }
  return parsed;
}

// The type the text asks for, and the lines that break it.
void DecideType(const Parsed& parsed, const Graph& base, bool* directed, bool* weighted,
                std::vector<EdgeListError>* errors) {
  // A type line wins over what the edges show, and that wins over the base graph. So an edge list
  // without arrows or weights never turns a directed or weighted base into the opposite; that
  // takes a type line.
  const TypeLines& type = parsed.type;
  if (parsed.matrix) {
    *weighted = type.weightedLine != 0 ? type.weighted : parsed.matrixWeighted || base.IsWeighted();
    *directed =
        type.directedLine != 0 ? type.directed : parsed.matrixAsymmetric || base.IsDirected();
    if (!*directed && parsed.matrixAsymmetric) {
      AddError(errors, parsed.firstAsymmetricLine,
               "matrice non simmetrica in un grafo non orientato");
    }
    if (!*weighted && parsed.matrixWeighted) {
      // weightedLine is not 0 here: a weighted matrix ends up unweighted only when a type line
      // said so.
      AddError(errors, type.weightedLine, "pesi nella matrice di un grafo non pesato");
    }
    return;
  }
  *weighted = type.weightedLine != 0 ? type.weighted : parsed.anyWeight || base.IsWeighted();
  *directed = type.directedLine != 0 ? type.directed : parsed.anyArrow || base.IsDirected();
  for (const ListedEdge& edge : parsed.edges) {
    if (edge.hasWeight && !*weighted) {
      AddError(errors, edge.line, "peso in un grafo non pesato (riga \"non pesato\")");
    }
    if (edge.arrow && !*directed) {
      AddError(errors, edge.line, "freccia in un grafo non orientato (riga \"non orientato\")");
    }
  }
}

// An undirected graph has one edge a pair, whichever way it was written.
void FindRepeats(const Parsed& parsed, bool directed, std::vector<EdgeListError>* errors) {
  // Holds the line that first named each pair. Lines count from 1, so 0 can mean not seen.
  int seenAt[kMaxVertices][kMaxVertices] = {};
  for (const ListedEdge& edge : parsed.edges) {
    int& first = seenAt[edge.from][edge.to];
    // Repeats have to be caught here, because AddEdge would turn the second one down and its
    // weight would be lost without a word.
    if (first != 0) {
      AddError(errors, edge.line, "arco ripetuto: c'\xE8 gi\xE0 alla riga " + LineRef(first));
      continue;
    }
    first = edge.line;
    // Marking the reverse too makes "B A" a repeat of "A-B". In a directed graph A->B and B->A
    // remain two edges.
    if (!directed) seenAt[edge.to][edge.from] = edge.line;
  }
}

}  // namespace

bool ParseWholeWeight(const std::string& text, int32_t* weight) {
  const std::string trimmed = Trimmed(text);
  size_t at = 0;
  const bool negative = !trimmed.empty() && trimmed[0] == '-';
  if (!trimmed.empty() && (trimmed[0] == '-' || trimmed[0] == '+')) at = 1;
  // Empty text or a sign alone has no digits and is no number.
  if (at == trimmed.size()) return false;
  int64_t value = 0;
  for (; at < trimmed.size(); ++at) {
    const char c = trimmed[at];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // Testing after every digit keeps value small enough that a long run of digits cannot overflow
    // 64 bits. The limit is 2147483648, one above the largest positive weight, because -2147483648
    // needs that magnitude; the range test below refuses it without the minus.
    if (value > int64_t{1} << 31) return false;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return false;
  *weight = static_cast<int32_t>(value);
  return true;
}

bool ApplyEdgeList(const std::string& text, const Graph& base, Graph* result,
                   std::vector<EdgeListError>* errors) {
  // Collected locally because the caller may pass no error list, and the outcome depends on
  // whether any were found.
  std::vector<EdgeListError> found;
  Parsed parsed = Parse(text, &found);
  bool directed = base.IsDirected();
  bool weighted = base.IsWeighted();
  // The type and the repeats are checked on the lines that parsed, so that one
  // look names every bad line.
  DecideType(parsed, base, &directed, &weighted, &found);
  // A symmetric matrix names each undirected edge twice; the row of the lower
  // letter keeps it.
  if (parsed.matrix && !directed) {
    // Must come before FindRepeats, which would report the second half of every symmetric pair.
    // For "0 1 / 1 0" the edges A-B and B-A were listed and B-A goes. An edge present only below
    // the diagonal is not lost silently, since DecideType has already reported the asymmetry.
    std::erase_if(parsed.edges, [](const ListedEdge& edge) { return edge.from > edge.to; });
  }
  FindRepeats(parsed, directed, &found);
  if (!found.empty()) {
    // Errors arrive in passes: parsing, type, repeats. The stable sort puts them in line order and
    // keeps the pass order within a line.
    std::stable_sort(
        found.begin(), found.end(),
        [](const EdgeListError& a, const EdgeListError& b) { return a.line < b.line; });
    if (errors != nullptr) *errors = found;
    return false;
  }
  Graph graph(base.Name());
  // The direction has to be set before the edges are added, because AddEdge fills both cells of a
  // pair only in an undirected graph.
  graph.SetDirected(directed);
  graph.SetWeighted(weighted);
  const int vertices = std::max(base.VertexCount(), parsed.highestVertex + 1);
  for (int i = 0; i < vertices; ++i) {
    graph.AddVertex(i < base.VertexCount() ? base.Position(i) : ScreenPoint());
  }
  for (const ListedEdge& edge : parsed.edges) {
    // The result needs no test: loops, repeats and indices beyond the vertices were ruled out
    // above.
    graph.AddEdge(edge.from, edge.to, weighted && edge.hasWeight ? edge.weight : 1);
  }
  *result = graph;
  if (errors != nullptr) errors->clear();
  return true;
}

std::string EdgeListFromGraph(const Graph& graph) {
  std::string text = graph.IsDirected() ? "orientato\n" : "non orientato\n";
  text += graph.IsWeighted() ? "pesato\n" : "non pesato\n";
  bool touched[kMaxVertices] = {};
  bool written[kMaxVertices][kMaxVertices] = {};
  auto write = [&](int from, int to, int32_t weight) {
    // A pair that was already written is skipped, whichever record it comes from.
    if (written[from][to]) return;
    written[from][to] = true;
    // A graph switched from directed to undirected can hold separate records for A->B and B->A.
    // Marking both cells writes the first alone; two lines for one pair would be refused as a
    // repeat on reading back.
    if (graph.IsUndirected()) written[to][from] = true;
    touched[from] = touched[to] = true;
    text += Graph::VertexName(from);
    text += graph.IsDirected() ? "->" : "-";
    text += Graph::VertexName(to);
    if (graph.IsWeighted()) {
      text += ' ';
      text += std::to_string(weight);
    }
    text += '\n';
  };
  for (int id = 0; id < graph.RecordCount(); ++id) {
    const Edge& edge = graph.Record(id);
    // A record whose cell was later taken by another edge is still counted but is no longer an
    // edge; comparing ids leaves it out.
    if (graph.EdgeId(edge.from, edge.to) == id) write(edge.from, edge.to, edge.weight);
    // A record that an undirected edge left in both cells of a graph since made
    // directed is two edges now.
    if (graph.IsDirected() && graph.EdgeId(edge.to, edge.from) == id) {
      write(edge.to, edge.from, edge.weight);
    }
  }
  // Without these lines an isolated vertex after the last connected one would be missing when the
  // text is read back.
  for (int i = 0; i < graph.VertexCount(); ++i) {
    if (!touched[i]) {
      text += Graph::VertexName(i);
      text += '\n';
    }
  }
  return text;
}

// Shows at most the given number of errors and counts the rest: 12 errors with a limit of 10 give
// ten lines and "... e altri 2 errori".
std::string DescribeEdgeListErrors(const std::vector<EdgeListError>& errors, size_t most) {
  std::string text;
  for (size_t i = 0; i < errors.size() && i < most; ++i) {
    if (errors[i].line > 0) text += "Riga " + std::to_string(errors[i].line) + ": ";
    text += errors[i].reason + "\n";
  }
  if (errors.size() > most) {
    text += "... e altri " + std::to_string(errors.size() - most) + " errori\n";
  }
  return text;
}
