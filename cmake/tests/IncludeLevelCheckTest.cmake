# Runs the include check over a small tree once per case, each time with one file planted (or another level
# table), and checks that it refuses exactly the includes that point upward, naming file and line.
#   cmake -DCHECK=<vk_include_check> -DWORK_DIR=<scratch folder> -P IncludeLevelCheckTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CaseTable.cmake)

# The tree: a platform layer, an extension, two folders of one level, a frame with a folder of a higher level
# inside it (as ta/kchart lies in ta), the data folder's tests and a benchmark outside the levels.
set(table "0 platform platform\n2 stand-ins ext\n4 data data\n4 data controls\n5 frame frame\n6 settings frame/settings\n")
set(tree
  "platform/core/Core.h|#pragma once"
  "ext/base/Base.h|#pragma once\n#include \"platform/core/Core.h\""
  "ext/base/Base.cpp|#include \"ext/base/Base.h\"\n#include <string>"
  "data/Data.h|#pragma once\n#include \"ext/base/Base.h\"\n#include \"controls/Control.h\""
  "controls/Control.h|#pragma once\n#include \"platform/core/Core.h\""
  "frame/Frame.h|#pragma once\n#include \"data/Data.h\""
  "frame/Frame.cpp|#include \"frame/Frame.h\"\n#include \"FrameLocal.h\""
  "frame/FrameLocal.h|#pragma once"
  "frame/settings/Settings.h|#pragma once\n#include \"frame/Frame.h\""
  "data/tests/DataTest.cpp|#include \"data/Data.h\"\n#include \"platform/core/Core.h\""
  "bench/FrameBench.cpp|#include \"frame/settings/Settings.h\"")

# Cases: name | the upward includes it must find (or "error" where it must refuse the level table) | texts the
# output must show (separated by &&) | the planted files (separated by &&; "table" for another level table) | their
# texts (separated by &&).
set(cases
  "as laid out|0|frame (level 5 frame) -> data (level 4 data): 1&&data (level 4 data) -> controls (level 4 data): 1||"
  "an include within one level|0||controls/Uses.cpp|#include \"data/Data.h\""
  "an include of a higher level|1|data/Planted.cpp:3: includes \"frame/Frame.h\" of frame (level 5 frame) from data (level 4 data)|data/Planted.cpp|// A data file that reaches up.\n#include <vector>\n#include \"frame/Frame.h\""
  "an upward include in a header, spaced out|1|ext/base/Planted.h:2: includes \"data/Data.h\" of data (level 4 data) from ext (level 2 stand-ins)|ext/base/Planted.h|#pragma once\n  #  include   \"data/Data.h\""
  "every upward include of a file, each with its line|2|ext/base/Planted.cpp:1: includes \"data/Data.h\"&&ext/base/Planted.cpp:2: includes \"frame/Frame.h\"|ext/base/Planted.cpp|#include \"data/Data.h\"\n#include \"frame/Frame.h\""
  "a folder on the higher folder inside it|1|frame/Planted.cpp:1: includes \"frame/settings/Settings.h\" of frame/settings (level 6 settings) from frame (level 5 frame)|frame/Planted.cpp|#include \"frame/settings/Settings.h\""
  "a test above its folder's level|1|data/tests/PlantedTest.cpp:2: includes \"frame/Frame.h\" of frame (level 5 frame) from data (level 4 data)|data/tests/PlantedTest.cpp|#include \"data/Data.h\"\n#include \"frame/Frame.h\""
  "a header beside the file, named like a higher folder|0|ext (level 2 stand-ins) -> ext (level 2 stand-ins): 2|ext/base/Shadow.cpp&&ext/base/frame/Frame.h|#include \"frame/Frame.h\"&&#pragma once"
  "a benchmark on any level|0||bench/MoreBench.cpp|#include \"frame/settings/Settings.h\"\n#include \"data/Data.h\""
  "a level that is not a whole number|error|not \"<whole level number> <name> <folder>\": 5.5 half frame/half|table|0 platform platform\n5.5 half frame/half\n")

set(src ${WORK_DIR}/src)
file(REMOVE_RECURSE ${WORK_DIR})
write_tree(${src} ${tree})
set(failures "")
foreach(entry ${cases})
  case_fields("${entry}" name expected shown planted text)
  string(REPLACE "\\n" "\n" text "${text}")
  string(REPLACE "&&" ";" shown "${shown}")
  set(levels ${WORK_DIR}/levels.txt)
  file(WRITE ${levels} "${table}")
  set(written "")
  if(planted STREQUAL "table")
    file(WRITE ${levels} "${text}")
  elseif(planted)
    string(REPLACE "&&" ";" planted "${planted}")
    string(REPLACE "&&" ";" texts "${text}")
    foreach(file text IN ZIP_LISTS planted texts)
      file(WRITE ${src}/${file} "${text}\n")
      list(APPEND written ${src}/${file})
    endforeach()
  endif()
  execute_process(COMMAND ${CHECK} ${levels} ${src} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(written)
    file(REMOVE ${written})
  endif()
  set(all "${out}${err}")
  string(REGEX MATCH "\n([0-9]+) upward includes\n$" counted "${out}")
  set(found "${CMAKE_MATCH_1}")
  if(expected STREQUAL "error")
    if(NOT result EQUAL 2)
      list(APPEND failures "${name}: ended with ${result}, but must refuse the level table:\n${all}")
      continue()
    endif()
    check_shown(failures "${name}" "${all}" ${shown})
  else()
    check_finding(failures "${name}" "upward includes" "${expected}" "${found}" "${result}" "${all}" ${shown})
  endif()
endforeach()

list(LENGTH cases count)
finish_cases("${failures}" ${count} trees)
