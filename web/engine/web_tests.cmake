# The engine's tests in the WebAssembly build: GoogleTest compiled from
# Debian's sources (the system's libraries are for another target), and the
# test program run under Node with the host's file system.

set(NUMSHRINK_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (googletest-dev)")
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${NUMSHRINK_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# Test files that need what WebAssembly lacks, each named with the reason;
# the page never reaches the code they test.
# - scheme_file_test.cpp: saving into read-only folders and onto a full disk
#   takes Linux capabilities, fork and resource limits. The page reads and
#   writes scheme texts (scheme_json_test.cpp runs here), never files.
set(NUMSHRINK_NATIVE_ONLY_TESTS scheme_file_test.cpp)

# Leaves the native-only files out of `target`, and lets it run under Node
# with the real file system and as much memory as the tests ask for.
function(numshrink_adapt_tests_for_web target)
  get_target_property(sources ${target} SOURCES)
  foreach(file IN LISTS NUMSHRINK_NATIVE_ONLY_TESTS)
    list(FILTER sources EXCLUDE REGEX "/${file}$")
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${sources})
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
                      -sMAXIMUM_MEMORY=4GB -sENVIRONMENT=node -sEXIT_RUNTIME=1)
  # Node 20's fetch would make the loader fetch the .wasm instead of reading it.
  find_program(NUMSHRINK_NODE node REQUIRED)
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR
               ${NUMSHRINK_NODE} --no-experimental-fetch)
endfunction()
