// Each row is a short stroke in the pen the drawing uses (or a sample disk) and
// its text. The texts name the source, so they are formatted per drawing.
#include "draw/legend.h"

#include "draw/boxes.h"
#include "draw/draw.h"
#include "draw/footprint.h"
#include "graph/graph.h"

namespace {

constexpr int kRowHeight = 20;
constexpr int kWidth = 190;
// The negative cycle's rows say more.
constexpr int kWideWidth = 236;
constexpr int kMargin = 8;
constexpr int kSampleLength = 28;
// Below a status line of the window, as the output window's playback shows.
constexpr int kStatusLineClearance = 24;

// A Marked row's number stands on the fill of the vertices it explains.
enum class Sample { Pen, Number, Marked, Ring, TargetRing };

Sample SampleOf(LegendSample sample) {
  switch (sample) {
    case LegendSample::Pen:
      return Sample::Pen;
    case LegendSample::Number:
      return Sample::Number;
    case LegendSample::Ring:
      return Sample::Ring;
  }
  return Sample::Number;
}

struct Row {
  Sample sample;
  EdgeClass edgeClass;  // for a Pen row
  const char* number;   // for a Number or Marked row
  char text[48];
};

constexpr int kMostRows = 7;

// The cycle has its own pen; the record that revealed it keeps the Back pen
// and is named apart, so that it never reads as part of the cycle. The rows
// follow from the kind alone: a step played back shows the legend of the
// whole search.
void AddNegativeCycleRows(const Annotation& annotation, const auto& add) {
  const EdgeClass none = EdgeClass::Unclassified;
  add(Sample::Pen, EdgeClass::Tree, "", "predecessori");
  add(Sample::Number, none, "7", "distanza da %c");
  add(Sample::Pen, EdgeClass::NegativeCycle, "", "ciclo negativo");
  if (annotation.legend == LegendKind::NegativeCycleAndRelaxableEdge)
    add(Sample::Pen, EdgeClass::Back, "", "arco ancora rilassabile");
  add(Sample::Marked, none, "-49", "non \xE8 una distanza");
}

int RowsFor(const Graph& graph, const Annotation& annotation, Row* rows) {
  const char source = annotation.source >= 0 ? Graph::VertexName(annotation.source) : 'A';
  int count = 0;
  auto add = [&](Sample sample, EdgeClass edgeClass, const char* number, const char* format) {
    Row& row = rows[count++];
    row.sample = sample;
    row.edgeClass = edgeClass;
    row.number = number;
    wsprintfA(row.text, format, source);
  };
  const EdgeClass none = EdgeClass::Unclassified;
  switch (annotation.legend) {
    case LegendKind::None:
      break;
    case LegendKind::EdgeClasses:
      add(Sample::Pen, EdgeClass::Tree, "", "albero");
      add(Sample::Pen, EdgeClass::Back, "", "all'indietro");
      add(Sample::Pen, EdgeClass::Forward, "", "in avanti");
      add(Sample::Pen, EdgeClass::Cross, "", "trasversale");
      add(Sample::Number, none, "3/8", "scoperta/fine");
      break;
    case LegendKind::Levels:
      add(Sample::Pen, EdgeClass::Tree, "", "albero della visita");
      add(Sample::Number, none, "2", "livello: archi da %c");
      break;
    case LegendKind::Distances:
      add(Sample::Pen, EdgeClass::Tree, "", "cammini minimi");
      add(Sample::Number, none, "7", "distanza da %c");
      break;
    case LegendKind::NegativeCycle:
    case LegendKind::NegativeCycleAndRelaxableEdge:
      AddNegativeCycleRows(annotation, add);
      break;
    case LegendKind::SpanningTree:
      add(Sample::Pen, EdgeClass::Tree, "", "albero minimo");
      add(Sample::Pen, EdgeClass::Dimmed, "", "archi scartati");
      break;
    case LegendKind::Order:
      add(Sample::Number, none, "3", "posizione nell'ordine");
      add(Sample::Pen, EdgeClass::Back, "", "ciclo");
      break;
  }
  // A search's own rows are no format: copied as they are.
  for (const LegendRow* own = annotation.legendRows;
       own != nullptr && own->text != nullptr && count < kMostRows; ++own) {
    Row& row = rows[count++];
    row.sample = SampleOf(own->sample);
    row.edgeClass = own->pen;
    row.number = own->number != nullptr ? own->number : "";
    lstrcpynA(row.text, own->text, sizeof row.text);
  }
  // The chosen target's ring stays on every picture, so a legend that explains
  // the picture names it too.
  const bool targetShown = annotation.target >= 0 && annotation.target < graph.VertexCount();
  if (count > 0 && targetShown && count < kMostRows) {
    add(Sample::TargetRing, none, "", "destinazione");
  }
  return count;
}

void DrawPenSample(HDC dc, EdgeClass edgeClass, int x, int y) {
  const EdgePen look = PenFor(edgeClass);
  HPEN pen = CreatePen(PS_DASH, look.width, look.color);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x, y, nullptr);
  LineTo(dc, x + kSampleLength, y);
  // The old pen goes back first, because GDI does not delete a pen that is still selected.
  SelectObject(dc, old);
  DeleteObject(pen);
}

// A ring's colour and width on a short arc, as a vertex a search singles
// out (or the target) wears it.
void DrawRingSample(HDC dc, int x, int y, COLORREF colour) {
  HPEN pen = CreatePen(PS_DASH, 3, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  const POINT arc[4] = {{x + 2, y + 6}, {x + 8, y - 8}, {x + 20, y - 8}, {x + 26, y + 6}};
  PolyBezier(dc, arc, 4);
  SelectObject(dc, old);
  DeleteObject(pen);
}

void DrawNumberSample(HDC dc, const char* sample, int x, int y) {
  // The box is 36 pixels wide and the row text starts 38 to the right of x, so the two don't
  // overlap. DT_VCENTER takes effect only together with DT_SINGLELINE.
  RECT box{x, y - 8, x + kSampleLength + 8, y + 8};
  DrawTextA(dc, sample, -1, &box, DT_SINGLELINE | DT_VCENTER);
}

void DrawMarkedSample(HDC dc, const char* sample, int x, int y) {
  RECT box{x - 2, y - 8, x + kSampleLength + 4, y + 8};
  FillBox(dc, box, kUndefinedDistanceFill);
  const COLORREF background = SetBkColor(dc, kUndefinedDistanceFill);
  DrawTextA(dc, sample, -1, &box, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  SetBkColor(dc, background);
}

int WidthFor(const Annotation& annotation) {
  const bool cycle = annotation.legend == LegendKind::NegativeCycle ||
                     annotation.legend == LegendKind::NegativeCycleAndRelaxableEdge;
  return cycle ? kWideWidth : kWidth;
}

// Only vertex disks count here; a corner crossed by edges alone is still taken as free.
bool AnyVertexReaches(const Graph& graph, const RECT& box) {
  for (int i = 0; i < graph.VertexCount(); ++i) {
    const Footprint disk = VertexFootprint(graph, i);
    if (Meets(disk, &box, 1)) return true;
  }
  return false;
}

}  // namespace

RECT LegendRect(const Graph& graph, const Annotation& annotation, RECT client) {
  Row rows[kMostRows];
  const int count = RowsFor(graph, annotation, rows);
  if (count == 0) return RECT{0, 0, 0, 0};
  const int height = count * kRowHeight + 8;
  const int width = WidthFor(annotation);
  const int left = client.left + kMargin, right = client.right - kMargin - width;
  const int top = client.top + kStatusLineClearance, bottom = client.bottom - kMargin - height;
  const POINT corners[4] = {{right, bottom}, {right, top}, {left, bottom}, {left, top}};
  for (const POINT& corner : corners) {
    const RECT box{corner.x, corner.y, corner.x + width, corner.y + height};
    if (!AnyVertexReaches(graph, box)) return box;
  }
  return RECT{right, bottom, right + width, bottom + height};
}

BOOL DrawLegend(HDC dc, const Graph& graph, const Annotation& annotation, RECT client) {
  Row rows[kMostRows];
  const int count = RowsFor(graph, annotation, rows);
  if (count == 0) return FALSE;
  const RECT box = LegendRect(graph, annotation, client);
  FillBox(dc, box, 0xFFFFFF);
  HPEN outline = CreatePen(PS_SOLID, 1, 0x808080);
  HGDIOBJ oldPen = SelectObject(dc, outline);
  MoveToEx(dc, box.left, box.top, nullptr);
  LineTo(dc, box.right - 1, box.top);
  LineTo(dc, box.right - 1, box.bottom - 1);
  LineTo(dc, box.left, box.bottom - 1);
  LineTo(dc, box.left, box.top);
  SelectObject(dc, oldPen);
  DeleteObject(outline);

  const int sampleX = box.left + 8;
  const int textX = sampleX + kSampleLength + 10;
  for (int i = 0; i < count; ++i) {
    const int y = box.top + 4 + i * kRowHeight + kRowHeight / 2;
    switch (rows[i].sample) {
      case Sample::Pen:
        DrawPenSample(dc, rows[i].edgeClass, sampleX, y);
        break;
      case Sample::Marked:
        DrawMarkedSample(dc, rows[i].number, sampleX, y);
        break;
      case Sample::Number:
        DrawNumberSample(dc, rows[i].number, sampleX, y);
        break;
      case Sample::Ring:
        DrawRingSample(dc, sampleX, y, kVertexRing);
        break;
      case Sample::TargetRing:
        DrawRingSample(dc, sampleX, y, kTargetMarker);
        break;
    }
    RECT text{textX, y - 9, box.right - 4, y + 9};
    DrawTextA(dc, rows[i].text, -1, &text, DT_SINGLELINE | DT_VCENTER);
  }
  return TRUE;
}
