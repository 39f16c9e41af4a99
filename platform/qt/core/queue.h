// The message queue of the one GUI thread.
#pragma once

#include "platform/win32.h"

namespace platform::core {

void PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void DropMessagesFor(HWND window);
// True when a posted message with exactly these fields waits in the queue.
bool IsQueued(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The WM_CLOSE of a termination request: told apart while it waits and while
// the window's procedure handles it (the procedure sees a plain WM_CLOSE).
void PostRequestClose(HWND window);
bool RequestCloseUnanswered();
// Takes the next message for the filter: queued, then the quit, then a paint.
bool TakeMessage(MSG* msg, HWND filter, UINT first, UINT last, bool takeQuit);
void WaitForEvents();
void ResetQueue();

}  // namespace platform::core
