// Default options of the sanitizers, built into every test program of the
// sanitizer build so that no environment has to carry them. Only libraries
// outside the project are exempt from the leak check: they keep caches (fonts,
// the platform plugin) for the life of the process.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=1:detect_stack_use_after_return=1";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libfreetype.so\n"
         "leak:libQt6Core.so\n"
         "leak:libQt6Gui.so\n"
         "leak:libQt6Widgets.so\n"
         "leak:libqoffscreen.so\n"
         "leak:libqxcb.so\n"
         "leak:libxcb.so\n"
         "leak:libX11.so\n"
         "leak:libdbus-1.so\n"
         "leak:libglib-2.0.so\n";
}
