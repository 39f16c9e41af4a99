# VERTICELLO_SANITIZE builds everything with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer; any report ends the process with a failure.
option(VERTICELLO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(VERTICELLO_SANITIZE)
  set(sanitize_flags
    -fsanitize=address,undefined,signed-integer-overflow,shift,float-cast-overflow,bounds
    -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_compile_options(${sanitize_flags})
  add_link_options(${sanitize_flags})
  # Third-party libraries keep caches for the life of the process (fonts, the
  # platform plugin); our own code must free or keep reachable all it allocates.
  set(VERTICELLO_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()
