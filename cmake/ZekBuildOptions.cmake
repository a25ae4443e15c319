# Compiler options for every target of the tree, whatever library a source belongs to.

add_compile_options(-Wall -Wextra)

# CI and `make` build with warnings as errors; a plain cmake build only reports them, so a
# newer compiler with new warnings still builds.
option(ZEK_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
if(ZEK_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

# AddressSanitizer and UndefinedBehaviorSanitizer for the whole tree. Any undefined behaviour
# stops the program, so a test that meets one fails.
option(ZEK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ZEK_SANITIZE)
  set(ZEK_SANITIZE_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  # The sanitizers' instrumentation makes g++ 12 report std::regex and std::function members
  # as maybe-uninitialized; the plain build keeps that warning.
  add_compile_options(${ZEK_SANITIZE_FLAGS} -Wno-maybe-uninitialized)
  add_link_options(${ZEK_SANITIZE_FLAGS})
endif()
