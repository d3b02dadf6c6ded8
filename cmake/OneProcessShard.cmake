# Runs one part of a test program's one-process run. The program's tests, in the order it lists them, are cut
# into SHARDS runs of whole suites with about as many tests each, and the SHARD'th (0-based) runs in one process:
# a test that leaves state behind still meets the tests of its own suite and of the suites after it in its run.
#   cmake -DPROGRAM=<test program> -DSHARD=<k> -DSHARDS=<n> -P OneProcessShard.cmake
cmake_minimum_required(VERSION 3.25)
foreach(needed PROGRAM SHARD SHARDS)
  if(NOT DEFINED ${needed})
    message(FATAL_ERROR "OneProcessShard.cmake needs -D${needed}=...")
  endif()
endforeach()
if(SHARDS LESS 1 OR SHARD LESS 0 OR NOT SHARD LESS SHARDS)
  message(FATAL_ERROR "shard ${SHARD} of ${SHARDS} does not exist")
endif()

execute_process(COMMAND "${PROGRAM}" --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${listed})")
endif()
# A parameterised test's line ends in a comment with its parameter, which may hold anything (brackets and
# semicolons would break the list below): only the names are kept.
string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
string(REGEX REPLACE "[][;]" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(suites "")
set(total 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(count_${suite} 0)
  elseif(line MATCHES "^  [A-Za-z0-9_/]+$" AND DEFINED suite)
    math(EXPR count_${suite} "${count_${suite}} + 1")
    math(EXPR total "${total} + 1")
  endif()
endforeach()
if(total EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} lists no tests")
endif()

# A suite belongs to the shard its middle test falls in, so the shards hold about total / SHARDS tests each.
set(filter "")
set(before 0)
foreach(suite IN LISTS suites)
  math(EXPR middle "(${before} * 2 + ${count_${suite}}) * ${SHARDS} / (${total} * 2)")
  if(middle EQUAL SHARD)
    string(APPEND filter "${suite}.*:")
  endif()
  math(EXPR before "${before} + ${count_${suite}}")
endforeach()
if(filter STREQUAL "")
  message(STATUS "shard ${SHARD} of ${SHARDS} holds no suite of ${PROGRAM}")
  return()
endif()

execute_process(COMMAND "${PROGRAM}" "--gtest_filter=${filter}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "shard ${SHARD} of ${SHARDS} of ${PROGRAM} failed (${result})")
endif()
