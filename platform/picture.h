// Pictures of a drawing as image files: a DC that draws onto a white picture,
// and the file it becomes. A PNG has the pixels of the screen the window is
// on (its device-pixel ratio); an SVG keeps lines, curves and text as such.
#pragma once

#include <string>

#include "platform/win32.h"

namespace platform {

// Tikz is a LaTeX document of one page with the drawing as a tikzpicture;
// TikzBare the tikzpicture alone, for \input into slides.
enum class PictureFormat { Png, Svg, Tikz, TikzBare };

// A DC on a white picture of width x height logical pixels; null when it
// cannot be made. The window gives the PNG's device-pixel ratio.
HDC BeginPicture(HWND window, PictureFormat format, int width, int height);

// Finishes the picture, writes it to the path (Windows-1252) as the save of a
// graph does, and frees the DC. False with the system's text in *error.
bool EndPicture(HDC dc, const char* path, std::string* error);

}  // namespace platform
