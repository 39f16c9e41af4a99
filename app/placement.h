// The two windows side by side: where they go, and the keys that take the
// user from the output window back to the editor. The main window opens as the
// default placement puts it, which fits the screen's work area at any scale.
// The output window, the first time it shows, goes beside the main window when
// the work area has room there; otherwise the two halve the work area, so that
// neither covers the other's menu bar or drawing, and the editor fits its
// graph to its narrower client unless the user zoomed it. From then on the
// user's places and sizes stand.
#pragma once

#include "platform/win32.h"

// ShowWindow(g_outputWindow, SW_SHOW), placed first on its first showing.
void ShowOutputWindow();
// The next showing is a first one again, as at start-up; with false it keeps
// the place the output window has, for tests written against the default
// places.
void ResetPlacement(bool placeFirstShowing = true);

// Alt+letter in the output window or the guide's, which have no menu bar: the
// main window comes to the front with its popup of that mnemonic open.
void PassMenuKeyToEditor(WPARAM letter);
// Escape outside a playback, which leaves a drag in the editor: when the output
// window has the focus, the editor comes to the front too.
void ReturnToEditor();
