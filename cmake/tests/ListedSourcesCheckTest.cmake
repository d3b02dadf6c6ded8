# The listed-sources check over a small tree: it passes while every file is listed, by a path or by its name
# alone, ignores a build folder's files, and fails naming a file no CMake file lists.
#   cmake -DCHECK_SCRIPT=<ListedSourcesCheck.cmake> -DWORK_DIR=<scratch folder> -P ListedSourcesCheckTest.cmake
cmake_minimum_required(VERSION 3.25)

set(tree "${WORK_DIR}/tree")
file(REMOVE_RECURSE "${tree}")
file(WRITE "${tree}/CMakeLists.txt" "add_subdirectory(lib)\n")
file(WRITE "${tree}/lib/CMakeLists.txt" "add_library(lib A.cpp)\nadd_subdirectory(tests)\n")
file(WRITE "${tree}/lib/A.cpp" "")
file(WRITE "${tree}/lib/tests/CMakeLists.txt" "set(SOURCES tests/ATest.cpp)\n")
file(WRITE "${tree}/lib/tests/ATest.cpp" "")
file(WRITE "${tree}/build-x/lib/Generated.cpp" "")

function(run_check expect_ok label)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -P ${CHECK_SCRIPT} RESULT_VARIABLE result
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expect_ok AND NOT result EQUAL 0)
    message(FATAL_ERROR "${label}: the check failed on a listed tree:\n${out}${err}")
  elseif(NOT expect_ok AND result EQUAL 0)
    message(FATAL_ERROR "${label}: the check passed with a file no CMake file lists")
  endif()
  set(check_output "${out}${err}" PARENT_SCOPE)
endfunction()

run_check(TRUE "every file listed, a build folder's file beside them")
file(WRITE "${tree}/lib/tests/BTest.cpp" "")
run_check(FALSE "a test file left out")
if(NOT check_output MATCHES "lib/tests/BTest.cpp")
  message(FATAL_ERROR "the failure does not name the file left out:\n${check_output}")
endif()
message(STATUS "the listed-sources check passes a listed tree and names a file left out")
