// "Modifica come testo": the graph as an edge list in a dialog, applied on OK
// only when every line is valid; the reasons of the bad lines stay under the
// field, which keeps the text for mending. "Incolla grafo": the same text, or
// a square matrix, from the clipboard.
#include <string>
#include <vector>

#include "app/build_commands.h"
#include "app/globals.h"
#include "app/shell.h"
#include "app/weight_dialog.h"
#include "resources/resource.h"

namespace {

constexpr size_t kErrorsShown = 5;

// A Windows edit control breaks lines at CR LF, so "a\nb" becomes "a\r\nb". The input must hold
// bare \n: an existing \r\n would gain a second \r.
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string FieldText(HWND dialog, int id) {
  const LRESULT length = SendDlgItemMessageA(dialog, id, WM_GETTEXTLENGTH, 0, 0);
  // The reported length leaves out the terminating null, hence the extra byte; the zero fill
  // leaves an empty string if nothing is read.
  std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
  GetDlgItemTextA(dialog, id, buffer.data(), static_cast<int>(buffer.size()));
  return std::string(buffer.data());
}

// Closes the dialog only once the graph is replaced. On failure the graph and the typed text both
// stay as they were, and the focus returns to the field.
void OnEdgeListOk(HWND dialog) {
  std::vector<EdgeListError> errors;
  if (ApplyGraphText(g_mainWindow, FieldText(dialog, IDC_EDGE_LIST_TEXT), &errors)) {
    EndDialog(dialog, IDOK);
    return;
  }
  MessageBeep(0);
  SetDlgItemTextA(dialog, IDC_EDGE_LIST_ERRORS,
                  WithCrLf(DescribeEdgeListErrors(errors, kErrorsShown)).c_str());
  SetFocus(GetDlgItem(dialog, IDC_EDGE_LIST_TEXT));
}

INT_PTR CALLBACK EdgeListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CenterOverMainWindow(dialog);
      SetDlgItemTextA(dialog, IDC_EDGE_LIST_TEXT, WithCrLf(EdgeListFromGraph(g_graph)).c_str());
      return TRUE;
    case WM_CLOSE:
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      return TRUE;
    case WM_COMMAND:
      // A button click carries 0 in the high half, so wParam equals the bare identifier; the edit
      // field's notifications, such as EN_CHANGE, carry a nonzero code there and match neither
      // test.
      if (wParam == IDOK) OnEdgeListOk(dialog);
      if (wParam == IDCANCEL) EndDialog(dialog, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

bool ClipboardText(HWND window, std::string* text) {
  if (!OpenClipboard(window)) return false;
  HGLOBAL data = GetClipboardData(CF_TEXT);
  const char* bytes = data != nullptr ? static_cast<const char*>(GlobalLock(data)) : nullptr;
  // The clipboard owns this memory: the text is copied before the unlock and the close, and the
  // handle is not freed here.
  if (bytes != nullptr) {
    *text = bytes;
    GlobalUnlock(data);
  }
  CloseClipboard();
  // Only compared with null, as the memory is already unlocked; an empty text still counts as
  // found.
  return bytes != nullptr;
}

}  // namespace

void OnEditAsText(HWND window) {
  DialogBoxParamA(g_instance, MAKEINTRESOURCEA(IDD_EDGE_LIST), window, EdgeListDlgProc, 0);
}

void OnPasteGraph(HWND window) {
  std::string text;
  if (!ClipboardText(window, &text)) {
    Warn(window, "Gli appunti non contengono testo da incollare come grafo.");
    return;
  }
  // A paste has no field to keep the text for mending, so the reasons go into a message box.
  std::vector<EdgeListError> errors;
  if (ApplyGraphText(window, text, &errors)) return;
  Warn(window, ("Il testo degli appunti non \xE8 un grafo:\n" +
                DescribeEdgeListErrors(errors, kErrorsShown))
                   .c_str());
}
