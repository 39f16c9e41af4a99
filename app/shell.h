// The main and output windows' procedures, the menu command dispatch, and the
// few steps every command and gesture shares.
#pragma once

#include "platform/win32.h"

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK OutputWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
int OnCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
int OnApplicationCommand(HWND window, WPARAM command, LPARAM lParam);
void SetStatusText(const char* text);

// Invalidates the main window's whole client area and paints it at once.
void RepaintMainWindow(BOOL erase);
// Shows or clears the check mark of menu item `id` in the window's menu.
void MarkMenuItem(HWND window, UINT id, bool checked);
// A refusal or an entry that does nothing yet: a beep, then a warning box
// captioned with the application's name.
void Warn(HWND window, LPCSTR text);
// Draws g_graph with g_annotation straight onto the window, over what it shows.
void DrawGraphOnto(HWND window);
