# Compiler settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()
# Debug information adds a quarter to a third to the time a clean build of the tree takes, and the
# crash logs name their frames from the dynamic symbols without it. Configure with -DVK_DEBUG_INFO=ON to debug.
option(VK_DEBUG_INFO "Compile with debug information" OFF)
if(NOT VK_DEBUG_INFO)
  foreach(lang C CXX)
    string(REGEX REPLACE "(^| )-g( |$)" " " CMAKE_${lang}_FLAGS_RELWITHDEBINFO "${CMAKE_${lang}_FLAGS_RELWITHDEBINFO}")
  endforeach()
endif()

find_program(VK_CCACHE ccache)
if(VK_CCACHE)
  # The big test programs compile against a precompiled header (vk_tests PRECOMPILE): ccache caches those
  # compiles only when told that the header's time stamps and the compiler's predefined macros may be left out of
  # its hash (the precompiled header's contents are hashed all the same). The launcher script says how the
  # precompiled headers themselves are looked up.
  set(vk_ccache_launch ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${PROJECT_SOURCE_DIR}/cmake/CcacheLaunch.sh ${VK_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${vk_ccache_launch})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${vk_ccache_launch})
endif()


add_compile_options(-Wall -Wextra)
# Batched (unity) compiles include each source into one file, so GCC takes a source's own anonymous types for a
# header's and warns wherever a class of the source holds one; compiled alone the same code is fine.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)

# Checked builds (scripts/sanitize.sh, scripts/fuzz.sh) use folders of their own; the plain build sets neither.
# VK_SANITIZE takes the compiler's -fsanitize list ("address,undefined" or "thread").
set(VK_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
# VK_FUZZ builds the fuzz targets with libFuzzer (clang only), the whole tree instrumented for coverage.
option(VK_FUZZ "Build the fuzz targets with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VK_FUZZ needs clang (libFuzzer): configure with CC=clang CXX=clang++")
  endif()
  set(VK_SANITIZE "address,undefined")
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
# Sanitized code runs several times slower: every test's time-out (and the listing of a test program's tests)
# grows by VK_TEST_TIME_SCALE, as a per-test time-out is not one that ctest --timeout can raise.
set(VK_TEST_TIME_SCALE 1)
if(VK_SANITIZE)
  add_compile_options(-fsanitize=${VK_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${VK_SANITIZE})
  set(VK_TEST_TIME_SCALE 5)
endif()

# The tree links some two hundred programs, most of them big test programs: gold links them in a third of the
# time the default linker takes. The checked builds keep the default linker, which their runtimes' symbols are
# made for (gold warns on every one it cannot export).
if(NOT VK_SANITIZE)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=gold" VK_LINKER_GOLD)
  if(VK_LINKER_GOLD)
    add_link_options(-fuse-ld=gold)
  endif()
endif()

# The ready-to-run tree: the program, the plug-ins, kv.ini and the shipped System/ files.
set(VK_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
file(MAKE_DIRECTORY ${VK_DIST_DIR})

enable_testing()
