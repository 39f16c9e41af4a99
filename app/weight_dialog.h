// The edge-weight dialog (template IDD_WEIGHT): its procedure, its placement over
// the main window, and the rule that turns the typed text into a weight.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// The dialog's parameter is null for a new edge, whose field starts empty, or
// points to the int32_t weight that the field starts with.
INT_PTR CALLBACK WeightDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void CenterOverMainWindow(HWND window);

// White space, one optional sign, decimal digits accumulated modulo 2^32;
// anything after the digits is ignored and no digits give 0.
int32_t ParseWeight(const char* text);
