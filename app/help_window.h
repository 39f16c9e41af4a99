// The guide in a window of its own, beside the editor: resizable, never larger
// than the screen's work area, scrolled with the wheel, the keys or the bar at
// its right edge. "&Help..." and F1 open it, or bring it to the front when it
// is open already; closing it only hides it.
#pragma once

#include "platform/win32.h"

void ShowHelpWindow();
// The help window, or null before it was first opened.
HWND HelpWindow();
// How far the guide is scrolled, in pixels from its top.
int HelpScroll();
// True for a key-down of the help window that scrolls or closes it: the message
// loop leaves it to the window, not the accelerators.
bool HelpTakesKey(const MSG& message);
// No help window, as at start-up.
void ResetHelpWindow();

LRESULT CALLBACK HelpWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
