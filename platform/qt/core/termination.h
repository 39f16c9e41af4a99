// A termination request closes the program's windows the way a window manager
// does: SIGTERM from a session manager or kill, SIGINT and SIGQUIT from a
// terminal, SIGHUP when the terminal goes. Every request does, not only the
// first. When no answer can come (another request while the close of an
// earlier one is still being asked about, or a hang-up with no terminal left)
// the session is over: each top-level window gets WM_ENDSESSION, and then the
// process ends at once.
#pragma once

namespace platform::core {

// Only the program calls this, never the test programs: a test that hangs
// must still die on its runner's first signal.
void CloseWindowsOnTermination();

}  // namespace platform::core
