set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Scene values are given as aggregates that leave most fields at their defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# The standard library of Debian 12 calls a deprecated function of its own in every stable sort.
add_compile_options(-Wno-deprecated-declarations)
# A run must repeat exactly, whether or not the processor can fuse a multiplication with an addition.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
add_link_options(-fuse-ld=mold)

if(STANDSTILL_SANITIZE)
  add_compile_options(-fsanitize=${STANDSTILL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${STANDSTILL_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let ccache store objects that were compiled with a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
