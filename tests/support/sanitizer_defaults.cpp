// Default options of the sanitizers, built into every test program of the
// sanitizer build so that no environment has to carry them.
//
// A leak suppression matches any frame of the allocation's stack, and all of
// the program's own code runs beneath the toolkit's event loop (Qt, its
// platform plugins, GLib's main loop), so those libraries are never named here:
// that would hide every leak of ours. Only libraries that never call back into
// the program are exempt; fontconfig keeps its configuration for the life of
// the process, and D-Bus a connection buffer when a session bus is around.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=1:detect_stack_use_after_return=1";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libfreetype.so\n"
         "leak:libxcb.so\n"
         "leak:libX11.so\n"
         "leak:libdbus-1.so\n";
}
