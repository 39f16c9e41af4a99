// String functions of the surface. Every copy and every format is bounded.
#include <cstdio>
#include <cstring>

#include "platform/win32.h"

// Thin checks over the C string functions: null pointers come back as null or 0 instead of
// reaching the library. Formatting goes through one bounded routine.
LPSTR lstrcpyA(LPSTR destination, LPCSTR source) {
  if (destination == nullptr || source == nullptr) return nullptr;
  return std::strcpy(destination, source);
}

// maxLength counts the terminator: with 4, "abcdef" is stored as "abc".
LPSTR lstrcpynA(LPSTR destination, LPCSTR source, int maxLength) {
  if (destination == nullptr || source == nullptr || maxLength <= 0) return nullptr;
  std::strncpy(destination, source, static_cast<size_t>(maxLength - 1));
  destination[maxLength - 1] = '\0';
  return destination;
}

int lstrlenA(LPCSTR text) {
  if (text == nullptr) return 0;
  return static_cast<int>(std::strlen(text));
}

int BoundedFormatA(LPSTR destination, size_t size, LPCSTR format, va_list arguments) {
  if (destination == nullptr || format == nullptr || size == 0) return 0;
  const int wanted = std::vsnprintf(destination, size, format, arguments);
  if (wanted < 0) {
    destination[0] = '\0';
    return 0;
  }
  // vsnprintf reports the length it wanted, not what fit: 10 characters into size 8 return 7.
  return static_cast<size_t>(wanted) < size ? wanted : static_cast<int>(size - 1);
}

// No size is passed, so the destination must have room for 1024 bytes, terminator included.
int wvsprintfA(LPSTR destination, LPCSTR format, va_list arguments) {
  return BoundedFormatA(destination, 1024, format, arguments);
}
