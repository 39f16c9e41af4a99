// One vertex: an outlined disk filled from the palette, its letter in the upper
// left quarter, and below the centre the distance and the search times, which
// share one box so that the times, drawn second, cover the distance.
#include <cstring>

#include "draw/geometry.h"
#include "draw/palette.h"
#include "graph/graph.h"

namespace {

constexpr UINT kVertexTextFormat = DT_EXPANDTABS | DT_WORDBREAK;
constexpr size_t kTimesShown = 5;

void DrawAnnotations(HDC dc, const Vertex& vertex, int x, int y) {
  if (vertex.distance != kNoDistance) {
    char text[16];
    wsprintfA(text, "%d", vertex.distance);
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

}  // namespace

BOOL Vertex::Draw(HDC dc) {
  const int x = position.X();
  const int y = position.Y();
  HPEN pen = CreatePen(PS_DASH, penWidth, penColor);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HBRUSH brush = CreateSolidBrush(VertexFill(state));
  HGDIOBJ oldBrush = SelectObject(dc, brush);

  Ellipse(dc, x - kVertexRadius, y - kVertexRadius, x + kVertexRadius, y + kVertexRadius);
  if (label != nullptr) {
    RECT box{x - 16, y - 16, x, y};
    DrawTextA(dc, label, -1, &box, kVertexTextFormat);
  }
  DrawAnnotations(dc, *this, x, y);

  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(brush);
  DeleteObject(pen);
  return TRUE;
}
