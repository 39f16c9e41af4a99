// The edge-weight dialog's procedure, its placement over the main window and the
// rule that turns the typed text into a weight. OK and Enter arrive as IDOK,
// Annulla and Escape as IDCANCEL, the close box and Alt+F4 as WM_CLOSE. A text
// that is not a weight keeps the dialog open and says why under the field:
// quietly reading "1.5" as 1 or "abc" as 0 would put a weight on the edge that
// nobody typed.
#include "app/weight_dialog.h"

#include "app/arithmetic.h"
#include "app/globals.h"
#include "resources/resource.h"

const char kWeightRefusal[] = "Peso non valido: un numero intero tra -2147483648 e 2147483647";

namespace {

constexpr int kWeightBufferSize = 4096;

bool IsWeightSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The field keeps the refused text, selected, so that typing replaces it.
void RefuseWeight(HWND dialog) {
  SetDlgItemTextA(dialog, IDC_WEIGHT_REASON, kWeightRefusal);
  SetFocus(GetDlgItem(dialog, IDC_WEIGHT_EDIT));
  SendDlgItemMessageA(dialog, IDC_WEIGHT_EDIT, EM_SETSEL, 0, -1);
  MessageBeep(0);
}

INT_PTR OnWeightCommand(HWND dialog, WPARAM wParam) {
  if (wParam == IDOK) {
    char buffer[kWeightBufferSize] = {};
    GetDlgItemTextA(dialog, IDC_WEIGHT_EDIT, buffer, kWeightBufferSize);
    int32_t weight = 0;
    if (!ParseWeight(buffer, &weight)) {
      RefuseWeight(dialog);
      return TRUE;
    }
    g_pendingWeight = weight;
    EndDialog(dialog, 1);
  } else if (wParam == IDCANCEL) {
    EndDialog(dialog, 0);
  }
  return TRUE;
}

// The platform selects the whole text of the field it gives the first focus to,
// so a weight filled in here is replaced by whatever the user types.
void FillInWeight(HWND dialog, const int32_t* weight) {
  if (weight == nullptr) return;
  char text[16];
  wsprintfA(text, "%d", *weight);
  SetDlgItemTextA(dialog, IDC_WEIGHT_EDIT, text);
}

}  // namespace

INT_PTR CALLBACK WeightDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      CenterOverMainWindow(dialog);
      FillInWeight(dialog, reinterpret_cast<const int32_t*>(lParam));
      return TRUE;
    case WM_CLOSE:
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      return TRUE;
    case WM_COMMAND:
      return OnWeightCommand(dialog, wParam);
    default:
      return FALSE;
  }
}

// Not clamped to the screen: a main window near an edge puts the dialog partly
// off screen, as it would be with any centring over the owner.
void CenterOverMainWindow(HWND window) {
  RECT frame = {};
  GetWindowRect(window, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;

  RECT client = {};
  GetClientRect(g_mainWindow, &client);
  POINT centre = {DivideTowardZero(client.right - client.left, 2),
                  DivideTowardZero(client.bottom - client.top, 2)};
  ClientToScreen(g_mainWindow, &centre);

  MoveWindow(window, centre.x - DivideTowardZero(width, 2), centre.y - DivideTowardZero(height, 2),
             width, height, FALSE);
}

// The digits accumulate in 64 bits and stop counting once past the range, so
// that no run of digits, however long, overflows.
bool ParseWeight(const char* text, int32_t* weight) {
  if (text == nullptr) return false;
  while (IsWeightSpace(*text)) ++text;
  const bool negative = *text == '-';
  if (*text == '+' || *text == '-') ++text;
  const int64_t limit = negative ? int64_t{INT32_MAX} + 1 : int64_t{INT32_MAX};
  int64_t value = 0;
  const char* digits = text;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + (*text - '0');
    if (value > limit) return false;
  }
  if (text == digits) return false;
  while (IsWeightSpace(*text)) ++text;
  if (*text != '\0') return false;
  *weight = static_cast<int32_t>(negative ? -value : value);
  return true;
}
