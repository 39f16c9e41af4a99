// The state of the modifier keys as Win32 keeps it: with the input messages.
// Each input message carries the modifiers held when it was made, and taking it
// from the queue makes that state current for GetKeyState, so a key pressed
// with Ctrl reads as such even when Ctrl was let go before the program got to
// the message.
#pragma once

#include "platform/win32.h"

namespace platform::core {

// Watches every key and mouse event from now on (once is enough).
void WatchKeyState();
// The modifiers of the event handled last, packed as MSG::lPrivate holds them.
DWORD ModifiersNow();
// A message was taken: if it is input, its modifiers become the current state.
void TookMessage(const MSG& msg);

}  // namespace platform::core
