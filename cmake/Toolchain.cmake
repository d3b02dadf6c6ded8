# Compiler settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()
# Debug information adds a quarter to a third to the time a clean build of the tree takes, and the
# crash logs name their frames from the dynamic symbols without it. Configure with -DVK_DEBUG_INFO=ON to debug.
option(VK_DEBUG_INFO "Compile with debug information" OFF)
if(NOT VK_DEBUG_INFO)
  foreach(lang C CXX)
    string(REGEX REPLACE "(^| )-g( |$)" " " CMAKE_${lang}_FLAGS_RELWITHDEBINFO "${CMAKE_${lang}_FLAGS_RELWITHDEBINFO}")
  endforeach()
endif()

find_program(VK_CCACHE ccache)
if(VK_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${VK_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${VK_CCACHE})
endif()

add_compile_options(-Wall -Wextra)

# The ready-to-run tree: the program, the plug-ins, kv.ini and the shipped System/ files.
set(VK_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
file(MAKE_DIRECTORY ${VK_DIST_DIR})

enable_testing()
