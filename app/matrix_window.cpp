// The adjacency matrix window. It paints from g_graph every time, so it can
// never show a graph that is not the current one; the main window's paint
// asks it to repaint whenever the matrix text differs from what it showed.
// An edit goes through the same commit as every other change: one undo step,
// the graph marked changed, both windows repainted.
#include "app/matrix_window.h"

#include <algorithm>
#include <cstring>

#include "app/globals.h"
#include "app/graph_changes.h"
#include "app/weight_check.h"

namespace {

constexpr char kMatrixClass[] = "winMatrice";
constexpr char kMatrixTitle[] = "Matrice di Adiacenza";
constexpr char kHelpLine[] =
    "Frecce: cella   cifre e Invio: peso (1 o 0 se non pesato)   Canc: toglie l'arco   "
    "Ctrl+C: copia";
// Leaves room above the table for the help line and the note.
constexpr int kTop = 42;
constexpr int kHeaderWidth = 30;
constexpr int kRowHeight = 20;
constexpr COLORREF kHeaderFill = 0xF0F0F0;
constexpr COLORREF kDiagonalFill = 0xF6F6F6;  // no edge can go there
// Pale blue: a COLORREF holds blue, green and red from the high byte down.
constexpr COLORREF kCursorFill = 0xFFE8C8;
constexpr COLORREF kGridColor = 0xC0C0C0;

// The cursor and the texts around it. What is typed stays here, apart from the graph, until Enter
// commits it.
struct MatrixState {
  HWND window = nullptr;
  int row = 0;
  int column = 0;
  std::string typed;  // the number being typed into the cell
  std::string note;   // the last refusal, or what the cell holds
  std::string shown;  // the matrix text of the last paint
};

MatrixState& State() {
  static MatrixState state;
  return state;
}

// In a weighted graph a missing edge is left blank, since "0" would read as a weight of 0.
std::string CellText(const Graph& graph, int from, int to) {
  const Edge* edge = graph.EdgeAt(from, to);
  if (!graph.IsWeighted()) return edge != nullptr ? "1" : "0";
  return edge != nullptr ? std::to_string(edge->weight) : "";
}

// All columns share the width of the longest text, at 8 pixels a character plus 12 of margin:
// "-125" gives 44, and the minimum of two characters gives 28.
int CellWidth(const Graph& graph) {
  size_t longest = 2;
  for (int i = 0; i < graph.VertexCount(); ++i) {
    for (int j = 0; j < graph.VertexCount(); ++j) {
      longest = std::max(longest, CellText(graph, i, j).size());
    }
  }
  return static_cast<int>(longest) * 8 + 12;
}

void DrawCell(HDC dc, RECT cell, const std::string& text, COLORREF fill) {
  HBRUSH brush = CreateSolidBrush(fill);
  FillRect(dc, &cell, brush);
  DeleteObject(brush);
  // DrawTextA fills behind the letters with the background colour, so it must match the cell;
  // white is put back afterwards for other text.
  SetBkColor(dc, fill);
  DrawTextA(dc, text.c_str(), -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SetBkColor(dc, 0xFFFFFF);
}

void DrawGridLines(HDC dc, int n, int width) {
  HPEN pen = CreatePen(PS_SOLID, 1, kGridColor);
  HGDIOBJ previous = SelectObject(dc, pen);
  const int right = kHeaderWidth + n * width;
  const int bottom = kTop + (n + 1) * kRowHeight;
  // The header row adds one line to the horizontals: 3 vertices need 5 of them and 4 verticals.
  for (int i = 0; i <= n + 1; ++i) {
    MoveToEx(dc, 0, kTop + i * kRowHeight, nullptr);
    // LineTo stops short of its end point, hence the extra pixel.
    LineTo(dc, right + 1, kTop + i * kRowHeight);
  }
  for (int j = 0; j <= n; ++j) {
    MoveToEx(dc, kHeaderWidth + j * width, kTop, nullptr);
    LineTo(dc, kHeaderWidth + j * width, bottom + 1);
  }
  SelectObject(dc, previous);
  DeleteObject(pen);
}

void PaintMatrix(HWND window) {
  MatrixState& state = State();
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client{0, 0, 0, 0};
  GetClientRect(window, &client);
  SetTextColor(dc, 0);
  RECT help{4, 2, client.right, 20};
  DrawTextA(dc, kHelpLine, -1, &help, DT_SINGLELINE);
  RECT note{4, 22, client.right, 40};
  DrawTextA(dc, state.note.c_str(), -1, &note, DT_SINGLELINE);
  const int n = g_graph.VertexCount();
  const int width = CellWidth(g_graph);
  for (int j = 0; j < n; ++j) {
    const char name[2] = {Graph::VertexName(j), '\0'};
    DrawCell(
        dc, RECT{kHeaderWidth + j * width, kTop, kHeaderWidth + (j + 1) * width, kTop + kRowHeight},
        name, kHeaderFill);
  }
  for (int i = 0; i < n; ++i) {
    const int top = kTop + (i + 1) * kRowHeight;
    const char name[2] = {Graph::VertexName(i), '\0'};
    DrawCell(dc, RECT{0, top, kHeaderWidth, top + kRowHeight}, name, kHeaderFill);
    for (int j = 0; j < n; ++j) {
      const bool cursor = i == state.row && j == state.column;
      // While a number is being typed, the cell under the cursor shows it with a trailing
      // underscore instead of the graph's value.
      const std::string text =
          cursor && !state.typed.empty() ? state.typed + "_" : CellText(g_graph, i, j);
      DrawCell(
          dc, RECT{kHeaderWidth + j * width, top, kHeaderWidth + (j + 1) * width, top + kRowHeight},
          text,
          cursor   ? kCursorFill
          : i == j ? kDiagonalFill
                   : 0xFFFFFF);
    }
  }
  DrawGridLines(dc, n, width);
  // Recorded at every paint, so OnMatrixGraphChanged can tell whether the picture is out of date.
  state.shown = MatrixText(g_graph);
  EndPaint(window, &paint);
}

void Repaint() {
  InvalidateRect(State().window, nullptr, TRUE);
  // Paints at once instead of waiting for the message queue to empty.
  UpdateWindow(State().window);
}

void Refuse(const std::string& reason) {
  MessageBeep(0);
  State().note = reason;
  // The refused number is dropped, so the next digit starts a new one.
  State().typed.clear();
  Repaint();
}

// The typed number into the cell under the cursor. An undirected graph has one
// record for both cells of a pair, so both change together.
void CommitCell() {
  MatrixState& state = State();
  const int from = state.row;
  const int to = state.column;
  // Enter on a cell with nothing typed must not read as a weight.
  if (state.typed.empty()) return;
  if (from == to) return Refuse("Nessun cappio: un arco va da un vertice a un altro.");
  int32_t weight = 0;
  std::string reason;
  if (!CheckWeightText(state.typed.c_str(), &weight, &reason)) return Refuse(reason);
  if (!g_graph.IsWeighted() && weight != 0 && weight != 1) {
    return Refuse("Il grafo non \xE8 pesato: 1 aggiunge l'arco, 0 lo toglie.");
  }
  const Graph before = g_graph;
  // Zero removes an edge only in an unweighted graph; in a weighted one it goes on as a weight,
  // and Delete is the way to remove.
  if (!g_graph.IsWeighted() && weight == 0) {
    g_graph.RemoveEdge(from, to);
  } else if (g_graph.HasEdge(from, to)) {
    g_graph.SetWeight(from, to, weight);
  } else {
    g_graph.AddEdge(from, to, weight);
  }
  // Cleared before the repaints, so the cell shows the value now in the graph.
  state.typed.clear();
  state.note.clear();
  ShowBuiltGraph(g_mainWindow, before);
  Repaint();
}

void RemoveCellEdge() {
  MatrixState& state = State();
  state.typed.clear();
  const Graph before = g_graph;
  g_graph.RemoveEdge(state.row, state.column);
  ShowBuiltGraph(g_mainWindow, before);
  Repaint();
}

void CopyMatrix() {
  const std::string text = MatrixText(g_graph);
  // The clipboard requires movable memory, and CF_TEXT a closing null, hence the extra byte.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  char* bytes = static_cast<char*>(GlobalLock(block));
  // Covers a failed allocation too, since locking a null handle gives null.
  if (bytes == nullptr) return;
  std::memcpy(bytes, text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  if (!OpenClipboard(State().window)) {
    // The block is still ours until the clipboard takes it.
    GlobalFree(block);
    return;
  }
  EmptyClipboard();
  // Once this succeeds the system owns the block, so it must not be freed here.
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
  State().note = "Matrice copiata negli appunti.";
  Repaint();
}

void MoveCursor(int rows, int columns) {
  MatrixState& state = State();
  const int n = g_graph.VertexCount();
  // With no vertices the upper bound below would be -1, under the lower one, which std::clamp does
  // not allow.
  if (n == 0) return;
  state.row = std::clamp(state.row + rows, 0, n - 1);
  state.column = std::clamp(state.column + columns, 0, n - 1);
  // Leaving a cell abandons what was typed there; only Enter commits.
  state.typed.clear();
  state.note = std::string("Cella ") + Graph::VertexName(state.row) + " -> " +
               Graph::VertexName(state.column);
  Repaint();
}

void OnMatrixKey(WPARAM key) {
  MatrixState& state = State();
  const bool control = GetKeyState(VK_CONTROL) < 0;
  // Tested before the return for an empty graph, so copying does not depend on there being
  // vertices.
  if (control && key == 'C') return CopyMatrix();
  if (control || g_graph.VertexCount() == 0) return;
  // The digits and the minus of the keypad type as those of the main block.
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD0 + 9) key = '0' + (key - VK_NUMPAD0);
  if (key == VK_SUBTRACT) key = VK_OEM_MINUS;
  if ((key >= '0' && key <= '9') || key == VK_OEM_MINUS) {
    // Twelve characters hold any 32-bit number, the longest being "-2147483648" with 11. A minus
    // is accepted in any place; the text is judged only on Enter, by CheckWeightText.
    if (state.typed.size() < 12) state.typed += key == VK_OEM_MINUS ? '-' : static_cast<char>(key);
    return Repaint();
  }
  switch (key) {
    case VK_LEFT:
      return MoveCursor(0, -1);
    case VK_RIGHT:
      return MoveCursor(0, 1);
    case VK_UP:
      return MoveCursor(-1, 0);
    case VK_DOWN:
      return MoveCursor(1, 0);
    case VK_BACK:
      // pop_back on an empty string is undefined, hence the test.
      if (!state.typed.empty()) state.typed.pop_back();
      return Repaint();
    case VK_ESCAPE:
      state.typed.clear();
      return Repaint();
    case VK_RETURN:
      return CommitCell();
    case VK_DELETE:
      return RemoveCellEdge();
    default:
      return;
  }
}

LRESULT CALLBACK MatrixWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintMatrix(window);
      return 0;
    case WM_CLOSE:
      // Hidden, not destroyed, so the cursor and the note are still there when it is shown again.
      ShowWindow(window, SW_HIDE);
      return 0;
    case WM_KEYDOWN:
      OnMatrixKey(wParam);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

// Tabs between cells and a line break after every row, with no headers. Two unweighted vertices
// with a single directed edge from A to B give "0\t1\r\n0\t0\r\n". The clipboard and the test for
// a stale picture both use this text.
std::string MatrixText(const Graph& graph) {
  std::string text;
  for (int i = 0; i < graph.VertexCount(); ++i) {
    for (int j = 0; j < graph.VertexCount(); ++j) {
      if (j > 0) text += '\t';
      text += CellText(graph, i, j);
    }
    text += "\r\n";
  }
  return text;
}

// The stored handle can outlive its window, so it is checked at each call.
HWND MatrixWindow() { return IsWindow(State().window) ? State().window : nullptr; }

// The class is registered on first use; a registration left from before (the
// window was destroyed with the program's others) fails harmlessly.
void ShowMatrixWindow() {
  MatrixState& state = State();
  if (!IsWindow(state.window)) {
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = MatrixWndProc;
    windowClass.hInstance = g_instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = kMatrixClass;
    RegisterClassA(&windowClass);
    // Drops the cursor, typed digits and shown text left from a window since destroyed.
    state = MatrixState{};
    state.window = CreateWindowExA(0, kMatrixClass, kMatrixTitle, WS_OVERLAPPEDWINDOW,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                   nullptr, nullptr, g_instance, nullptr);
    if (state.window == nullptr) return;
  }
  ShowWindow(state.window, SW_SHOW);
  SetFocus(state.window);
  Repaint();
}

void OnMatrixGraphChanged() {
  MatrixState& state = State();
  // A hidden window is skipped; ShowMatrixWindow repaints it when it comes back.
  if (!IsWindow(state.window) || !IsWindowVisible(state.window)) return;
  const int n = g_graph.VertexCount();
  // Keeps the cursor inside a graph that has shrunk: row 3 becomes 1 when 2 vertices remain, and 0
  // when none do.
  state.row = std::min(state.row, std::max(n - 1, 0));
  state.column = std::min(state.column, std::max(n - 1, 0));
  // Only invalidated: this runs inside the main window's paint.
  if (MatrixText(g_graph) != state.shown) InvalidateRect(state.window, nullptr, TRUE);
}

// The null test matters: a message posted to the thread has no window, and without a matrix window
// MatrixWindow() is null too, so the two would compare equal. Keys pressed with Control are not
// claimed.
bool MatrixTakesKey(const MSG& message) {
  return message.message == WM_KEYDOWN && message.hwnd != nullptr &&
         message.hwnd == MatrixWindow() && GetKeyState(VK_CONTROL) >= 0;
}
