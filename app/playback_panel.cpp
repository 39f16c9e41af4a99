// The playback strip. Lines longer than the strip wrap rather than lose their
// end. A step repaints only the lines it changed (the marked pseudocode line,
// the one it leaves, the data): the strip is as tall or as wide as the
// window, and filling it whole and copying it to the screen at every step
// cost more than the picture's own changes.
#include "app/playback_panel.h"

#include <algorithm>

#include "draw/boxes.h"
#include "draw/footprint.h"
#include "draw/page.h"

namespace {

constexpr int kLineHeight = kMarkedLineHeight;
constexpr int kInset = 6;
constexpr COLORREF kPanelBack = 0xF4F4F4;

RECT ClientOf(HWND window) {
  RECT client{0, 0, 0, 0};
  GetClientRect(window, &client);
  return client;
}

// Measuring, layout and drawing share this box, so they wrap lines alike. The 2 pixels at the
// sides keep the lines clear of the one-pixel border.
RECT LinesBox(const RECT& panel) {
  return RECT{panel.left + 2, panel.top + kInset, panel.right - 2, panel.bottom};
}

void AddVertex(std::string& text, int vertex) {
  text += ' ';
  text += Graph::VertexName(vertex);
}

// Bellman Ford's row: 32767 is its "not reached".
void AddDistance(std::string& text, int32_t number) {
  text += number == kNoDistance ? std::string("-") : std::to_string(number);
}

// At most one of width and height is above 0, because ShowPanel and ShowPanelBelow each clear the
// other's. PanelRect tells from them which strip shows; with both 0 there is none.
int g_panelWidth = 0;
int g_panelHeight = 0;  // below the picture when not 0
int g_panelTop = 0;

int TextWidth(HDC dc, const char* text) {
  RECT box{0, 0, 4000, kLineHeight};
  DrawTextA(dc, text, -1, &box, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
  return box.right - box.left;
}

}  // namespace

void ShowPanel(int width, int top) {
  g_panelWidth = width;
  g_panelHeight = 0;
  g_panelTop = top;
}

void ShowPanelBelow(int height) {
  g_panelWidth = 0;
  g_panelHeight = height;
  g_panelTop = 0;
}

int PanelHeightFor(HWND window, const Playback& playback, const char* playLine, int width) {
  HDC dc = GetDC(window);
  if (dc == nullptr) return 0;
  PanelTexts texts = PanelTextsAt(playback, 0, playLine);
  // The data grows as the search runs: room for a second line of it.
  texts.lines.emplace_back("");
  const RECT panel{0, 0, width, 100000};
  // The box is made far taller than the text because a line reaching below it would get an empty
  // box. It starts at 0, so the last line's bottom plus the inset is the height: 200 gives 206.
  const std::vector<RECT> boxes = MarkedLinesLayout(dc, LinesBox(panel), kInset - 2, texts.lines);
  ReleaseDC(window, dc);
  return boxes.empty() ? 0 : static_cast<int>(boxes.back().bottom) + kInset;
}

int PanelWidthFor(HWND window, const Playback& playback, const char* playLine) {
  HDC dc = GetDC(window);
  if (dc == nullptr) return 0;
  // The data line is not measured, since it changes with the steps and can wrap. A widest text of
  // 200 pixels gives a strip of 200 + 12 + 4 = 216.
  int widest = TextWidth(dc, playLine);
  if (playback.texts != nullptr) {
    for (int i = 0; i < playback.texts->pseudocodeCount; ++i)
      widest = std::max(widest, TextWidth(dc, playback.texts->pseudocode[i]));
  }
  ReleaseDC(window, dc);
  // A few pixels for glyphs reaching past their advance.
  return widest + 2 * kInset + 4;
}

RECT PanelRect(HWND window) {
  const RECT client = ClientOf(window);
  // The max keeps the strip inside a short window: with a client 100 high and a strip of 140, its
  // top is 0 and not -40, and it takes the whole client.
  if (g_panelHeight > 0)
    return RECT{client.left, std::max(client.top, client.bottom - g_panelHeight), client.right,
                client.bottom};
  if (g_panelWidth <= 0) return RECT{0, 0, 0, 0};
  return RECT{std::max(client.left, client.right - g_panelWidth),
              std::min(g_panelTop, client.bottom), client.right, client.bottom};
}

RECT PictureClient(HWND window) {
  RECT client = ClientOf(window);
  const RECT panel = PanelRect(window);
  if (panel.right > panel.left && g_panelHeight > 0) client.bottom = panel.top;
  if (panel.right > panel.left && g_panelHeight <= 0) client.right = panel.left;
  return client;
}

std::string DataLine(const Playback& playback, int steps) {
  if (playback.texts == nullptr || playback.texts->data == DataKind::None) return "";
  const DataSnapshot data = DataAfter(playback, steps);
  std::string text = playback.texts->dataName != nullptr ? playback.texts->dataName : "";
  text += ':';
  const int n = playback.graph.VertexCount();
  switch (data.kind) {
    case DataKind::Stack:
    case DataKind::Queue:
      for (int i = 0; i < data.count; ++i) AddVertex(text, data.vertices[i]);
      break;
    case DataKind::PriorityQueue:
      for (int i = 0; i < data.count; ++i) {
        AddVertex(text, data.vertices[i]);
        text += ':';
        // A vertex in the queue always has its key, 32767 as well as any other.
        text += std::to_string(data.row[data.vertices[i]]);
      }
      break;
    case DataKind::Row:
      for (int v = 0; v < n; ++v) {
        AddVertex(text, v);
        text += '=';
        AddDistance(text, data.row[v]);
      }
      break;
    case DataKind::Sets:
      // Each set once, named by its lowest vertex.
      for (int v = 0; v < n; ++v) {
        // row[v] equals v just for the vertex that names its set: a row of 0, 0, 2 writes the sets
        // of vertices 0 and 2 and skips 1.
        if (data.row[v] != v) continue;
        char set[kMaxVertices * 3 + 4];
        FormatSet(data, v, set, sizeof set);
        text += ' ';
        text += set;
      }
      break;
    case DataKind::Colours:
      text = "k=" + std::to_string(data.bound) + ", " + text;
      for (int v = 0; v < n; ++v) {
        AddVertex(text, v);
        text += '=';
        text += data.row[v] < 0 ? std::string("-") : std::to_string(data.row[v]);
      }
      break;
    case DataKind::Clique:
      text = "s=" + std::to_string(data.bound) + ", " + text;
      for (int i = 0; i < data.count; ++i) AddVertex(text, data.vertices[i]);
      if (data.count == 0) text += " (vuota)";
      text += "; candidati:";
      for (int v = 0; v < n; ++v) {
        if ((data.set >> v) & 1) AddVertex(text, v);
      }
      // The mask keeps the bits of the graph's own vertices, 7 for n = 3, so that higher bits,
      // which the loop above does not list, cannot suppress " nessuno". The shift needs n below
      // 32.
      if ((data.set & ((1u << n) - 1)) == 0) text += " nessuno";
      break;
    case DataKind::None:
      break;
  }
  // The clique is left out here because its case writes its own " (vuota)", which has to come
  // before the candidates.
  if (data.count == 0 && (data.kind == DataKind::Stack || data.kind == DataKind::Queue ||
                          data.kind == DataKind::PriorityQueue))
    text += " (vuota)";
  return text;
}

PanelTexts PanelTextsAt(const Playback& playback, int steps, const char* playLine) {
  PanelTexts texts;
  if (playback.texts != nullptr) {
    for (int i = 0; i < playback.texts->pseudocodeCount; ++i)
      texts.lines.emplace_back(playback.texts->pseudocode[i]);
    const int line = PseudocodeLineAfter(playback, steps);
    if (line >= 1 && line <= playback.texts->pseudocodeCount) texts.marked = line - 1;
  }
  texts.lines.emplace_back("");
  // The blank, data and play lines are added whatever the step, so the number of lines stays the
  // same through a playback and PanelChange can compare them by index.
  texts.lines.push_back(DataLine(playback, steps));
  texts.lines.emplace_back(playLine);
  return texts;
}

void DrawPanel(HDC dc, HWND window, const PanelTexts& texts, const RECT* within) {
  const RECT panel = PanelRect(window);
  if (panel.right <= panel.left) return;
  const RECT area = within != nullptr ? Intersection(panel, *within) : panel;
  if (area.right <= area.left || area.bottom <= area.top) return;
  FillBox(dc, area, kPanelBack);
  const RECT border = g_panelHeight > 0 ? RECT{panel.left, panel.top, panel.right, panel.top + 1}
                                        : RECT{panel.left, panel.top, panel.left + 1, panel.bottom};
  FillBox(dc, Intersection(border, area), 0x808080);
  SetTextColor(dc, 0);
  // The lines get the strip's full box, not the clipped area, so they wrap and stand where
  // PanelLayout says.
  DrawMarkedLines(dc, LinesBox(panel), kInset - 2, texts.lines, texts.marked, kPanelBack);
}

std::vector<RECT> PanelLayout(HDC dc, HWND window, const PanelTexts& texts) {
  const RECT panel = PanelRect(window);
  if (panel.right <= panel.left) return std::vector<RECT>(texts.lines.size(), RECT{0, 0, 0, 0});
  return MarkedLinesLayout(dc, LinesBox(panel), kInset - 2, texts.lines);
}

namespace {

bool SameBox(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

RECT PanelChange(HWND window, const PanelTexts& from, const PanelTexts& to) {
  const RECT panel = PanelRect(window);
  if (panel.right <= panel.left) return RECT{0, 0, 0, 0};
  HDC dc = GetDC(window);
  // With no device context nothing can be measured, so the whole strip counts as changed:
  // repainting too much leaves no stale line.
  if (dc == nullptr) return panel;
  const std::vector<RECT> before = PanelLayout(dc, window, from);
  const std::vector<RECT> after = PanelLayout(dc, window, to);
  ReleaseDC(window, dc);
  const size_t count = std::max(before.size(), after.size());
  // Starts inverted, so the first box joined sets both edges; if none is joined, bottom stays at
  // or above top and the result is empty.
  LONG top = panel.bottom, bottom = panel.top;
  auto join = [&](const std::vector<RECT>& boxes, size_t i) {
    // A line that does not fit has an empty box, which must not stretch the band to where nothing
    // is drawn.
    if (i >= boxes.size() || boxes[i].bottom <= boxes[i].top) return;
    top = std::min(top, boxes[i].top);
    bottom = std::max(bottom, boxes[i].bottom);
  };
  for (size_t i = 0; i < count; ++i) {
    const int line = static_cast<int>(i);
    const bool same = i < before.size() && i < after.size() && from.lines[i] == to.lines[i] &&
                      (line == from.marked) == (line == to.marked) && SameBox(before[i], after[i]);
    if (same) continue;
    // Both places count: the old one has to be erased and the new one drawn, and they differ when
    // an earlier line wraps differently.
    join(before, i);
    join(after, i);
  }
  if (bottom <= top) return RECT{0, 0, 0, 0};
  // The mark's band reaches across the strip.
  return RECT{panel.left, top, panel.right, bottom};
}
