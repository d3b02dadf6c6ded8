# Holds the quote and tick field reads and writes of the program to the field numbers' names: a stock key's field
# read (GetField, GetFieldString, GetDoubleFieldString, its daily-history and tick forms), a quote item's
# attribute write (SetAttr) and a key's value formatted as a field (FormatStockField) name their field as
# ext/symbols/FieldNumbers.h does, never by a bare number, so that a reader sees which field a call reads and a
# search for a name finds every reader. Reads the C++ files below the tree, but not below a tests/ folder nor the
# folders given as apart (the simulated market and the trade-service plug-in keep their own wire numbers;
# benches, fuzz targets and test helpers are no program code). A call is read on one line; a comment does not
# count. Fails naming each file, line and call.
#   cmake -DROOT=<source tree> "-DAPART=<folder;folder...>" -P FieldLiteralCheck.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "cannot read the tree \"${ROOT}\"")
endif()

# An argument before the field: anything but a comma or a bracket, and calls of plain arguments.
set(arg "([^,()]|\\([^()]*\\))*,")
set(number "[ \t]*[0-9]+[ \t]*[,)]")
# The field first: a key's quote and daily-history reads and a quote item's attribute.
set(first_calls "GetField|GetFieldString|GetDoubleFieldString|GetHistDailyField|GetHistDailyFieldString")
set(first "(${first_calls}|UpdateQuoteField|SetAttr)[ \t]*\\(${number}")
# The field third, after the frequency and the index, on a key's tick reads (a member call).
set(third_calls "GetTickField|GetTickFieldString|GetHistDailyTickField|GetHistDailyTickFieldString")
string(APPEND third_calls "|GetInnerValueTickField")
set(third "(\\.|->)(${third_calls})[ \t]*\\(${arg}${arg}${number}")
# The field fourth, after the key, the frequency and the index, on a chart's own tick reads (its text read has a
# text and an option after the field; a time-and-sales row's has only the option after its entry, code and text).
set(fourth "(^|[^.>A-Za-z0-9_])GetTickField[ \t]*\\(${arg}${arg}${arg}[ \t]*[0-9]+[ \t]*\\)")
set(fourth_text "(^|[^.>A-Za-z0-9_])GetTickFieldText[ \t]*\\(${arg}${arg}${arg}[ \t]*[0-9]+[ \t]*,")
# The field fourth on the value formatter of a key's field, after the key, the text and the value.
set(formatted "FormatStockField[ \t]*\\(${arg}${arg}${arg}${number}")
# One expression each: CMake's expressions hold few groups.
set(calls first third fourth fourth_text formatted)

file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE "${ROOT}" "${ROOT}/*.cpp" "${ROOT}/*.h")
list(SORT sources)
set(faults "")
set(read 0)
foreach(rel ${sources})
  if(rel MATCHES "(^|/)(tests|build[^/]*|\\.git)/")
    continue()
  endif()
  string(REGEX MATCH "^[^/]+" top "${rel}")
  if(top IN_LIST APART)
    continue()
  endif()
  math(EXPR read "${read} + 1")
  # Most files read no field: only those naming one of the calls are read line by line.
  file(STRINGS "${ROOT}/${rel}" candidates REGEX "Field|SetAttr")
  if(NOT candidates)
    continue()
  endif()
  file(STRINGS "${ROOT}/${rel}" lines)
  set(line_number 0)
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(NOT code MATCHES "Field|SetAttr")
      continue()
    endif()
    foreach(form IN LISTS calls)
      string(REGEX MATCHALL "${${form}}" found_calls "${code}")
      foreach(found IN LISTS found_calls)
        string(REGEX REPLACE "^[^A-Za-z]+" "" found "${found}")
        list(APPEND faults "${rel}:${line_number}: ${found} names a field by its number")
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR
          "field reads that name a field by number, not by its name in ext/symbols/FieldNumbers.h:\n${text}")
endif()
message(STATUS "${read} files read, every field read names its field")
