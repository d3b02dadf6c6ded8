# Runs scripts/make-colorset.py into a file of the build tree and compares it with the shipped res/colors/141.xml:
# a colour edited into the file by hand, which the script would lose on its next run, fails here.
#   cmake -DPYTHON=<python3> -DSCRIPT=<make-colorset.py> -DSHIPPED=<141.xml> -DOUT=<file> -P check-colorset.cmake
foreach(var PYTHON SCRIPT SHIPPED OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check-colorset.cmake: ${var} is not given")
  endif()
endforeach()
file(REMOVE ${OUT})
execute_process(COMMAND ${PYTHON} ${SCRIPT} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${SHIPPED} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  execute_process(COMMAND diff ${SHIPPED} ${OUT} OUTPUT_VARIABLE lines ERROR_QUIET)
  message(FATAL_ERROR "${SCRIPT} does not write ${SHIPPED} as shipped (shipped, then written):\n${lines}")
endif()
message(STATUS "${SCRIPT} writes ${SHIPPED} byte for byte")
