// The main and output windows' procedures and the menu command dispatch.
#pragma once

#include "platform/win32.h"

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK OutputWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
int OnCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
int OnApplicationCommand(HWND window, WPARAM command, LPARAM lParam);
void SetStatusText(const char* text);
