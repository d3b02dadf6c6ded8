# Helpers that every folder uses to declare its library, its tests and its benchmarks.
include(GoogleTest)

set_property(GLOBAL PROPERTY VK_TARGETS "")
# The level table: one "folder|level|name" entry per folder, in the order the root CMakeLists.txt declares them.
set_property(GLOBAL PROPERTY VK_LEVEL_TABLE "")

# _vk_refuse_unknown(call prefix one_value_keywords list_keywords): fails the configure step on an argument a
# helper does not know. cmake_parse_arguments leaves the words before the first keyword unparsed; a misspelt
# keyword after one ("SOURCES a.cpp DEPS b") would join that keyword's list and be taken for a file or a library,
# so a word in capitals among a list's values is refused as the unknown keyword it is. A one-value keyword given
# without its value is refused too.
function(_vk_refuse_unknown call prefix one_value lists)
  set(problems "")
  if(${prefix}_UNPARSED_ARGUMENTS)
    list(JOIN ${prefix}_UNPARSED_ARGUMENTS " " words)
    list(APPEND problems "unknown argument ${words}")
  endif()
  foreach(keyword ${lists})
    foreach(value ${${prefix}_${keyword}})
      if(value MATCHES "^[A-Z][A-Z0-9_]*$")
        list(APPEND problems "unknown keyword ${value} among the values of ${keyword}")
      endif()
    endforeach()
  endforeach()
  foreach(keyword ${${prefix}_KEYWORDS_MISSING_VALUES})
    if(keyword IN_LIST one_value)
      list(APPEND problems "${keyword} without a value")
    endif()
  endforeach()
  if(problems)
    list(JOIN problems "; " problems)
    message(FATAL_ERROR "${call}: ${problems}")
  endif()
endfunction()

# _vk_refuse_extra(call): fails on arguments given to a helper that takes none beyond its named ones.
function(_vk_refuse_extra call)
  if(ARGN)
    list(JOIN ARGN " " words)
    message(FATAL_ERROR "${call}: unknown argument ${words}")
  endif()
endfunction()

# vk_add_folder(dir): adds dir when it has a CMakeLists.txt, so folders appear as their issues land.
function(vk_add_folder dir)
  _vk_refuse_extra("vk_add_folder(${dir})" ${ARGN})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

# vk_add_subfolders(): adds every direct sub-folder that has a CMakeLists.txt, in name order.
function(vk_add_subfolders)
  _vk_refuse_extra("vk_add_subfolders()" ${ARGN})
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# _vk_level_entry(entry folder level name): the three fields of an entry of the level table.
macro(_vk_level_entry entry folder level name)
  string(REPLACE "|" ";" _vk_fields "${entry}")
  list(GET _vk_fields 0 ${folder})
  list(GET _vk_fields 1 ${level})
  list(GET _vk_fields 2 ${name})
endmacro()

# vk_level(n name folder...): declares level n, called name, as the given folders, and adds them. Levels are whole
# numbers declared lowest first; a folder belongs to one level. A folder of a level may hold a folder of a higher
# one (ta/ holds ta/kchart/), which is then not part of it: a file or library belongs to the deepest folder of the
# table that holds it. The libraries take their level from here, and so does the include check, so this table,
# in the root CMakeLists.txt, is the only place a level is written down.
function(vk_level number name)
  if(NOT number MATCHES "^(0|[1-9][0-9]*)$")
    message(FATAL_ERROR "vk_level(${number} ${name}): a level is a whole number")
  endif()
  if(NOT name MATCHES "^[a-z][a-z0-9-]*$")
    message(FATAL_ERROR "vk_level(${number} ${name}): a level's name is one word in small letters (a-z, 0-9, -)")
  endif()
  if(NOT ARGN)
    message(FATAL_ERROR "vk_level(${number} ${name}): names no folder")
  endif()
  get_property(last GLOBAL PROPERTY VK_LAST_LEVEL)
  if(NOT "${last}" STREQUAL "" AND NOT number GREATER last)
    message(FATAL_ERROR "vk_level(${number} ${name}): levels are declared lowest first, and ${number} comes after ${last}")
  endif()
  get_property(table GLOBAL PROPERTY VK_LEVEL_TABLE)
  foreach(entry ${table})
    _vk_level_entry("${entry}" known_folder known_level known_name)
    if(known_name STREQUAL name)
      message(FATAL_ERROR "vk_level(${number} ${name}): level ${known_level} has that name already")
    endif()
    list(APPEND known_folders ${known_folder})
  endforeach()
  foreach(dir ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    if(folder IN_LIST known_folders)
      message(FATAL_ERROR "vk_level(${number} ${name}): ${folder} belongs to a level already")
    endif()
    list(APPEND known_folders ${folder})
    set_property(GLOBAL APPEND PROPERTY VK_LEVEL_TABLE "${folder}|${number}|${name}")
  endforeach()
  set_property(GLOBAL PROPERTY VK_LAST_LEVEL ${number})
  foreach(dir ${ARGN})
    vk_add_folder(${dir})
  endforeach()
endfunction()

# _vk_level_of(dir out): the level of a folder of the tree ("" when it lies in no level): that of the deepest
# folder of the table holding it.
function(_vk_level_of dir out)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  get_property(table GLOBAL PROPERTY VK_LEVEL_TABLE)
  set(best "")
  set(best_length -1)
  foreach(entry ${table})
    _vk_level_entry("${entry}" folder level name)
    string(LENGTH "${folder}" length)
    string(LENGTH "${folder}/" prefix_length)
    string(SUBSTRING "${rel}/" 0 ${prefix_length} head)
    if(head STREQUAL "${folder}/" AND length GREATER best_length)
      set(best ${level})
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# vk_write_level_table(file): writes the level table for tools that check the tree outside CMake, one folder a
# line: "<level> <name> <folder>".
function(vk_write_level_table file)
  _vk_refuse_extra("vk_write_level_table(${file})" ${ARGN})
  get_property(table GLOBAL PROPERTY VK_LEVEL_TABLE)
  set(text "")
  foreach(entry ${table})
    _vk_level_entry("${entry}" folder level name)
    string(APPEND text "${level} ${name} ${folder}\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()

# vk_library(name [SHARED|MODULE] [NO_UNITY] SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# The library's level is its folder's in the root CMakeLists.txt's table (vk_level). The folder's include root is the repository root, so headers are included as "platform/core/Foo.h".
# A library's files compile in batches of sixteen, so the names a file keeps to itself must differ from those of
# the other files of its library; NO_UNITY keeps a library whose files repeat one pattern of local names
# (the answer parsers' field tables) compiling file by file.
function(vk_library name)
  cmake_parse_arguments(A "SHARED;MODULE;NO_UNITY" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  _vk_refuse_unknown("vk_library(${name})" A "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS")
  _vk_level_of(${CMAKE_CURRENT_SOURCE_DIR} level)
  if(level STREQUAL "")
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    message(FATAL_ERROR "vk_library(${name}): its folder ${rel}/ lies in no level of the root CMakeLists.txt (vk_level)")
  endif()
  if(A_MODULE)
    add_library(${name} MODULE ${A_SOURCES})
  elseif(A_SHARED)
    add_library(${name} SHARED ${A_SOURCES})
  else()
    add_library(${name} STATIC ${A_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_DEPS} PRIVATE ${A_PRIVATE_DEPS})
  if(NOT A_NO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
  set_property(GLOBAL APPEND PROPERTY VK_TARGETS ${name})
endfunction()

# _vk_entry_timeout(given out): a CTest entry's time-out in seconds: the one given (60 unless told), grown by
# VK_TEST_TIME_SCALE.
function(_vk_entry_timeout given out)
  if(NOT given)
    set(given 60)
  endif()
  math(EXPR scaled "${given} * ${VK_TEST_TIME_SCALE}")
  set(${out} ${scaled} PARENT_SCOPE)
endfunction()

# vk_tests(name SOURCES ... DEPS ... [TIMEOUT s] [ONE_PROCESS s] [BROWSER_ENGINE file ...] [PRECOMPILE header ...]): one GoogleTest
# executable per folder, each test a CTest entry with a time-out, window tests on Qt's offscreen platform. With
# ONE_PROCESS the whole program runs once more in one process (name.OneProcess.k, in shards; time-out s): a test
# that leaves state behind for a later one fails there. The program's own entries then carry the label in-shard
# beside its name: each runs alone when asked for (ctest -R), and the full run (scripts/test.sh) leaves them to the
# shards, which run every one of them once, in a third less time than a process each. BROWSER_ENGINE names the
# test files (among SOURCES) whose tests start the browser engine: every test of their suites, and the OneProcess
# shards, carry the label browser-engine beside the program's, so that a checker which cannot see into the engine's
# own threads leaves them out by that label.
function(vk_tests name)
  cmake_parse_arguments(A "" "TIMEOUT;ONE_PROCESS" "SOURCES;DEPS;BROWSER_ENGINE;PRECOMPILE" ${ARGN})
  _vk_refuse_unknown("vk_tests(${name})" A "TIMEOUT;ONE_PROCESS" "SOURCES;DEPS;BROWSER_ENGINE;PRECOMPILE")
  _vk_entry_timeout("${A_TIMEOUT}" A_TIMEOUT)
  set(entry_labels ${name})
  if(A_ONE_PROCESS)
    list(APPEND entry_labels in-shard)
  endif()
  # Listing a big test program's tests takes seconds on a loaded machine; the default 5 s failed whole programs.
  math(EXPR discovery_timeout "30 * ${VK_TEST_TIME_SCALE}")
  add_executable(${name} ${A_SOURCES})
  # Test code is not hot, and its macro-heavy files take twice as long to compile at -O2 and a quarter longer at
  # -O1 than at -Og: the tests themselves are compiled at -Og (the code under test keeps its libraries' level).
  target_compile_options(${name} PRIVATE -Og)
  # Most of a test file's compile time goes to the standard and GoogleTest headers and the templates they bring:
  # compiling a folder's tests in batches parses and instantiates them once a batch (batches of sixteen take a
  # quarter less than batches of eight). A test file's own helpers therefore need names of their own within its
  # folder (or live in the folder's shared support header).
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  # PRECOMPILE names the headers most of a big test program's files include (as they include them, from the
  # repository root or the system): they are parsed once for the program instead of once a batch, which takes
  # a third to two fifths off each batch of the end-to-end programs. Every file of the program then sees them.
  if(A_PRECOMPILE)
    target_precompile_headers(${name} PRIVATE ${A_PRECOMPILE})
  endif()
  # Every test program has what the tests share (testsupport/: the temporary folder, the scope of a changed global).
  target_link_libraries(${name} PRIVATE ${A_DEPS} vk_test_support GTest::gtest GTest::gtest_main)
  # The source and build folders reach the tests as the compile definitions VK_SOURCE_DIR and VK_BINARY_DIR.
  target_compile_definitions(${name} PRIVATE VK_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VK_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # A test's labels are set by a script of this folder once its program's tests are listed (gtest_discover_tests
  # would take a list of labels for more properties): the engine's tests carry browser-engine beside the others'.
  set(label_script_text "")
  if(A_BROWSER_ENGINE)
    # The engine's tests are listed apart (their own discovery, by a filter of their suites).
    _vk_engine_filter("vk_tests(${name})" "${A_SOURCES}" "${A_BROWSER_ENGINE}" engine_filter)
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT ${discovery_timeout}
      TEST_FILTER "${engine_filter}"
      TEST_LIST ${name}_ENGINE_TESTS
      PROPERTIES TIMEOUT ${A_TIMEOUT} ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS browser-engine)
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT ${discovery_timeout}
      TEST_FILTER "-${engine_filter}"
      TEST_LIST ${name}_OWN_TESTS
      PROPERTIES TIMEOUT ${A_TIMEOUT} ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS ${name})
    string(APPEND label_script_text
      "foreach(t IN LISTS ${name}_ENGINE_TESTS)\n"
      "  set_tests_properties(\"\${t}\" PROPERTIES LABELS \"${entry_labels};browser-engine\")\n"
      "endforeach()\n")
  else()
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT ${discovery_timeout}
      TEST_LIST ${name}_OWN_TESTS
      PROPERTIES TIMEOUT ${A_TIMEOUT} ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS ${name})
  endif()
  if(A_ONE_PROCESS)
    string(APPEND label_script_text
      "foreach(t IN LISTS ${name}_OWN_TESTS)\n"
      "  set_tests_properties(\"\${t}\" PROPERTIES LABELS \"${entry_labels}\")\n"
      "endforeach()\n")
  endif()
  if(NOT label_script_text STREQUAL "")
    set(label_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
    file(WRITE ${label_script} "${label_script_text}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${label_script})
  endif()
  if(A_ONE_PROCESS)
    # ONE_PROCESS is what running every test of the program in one process may take. A long run is cut into
    # shards of whole suites (name.OneProcess.k, cmake/OneProcessShard.cmake), each planned for at most
    # one_process_shard_s of it, which ctest runs side by side; each shard may take three times its share.
    set(one_process_shard_s 100)
    math(EXPR shards "(${A_ONE_PROCESS} + ${one_process_shard_s} - 1) / ${one_process_shard_s}")
    math(EXPR shard_timeout "${A_ONE_PROCESS} * 3 / ${shards} * ${VK_TEST_TIME_SCALE}")
    math(EXPR last_shard "${shards} - 1")
    set(shard_labels ${name})
    if(A_BROWSER_ENGINE)
      list(APPEND shard_labels browser-engine)
    endif()
    foreach(shard RANGE ${last_shard})
      add_test(NAME ${name}.OneProcess.${shard}
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DSHARD=${shard} -DSHARDS=${shards}
                -P ${PROJECT_SOURCE_DIR}/cmake/OneProcessShard.cmake)
      # A shard is among the longest entries of the suite: it starts first, so that no core waits on it at the end.
      set_tests_properties(${name}.OneProcess.${shard} PROPERTIES
        TIMEOUT ${shard_timeout} ENVIRONMENT QT_QPA_PLATFORM=offscreen COST ${one_process_shard_s})
      set_property(TEST ${name}.OneProcess.${shard} PROPERTY LABELS ${shard_labels})
    endforeach()
  endif()
endfunction()

# _vk_engine_filter(call sources files out): the GoogleTest filter of every suite the given test files define
# (TEST, TEST_F, TEST_P, TYPED_TEST; a parameterised suite also under its instantiation's prefix). A file edited
# later configures again, so a suite added to it is in the filter at once.
function(_vk_engine_filter call sources files out)
  set(suites "")
  foreach(f ${files})
    if(NOT f IN_LIST sources)
      message(FATAL_ERROR "${call}: BROWSER_ENGINE names ${f}, which is not among its SOURCES")
    endif()
    get_filename_component(full ${f} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${full})
    file(READ ${full} text)
    string(REGEX MATCHALL "(^|[^A-Za-z0-9_])(TEST|TEST_F|TEST_P|TYPED_TEST)\\([ \t\r\n]*[A-Za-z_][A-Za-z0-9_]*" found
           "${text}")
    if(NOT found)
      message(FATAL_ERROR "${call}: BROWSER_ENGINE file ${f} defines no test")
    endif()
    foreach(m ${found})
      string(REGEX REPLACE "^[^(]*\\([ \t\r\n]*" "" suite "${m}")
      list(APPEND suites ${suite})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  set(patterns "")
  foreach(suite ${suites})
    list(APPEND patterns "${suite}.*" "*/${suite}.*")
  endforeach()
  list(JOIN patterns ":" filter)
  set(${out} "${filter}" PARENT_SCOPE)
endfunction()

# vk_benchmark(name SOURCES ... DEPS ... [SHORT_RUN_ARGS arg ...] [TIMEOUT s]): a Google Benchmark executable
# under bench/, and its CTest entry name.ShortRun (label bench): one short run of the program that passes when it
# exits 0 and leaves nothing in its temporary folder (cmake/BenchShortRun.cmake). SHORT_RUN_ARGS are given to that
# run only (a filter for a program whose full run is long); TIMEOUT is the entry's, 60 s unless told. A program that
# starts the browser engine (the demo program, whose start page shows a story view) says BROWSER_ENGINE: its entry
# carries the label browser-engine too, as the engine's tests do.
function(vk_benchmark name)
  cmake_parse_arguments(A "BROWSER_ENGINE" "TIMEOUT" "SOURCES;DEPS;SHORT_RUN_ARGS" ${ARGN})
  _vk_refuse_unknown("vk_benchmark(${name})" A "TIMEOUT" "SOURCES;DEPS;SHORT_RUN_ARGS")
  _vk_entry_timeout("${A_TIMEOUT}" A_TIMEOUT)
  # Each benchmark of the short run is timed for at least this long (seconds): one or a few rounds, enough to
  # run its set-up, its loop and its checks once.
  set(short_run_min_time 0.01)
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} vk_test_support benchmark::benchmark)
  # A program that reaches the window layer takes the main that destroys the windows left standing before the
  # process ends (bench/BenchMain.cpp).
  _vk_reach(${name} reached)
  if(vk_platform_ui IN_LIST reached)
    target_link_libraries(${name} PRIVATE vk_bench_main_windows)
  else()
    target_link_libraries(${name} PRIVATE vk_bench_main)
  endif()
  list(JOIN A_SHORT_RUN_ARGS " " short_run_args)
  add_test(NAME ${name}.ShortRun
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DMIN_TIME=${short_run_min_time}
            "-DARGS=${short_run_args}" -P ${PROJECT_SOURCE_DIR}/cmake/BenchShortRun.cmake)
  set(short_run_labels bench)
  if(A_BROWSER_ENGINE)
    list(APPEND short_run_labels browser-engine)
  endif()
  set_tests_properties(${name}.ShortRun PROPERTIES TIMEOUT ${A_TIMEOUT} LABELS "${short_run_labels}")
endfunction()

# The top-level folders of the program (the plug-ins may link none of their libraries).
set(VK_PROGRAM_FOLDERS app services config util controls data frame pages modes quote tick ta trade news alerts
    market web)

# _vk_library_targets(dir out): every library target defined in dir and below.
function(_vk_library_targets dir out)
  set(found "")
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(STATIC|SHARED|MODULE|OBJECT|INTERFACE)_LIBRARY$")
      list(APPEND found ${t})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _vk_library_targets(${sub} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# _vk_link_deps(target out): what the target links directly (the names given to target_link_libraries, without
# the link-only wrapper of a static library's private links; other generator expressions are left out).
function(_vk_link_deps t out)
  get_target_property(deps ${t} LINK_LIBRARIES)
  get_target_property(interface ${t} INTERFACE_LINK_LIBRARIES)
  set(result "")
  foreach(d IN LISTS deps interface)
    if(d MATCHES "-NOTFOUND$" OR d STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" d "${d}")
    if(NOT d MATCHES "^\\$<")
      list(APPEND result ${d})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# _vk_kind(name out): what a linked name is: qt (a Qt library), platform-core, platform-ui, plugin, program or
# other, from the folder the target is defined in.
function(_vk_kind name out)
  set(kind other)
  if(name MATCHES "^Qt[0-9]*::" OR name MATCHES "(^|[/-])(lib)?Qt[0-9]+[A-Z]")
    set(kind qt)
  elseif(TARGET ${name})
    get_target_property(imported ${name} IMPORTED)
    if(NOT imported)
      get_target_property(dir ${name} SOURCE_DIR)
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
      string(REGEX REPLACE "/.*" "" top "${rel}")
      if(rel STREQUAL "platform/core")
        set(kind platform-core)
      elseif(rel MATCHES "^platform/ui(/|$)")
        set(kind platform-ui)
      elseif(top STREQUAL "plugins")
        set(kind plugin)
      elseif(top IN_LIST VK_PROGRAM_FOLDERS)
        set(kind program)
      endif()
    endif()
  endif()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

# _vk_reach(target out): every name the target links, directly or through the libraries of this project it
# links (imported libraries are not followed).
function(_vk_reach t out)
  set(seen "")
  set(todo ${t})
  while(todo)
    list(POP_FRONT todo current)
    _vk_link_deps(${current} deps)
    foreach(d ${deps})
      if(d IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${d})
      if(TARGET ${d})
        get_target_property(imported ${d} IMPORTED)
        if(NOT imported)
          list(APPEND todo ${d})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configure step when the libraries break the layering:
# - a library links one of a higher level (a link within one level is allowed); a library made without
#   vk_library (a module with a name of its own) has the level of its folder all the same;
# - libraries link each other in a cycle, within one level or not;
# - the platform core reaches Qt or the window layer (it must build and run without a display);
# - a plug-in reaches Qt, the window layer or a library of the program (plug-ins are loaded by the program,
#   never the other way round).
function(vk_check_levels)
  _vk_refuse_extra("vk_check_levels()" ${ARGN})
  _vk_library_targets(${PROJECT_SOURCE_DIR} libraries)
  foreach(t ${libraries})
    get_target_property(dir ${t} SOURCE_DIR)
    _vk_level_of(${dir} ${t}_level)
  endforeach()
  set(errors "")
  foreach(t ${libraries})
    _vk_link_deps(${t} deps)
    set(${t}_deps "")
    set(level "${${t}_level}")
    foreach(d ${deps})
      if(NOT d IN_LIST libraries)
        continue()
      endif()
      list(APPEND ${t}_deps ${d})
      set(dlevel "${${d}_level}")
      if(NOT level STREQUAL "" AND NOT dlevel STREQUAL "" AND dlevel GREATER level)
        list(APPEND errors "${t} (level ${level}) links ${d} (level ${dlevel}): dependencies point down only")
      endif()
    endforeach()

    _vk_kind(${t} kind)
    if(kind STREQUAL "platform-core")
      set(forbidden qt platform-ui)
    elseif(kind STREQUAL "plugin")
      set(forbidden qt platform-ui program)
    else()
      continue()
    endif()
    _vk_reach(${t} reached)
    foreach(d ${reached})
      _vk_kind(${d} dkind)
      if(dkind IN_LIST forbidden)
        list(APPEND errors "${t} (${kind}) reaches ${d} (${dkind}), which it must never link")
      endif()
    endforeach()
  endforeach()

  # Cycles: take away every library that links no library still left; what remains lies on or leads into a
  # cycle, and following links among the remaining ones from any of them comes back round to one of them.
  set(left ${libraries})
  set(removed TRUE)
  while(removed)
    set(removed FALSE)
    set(next "")
    foreach(t ${left})
      set(sink TRUE)
      foreach(d ${${t}_deps})
        if(d IN_LIST left)
          set(sink FALSE)
          break()
        endif()
      endforeach()
      if(sink)
        set(removed TRUE)
      else()
        list(APPEND next ${t})
      endif()
    endforeach()
    set(left ${next})
  endwhile()
  if(left)
    list(GET left 0 current)
    set(path "")
    while(NOT current IN_LIST path)
      list(APPEND path ${current})
      foreach(d ${${current}_deps})
        if(d IN_LIST left)
          set(current ${d})
          break()
        endif()
      endforeach()
    endwhile()
    list(FIND path ${current} start)
    list(SUBLIST path ${start} -1 cycle)
    list(APPEND cycle ${current})
    string(REPLACE ";" " -> " cycle "${cycle}")
    list(APPEND errors "libraries link each other in a cycle: ${cycle}")
  endif()

  if(errors)
    string(REPLACE ";" "\n  " errors "${errors}")
    message(FATAL_ERROR "The library layering is broken:\n  ${errors}")
  endif()
endfunction()
