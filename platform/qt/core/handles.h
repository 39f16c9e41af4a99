// Handle values shared by every kind of object the core hands out.
#pragma once

#include <cstdint>

namespace platform::core {

// Handles of every kind come from one counter and are never reused, so a stale
// handle can never name a newer object.
uintptr_t NewHandleValue();

template <typename Handle>
uintptr_t Key(Handle handle) {
  return reinterpret_cast<uintptr_t>(handle);
}

}  // namespace platform::core
