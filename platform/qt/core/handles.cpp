// The one counter behind every handle, and the hooks the test library sets.
#include "platform/qt/core/handles.h"

#include "platform/qt/seams.h"

namespace platform::core {

uintptr_t NewHandleValue() {
  static uintptr_t next = 0x1000000;
  return next += 4;
}

}  // namespace platform::core

namespace platform::seams {

Hooks& Installed() {
  static Hooks hooks;
  return hooks;
}

}  // namespace platform::seams
