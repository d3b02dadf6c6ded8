# Every C++ source file of the tree is named by some CMake file: a test or program file that no build lists never
# runs, and nothing else would say so (a merge that drops the line leaves the file behind, silent).
#   cmake -DROOT=<source tree> -P ListedSourcesCheck.cmake
# Build folders inside the tree (any folder whose name starts with "build") are not the tree's.
cmake_minimum_required(VERSION 3.25)

if(NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "cannot read the tree \"${ROOT}\"")
endif()

file(GLOB_RECURSE all_files LIST_DIRECTORIES false RELATIVE "${ROOT}" "${ROOT}/*.cpp" "${ROOT}/*CMakeLists.txt"
     "${ROOT}/*.cmake")
set(sources "")
set(listing "")
foreach(file ${all_files})
  if(file MATCHES "(^|/)(build[^/]*|\\.git)/")
    continue()
  endif()
  if(file MATCHES "\\.cpp$")
    list(APPEND sources "${file}")
  else()
    file(READ "${ROOT}/${file}" text)
    string(APPEND listing "${text}\n")
  endif()
endforeach()

set(unlisted "")
foreach(source ${sources})
  get_filename_component(name "${source}" NAME)
  string(FIND "${listing}" "${name}" at)
  if(at EQUAL -1)
    list(APPEND unlisted "${source}")
  endif()
endforeach()

list(LENGTH sources count)
if(unlisted)
  list(JOIN unlisted "\n  " shown)
  message(FATAL_ERROR "source files no CMake file lists:\n  ${shown}")
endif()
message(STATUS "${count} source files, each listed")
