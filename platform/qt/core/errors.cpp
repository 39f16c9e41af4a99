// The last-error code, the system's texts for the codes this layer sets, the
// buffers FormatMessageA hands out, and the hook that makes a call fail.
#include "platform/qt/core/errors.h"

#include <cstdlib>
#include <cstring>
#include <set>

#include "platform/qt/bridge.h"
#include "platform/qt/seams.h"

namespace {

// Holds the last-error code as one process-wide value and turns known codes into English text.
// FormatMessageA copies such a text either into the caller's buffer or into a block it allocates,
// and LocalBlocks remembers those blocks so that LocalFree releases nothing else. ConsumeFailure
// stands apart from this: it asks the installed hook whether a named call should fail.
constexpr DWORD kInsufficientBuffer = 122;
constexpr DWORD kMessageNotFound = 317;

DWORD& LastError() {
  static DWORD error = ERROR_SUCCESS;
  return error;
}

std::set<void*>& LocalBlocks() {
  static std::set<void*> blocks;
  return blocks;
}

// Null means the code has no text here, which FormatMessageA reports as message not found. The
// texts are literals, so callers copy them and never free them.
const char* SystemText(DWORD code) {
  switch (code) {
    case ERROR_SUCCESS:
      return "The operation completed successfully.\r\n";
    case ERROR_INVALID_HANDLE:
      return "The handle is invalid.\r\n";
    case ERROR_NOT_ENOUGH_MEMORY:
      return "Not enough memory is available to complete this operation.\r\n";
    case ERROR_INVALID_PARAMETER:
      return "The parameter is incorrect.\r\n";
    case kInsufficientBuffer:
      return "The data area passed to a system call is too small.\r\n";
    case ERROR_INVALID_WINDOW_HANDLE:
      return "Invalid window handle.\r\n";
    case ERROR_INVALID_MENU_HANDLE:
      return "Invalid menu handle.\r\n";
    case ERROR_CANNOT_FIND_WND_CLASS:
      return "Cannot find window class.\r\n";
    case ERROR_CLASS_ALREADY_EXISTS:
      return "Class already exists.\r\n";
    case ERROR_RESOURCE_TYPE_NOT_FOUND:
      return "The specified resource type cannot be found in the image file.\r\n";
    case ERROR_RESOURCE_NAME_NOT_FOUND:
      return "The specified resource name cannot be found in the image file.\r\n";
    default:
      return nullptr;
  }
}

}  // namespace

DWORD GetLastError() { return LastError(); }

void SetLastError(DWORD error) { LastError() = error; }

namespace platform {

void SetLastErrorCode(DWORD error) { LastError() = error; }

}  // namespace platform

DWORD FormatMessageA(DWORD flags, const void* source, DWORD messageId, DWORD languageId,
                     LPSTR buffer, DWORD size, va_list* arguments) {
  (void)source;
  (void)languageId;
  (void)arguments;
  if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || buffer == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const char* text = SystemText(messageId);
  if (text == nullptr) {
    SetLastError(kMessageNotFound);
    return 0;
  }
  const size_t length = std::strlen(text);
  if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
    // In this mode size is a minimum: a text of 24 characters needs 25 bytes, so size 0 allocates
    // 25 and size 100 allocates 100. The zeroed block already supplies the terminator the copy
    // leaves out.
    const size_t capacity = length + 1 > size ? length + 1 : size;
    char* block = static_cast<char*>(std::calloc(capacity, 1));
    if (block == nullptr) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return 0;
    }
    std::memcpy(block, text, length);
    // Recorded before the caller sees the pointer, since LocalFree refuses any block missing from
    // this set. In this mode buffer is really the address of the caller's pointer, which receives
    // the block.
    LocalBlocks().insert(block);
    *reinterpret_cast<LPSTR*>(buffer) = block;
    return static_cast<DWORD>(length);
  }
  // The terminator counts too: "The handle is invalid." with its line end is 24 characters, so a
  // size of 24 fails and 25 is enough. Nothing is written on failure.
  if (size < length + 1) {
    SetLastError(kInsufficientBuffer);
    return 0;
  }
  std::memcpy(buffer, text, length + 1);
  return static_cast<DWORD>(length);
}

HLOCAL LocalFree(HLOCAL memory) {
  if (memory == nullptr) return nullptr;
  // Taking the block off the list first means a second call with the same pointer finds nothing
  // and does not free twice. As in Windows, the pointer comes back on failure and null on success.
  if (LocalBlocks().erase(memory) == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return memory;
  }
  std::free(memory);
  return nullptr;
}

namespace platform::core {

// Asked at the top of a call, before it changes anything. The caller returns its failure value
// straight away and sets no error of its own; with no hook installed the answer is false.
bool ConsumeFailure(const char* function) {
  auto fail = seams::Installed().fail;
  return fail != nullptr && fail(function);
}

}  // namespace platform::core
