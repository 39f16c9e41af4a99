// The strip at the right of the output window during a playback: the
// search's pseudocode with the current step's line marked, the search's data
// after the step, and how the automatic play runs. The picture fits the rest
// of the window, so the strip never hides a vertex.
#pragma once

#include <string>
#include <vector>

#include "app/playback.h"
#include "platform/win32.h"

// Whether the playback under way shows the strip, at the right of the output
// window below `top` (the step line keeps the window's width); the picture
// fits what is left. `width` 0 hides it.
void ShowPanel(int width, int top = 0);
// The strip below the picture instead, across the window, `height` high.
void ShowPanelBelow(int height);
// How wide the strip is for the playback's pseudocode and `playLine`, the
// widest line of them whole.
int PanelWidthFor(HWND window, const Playback& playback, const char* playLine);
// How high the strip is below the picture, `width` wide, its lines wrapped.
int PanelHeightFor(HWND window, const Playback& playback, const char* playLine, int width);
// The strip's box while it shows; empty otherwise.
RECT PanelRect(HWND window);
// The client less the strip: where the picture, its legend and its fit go.
RECT PictureClient(HWND window);

// What the strip writes, line by line: the pseudocode, then the data line,
// then the play line. `marked` is the pseudocode line's index from 0, or -1.
struct PanelTexts {
  std::vector<std::string> lines;
  int marked = -1;
};
// "coda: A C D" and the like, Windows-1252.
std::string DataLine(const Playback& playback, int steps);
PanelTexts PanelTextsAt(const Playback& playback, int steps, const char* playLine);
// Where each line goes in the strip, wrapped to its width; lines that would
// reach below the strip get an empty box.
std::vector<RECT> PanelLayout(HDC dc, HWND window, const PanelTexts& texts);
// The strip, or only what of it lies within `within` (client pixels).
void DrawPanel(HDC dc, HWND window, const PanelTexts& texts, const RECT* within = nullptr);
// The part of the strip that differs between `from` and `to`: the bands of
// the lines whose text, mark or place changed, as one box across the strip;
// empty when none did.
RECT PanelChange(HWND window, const PanelTexts& from, const PanelTexts& to);
