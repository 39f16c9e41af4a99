// The clipboard, text only (CF_TEXT), on the desktop's clipboard through Qt,
// and the global memory blocks that carry its data. A block is ours to check:
// an unknown handle fails instead of being touched.
//
// [X] GlobalAlloc / Lock / Unlock / Free / Size for clipboard blocks
// [X] OpenClipboard / CloseClipboard / EmptyClipboard
// [X] SetClipboardData and GetClipboardData for CF_TEXT, Windows-1252, "\r\n" lines
// [ ] other formats, delayed rendering, clipboard viewers
#include <QClipboard>
#include <QGuiApplication>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "platform/qt/bridge.h"

namespace {

struct GlobalBlock {
  std::vector<char> bytes;
};

std::set<GlobalBlock*>& Blocks() {
  static std::set<GlobalBlock*> blocks;
  return blocks;
}

GlobalBlock* BlockOf(HGLOBAL memory) {
  auto* block = static_cast<GlobalBlock*>(memory);
  return Blocks().count(block) != 0 ? block : nullptr;
}

struct ClipboardState {
  bool open = false;
  // What GetClipboardData handed out; freed when the clipboard closes.
  GlobalBlock* lent = nullptr;
};

ClipboardState& Clipboard() {
  static ClipboardState state;
  return state;
}

void ReturnLent() {
  if (Clipboard().lent != nullptr) GlobalFree(Clipboard().lent);
  Clipboard().lent = nullptr;
}

QClipboard* SystemClipboard() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
             ? QGuiApplication::clipboard()
             : nullptr;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT, size_t bytes) {
  auto* block = new GlobalBlock;
  block->bytes.assign(bytes, '\0');
  Blocks().insert(block);
  return block;
}

LPVOID GlobalLock(HGLOBAL memory) {
  GlobalBlock* block = BlockOf(memory);
  if (block == nullptr) {
    platform::SetLastErrorCode(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return block->bytes.empty() ? nullptr : block->bytes.data();
}

// Blocks never move, so there is no lock count: the block is unlocked at once.
BOOL GlobalUnlock(HGLOBAL) { return FALSE; }

HGLOBAL GlobalFree(HGLOBAL memory) {
  GlobalBlock* block = BlockOf(memory);
  if (block == nullptr) return memory;
  Blocks().erase(block);
  delete block;
  return nullptr;
}

size_t GlobalSize(HGLOBAL memory) {
  GlobalBlock* block = BlockOf(memory);
  return block != nullptr ? block->bytes.size() : 0;
}

BOOL OpenClipboard(HWND) {
  if (Clipboard().open || SystemClipboard() == nullptr) return FALSE;
  Clipboard().open = true;
  return TRUE;
}

BOOL CloseClipboard() {
  if (!Clipboard().open) return FALSE;
  ReturnLent();
  Clipboard().open = false;
  return TRUE;
}

BOOL EmptyClipboard() {
  if (!Clipboard().open) return FALSE;
  ReturnLent();
  SystemClipboard()->clear();
  return TRUE;
}

// The clipboard owns the block from here on, whatever the outcome.
HGLOBAL SetClipboardData(UINT format, HGLOBAL memory) {
  GlobalBlock* block = BlockOf(memory);
  if (!Clipboard().open || format != CF_TEXT || block == nullptr) {
    if (block != nullptr) GlobalFree(block);
    platform::SetLastErrorCode(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const size_t length = strnlen(block->bytes.data(), block->bytes.size());
  QString text = platform::FromCp1252(block->bytes.data(), static_cast<int>(length));
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  SystemClipboard()->setText(text);
  GlobalFree(block);
  return memory;
}

HGLOBAL GetClipboardData(UINT format) {
  if (!Clipboard().open || format != CF_TEXT || SystemClipboard()->text().isEmpty()) return nullptr;
  ReturnLent();
  QString text = SystemClipboard()->text();
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  const QByteArray bytes = platform::ToCp1252(text);
  auto* block = static_cast<GlobalBlock*>(GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1));
  std::memcpy(block->bytes.data(), bytes.constData(), bytes.size());
  Clipboard().lent = block;
  return block;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  QClipboard* clipboard = SystemClipboard();
  return format == CF_TEXT && clipboard != nullptr && !clipboard->text().isEmpty();
}
