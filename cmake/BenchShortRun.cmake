# Runs a benchmark program once, briefly, as its CTest entry: every benchmark it picks for at least MIN_TIME
# seconds, on Qt's offscreen platform, with a temporary folder of its own. The run passes when the program exits 0
# after running at least one benchmark, and its temporary folder is empty again once it ended: a run writes
# inside the temporary folders it makes and removes them, nothing lands beside them.
#   cmake -DPROGRAM=<benchmark program> -DMIN_TIME=<seconds> [-DARGS="<more arguments>"] -P BenchShortRun.cmake
cmake_minimum_required(VERSION 3.25)
foreach(needed PROGRAM MIN_TIME)
  if(NOT DEFINED ${needed})
    message(FATAL_ERROR "BenchShortRun.cmake needs -D${needed}=...")
  endif()
endforeach()
separate_arguments(args UNIX_COMMAND "${ARGS}")

# A folder of the run's own under the system's temporary folder (a short path: a local socket's name must fit).
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
  set(system_temp "$ENV{TMPDIR}")
else()
  set(system_temp /tmp)
endif()
get_filename_component(program_name "${PROGRAM}" NAME)
string(RANDOM LENGTH 8 suffix)
set(work "${system_temp}/${program_name}-${suffix}")
set(temp "${work}/tmp")
# Qt keeps its runtime folder apart from the temporary one it would otherwise fall back to.
set(runtime "${work}/runtime")
file(MAKE_DIRECTORY "${temp}" "${runtime}")
file(CHMOD "${work}" "${temp}" "${runtime}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Set here rather than through "cmake -E env", which would turn the signal that ended a crashed program into 1.
set(ENV{TMPDIR} "${temp}")
set(ENV{XDG_RUNTIME_DIR} "${runtime}")
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${PROGRAM}" --benchmark_min_time=${MIN_TIME} ${args}
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
message("${output}")

set(failures "")
if(NOT result STREQUAL "0")
  list(APPEND failures "${program_name} ended with ${result}")
endif()
if(output MATCHES "Failed to match any benchmarks")
  list(APPEND failures "its arguments pick no benchmark: ${ARGS}")
endif()

# A temporary folder its process left behind (one in a set-up that is never destroyed) is removed by the
# clean-up process of the test support once the program is gone: what is left is looked at again every tenth of
# a second, for up to ten seconds.
set(wait_rounds 100)
foreach(round RANGE ${wait_rounds})
  file(GLOB left LIST_DIRECTORIES true "${temp}/*" "${temp}/.*")
  if(NOT left OR round EQUAL wait_rounds)
    break()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
endforeach()
if(left)
  list(JOIN left " " left)
  list(APPEND failures "it left in its temporary folder: ${left}")
endif()
file(REMOVE_RECURSE "${work}")

if(failures)
  list(JOIN failures "; " failures)
  message(FATAL_ERROR "${failures}")
endif()
