# Configures a small project that includes cmake/Targets.cmake once per case, each time with a few more links,
# and checks that vk_check_levels() refuses exactly what breaks the layering, naming the fault.
#   cmake -DVK_SOURCE_DIR=<repository> -DWORK_DIR=<scratch folder> -DGENERATOR=<generator> -P LevelCheckTest.cmake
cmake_minimum_required(VERSION 3.25)

# The project: a platform core and window layer, two extension libraries without windows and one with, a
# plug-in, and two program libraries; Qt is an imported stand-in (the check knows Qt by its target names).
set(layout
  "platform/core|vk_library(vk_platform_core LEVEL 0 SOURCES \${EMPTY})"
  "platform/ui|vk_library(vk_platform_ui LEVEL 0 SOURCES \${EMPTY} PUBLIC_DEPS vk_platform_core PRIVATE_DEPS Qt6::Widgets)"
  "ext/base|vk_library(vk_ext_base LEVEL 2 SOURCES \${EMPTY} PUBLIC_DEPS vk_platform_core)"
  "ext/login|vk_library(vk_ext_login LEVEL 2 SOURCES \${EMPTY} PUBLIC_DEPS vk_platform_core)"
  "ext/window|vk_library(vk_ext_window LEVEL 2 SOURCES \${EMPTY} PUBLIC_DEPS vk_platform_ui)"
  "plugins/trade|vk_library(vk_plugin_trade LEVEL 2 MODULE SOURCES \${EMPTY} PRIVATE_DEPS vk_platform_core)"
  "data|vk_library(vk_data LEVEL 4 SOURCES \${EMPTY} PUBLIC_DEPS vk_ext_base vk_platform_ui)"
  "frame|vk_library(vk_frame LEVEL 5 SOURCES \${EMPTY} PUBLIC_DEPS vk_data)")

# Cases: name | expected result | a text the failure must show | the links added after the layout.
set(cases
  "as laid out|pass||"
  "a link within one level|pass||target_link_libraries(vk_ext_login PRIVATE vk_ext_base)"
  "a plug-in on the core and an extension without windows|pass||target_link_libraries(vk_plugin_trade PRIVATE vk_ext_base)"
  "an upward link|fail|vk_data (level 4) links vk_frame (level 5): dependencies point down only|target_link_libraries(vk_data PRIVATE vk_frame)"
  "a cycle within one level|fail|libraries link each other in a cycle|target_link_libraries(vk_ext_login PRIVATE vk_ext_base)\ntarget_link_libraries(vk_ext_base PRIVATE vk_ext_login)"
  "a cycle of three within one level|fail|libraries link each other in a cycle|target_link_libraries(vk_ext_base PRIVATE vk_ext_login)\ntarget_link_libraries(vk_ext_login PRIVATE vk_ext_window)\ntarget_link_libraries(vk_ext_window PRIVATE vk_ext_base)"
  "the core on the window layer|fail|vk_platform_core (platform-core) reaches vk_platform_ui (platform-ui)|target_link_libraries(vk_platform_core PRIVATE vk_platform_ui)"
  "the core on Qt|fail|vk_platform_core (platform-core) reaches Qt6::Core (qt)|target_link_libraries(vk_platform_core PRIVATE Qt6::Core)"
  "a plug-in on Qt|fail|vk_plugin_trade (plugin) reaches Qt6::Core (qt)|target_link_libraries(vk_plugin_trade PRIVATE Qt6::Core)"
  "a plug-in on the window layer through an extension|fail|vk_plugin_trade (plugin) reaches vk_platform_ui (platform-ui)|target_link_libraries(vk_plugin_trade PRIVATE vk_ext_window)"
  "a plug-in on a program library|fail|vk_plugin_trade (plugin) reaches vk_data (program)|target_link_libraries(vk_plugin_trade PRIVATE vk_data)"
  "a plug-in module made without vk_library|fail|vk_plugin_extra (plugin) reaches Qt6::Widgets (qt)|add_library(vk_plugin_extra MODULE \${EMPTY})\ntarget_link_libraries(vk_plugin_extra PRIVATE Qt6::Widgets)")

set(src ${WORK_DIR}/src)
set(bin ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${src}/empty.cpp "")
set(subdirs "")
foreach(entry ${layout})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 folder)
  list(GET fields 1 declaration)
  file(WRITE ${src}/${folder}/CMakeLists.txt "${declaration}\n")
  string(APPEND subdirs "add_subdirectory(${folder})\n")
endforeach()
file(WRITE ${src}/plugins/extra/CMakeLists.txt "")

set(failures "")
foreach(entry ${cases})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 expected)
  list(GET fields 2 shown)
  list(GET fields 3 links)
  string(REPLACE "\\n" "\n" links "${links}")
  # Links of a case that define a plug-in of their own go to its folder, the others after the layout.
  set(extra "")
  if(links MATCHES "^add_library")
    file(WRITE ${src}/plugins/extra/CMakeLists.txt "${links}\n")
    set(extra "add_subdirectory(plugins/extra)\n")
  else()
    file(WRITE ${src}/plugins/extra/CMakeLists.txt "")
    set(extra "${links}\n")
  endif()
  file(WRITE ${src}/CMakeLists.txt
    "cmake_minimum_required(VERSION 3.25)\nproject(levelcheck LANGUAGES CXX)\n"
    "include(${VK_SOURCE_DIR}/cmake/Targets.cmake)\n"
    "set(EMPTY \${PROJECT_SOURCE_DIR}/empty.cpp)\n"
    "add_library(Qt6::Core INTERFACE IMPORTED GLOBAL)\nadd_library(Qt6::Widgets INTERFACE IMPORTED GLOBAL)\n"
    "${subdirs}${extra}vk_check_levels()\n")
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
if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "${count} layouts checked")
