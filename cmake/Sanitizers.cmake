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
endif()

# Gives every program below dir the sanitizers' default options and leak
# suppressions, so that no environment has to carry them.
function(verticello_sanitizer_defaults dir)
  if(NOT VERTICELLO_SANITIZE)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/sanitizer_defaults.cpp)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    verticello_sanitizer_defaults(${subdir})
  endforeach()
endfunction()
