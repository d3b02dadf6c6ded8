# Runs the map check over small root files and maps, each case changing one line of either, and over copies of the
# repository's own two files with one level changed in each; checks that it passes exactly where the two agree and
# names the level where they do not.
#   cmake -DVK_SOURCE_DIR=<repository> -DWORK_DIR=<scratch folder> -P MapLevelCheckTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CaseTable.cmake)
set(check ${CMAKE_CURRENT_LIST_DIR}/MapLevelCheck.cmake)

set(root_lines
  "# Level 0, platform: the platform layer."
  "vk_level(0 platform platform)"
  "vk_level(2 stand-ins ext plugins/interface)"
  "vk_level(6 models ta frame pages)"
  "vk_level(7 chart-settings ta/kchart)")
set(map_lines
  "# A map"
  ""
  "## Levels"
  ""
  "| level | name | folders |"
  "|---|---|---|"
  "| 0 | platform | `platform/` |"
  "| 2 | stand-ins | `ext/`, `plugins/interface/` |"
  "| 6 | models | `ta/`, `frame/`, `pages/` |"
  "| 7 | chart-settings | `ta/kchart/` |"
  ""
  "## Folders"
  ""
  "| 9 | a table of another heading | `not/a/level/` |")

# Cases: name | expected result | a text the failure must show | the file changed (root or map) | the line
# replaced | its replacement (empty: the line is dropped). A "!" stands for a table's "|" in the lines.
set(cases
  "as written|pass||||"
  "a level's number changed in the root file|fail|the root file says \"8 chart-settings ta/kchart\", the map says \"7 chart-settings ta/kchart\"|root|vk_level(7 chart-settings ta/kchart)|vk_level(8 chart-settings ta/kchart)"
  "a level's number changed in the map|fail|the root file says \"6 models ta frame pages\", the map says \"5 models ta frame pages\"|map|! 6 ! models ! `ta/`, `frame/`, `pages/` !|! 5 ! models ! `ta/`, `frame/`, `pages/` !"
  "a level renamed in the map|fail|the map says \"0 core platform\"|map|! 0 ! platform ! `platform/` !|! 0 ! core ! `platform/` !"
  "a folder missing from a level of the map|fail|the root file says \"2 stand-ins ext plugins/interface\", the map says \"2 stand-ins ext\"|map|! 2 ! stand-ins ! `ext/`, `plugins/interface/` !|! 2 ! stand-ins ! `ext/` !"
  "a folder added to a level of the root file|fail|the root file says \"6 models ta frame pages modes\"|root|vk_level(6 models ta frame pages)|vk_level(6 models ta frame pages modes)"
  "a level the map lacks|fail|the root file declares 4 levels, the map's table lists 3|map|! 7 ! chart-settings ! `ta/kchart/` !|"
  "a level the root file lacks|fail|the root file says \"(none)\", the map says \"7 chart-settings ta/kchart\"|root|vk_level(7 chart-settings ta/kchart)|"
  "folders written without their slash in the map|pass||map|! 6 ! models ! `ta/`, `frame/`, `pages/` !|! 6 ! models ! `ta`, `frame`, `pages` !")

# write_lines(file lines...): writes the lines, one a line.
function(write_lines file)
  list(JOIN ARGN "\n" text)
  file(WRITE ${file} "${text}\n")
endfunction()

# run_check(root map result output): runs the check over the two files.
function(run_check root map result_var output_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DMAP=${map} -P ${check}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\n]+" " " text "${out}${err}")
  set(${result_var} ${result} PARENT_SCOPE)
  set(${output_var} "${text}" PARENT_SCOPE)
endfunction()

# judge(into name expected shown result output): appends to into what is wrong with one run.
function(judge into name expected shown result output)
  set(list ${${into}})
  if(expected STREQUAL "pass" AND NOT result EQUAL 0)
    list(APPEND list "${name}: the check failed where the two agree:\n${output}")
  elseif(expected STREQUAL "fail" AND result EQUAL 0)
    list(APPEND list "${name}: the check passed where the two differ:\n${output}")
  elseif(shown)
    check_shown(list "${name}" "${output}" "${shown}")
  endif()
  set(${into} "${list}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(failures "")
set(count 0)
foreach(entry ${cases})
  case_fields("${entry}" name expected shown which from to)
  foreach(field from to)
    string(REPLACE "!" "|" ${field} "${${field}}")
  endforeach()
  set(root ${root_lines})
  set(map ${map_lines})
  if(which)
    list(FIND ${which} "${from}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: the ${which} has no line \"${from}\"")
    endif()
    list(REMOVE_AT ${which} ${at})
    if(NOT to STREQUAL "")
      list(INSERT ${which} ${at} "${to}")
    endif()
  endif()
  set(folder ${WORK_DIR}/case${count})
  write_lines(${folder}/CMakeLists.txt ${root})
  write_lines(${folder}/map.md ${map})
  run_check(${folder}/CMakeLists.txt ${folder}/map.md result output)
  judge(failures "${name}" ${expected} "${shown}" "${result}" "${output}")
  math(EXPR count "${count} + 1")
endforeach()

# The repository's own files: they agree, and a level's number changed in either copy makes them differ.
file(READ ${VK_SOURCE_DIR}/CMakeLists.txt root_text)
file(READ ${VK_SOURCE_DIR}/docs/map.md map_text)
set(own ${WORK_DIR}/own)
file(WRITE ${own}/CMakeLists.txt "${root_text}")
file(WRITE ${own}/map.md "${map_text}")
run_check(${own}/CMakeLists.txt ${own}/map.md result output)
judge(failures "the repository's own files" pass "" "${result}" "${output}")
string(REGEX MATCH "\nvk_level\\(([0-9]+) [^ )]+" declared "${root_text}")
if(NOT declared)
  message(FATAL_ERROR "${VK_SOURCE_DIR}/CMakeLists.txt declares no level")
endif()
set(number ${CMAKE_MATCH_1})
math(EXPR moved "${number} + 100")
string(REGEX REPLACE "^\nvk_level\\([0-9]+" "" rest "${declared}")
string(REPLACE "${declared}" "\nvk_level(${moved}${rest}" planted_root "${root_text}")
file(WRITE ${own}/CMakeLists.txt "${planted_root}")
run_check(${own}/CMakeLists.txt ${own}/map.md result output)
judge(failures "the repository's root file with level ${number} declared as ${moved}" fail
      "the root file says \"${moved} " "${result}" "${output}")
file(WRITE ${own}/CMakeLists.txt "${root_text}")
string(REGEX MATCH "\n\\| ${number} \\|" row "${map_text}")
if(NOT row)
  message(FATAL_ERROR "${VK_SOURCE_DIR}/docs/map.md has no row of level ${number}")
endif()
string(REPLACE "${row}" "\n| ${moved} |" planted_map "${map_text}")
file(WRITE ${own}/map.md "${planted_map}")
run_check(${own}/CMakeLists.txt ${own}/map.md result output)
judge(failures "the repository's map with level ${number} written as ${moved}" fail
      "the map says \"${moved} " "${result}" "${output}")
math(EXPR count "${count} + 3")

finish_cases("${failures}" ${count} "cases of the map check")
