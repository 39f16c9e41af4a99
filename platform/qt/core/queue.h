// The message queue of the one GUI thread.
#pragma once

#include "platform/win32.h"

namespace platform::core {

void PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void DropMessagesFor(HWND window);
// Takes the next message for the filter: queued, then the quit, then a paint.
bool TakeMessage(MSG* msg, HWND filter, UINT first, UINT last, bool takeQuit);
void WaitForEvents();
void ResetQueue();

}  // namespace platform::core
