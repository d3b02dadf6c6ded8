# Runs the one-owner check over a small tree once per case, each time with one file planted (or a known place
# named), and checks that it refuses exactly the helpers, and then the field numbers, defined outside their owners,
# naming file and line.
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

# run_cases(into src levels placesOption ownerArgs caseList): runs the check over the tree in src once per row
# of the list named caseList, with the owner arguments of the list named ownerArgs and the row's places after
# placesOption (--known, --other), and appends to the list named into what each run got wrong.
function(run_cases into src levels placesOption ownerArgs caseList)
  set(list ${${into}})
  foreach(entry ${${caseList}})
    case_fields("${entry}" name expected shown planted text places)
    string(REPLACE "\\n" "\n" text "${text}")
    string(REPLACE "%" ";" text "${text}")
    string(REPLACE "&&" ";" shown "${shown}")
    string(REPLACE "&&" ";" places "${places}")
    if(planted)
      file(WRITE ${src}/${planted} "${text}\n")
    endif()
    set(placeArgs "")
    if(places)
      set(placeArgs ${placesOption} ${places})
    endif()
    execute_process(COMMAND ${CHECK} ${levels} ${src} ${${ownerArgs}} ${placeArgs}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(planted)
      file(REMOVE ${src}/${planted})
    endif()
    string(REGEX MATCH ", ([0-9]+) copies outside the owners\n$" counted "${out}")
    check_finding(list "${name}" copies "${expected}" "${CMAKE_MATCH_1}" "${result}" "${out}${err}" ${shown})
  endforeach()
  set(${into} "${list}" PARENT_SCOPE)
endfunction()

set(src ${WORK_DIR}/src)
file(REMOVE_RECURSE ${WORK_DIR})
write_tree(${src} ${tree})
set(levels ${WORK_DIR}/levels.txt)
file(WRITE ${levels} "${table}")
set(failures "")
set(helperOwners --owners platform/core/Text.h)
run_cases(failures ${src} ${levels} --known helperOwners cases)

# The field numbers: a second tree with a field owner in the stand-ins' level, a data file that uses its names and
# the simulated market below it, whose wire numbers are its own.
set(fieldTable "0 platform platform\n1 world sim\n2 stand-ins ext\n5 data data\n")
set(fieldTree
  "ext/symbols/Fields.h|#pragma once\nconstexpr int kFieldStatus = 5%\nconstexpr int kTickFieldTime = 47%\nconstexpr int kAlertTickFieldValue = 47%\nconstexpr int kFieldLast = 48%"
  "data/Data.cpp|#include \"ext/symbols/Fields.h\"\nint Last(int v) { return v == kFieldLast ? 1 : 0% }"
  "sim/market/Wire.cpp|constexpr int kSimFieldLast = 48%")

# Cases: name | copies it must count | texts the output must show (separated by &&) | the planted file | its text
# | the other places handed to the check (separated by &&).
set(fieldCases
  "as laid out, the market's wire number below the owner|0|3 field numbers owned, 0 field-number copies&&2 files read, 6 helper names, 0 copies|||"
  "a copy under the owner's name|1|data/Planted.cpp:1: defines field 48 as kFieldLast of its own&&ext/symbols/Fields.h names it kFieldLast|data/Planted.cpp|constexpr int kFieldLast = 48%|"
  "a copy of its own name, a comment after it|1|data/Planted.h:2: defines field 5 as kQuoteFieldMarketState of its own|data/Planted.h|#pragma once\nconstexpr int kQuoteFieldMarketState = 5%  // the market's state|"
  "a class's static member, the role before the word|1|data/Planted.h:3: defines field 48 as kLiveLastField|data/Planted.h|class CPlanted {\n public:\n  static constexpr int kLiveLastField = 48%\n}%|"
  "an unsigned copy of a number the owner names twice|1|defines field 47 as kRtTickFieldEnd of its own&&ext/symbols/Fields.h names it kTickFieldTime|data/Planted.cpp|inline constexpr unsigned kRtTickFieldEnd = 47%|"
  "measures, plurals, other types and numbers the owner lacks|0|0 field-number copies|data/Planted.cpp|constexpr int kFieldMinHeight = 5%\nconstexpr int kQuoteFitFieldRows = 47%\nconstexpr int kFieldInset = 47%\nconstexpr int kFieldsRelatedFirst = 48%\nconstexpr size_t kMinFields = 5%\nconstexpr int kFieldOwn = 999%\nconst char* kFieldText = \"48\"%|"
  "a copy in a folder below the owner's level|0|0 field-number copies|sim/Planted.cpp|constexpr int kFieldLast = 48%|"
  "a field of another record, listed|0|data/Planted.cpp:1: kFirstField, a field of another record|data/Planted.cpp|constexpr int kFirstField = 5%|data/Planted.cpp:kFirstField"
  "the same, not listed|1|data/Planted.cpp:1: defines field 5 as kFirstField of its own|data/Planted.cpp|constexpr int kFirstField = 5%|"
  "a listed other place that is gone|1|data/Gone.cpp:kFirstField: listed as a field of another record but no longer there|||data/Gone.cpp:kFirstField")

set(fieldSrc ${WORK_DIR}/fields)
write_tree(${fieldSrc} ${fieldTree})
set(fieldLevels ${WORK_DIR}/fieldlevels.txt)
file(WRITE ${fieldLevels} "${fieldTable}")
set(fieldOwner --fields ext/symbols/Fields.h)
run_cases(failures ${fieldSrc} ${fieldLevels} --other fieldOwner fieldCases)

list(LENGTH cases count)
list(LENGTH fieldCases fieldCount)
math(EXPR count "${count} + ${fieldCount}")
finish_cases("${failures}" ${count} trees)
