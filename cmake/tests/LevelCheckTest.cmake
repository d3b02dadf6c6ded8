# Configures a small project that includes cmake/Targets.cmake once per case, each time with a few more lines,
# and checks that the level table, the helpers' arguments and vk_check_levels() refuse exactly what is wrong,
# naming the fault.
#   cmake -DVK_SOURCE_DIR=<repository> -DWORK_DIR=<scratch folder> -DGENERATOR=<generator> -P LevelCheckTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CaseTable.cmake)

# The project: a platform core and window layer, two extension libraries without windows and one with, a
# plug-in, two program libraries, and a folder of a higher level inside one of them (as ta/kchart lies in ta);
# Qt is an imported stand-in (the check knows Qt by its target names). The libraries give no level: they take
# their folder's from the table.
set(layout
  "platform|vk_add_subfolders()"
  "platform/core|vk_library(vk_platform_core SOURCES \${EMPTY})"
  "platform/ui|vk_library(vk_platform_ui SOURCES \${EMPTY} PUBLIC_DEPS vk_platform_core PRIVATE_DEPS Qt6::Widgets)"
  "ext|vk_add_subfolders()"
  "ext/base|vk_library(vk_ext_base SOURCES \${EMPTY} PUBLIC_DEPS vk_platform_core)"
  "ext/login|vk_library(vk_ext_login SOURCES \${EMPTY} PUBLIC_DEPS vk_platform_core)"
  "ext/window|vk_library(vk_ext_window SOURCES \${EMPTY} PUBLIC_DEPS vk_platform_ui)"
  "plugins|vk_add_subfolders()"
  "plugins/trade|vk_library(vk_plugin_trade MODULE SOURCES \${EMPTY} PRIVATE_DEPS vk_platform_core)"
  "data|vk_library(vk_data SOURCES \${EMPTY} PUBLIC_DEPS vk_ext_base vk_platform_ui)\nvk_add_subfolders()"
  "frame|vk_library(vk_frame SOURCES \${EMPTY} PUBLIC_DEPS vk_data)"
  "frame/settings|vk_library(vk_frame_settings SOURCES \${EMPTY} PUBLIC_DEPS vk_frame)")
set(table
  "vk_level(0 platform platform)"
  "vk_level(2 stand-ins ext plugins)"
  "vk_level(4 data data)"
  "vk_level(5 frame frame)"
  "vk_level(6 frame-settings frame/settings)")
# The folders a case may write its lines into (empty otherwise): the first two are added by their level's folder.
set(case_folders plugins/extra data/extra tools)

# Cases: name | expected result | a text the failure must show | where the case's lines go (before the table,
# after it, or the CMakeLists.txt of one of the case folders) | the lines.
set(cases
  "as laid out|pass|||"
  "a link within one level|pass||after|target_link_libraries(vk_ext_login PRIVATE vk_ext_base)"
  "a plug-in on the core and an extension without windows|pass||after|target_link_libraries(vk_plugin_trade PRIVATE vk_ext_base)"
  "a library below a folder of the table, at that folder's level|pass||data/extra|vk_library(vk_data_extra SOURCES \${EMPTY} PUBLIC_DEPS vk_data vk_ext_base)"
  "an upward link|fail|vk_data (level 4) links vk_frame (level 5): dependencies point down only|after|target_link_libraries(vk_data PRIVATE vk_frame)"
  "a link up into a higher folder inside the own one|fail|vk_frame (level 5) links vk_frame_settings (level 6)|after|target_link_libraries(vk_frame PRIVATE vk_frame_settings)"
  "an upward link of a module made without vk_library|fail|vk_plugin_extra (level 2) links vk_data (level 4)|plugins/extra|add_library(vk_plugin_extra MODULE \${EMPTY})\ntarget_link_libraries(vk_plugin_extra PRIVATE vk_data)"
  "a cycle within one level|fail|libraries link each other in a cycle|after|target_link_libraries(vk_ext_login PRIVATE vk_ext_base)\ntarget_link_libraries(vk_ext_base PRIVATE vk_ext_login)"
  "a cycle of three within one level|fail|libraries link each other in a cycle|after|target_link_libraries(vk_ext_base PRIVATE vk_ext_login)\ntarget_link_libraries(vk_ext_login PRIVATE vk_ext_window)\ntarget_link_libraries(vk_ext_window PRIVATE vk_ext_base)"
  "the core on the window layer|fail|vk_platform_core (platform-core) reaches vk_platform_ui (platform-ui)|after|target_link_libraries(vk_platform_core PRIVATE vk_platform_ui)"
  "the core on Qt|fail|vk_platform_core (platform-core) reaches Qt6::Core (qt)|after|target_link_libraries(vk_platform_core PRIVATE Qt6::Core)"
  "a plug-in on Qt|fail|vk_plugin_trade (plugin) reaches Qt6::Core (qt)|after|target_link_libraries(vk_plugin_trade PRIVATE Qt6::Core)"
  "a plug-in on the window layer through an extension|fail|vk_plugin_trade (plugin) reaches vk_platform_ui (platform-ui)|after|target_link_libraries(vk_plugin_trade PRIVATE vk_ext_window)"
  "a plug-in on a program library|fail|vk_plugin_trade (plugin) reaches vk_data (program)|after|target_link_libraries(vk_plugin_trade PRIVATE vk_data)"
  "a plug-in module made without vk_library|fail|vk_plugin_extra (plugin) reaches Qt6::Widgets (qt)|plugins/extra|add_library(vk_plugin_extra MODULE \${EMPTY})\ntarget_link_libraries(vk_plugin_extra PRIVATE Qt6::Widgets)"
  "a level that is not a whole number|fail|vk_level(4.5 half): a level is a whole number|before|vk_level(4.5 half data/half)"
  "a level declared after a higher one|fail|levels are declared lowest first, and 3 comes after 6|after|vk_level(3 late late)"
  "a level named twice|fail|vk_level(7 data): level 4 has that name already|after|vk_level(7 data more)"
  "a folder in two levels|fail|vk_level(7 again): data belongs to a level already|after|vk_level(7 again data)"
  "a library in a folder of no level|fail|vk_library(vk_tool): its folder tools/ lies in no level|tools|vk_library(vk_tool SOURCES \${EMPTY})"
  "a library that still gives its level|fail|vk_library(vk_data_extra): unknown argument LEVEL 4|data/extra|vk_library(vk_data_extra LEVEL 4 SOURCES \${EMPTY})"
  "a misspelt option of a library|fail|vk_library(vk_data_extra): unknown argument NO_UINTY|data/extra|vk_library(vk_data_extra NO_UINTY SOURCES \${EMPTY})"
  "an unknown keyword after a library's sources|fail|vk_library(vk_data_extra): unknown keyword DEPS among the values of SOURCES|data/extra|vk_library(vk_data_extra SOURCES \${EMPTY} DEPS vk_data)"
  "an unknown keyword of a folder's tests|fail|vk_tests(vk_data_tests): unknown keyword TIMOUT among the values of DEPS|data/extra|vk_tests(vk_data_tests SOURCES \${EMPTY} DEPS vk_data TIMOUT 30)"
  "a time-out without its value|fail|vk_tests(vk_data_tests): TIMEOUT without a value|data/extra|vk_tests(vk_data_tests SOURCES \${EMPTY} DEPS vk_data TIMEOUT)"
  "a misspelt keyword of a benchmark|fail|vk_benchmark(vk_data_bench): unknown argument SOURCE|data/extra|vk_benchmark(vk_data_bench SOURCE \${EMPTY} DEPS vk_data)"
  "a folder added with a stray argument|fail|vk_add_folder(tools): unknown argument extra|after|vk_add_folder(tools extra)")

set(src ${WORK_DIR}/src)
set(bin ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${src}/empty.cpp "")
foreach(entry ${layout})
  case_fields("${entry}" folder declaration)
  string(REPLACE "\\n" "\n" declaration "${declaration}")
  file(WRITE ${src}/${folder}/CMakeLists.txt "${declaration}\n")
endforeach()
list(JOIN table "\n" table_text)

set(failures "")
foreach(entry ${cases})
  case_fields("${entry}" name expected shown where lines)
  string(REPLACE "\\n" "\n" lines "${lines}")
  set(before "")
  set(after "")
  foreach(folder ${case_folders})
    file(WRITE ${src}/${folder}/CMakeLists.txt "")
  endforeach()
  if(where STREQUAL "before")
    set(before "${lines}\n")
  elseif(where STREQUAL "after")
    set(after "${lines}\n")
  elseif(where IN_LIST case_folders)
    file(WRITE ${src}/${where}/CMakeLists.txt "${lines}\n")
    if(where STREQUAL "tools")
      set(after "vk_add_folder(tools)\n")
    endif()
  endif()
  file(WRITE ${src}/CMakeLists.txt
    "cmake_minimum_required(VERSION 3.25)\nproject(levelcheck LANGUAGES CXX)\n"
    "include(${VK_SOURCE_DIR}/cmake/Targets.cmake)\n"
    "set(EMPTY \${PROJECT_SOURCE_DIR}/empty.cpp)\n"
    "add_library(Qt6::Core INTERFACE IMPORTED GLOBAL)\nadd_library(Qt6::Widgets INTERFACE IMPORTED GLOBAL)\n"
    "${before}${table_text}\n${after}vk_check_levels()\n")
  # The build folder is kept from case to case, so the compiler is looked for once.
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${bin} -G ${GENERATOR}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "pass" AND NOT result EQUAL 0)
    list(APPEND failures "${name}: refused, but must pass:\n${err}")
  elseif(expected STREQUAL "fail" AND result EQUAL 0)
    list(APPEND failures "${name}: passed, but must be refused")
  elseif(expected STREQUAL "fail")
    string(REPLACE "\n" " " flat "${err}")
    string(REGEX REPLACE " +" " " flat "${flat}")
    string(FIND "${flat}" "${shown}" at)
    if(at EQUAL -1)
      list(APPEND failures "${name}: refused without \"${shown}\":\n${err}")
    endif()
  endif()
endforeach()

list(LENGTH cases count)
finish_cases("${failures}" ${count} layouts)
