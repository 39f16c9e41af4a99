// The multi-line edit of a dialog (Enter starts a line, Tab moves on, lines
// read back ended by "\r\n") and the text clipboard with its memory blocks.
#include <cstring>
#include <string>

#include "tests/platform/ui_fixture.h"

namespace ui_test {
namespace {

using platform::testing::KeyChord;
using platform::testing::KeyClick;
using platform::testing::SetDialogResponder;
using platform::testing::TypeText;

// Covers text passing in and out of a dialog's multi-line field and through the clipboard. The
// field test types, reads and refills the field from a dialog responder while DialogBoxParamA
// blocks, and carries the texts out in captured locals. The clipboard tests use WriteClipboard and
// ReadClipboard, each of which opens and closes the clipboard around its work, so neither may be
// called while it is already open.
class TextTest : public UiTest {};

TEST_F(TextTest, MultiLineFieldKeepsEnterAndReadsCrLf) {
  HWND owner = CreateTestWindow();
  g_dialogBehaviour = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    // Ends the dialog with the whole wParam, so the result shows which control sent the command.
    if (message == WM_COMMAND) EndDialog(dialog, static_cast<INT_PTR>(wParam));
    return message == WM_INITDIALOG || message == WM_COMMAND;
  };
  std::string typed;
  std::string filled;
  LRESULT length = 0;
  SetDialogResponder([&](HWND d) {
    TypeText(GetDlgItem(d, kLines), "A B 5\nB-C");
    char text[64];
    GetDlgItemTextA(d, kLines, text, sizeof text);
    typed = text;
    length = SendDlgItemMessageA(d, kLines, WM_GETTEXTLENGTH, 0, 0);
    SetDlgItemTextA(d, kLines, "K\xF6nig\r\nZ");
    GetDlgItemTextA(d, kLines, text, sizeof text);
    filled = text;
    // Tab leaves the field for the button, where Enter is the button's command.
    KeyClick(GetDlgItem(d, kLines), VK_TAB);
    KeyClick(d, VK_RETURN);
  });
  EXPECT_EQ(DialogBoxParamA(Module(), MAKEINTRESOURCEA(kLinesDialog), owner, TestDialogProc, 0),
            static_cast<INT_PTR>(MAKEWPARAM(kApply, 0)));
  EXPECT_EQ(typed, "A B 5\r\nB-C");
  // 5 characters, 2 for the line end that was typed as a lone newline, and 3 more: 5 + 2 + 3 = 10,
  // without the terminator.
  EXPECT_EQ(length, 10);
  EXPECT_EQ(filled, "K\xF6nig\r\nZ");
  // One command in all: the Enter typed inside the text started a line and sent none.
  EXPECT_EQ(SeenOf(WM_COMMAND).size(), 1u);
}

std::string ReadClipboard() {
  if (!OpenClipboard(nullptr)) return "<closed>";
  std::string text;
  HGLOBAL data = GetClipboardData(CF_TEXT);
  if (data != nullptr) text = static_cast<const char*>(GlobalLock(data));
  CloseClipboard();
  return text;
}

bool WriteClipboard(const char* text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
  std::memcpy(GlobalLock(block), text, std::strlen(text) + 1);
  GlobalUnlock(block);
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  // A block that the clipboard accepts belongs to it from then on, so it is not freed here.
  const bool set = SetClipboardData(CF_TEXT, block) != nullptr;
  CloseClipboard();
  return set;
}

TEST_F(TextTest, ClipboardCarriesWindows1252LinesBothWays) {
  ASSERT_TRUE(WriteClipboard("\tA\tB\r\nK\xF6nig\t1\t\r\n"));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(ReadClipboard(), "\tA\tB\r\nK\xF6nig\t1\t\r\n");
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_FALSE(OpenClipboard(nullptr));  // already open
  EmptyClipboard();
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
  CloseClipboard();
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}

TEST_F(TextTest, ClosedClipboardAndStrangeHandlesFail) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
  EXPECT_EQ(GlobalSize(block), 4u);
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
  EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);  // not open; the block is gone all the same
  EXPECT_EQ(GlobalLock(block), nullptr);
  int notABlock = 0;
  EXPECT_EQ(GlobalLock(&notABlock), nullptr);
  // GlobalFree reports failure by handing the handle back; null would mean success.
  EXPECT_EQ(GlobalFree(&notABlock), &notABlock);
  EXPECT_FALSE(CloseClipboard());
}

}  // namespace
}  // namespace ui_test
