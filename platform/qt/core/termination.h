// A termination request (SIGTERM from a session manager or kill, SIGINT from
// a terminal) closes the program's windows the way a window manager does.
#pragma once

namespace platform::core {

// Only the program calls this, never the test programs: a test that hangs
// must still die on its runner's first signal.
void CloseWindowsOnTermination();

}  // namespace platform::core
