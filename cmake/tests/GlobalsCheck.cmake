# Holds the program's globals to the files that make and wire the program: the application object (theApp) and
# the service managers' accessor (KvcMgr()) are named only by the files given as allowed; every other source of
# the folder takes what it needs through IProgramFacts or its constructor, so that it can be made and tested
# without the whole program. Tests (below a tests/ folder) start the program and may name both. A comment that
# names one does not count. Fails naming each file and line.
#   cmake -DFOLDER=<app folder> -DALLOWED=<file;file...> -P GlobalsCheck.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT IS_DIRECTORY "${FOLDER}")
  message(FATAL_ERROR "cannot read the folder \"${FOLDER}\"")
endif()

file(GLOB_RECURSE sources RELATIVE "${FOLDER}" "${FOLDER}/*.cpp" "${FOLDER}/*.h")
list(SORT sources)
set(faults "")
set(read 0)
foreach(rel ${sources})
  if(rel MATCHES "(^|/)tests/")
    continue()
  endif()
  math(EXPR read "${read} + 1")
  if(rel IN_LIST ALLOWED)
    continue()
  endif()
  file(STRINGS "${FOLDER}/${rel}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "(^|[^A-Za-z0-9_])theApp([^A-Za-z0-9_]|$)")
      list(APPEND faults "${rel}:${number}: names the application object theApp")
    endif()
    if(code MATCHES "(^|[^A-Za-z0-9_])KvcMgr[ \t]*\\([ \t]*\\)")
      list(APPEND faults "${rel}:${number}: names the service managers' accessor KvcMgr()")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "the program's globals named outside the files that wire the program:\n${text}")
endif()
message(STATUS "${read} files read, the program's globals named only where the program is wired")
