add_custom_target(check_layers ALL COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers)

# Adds the library of every source file below the folder `name`, except a program's main.cpp.
function(add_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
  if(NOT name STREQUAL engine)
    target_precompile_headers(${name} REUSE_FROM engine)
  endif()
endfunction()
