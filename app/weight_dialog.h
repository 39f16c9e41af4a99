// The edge-weight dialog (template IDD_WEIGHT): its procedure, its placement over
// the main window, and the rule that turns the typed text into a weight.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// The dialog's parameter is null for a new edge, whose field starts empty, or
// points to the int32_t weight that the field starts with.
INT_PTR CALLBACK WeightDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void CenterOverMainWindow(HWND window);

// One integer of the 32-bit range in decimal digits, with one optional sign
// and white space around it. False, leaving *weight as it was, for anything
// else: no digits, other characters, a number beyond the range.
bool ParseWeight(const char* text, int32_t* weight);
// Why a text is no weight, wherever one is typed.
extern const char kWeightRefusal[];
