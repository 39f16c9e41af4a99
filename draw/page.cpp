#include "draw/page.h"

#include <algorithm>

#include "draw/boxes.h"
#include "draw/draw.h"
#include "draw/legend.h"

namespace {

constexpr UINT kLineFormat = DT_SINGLELINE | DT_NOPREFIX;
constexpr COLORREF kMarkBack = 0x80E0FF;  // light amber, BGR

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

void DrawMarkedLines(HDC dc, RECT box, int inset, const std::vector<std::string>& lines, int marked,
                     COLORREF back) {
  int top = box.top;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i, top += kMarkedLineHeight) {
    RECT line{box.left + inset, top, box.right - inset, top + kMarkedLineHeight};
    if (line.bottom > box.bottom) break;
    if (i == marked) FillBox(dc, RECT{box.left, top, box.right, line.bottom}, kMarkBack);
    SetBkColor(dc, i == marked ? kMarkBack : back);
    DrawTextA(dc, lines[i].c_str(), -1, &line, kLineFormat);
  }
  SetBkColor(dc, 0xFFFFFF);
}

void FitOntoPage(HDC dc, RECT logical) {
  const int width = std::max<LONG>(logical.right - logical.left, 1);
  const int height = std::max<LONG>(logical.bottom - logical.top, 1);
  const int pageWidth = GetDeviceCaps(dc, HORZRES);
  const int pageHeight = GetDeviceCaps(dc, VERTRES);
  // The smaller of the two scales, as MM_ISOTROPIC takes it, centres the picture.
  const double scale =
      std::min(static_cast<double>(pageWidth) / width, static_cast<double>(pageHeight) / height);
  SetMapMode(dc, MM_ISOTROPIC);
  SetWindowExtEx(dc, width, height, nullptr);
  SetViewportExtEx(dc, pageWidth, pageHeight, nullptr);
  SetViewportOrgEx(dc, static_cast<int>((pageWidth - width * scale) / 2 - logical.left * scale),
                   static_cast<int>((pageHeight - height * scale) / 2 - logical.top * scale),
                   nullptr);
}
