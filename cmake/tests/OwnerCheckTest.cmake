# Runs the one-owner check over a small tree once per case, each time with one file planted (or a known place
# named), and checks that it refuses exactly the helpers defined outside their owners, naming file and line.
#   cmake -DCHECK=<vk_owner_check> -DWORK_DIR=<scratch folder> -P OwnerCheckTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CaseTable.cmake)

# The tree: an owner header with one helper beyond the six names, a data file that uses it, a class with a member
# of a helper's name, and a fuzz target outside the levels. A "%" in a text stands for ";", which CMake's lists
# take for their own separator.
set(table "0 platform platform\n4 data data\n")
set(tree
  "platform/core/Text.h|#pragma once\ninline std::string TrimSpaces(std::string_view text) { return std::string(text)% }"
  "data/Data.cpp|#include \"platform/core/Text.h\"\nstd::string Name(const std::string& t) { return TrimSpaces(t)% }"
  "data/Input.h|#pragma once\nclass CInput {\n public:\n  static std::string Trim(const std::string& text)%\n}%"
  "data/Input.cpp|#include \"data/Input.h\"\nstd::string CInput::Trim(const std::string& text) { return text% }"
  "fuzz/Fuzz.cpp|std::vector<std::string> Split(const std::string& text, char c) { return {}% }")

# Cases: name | copies it must count | texts the output must show (separated by &&) | the planted file | its text
# | the known places handed to the check (separated by &&).
set(cases
  "as laid out, the fuzz target unread|0|3 files read, 7 helper names, 0 copies|||"
  "a copy of one of the six|1|data/Planted.cpp:3: defines the text helper Upper of its own|data/Planted.cpp|// Upper case.\nnamespace {\nstd::string Upper(std::string text) { return text% }\n}|"
  "a static copy|1|data/Planted.h:2: defines the text helper EqualNoCase|data/Planted.h|#pragma once\nstatic bool EqualNoCase(const std::string& a, const std::string& b)%|"
  "a copy of a helper the owner adds|1|data/Planted.cpp:1: defines the text helper TrimSpaces|data/Planted.cpp|inline std::string TrimSpaces(std::string_view text) { return {}% }|"
  "a copy returning a template|1|data/Planted.cpp:1: defines the text helper Split|data/Planted.cpp|std::vector<std::string> Split(const std::string& text, char separator) {|"
  "members, qualified definitions, calls and longer names|0|0 copies|data/Planted.cpp|  std::string Lower(std::string text)%\nreturn Upper(text)%\nstd::string CInput::Join(int a) {\nstd::string JoinRows(int a) {\nx = Split(text, ',')%|"
  "a known copy|0|data/Planted.cpp:1: Join, a known copy still to give up|data/Planted.cpp|std::string Join(int a) {|data/Planted.cpp:Join"
  "a known copy that is gone|1|data/Gone.cpp:Join: listed as a known copy but no longer there|||data/Gone.cpp:Join")

set(src ${WORK_DIR}/src)
file(REMOVE_RECURSE ${WORK_DIR})
write_tree(${src} ${tree})
set(levels ${WORK_DIR}/levels.txt)
file(WRITE ${levels} "${table}")
set(failures "")
foreach(entry ${cases})
  case_fields("${entry}" name expected shown planted text knownPlaces)
  string(REPLACE "\\n" "\n" text "${text}")
  string(REPLACE "%" ";" text "${text}")
  string(REPLACE "&&" ";" shown "${shown}")
  string(REPLACE "&&" ";" knownPlaces "${knownPlaces}")
  if(planted)
    file(WRITE ${src}/${planted} "${text}\n")
  endif()
  set(known "")
  if(knownPlaces)
    set(known --known ${knownPlaces})
  endif()
  execute_process(COMMAND ${CHECK} ${levels} ${src} --owners platform/core/Text.h ${known}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(planted)
    file(REMOVE ${src}/${planted})
  endif()
  set(all "${out}${err}")
  string(REGEX MATCH ", ([0-9]+) copies outside the owners\n$" counted "${out}")
  set(found "${CMAKE_MATCH_1}")
  check_finding(failures "${name}" copies "${expected}" "${found}" "${result}" "${all}" ${shown})
endforeach()

list(LENGTH cases count)
finish_cases("${failures}" ${count} trees)
