/*
 * Draws a complete page picture and blocks of wrapped text lines, and sets the mapping that scales
 * such a picture onto a printer page. PageRect adds to the client area the foot band that DrawPage
 * writes the summary into. DrawMarkedLines takes its positions from MarkedLinesLayout, which
 * measures with the font selected in the device context, so a caller that lays out separately
 * needs the same font for both. FitOntoPage draws nothing: it has to run before the drawing it is
 * meant to scale.
 */
#include "draw/page.h"

#include <algorithm>

#include "draw/boxes.h"
#include "draw/draw.h"
#include "draw/legend.h"

namespace {

// DT_NOPREFIX prints an ampersand as it is instead of underlining the next character.
constexpr UINT kLineFormat = DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT kWrappedFormat = DT_WORDBREAK | DT_NOPREFIX;

// The spaces a line of marked lines starts with: its nesting, kept on every
// line it wraps into.
size_t Indentation(const std::string& line) {
  // For an empty or all-blank line the search gives npos, the largest size_t, so the minimum is
  // the line's length.
  return std::min(line.find_first_not_of(' '), line.size());
}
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

std::vector<RECT> MarkedLinesLayout(HDC dc, RECT box, int inset,
                                    const std::vector<std::string>& lines) {
  // All boxes start empty, so the lines after the break below need no further work.
  std::vector<RECT> boxes(lines.size(), RECT{0, 0, 0, 0});
  int top = box.top;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const size_t lead = Indentation(line);
    int indent = 0;
    if (lead > 0) {
      RECT spaces{0, 0, 4000, kMarkedLineHeight};
      DrawTextA(dc, line.c_str(), static_cast<int>(lead), &spaces, kLineFormat | DT_CALCRECT);
      indent = spaces.right - spaces.left;
    }
    // However deep the nesting, the left edge stays one pixel short of the right: in a box from 0
    // to 100 with inset 4 and indent 120, the text runs from 95 to 96.
    RECT text{std::min(box.left + inset + indent, box.right - inset - 1), top, box.right - inset,
              top + kMarkedLineHeight};
    if (lead < line.size()) {
      RECT measured = text;
      DrawTextA(dc, line.c_str() + lead, -1, &measured, kWrappedFormat | DT_CALCRECT);
      // DT_CALCRECT replaces the bottom with the height of the wrapped text; a shorter result
      // still takes a full kMarkedLineHeight.
      text.bottom = top + std::max<int>(kMarkedLineHeight, measured.bottom - measured.top);
    }
    // Stops rather than skips, so that a shorter later line never appears after a gap.
    if (text.bottom > box.bottom) break;
    boxes[i] = text;
    top = text.bottom;
  }
  return boxes;
}

void DrawMarkedLines(HDC dc, RECT box, int inset, const std::vector<std::string>& lines, int marked,
                     COLORREF back) {
  const std::vector<RECT> boxes = MarkedLinesLayout(dc, box, inset, lines);
  for (size_t i = 0; i < lines.size(); ++i) {
    RECT text = boxes[i];
    if (text.bottom <= text.top) break;
    const bool isMarked = static_cast<int>(i) == marked;
    if (isMarked) FillBox(dc, RECT{box.left, text.top, box.right, text.bottom}, kMarkBack);
    // Text is painted with its own background, which has to match the band just filled.
    SetBkColor(dc, isMarked ? kMarkBack : back);
    DrawTextA(dc, lines[i].c_str() + Indentation(lines[i]), -1, &text, kWrappedFormat);
  }
  SetBkColor(dc, 0xFFFFFF);
}

void FitOntoPage(HDC dc, RECT logical) {
  // At least 1, so that an empty box does not divide by zero below.
  const int width = std::max<LONG>(logical.right - logical.left, 1);
  const int height = std::max<LONG>(logical.bottom - logical.top, 1);
  const int pageWidth = GetDeviceCaps(dc, HORZRES);
  const int pageHeight = GetDeviceCaps(dc, VERTRES);
  // The smaller of the two scales, as MM_ISOTROPIC takes it, centres the picture.
  const double scale =
      std::min(static_cast<double>(pageWidth) / width, static_cast<double>(pageHeight) / height);
  SetMapMode(dc, MM_ISOTROPIC);
  // In MM_ISOTROPIC the window extent must be set before the viewport extent, which is then
  // adjusted to keep both scales equal.
  SetWindowExtEx(dc, width, height, nullptr);
  SetViewportExtEx(dc, pageWidth, pageHeight, nullptr);
  SetViewportOrgEx(dc, static_cast<int>((pageWidth - width * scale) / 2 - logical.left * scale),
                   static_cast<int>((pageHeight - height * scale) / 2 - logical.top * scale),
                   nullptr);
}
