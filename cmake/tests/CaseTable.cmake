# What the level checks' own tests share: their cases are rows of fields separated by "|".

# case_fields(row name...): sets each named variable to the row's field in its place.
function(case_fields row)
  string(REPLACE "|" ";" fields "${row}")
  set(index 0)
  foreach(name ${ARGN})
    list(GET fields ${index} value)
    set(${name} "${value}" PARENT_SCOPE)
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()

# finish_cases(failures count what): fails with every failure, one a line, or says how many cases were checked.
function(finish_cases failures count what)
  if(failures)
    string(REPLACE ";" "\n" failures "${failures}")
    message(FATAL_ERROR "${failures}")
  endif()
  message(STATUS "${count} ${what} checked")
endfunction()
