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

# write_tree(folder entry...): writes each "file|text" entry below folder, "\n" in a text standing for a line end
# and "%" for ";" (which CMake's lists take for their own separator).
function(write_tree folder)
  foreach(entry ${ARGN})
    case_fields("${entry}" file text)
    string(REPLACE "\\n" "\n" text "${text}")
    string(REPLACE "%" ";" text "${text}")
    file(WRITE ${folder}/${file} "${text}\n")
  endforeach()
endfunction()

# check_shown(into name output text...): appends to the list named into each text the output lacks.
function(check_shown into name output)
  set(list ${${into}})
  foreach(text ${ARGN})
    string(FIND "${output}" "${text}" at)
    if(at EQUAL -1)
      list(APPEND list "${name}: the output lacks \"${text}\":\n${output}")
    endif()
  endforeach()
  set(${into} "${list}" PARENT_SCOPE)
endfunction()

# check_finding(into name what expected found result output shown...): appends to the list named into what is
# wrong with one run of a check: it must have found `expected` of `what`, ended with 0 for none and 1 for some, and
# shown each of the texts that follow.
function(check_finding into name what expected found result output)
  set(list ${${into}})
  if(NOT found STREQUAL expected)
    list(APPEND list "${name}: found \"${found}\" ${what}, not ${expected}:\n${output}")
  elseif((expected EQUAL 0 AND NOT result EQUAL 0) OR (expected GREATER 0 AND NOT result EQUAL 1))
    list(APPEND list "${name}: ended with ${result} after ${found} ${what}:\n${output}")
  else()
    check_shown(list "${name}" "${output}" ${ARGN})
  endif()
  set(${into} "${list}" PARENT_SCOPE)
endfunction()
