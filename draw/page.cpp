#include "draw/page.h"

#include "draw/draw.h"
#include "draw/legend.h"

namespace {

constexpr UINT kLineFormat = DT_SINGLELINE | DT_NOPREFIX;

}  // namespace

RECT PageRect(RECT client) {
  return RECT{client.left, client.top, client.right, client.bottom + kPageFootHeight};
}

// The legend first, as the output window draws it, so that where no corner is
// free the graph stays on top of it.
BOOL DrawPage(HDC dc, const Graph& graph, const Annotation& annotation, RECT client,
              const char* title, const char* summary) {
  SetTextColor(dc, 0);
  RECT heading{client.left + 2, client.top, client.right, client.top + 18};
  DrawTextA(dc, title != nullptr ? title : "", -1, &heading, kLineFormat);
  DrawLegend(dc, graph, annotation, client);
  Draw(dc, graph, annotation);
  if (summary != nullptr && summary[0] != '\0') {
    RECT foot{client.left + 2, client.bottom + 3, client.right, client.bottom + kPageFootHeight};
    DrawTextA(dc, summary, -1, &foot, kLineFormat);
  }
  return TRUE;
}
