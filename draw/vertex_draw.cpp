// One vertex: an outlined disk filled from the annotation, its letter in the
// upper left quarter, and below the centre the distance and the search times,
// which share one box so that the times, drawn second, cover the distance.
#include <cstring>

#include "draw/draw.h"
#include "draw/geometry.h"

namespace {

constexpr UINT kVertexTextFormat = DT_EXPANDTABS | DT_WORDBREAK;
constexpr size_t kTimesShown = 5;
constexpr int kOutlineWidth = 3;
// The first vertex created stands out as the start of the searches.
constexpr COLORREF kFirstVertexOutline = 0x00C8C8;
constexpr COLORREF kVertexOutline = 0x000000;
// The source of the breadth-first search and Bellman-Ford: an orange ring
// outside the outline.
constexpr COLORREF kSourceMarker = 0x0080FF;
constexpr int kSourceMarkerRadius = kVertexRadius + 6;

void DrawNumbers(HDC dc, const VertexAnnotation& vertex, int x, int y) {
  if (vertex.distance != kNoNumber) {
    char text[16];
    if (vertex.distance == kBeyond32Bits) {
      lstrcpyA(text, kBeyond32BitsText);
    } else {
      wsprintfA(text, "%d", static_cast<int32_t>(vertex.distance));
    }
    RECT box{x - 18, y, x + 18, y + 14};
    DrawTextA(dc, text, -1, &box, kVertexTextFormat);
  }
  if (vertex.discovery != -1) {
    char text[32];
    if (vertex.finish != -1) {
      wsprintfA(text, "%d/%d", vertex.discovery, vertex.finish);
    } else {
      wsprintfA(text, "%d/", vertex.discovery);
    }
    if (std::strlen(text) > kTimesShown) text[kTimesShown] = '\0';
    RECT box{x - 18, y, x + 18, y + 14};
    DrawTextA(dc, text, -1, &box, kVertexTextFormat);
  }
}

// Four Bezier quarters rather than an ellipse, so that every ellipse of a
// picture stays a vertex.
BOOL DrawRing(HDC dc, const Graph& graph, int vertex, COLORREF colour) {
  if (vertex < 0 || vertex >= graph.VertexCount()) return FALSE;
  const int x = graph.Position(vertex).X();
  const int y = graph.Position(vertex).Y();
  // The control distance that makes a cubic quarter hug the circle.
  const int r = kSourceMarkerRadius;
  const int k = r * 552 / 1000;
  const POINT ring[13] = {{x + r, y},     {x + r, y + k}, {x + k, y + r}, {x, y + r},
                          {x - k, y + r}, {x - r, y + k}, {x - r, y},     {x - r, y - k},
                          {x - k, y - r}, {x, y - r},     {x + k, y - r}, {x + r, y - k},
                          {x + r, y}};
  HPEN pen = CreatePen(PS_DASH, kOutlineWidth, colour);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  PolyBezier(dc, ring, 13);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  return TRUE;
}

}  // namespace

BOOL DrawSourceMarker(HDC dc, const Graph& graph, const Annotation& annotation) {
  return DrawRing(dc, graph, annotation.source, kSourceMarker);
}

// Drawn after the source's, so that a vertex that is both shows the target.
BOOL DrawTargetMarker(HDC dc, const Graph& graph, const Annotation& annotation) {
  return DrawRing(dc, graph, annotation.target, kTargetMarker);
}

BOOL DrawVertex(HDC dc, const Graph& graph, const Annotation& annotation, int index) {
  if (index < 0 || index >= graph.VertexCount()) return FALSE;
  const VertexAnnotation& marks = annotation.vertices[index];
  const int x = graph.Position(index).X();
  const int y = graph.Position(index).Y();
  HPEN pen = CreatePen(PS_DASH, kOutlineWidth, index == 0 ? kFirstVertexOutline : kVertexOutline);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HBRUSH brush = CreateSolidBrush(marks.fill);
  HGDIOBJ oldBrush = SelectObject(dc, brush);

  Ellipse(dc, x - kVertexRadius, y - kVertexRadius, x + kVertexRadius, y + kVertexRadius);
  const char label[2] = {Graph::VertexName(index), '\0'};
  RECT box{x - 16, y - 16, x, y};
  DrawTextA(dc, label, -1, &box, kVertexTextFormat);
  DrawNumbers(dc, marks, x, y);

  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(brush);
  DeleteObject(pen);
  if (marks.ring) DrawRing(dc, graph, index, kVertexRing);
  return TRUE;
}
