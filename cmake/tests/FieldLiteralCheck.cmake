# Holds the quote and tick field reads and writes of the program to the field numbers' names: a stock key's field
# read (GetField, GetFieldString, GetDoubleFieldString, its daily-history and tick forms), a quote item's
# attribute write (SetAttr) and a key's value formatted as a field (FormatStockField) name their field as
# ext/symbols/FieldNumbers.h does, never by a bare number, so that a reader sees which field a call reads and a
# search for a name finds every reader. Reads the C++ files below the tree, but not below a tests/ folder nor the
# folders given as apart (the simulated market and the trade-service plug-in keep their own wire numbers;
# benches, fuzz targets and test helpers are no program code). A call is read on one line; a comment does not
# count. Fails naming each file, line and call.
# A list that names fields names all of them: a number below 1000 (pseudo-fields and resource ids are larger)
# beside a name of the field owner in one brace list (on one line or over lines) or in a range on a line
# ("{kFieldLast, 469}", "Between(f, kFieldPreviousPrice, 85)"), and a numeric case label of a switch whose other
# labels name fields, are fields by number too. The numbers no reader has found a meaning for are listed apart
# (UNNAMED, one a line, "#" starts a comment) and pass; a listed number the owner names fails, so that the list
# only ever shrinks. The readers that take their field among other arguments (a chart's pair and single series, a
# board's item, the bar statistics' tick values ...) name it too, and so does a list of fields made of numbers alone:
# a constant whose name says it lists fields (kShownFields[]), a brace list in the place of a call's list of fields,
# and a variable handed there (its brace lists in the file).
#   cmake -DROOT=<source tree> "-DAPART=<folder;folder...>" [-DOWNER=<header>] [-DUNNAMED=<file>]
#         -P FieldLiteralCheck.cmake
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
# The readers that take their field among other arguments, each "name:position" of a field argument (from 1): a
# chart's pair and single series, a board's item, a chart's key text, the bar statistics' tick values, a quote
# board's last tick, a book cell, a key's number, a calculator's field and an emerging price.
set(field_arguments
  LoadPair:3 LoadPair:4 LoadSingleField:3 LoadFuturesShare:2 LoadFuturesShare:3 GetItemValue:2 GetKeyFieldText:2
  GetTickValueAt:3 GetTickIncrement:3 LastTickField:3 DrawFieldCell:4 StkFieldDouble:2 GetOptFieldString:1
  GetWarrantFieldString:1 FormatEmgStockPrice:2)
# The calls that take a list of fields, "name:position" of the list: a variable handed to one holds fields, and so
# does a brace list in its place.
set(field_list_arguments
  FindFirstTickWithData:4 FillItems:2 SetColumnFields:1 AddLevelColumn:2 RefreshLineFields:2 SetFieldTable:1
  FormatQuoteJson:2 GetNewTAMinTickData:3)
# A constant whose name says it lists fields: kShownFields[], kFiveFields11, kLinkFieldIds, kQuoteFieldList.
set(field_list_name "k[A-Za-z0-9_]*(Fields|FieldIds|FieldList)[0-9]*")
# The expression of an argument at a position, its text in the last group: a name or a brace list.
function(argument_expression name position into)
  set(expression "(^|[^A-Za-z0-9_])${name}[ \t]*\\(")
  math(EXPR before "${position} - 1")
  if(before GREATER 0)
    foreach(i RANGE 1 ${before})
      string(APPEND expression "${arg}")
    endforeach()
  endif()
  set(${into} "${expression}" PARENT_SCOPE)
endfunction()
set(call_words "Field|SetAttr|kCalc|kOpt")
foreach(entry IN LISTS field_arguments field_list_arguments)
  string(REGEX REPLACE ":.*$" "" name "${entry}")
  string(APPEND call_words "|${name}")
endforeach()
foreach(entry IN LISTS field_arguments)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 position)
  argument_expression(${name} ${position} expression)
  set(form "argument_${name}_${position}")
  set(${form} "${expression}${number}")
  list(APPEND calls ${form})
endforeach()

if(NOT OWNER)
  set(OWNER ext/symbols/FieldNumbers.h)
endif()
if(NOT UNNAMED)
  set(UNNAMED "${ROOT}/cmake/tests/UnnamedFields.txt")
endif()
# The owner's names and numbers.
set(owner_names "")
set(owner_numbers "")
if(EXISTS "${ROOT}/${OWNER}")
  file(STRINGS "${ROOT}/${OWNER}" owner_lines REGEX "^constexpr int k[A-Za-z0-9_]+ = ")
  foreach(line IN LISTS owner_lines)
    string(REGEX MATCH "^constexpr int (k[A-Za-z0-9_]+) = ([0-9]*)" found "${line}")
    list(APPEND owner_names "${CMAKE_MATCH_1}")
    if(NOT CMAKE_MATCH_2 STREQUAL "")
      list(APPEND owner_numbers "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endif()
set(unnamed "")
set(faults "")
if(EXISTS "${UNNAMED}")
  file(STRINGS "${UNNAMED}" unnamed_lines)
  foreach(line IN LISTS unnamed_lines)
    string(REGEX REPLACE "#.*$" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    list(APPEND unnamed "${line}")
    if(line IN_LIST owner_numbers)
      list(APPEND faults "${UNNAMED}: field ${line} has a name in ${OWNER} now, take it off the list")
    endif()
  endforeach()
endif()

# Of the tokens given, whether one names a field of the owner (into the variable named named_var) and the numbers
# below 1000 but the unnamed ones (into numbers_var).
function(field_tokens named_var numbers_var)
  set(named FALSE)
  set(numbers "")
  foreach(token IN LISTS ARGN)
    string(STRIP "${token}" token)
    string(REGEX REPLACE "^.*::" "" token "${token}")
    if(token IN_LIST owner_names)
      set(named TRUE)
    elseif(token MATCHES "^[1-9][0-9]?[0-9]?$" AND NOT token IN_LIST unnamed)
      list(APPEND numbers "${token}")
    endif()
  endforeach()
  set(${named_var} ${named} PARENT_SCOPE)
  set(${numbers_var} "${numbers}" PARENT_SCOPE)
endfunction()

# Of a brace list of fields (the text from its name or call to its end, in the file's content), the numbers, unless
# a field name stands among them (the lists beside field names are read above): each a fault, at the list's line.
macro(field_list_numbers found where)
  string(REGEX REPLACE "^[^{]*{" "" inner "${found}")
  string(REGEX REPLACE "[}\n]" " " inner "${inner}")
  string(REPLACE "," ";" items "${inner}")
  field_tokens(named numbers ${items})
  if(numbers AND NOT named)
    list_numbers_fault("${found}" "${where}")
  endif()
endmacro()

# The fault of the numbers of a list found in the file's content, at the line the list starts on.
macro(list_numbers_fault found where)
  string(FIND "${content}" "${found}" at)
  string(SUBSTRING "${content}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks line_number)
  math(EXPR line_number "${line_number} + 1")
  list(JOIN numbers ", " shown)
  list(APPEND faults "${rel}:${line_number}: ${shown} stand ${where}")
endmacro()

file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE "${ROOT}" "${ROOT}/*.cpp" "${ROOT}/*.h")
list(SORT sources)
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
  file(STRINGS "${ROOT}/${rel}" candidates REGEX "${call_words}")
  if(NOT candidates)
    continue()
  endif()
  file(STRINGS "${ROOT}/${rel}" lines)
  set(line_number 0)
  # The numeric case labels of the switch being read and whether one of its labels names a field; a switch ends
  # at the next one or at the end of its function (a "}" in the first column).
  set(switch_numbers "")
  set(switch_named FALSE)
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "(^|[^A-Za-z0-9_])switch[ \t]*\\(" OR code MATCHES "^}")
      if(switch_named)
        list(APPEND faults ${switch_numbers})
      endif()
      set(switch_numbers "")
      set(switch_named FALSE)
    endif()
    if(code MATCHES "case ")
      string(REGEX MATCHALL "case[ \t]+[A-Za-z0-9_:]+[ \t]*:" labels "${code}")
      string(REGEX REPLACE "case[ \t]+([A-Za-z0-9_:]+)[ \t]*:" "\\1" labels "${labels}")
      field_tokens(named numbers ${labels})
      if(named)
        set(switch_named TRUE)
      endif()
      foreach(number IN LISTS numbers)
        list(APPEND switch_numbers "${rel}:${line_number}: case ${number}: stands among labels that name fields")
      endforeach()
    endif()
    if(NOT code MATCHES "${call_words}")
      continue()
    endif()
    # Brace lists and two-bounded ranges that name a field beside a number.
    string(REGEX MATCHALL "{[^{}]*}" lists "${code}")
    string(REGEX MATCHALL "(Between|InRange|ItemInRange)[ \t]*\\([^(),]*,[^(),]*,[^(),]*\\)" ranges "${code}")
    foreach(found IN LISTS lists ranges)
      string(REGEX REPLACE "^[^({]*[({]" "" inner "${found}")
      string(REGEX REPLACE "[)}]$" "" inner "${inner}")
      string(REPLACE "," ";" items "${inner}")
      field_tokens(named numbers ${items})
      if(NOT named)
        continue()
      endif()
      foreach(number IN LISTS numbers)
        list(APPEND faults "${rel}:${line_number}: ${number} stands beside field names in ${found}")
      endforeach()
    endforeach()
    foreach(form IN LISTS calls)
      string(REGEX MATCHALL "${${form}}" found_calls "${code}")
      foreach(found IN LISTS found_calls)
        string(REGEX REPLACE "^[^A-Za-z]+" "" found "${found}")
        list(APPEND faults "${rel}:${line_number}: ${found} names a field by its number")
      endforeach()
    endforeach()
  endforeach()
  if(switch_named)
    list(APPEND faults ${switch_numbers})
  endif()
  # A list that goes on over lines: a brace list without statements (no ";") holding a line break.
  file(READ "${ROOT}/${rel}" content)
  string(REGEX REPLACE "//[^\n]*" "" content "${content}")
  string(REGEX MATCHALL "{[^{};]*\n[^{};]*}" long_lists "${content}")
  foreach(found IN LISTS long_lists)
    string(REGEX REPLACE "[{}\n]" " " inner "${found}")
    string(REPLACE "," ";" items "${inner}")
    field_tokens(named numbers ${items})
    if(NOT named OR NOT numbers)
      continue()
    endif()
    list_numbers_fault("${found}" "beside field names in a list over lines")
  endforeach()
  # Lists of fields by number alone: a brace list in the place of a call's list of fields, or under a name that
  # says it holds fields or that is handed to such a call ("start = {59, 56}; ... Find(key, n, s, start)").
  set(list_names "")
  foreach(entry IN LISTS field_list_arguments)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 position)
    argument_expression(${name} ${position} expression)
    string(APPEND expression "[ \t\n]*([A-Za-z_][A-Za-z0-9_]*|{[^{};]*})(\\.data\\(\\))?[ \t\n]*[,)]")
    math(EXPR group "${position} + 1")
    string(REGEX MATCHALL "${expression}" handed "${content}")
    foreach(found IN LISTS handed)
      string(REGEX MATCH "${expression}" found "${found}")
      set(value "${CMAKE_MATCH_${group}}")
      if(value MATCHES "^{")
        field_list_numbers("${value}" "handed to ${name}")
      else()
        list(APPEND list_names "${value}=${name}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES list_names)
  set(declared "(^|[^A-Za-z0-9_.>])(${field_list_name})[ \t]*(\\[[A-Za-z0-9_ ]*\\])*[ \t]*=?[ \t\n]*{[^{};]*}")
  string(REGEX MATCHALL "${declared}" lists "${content}")
  foreach(found IN LISTS lists)
    string(REGEX MATCH "${declared}" found "${found}")
    field_list_numbers("${found}" "in the field list ${CMAKE_MATCH_2}")
  endforeach()
  foreach(entry IN LISTS list_names)
    string(REGEX REPLACE "=.*$" "" name "${entry}")
    string(REGEX REPLACE "^.*=" "" reader "${entry}")
    if(name MATCHES "^${field_list_name}$")
      continue()
    endif()
    set(assigned "(^|[^A-Za-z0-9_.>])${name}[ \t]*(\\[[A-Za-z0-9_ ]*\\])*[ \t]*=?[ \t\n]*{[^{};]*}")
    string(REGEX MATCHALL "${assigned}" lists "${content}")
    foreach(found IN LISTS lists)
      field_list_numbers("${found}" "in ${name}, which ${reader} reads as fields")
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR
          "fields named by number, not by their names in ext/symbols/FieldNumbers.h:\n${text}")
endif()
message(STATUS "${read} files read, every field read names its field")
