# Runs the failed-test summary of scripts/test.sh over a small ctest log: a gtest test that failed shows from its
# first failure on, a test cut off by its time-out shows its last lines, and a test that passed shows nothing.
#   cmake -DSCRIPT=<failed-test-lines.awk> -DWORK_DIR=<scratch folder> -P FailedTestLinesTest.cmake
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${WORK_DIR})
set(log ${WORK_DIR}/LastTest.log)
set(rule "----------------------------------------------------------")
set(passed "1/3 Testing: A.Passes\n1/3 Test: A.Passes\nCommand: \"a\" \"--gtest_filter=A.Passes\"\nOutput:\n${rule}\n"
           "[ RUN      ] A.Passes\npassing output\n[       OK ] A.Passes\n<end of output>\nTest time =   0.01 sec\n${rule}\n"
           "Test Passed.\n\"A.Passes\" end time: Jan 03 02:07 UTC\n\n")
set(failed "2/3 Testing: A.Fails\n2/3 Test: A.Fails\nCommand: \"a\" \"--gtest_filter=A.Fails\"\nOutput:\n${rule}\n"
           "[ RUN      ] A.Fails\nsetting up\nA.cpp:12: Failure\nValue of: shown\n  Actual: false\nthe row is not drawn\n"
           "[  FAILED  ] A.Fails (5 ms)\n<end of output>\nTest time =   0.01 sec\n${rule}\nTest Failed.\n"
           "\"A.Fails\" end time: Jan 03 02:07 UTC\n\n")
set(timed "3/3 Testing: B.Hangs\n3/3 Test: B.Hangs\nCommand: \"b\"\nOutput:\n${rule}\n[ RUN      ] B.Hangs\n"
          "waiting on the server\n<end of output>\nTest time = 120.01 sec\n${rule}\nTest Failed.\n"
          "\"B.Hangs\" end time: Jan 03 02:09 UTC\n")
file(WRITE ${log} ${passed} ${failed} ${timed})
execute_process(COMMAND awk -f ${SCRIPT} ${log} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the summary ended with ${rc}:\n${out}")
endif()
set(expected "---- failed: A.Fails\nA.cpp:12: Failure\nValue of: shown\n  Actual: false\nthe row is not drawn\n"
             "[  FAILED  ] A.Fails (5 ms)\n---- failed: B.Hangs\n[ RUN      ] B.Hangs\nwaiting on the server\n")
string(CONCAT expected ${expected})
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the summary printed:\n${out}\ninstead of:\n${expected}")
endif()
message(STATUS "the summary shows the two failed tests' failures and nothing of the passed one")
