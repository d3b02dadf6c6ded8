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

# run_planted_cases(what script root_var list_var list_name tree_name cases_name): the run of a check of a folder
# over planted files. Each row of the list named cases_name (name | pass or fail | texts the output must show,
# "&&" between them | the file planted | its text) gets a folder of WORK_DIR holding the files of the list named
# tree_name and the planted one; the check script runs with the folder as root_var and the list named list_name as
# list_var; fails with every case that ended otherwise or lacks a text, or says how many cases were checked.
function(run_planted_cases what script root_var list_var list_name tree_name cases_name)
  file(REMOVE_RECURSE ${WORK_DIR})
  set(failures "")
  set(count 0)
  foreach(entry ${${cases_name}})
    case_fields("${entry}" name expected shown planted text)
    set(folder ${WORK_DIR}/case${count})
    write_tree(${folder} ${${tree_name}})
    if(planted)
      write_tree(${folder} "${planted}|${text}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -D${root_var}=${folder} "-D${list_var}=${${list_name}}" -P ${script}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX REPLACE "[ \t\n]+" " " output "${out}${err}")
    if(expected STREQUAL "pass" AND NOT result EQUAL 0)
      list(APPEND failures "${name}: the check failed:\n${output}")
    elseif(expected STREQUAL "fail" AND result EQUAL 0)
      list(APPEND failures "${name}: the check passed:\n${output}")
    endif()
    string(REPLACE "&&" ";" texts "${shown}")
    check_shown(failures "${name}" "${output}" ${texts})
    math(EXPR count "${count} + 1")
  endforeach()
  finish_cases("${failures}" ${count} "${what}")
endfunction()
