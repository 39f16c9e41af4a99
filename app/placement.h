// Where the two windows go. The main window opens as the default placement puts
// it, which fits the screen's work area at any scale. The output window, the
// first time it shows, goes beside the main window when the work area has room
// there; otherwise the two halve the work area, so that neither covers the
// other's menu bar or drawing. From then on the user's places and sizes stand.
#pragma once

// ShowWindow(g_outputWindow, SW_SHOW), placed first on its first showing.
void ShowOutputWindow();
// The next showing is a first one again, as at start-up; with false it keeps
// the place the output window has, for tests written against the default
// places.
void ResetPlacement(bool placeFirstShowing = true);
