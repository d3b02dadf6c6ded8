# Helpers that every folder uses to declare its library, its tests and its benchmarks.
include(GoogleTest)

set_property(GLOBAL PROPERTY VK_TARGETS "")

# vk_add_folder(dir): adds dir when it has a CMakeLists.txt, so folders appear as their issues land.
function(vk_add_folder dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

# vk_add_subfolders(): adds every direct sub-folder that has a CMakeLists.txt, in name order.
function(vk_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# vk_library(name LEVEL n [SHARED|MODULE] SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# The folder's include root is the repository root, so headers are included as "platform/core/Foo.h".
function(vk_library name)
  cmake_parse_arguments(A "SHARED;MODULE" "LEVEL" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT DEFINED A_LEVEL)
    message(FATAL_ERROR "vk_library(${name}) needs a LEVEL")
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
  set_target_properties(${name} PROPERTIES VK_LEVEL ${A_LEVEL})
  set_property(GLOBAL APPEND PROPERTY VK_TARGETS ${name})
endfunction()

# vk_tests(name SOURCES ... DEPS ... [TIMEOUT s]): one GoogleTest executable per folder, each test a CTest
# entry with a time-out, window tests on Qt's offscreen platform.
function(vk_tests name)
  cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 60)
  endif()
  add_executable(${name} ${A_SOURCES})
  # Test code is not hot, and its macro-heavy files take twice as long to compile at -O2: the tests themselves
  # are compiled at -O1 (the code under test keeps its libraries' level).
  target_compile_options(${name} PRIVATE -O1)
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The source and build folders reach the tests as the compile definitions VK_SOURCE_DIR and VK_BINARY_DIR.
  target_compile_definitions(${name} PRIVATE VK_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VK_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT ${A_TIMEOUT} ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS ${name})
endfunction()

# vk_benchmark(name SOURCES ... DEPS ...): a Google Benchmark executable under bench/.
function(vk_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Fails the configure step when a library links one of a higher level.
function(vk_check_levels)
  get_property(targets GLOBAL PROPERTY VK_TARGETS)
  foreach(t ${targets})
    get_target_property(level ${t} VK_LEVEL)
    get_target_property(deps ${t} LINK_LIBRARIES)
    if(NOT deps)
      continue()
    endif()
    foreach(d ${deps})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" d "${d}")
      if(TARGET ${d})
        get_target_property(dlevel ${d} VK_LEVEL)
        if(dlevel AND dlevel GREATER level)
          message(FATAL_ERROR "${t} (level ${level}) links ${d} (level ${dlevel}): dependencies point down only")
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()
