# Runs the one-owner check over a small tree once per case, each time with one file planted (or a known place
# named), and checks that it refuses exactly the helpers, and then the field numbers, defined outside their owners,
# and the field numbers, message ids, command ids and classes defined a second time, naming file and line.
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

# run_tree(into name levelText treeList placesOption ownerArgs caseList): writes the tree of the list named
# treeList into a folder called name with its level table, and runs the cases of the list named caseList over it.
function(run_tree into name levelText treeList placesOption ownerArgs caseList)
  set(list ${${into}})
  write_tree(${WORK_DIR}/${name} ${${treeList}})
  file(WRITE ${WORK_DIR}/${name}levels.txt "${levelText}")
  run_cases(list ${WORK_DIR}/${name} ${WORK_DIR}/${name}levels.txt ${placesOption} ${ownerArgs} ${caseList})
  set(${into} "${list}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(failures "")
set(helperOwners --owners platform/core/Text.h)
run_tree(failures src "${table}" tree --known helperOwners cases)

# The field numbers: a second tree with a field owner in the stand-ins' level (a block of its own for the alert
# ticks, which number their own fields), a data file that uses its names and the simulated market below it, whose
# wire numbers are its own.
set(fieldTable "0 platform platform\n1 world sim\n2 stand-ins ext\n5 data data\n")
set(fieldTree
  "ext/symbols/Fields.h|#pragma once\nconstexpr int kFieldStatus = 5%\nconstexpr int kTickFieldTime = 47%\nconstexpr int kFieldLast = 48%\n// ---- the alert ticks\nconstexpr int kAlertTickFieldValue = 47%"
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
  "a copy in a folder below the owner's level|0|0 field-number copies|sim/Planted.cpp|constexpr int kFieldStatus = 5%|"
  "a field of another record, listed|0|data/Planted.cpp:1: kFirstField, a field of another record|data/Planted.cpp|constexpr int kFirstField = 5%|data/Planted.cpp:kFirstField"
  "the same, not listed|1|data/Planted.cpp:1: defines field 5 as kFirstField of its own|data/Planted.cpp|constexpr int kFirstField = 5%|"
  "a listed other place that is gone|1|data/Gone.cpp:kFirstField: listed as a field of another record but no longer there|||data/Gone.cpp:kFirstField"
  "a copy second on a line of two constants|1|data/Planted.cpp:1: defines field 48 as kFieldPrice of its own|data/Planted.cpp|constexpr int kFieldOwn = 999, kFieldPrice = 48%|"
  "two copies on one line of a class|2|data/Planted.h:2: defines field 5 as kFieldState of its own&&data/Planted.h:2: defines field 47 as kFieldTime of its own|data/Planted.h|struct CPlanted {\n  static constexpr int kFieldState = 5, kFieldTime = 47%\n}%|"
  "a list of field numbers, a measure beside a copy-free constant|0|0 field-number copies|data/Planted.cpp|constexpr int kPriceFields[] = {5, 48}%\nconstexpr int kFieldInset = 47, kFieldOwn = 999%|")

set(fieldOwner --fields ext/symbols/Fields.h)
run_tree(failures fields "${fieldTable}" fieldTree --other fieldOwner fieldCases)

# The repeats: a third tree where a message id, a command id (beside a range that starts at it), a field number
# the owner lacks and a pane's pseudo-field are each defined once, a test numbers its own message, the simulated
# market has its wire number and the data level a class. Each is defined a second time in three folders; of two
# definitions the check names the later one in the order of the paths.
set(repeatTable "0 platform platform\n1 world sim\n2 stand-ins ext\n5 data data\n6 frame frame\n9 panes tick\n")
set(repeatTree
  "ext/symbols/Fields.h|#pragma once\nconstexpr int kFieldLast = 48%"
  "ext/ui/GridMsgs.h|#pragma once\nconstexpr UINT WM_GRID_NOTIFY = WM_USER + 312%"
  "frame/FrameIds.h|#pragma once\nconstexpr UINT kCmdReload = 6203%\nconstexpr UINT kCmdSplitFirst = 6203%"
  "tick/TickConstants.h|#pragma once\nconstexpr int kTickFieldAmount = 121%\nconstexpr int kTickFieldTotalFraction = 1001%"
  "tick/tests/TickTest.cpp|constexpr UINT kRunMessage = WM_USER + 312%"
  "data/Input.h|#pragma once\nclass CInput {\n public:\n  int Width() const%\n}%"
  "sim/market/Wire.cpp|constexpr int kSimFieldLast = 48%")

# Cases: name | repeats it must count | texts the output must show (separated by &&) | the planted file | its text
# | the known places handed to the check (separated by &&).
set(repeatCases
  "as laid out, a range's bound and a test's own message apart|0|1 classes, 1 message ids, 1 command ids defined, 0 repeats|||"
  "a message a second time in the stand-ins|1|ext/ui/Planted.h:1: defines the message WM_USER + 312 a second time, as WM_REPORT_NOTIFY&&ext/ui/GridMsgs.h:2 defines it as WM_GRID_NOTIFY|ext/ui/Planted.h|static constexpr UINT WM_REPORT_NOTIFY = WM_USER + 312%|"
  "a message a second time in the frame, in hexadecimal|1|frame/Planted.h:2: defines the message WM_USER + 312 a second time, as kMsgPlace|frame/Planted.h|class CPlanted {\n  static constexpr UINT kMsgPlace = WM_USER + 0x138%\n}%|"
  "a message a second time in a pane|1|tick/Planted.cpp:1: defines the message WM_USER + 312 a second time|tick/Planted.cpp|constexpr UINT WM_TICK_NOTIFY = WM_USER+312%|"
  "a command a second time in the data level|1|defines the command 6203 a second time&&data/Planted.h:1&&frame/FrameIds.h:2|data/Planted.h|constexpr UINT ID_DATA_RELOAD = 6203%|"
  "a command a second time in a pane|1|tick/Planted.h:1: defines the command 6203 a second time, as kCmdTickReload|tick/Planted.h|constexpr int kCmdTickReload = 6203%|"
  "a command a second time in the stand-ins, in hexadecimal|1|defines the command 6203 a second time&&ext/ui/Planted.h:1 defines it as ID_GRID_RELOAD|ext/ui/Planted.h|constexpr UINT ID_GRID_RELOAD = 0x183B%|"
  "a field a second time in the data level|1|tick/TickConstants.h:2: defines field 121 a second time, as kTickFieldAmount&&data/Planted.cpp:1 defines it as kFieldAmount|data/Planted.cpp|constexpr int kFieldAmount = 121%|"
  "a field a second time in the frame, a class's member|1|tick/TickConstants.h:2: defines field 121 a second time&&frame/Planted.h:2 defines it as kAmountField|frame/Planted.h|struct Planted {\n  static constexpr int kAmountField = 121%\n}%|"
  "a field a second time in the stand-ins|1|tick/TickConstants.h:2: defines field 121 a second time&&ext/marketdata/Planted.cpp:1 defines it as kHqFieldAmount|ext/marketdata/Planted.cpp|constexpr unsigned kHqFieldAmount = 121%|"
  "a pane's pseudo-field, another pane's number|0|0 repeats|frame/FrameConstants.h|constexpr int kFieldGivenText = 1001%|"
  "a pseudo-field a second time in its pane|1|tick/TickSummary.h:1: defines field 1001 a second time, as kTickFieldOddTotal|tick/TickSummary.h|constexpr int kTickFieldOddTotal = 1001%|"
  "a wire number a second time in the simulated market|1|sim/market/WireTimes.cpp:1: defines field 48 a second time, as kTsFieldPrice&&sim/market/Wire.cpp:1 defines it as kSimFieldLast|sim/market/WireTimes.cpp|constexpr int kTsFieldPrice = 48%|"
  "colours, commands and measures that carry Field|0|0 repeats|tick/Planted.h|constexpr int kClrStatusTextField12 = 121%\nconstexpr int kColorField = 121%\nconstexpr int kFieldWidth = 121%|"
  "a class a second time in a pane|1|tick/Planted.h:2: defines the class CInput, which data/Input.h:2 defines too|tick/Planted.h|#pragma once\nclass CInput : public CWnd {\n}%|"
  "a struct a second time in the frame, its head on two lines|1|frame/Planted.h:1: defines the class CInput, which data/Input.h:2|frame/Planted.h|struct CInput final : public CBase,\n                      public COther {\n}%|"
  "a class a second time in the stand-ins|1|ext/ui/Planted.h:1: defines the class CInput|ext/ui/Planted.h|class CInput {|"
  "the same name in a namespace, an unnamed one, declared or specialised|0|0 repeats|tick/Planted.h|namespace ts {\nclass CInput {\n}%\n}  // namespace ts\nnamespace {\nstruct CInput {\n}%\n}  // namespace\nclass CInput%\ntemplate <>\nstruct std::hash<CInput> {|"
  "a known repeat|0|tick/Planted.h:1: ID_TICK_RELOAD repeats frame/FrameIds.h:kCmdReload, a known repeat still to give up|tick/Planted.h|constexpr UINT ID_TICK_RELOAD = 6203%|tick/Planted.h:ID_TICK_RELOAD"
  "a known repeat that is gone|1|data/Gone.h:ID_DATA_RELOAD: listed as a known copy but no longer there|||data/Gone.h:ID_DATA_RELOAD")

set(repeatOwner --fields ext/symbols/Fields.h)
run_tree(failures repeats "${repeatTable}" repeatTree --known repeatOwner repeatCases)

# The field owner's own blocks: a number once in each block is no repeat, twice in one block is.
set(blockCases
  "a number twice in one of the owner's blocks|1|ext/symbols/Planted.h:5: defines field 5 a second time in one block, as kAlertFieldMark&&line 4 names it kAlertFieldValue|ext/symbols/Planted.h|#pragma once\nconstexpr int kFieldStatus = 5%\n// ---- the alert ticks\nconstexpr int kAlertFieldValue = 5%\nconstexpr int kAlertFieldMark = 5%|")
set(blockOwner --fields ext/symbols/Planted.h)
run_cases(failures ${WORK_DIR}/repeats ${WORK_DIR}/repeatslevels.txt --known blockOwner blockCases)

# The field numbers by what reads them: a fourth tree whose owner names a calculator's field without the word
# "Field", and a data file that reads a field by a constant the owner defines. A constant that a field read takes
# numbers a field whatever its name, in any file of the tree.
set(readTable "0 platform platform\n2 stand-ins ext\n5 data data\n9 panes tick\n")
set(readTree
  "ext/symbols/Fields.h|#pragma once\nconstexpr int kFieldLast = 48%\nconstexpr int kCalcDelta = 137%"
  "data/Reads.cpp|int Last(const CStockKey* key) { return key->GetField(kBoardCodeLast)% }\nint D(const CStockKey& k) { return k.GetField(kCalcDelta)% }")

# Cases: name | copies it must count | texts the output must show (separated by &&) | the planted file | its text
# | the other places handed to the check (separated by &&).
set(readCases
  "as laid out, reads by names the tree does not define|0|2 field numbers owned, 0 field-number copies|||"
  "a copy of a number the owner names without the word|1|data/Planted.h:1: defines field 137 as kFieldDelta of its own&&ext/symbols/Fields.h names it kCalcDelta|data/Planted.h|constexpr int kFieldDelta = 137%|"
  "a constant named otherwise that a read in another file takes|1|tick/Planted.h:2: defines field 48 as kBoardCodeLast of its own&&names it kFieldLast|tick/Planted.h|#pragma once\nconstexpr int kBoardCodeLast = 48%|"
  "a class's code that a tick read takes third, qualified and after a call|1|tick/Planted.cpp:2: defines field 48 as kPriceCode of its own|tick/Planted.cpp|struct CBoard {\n  static constexpr int kPriceCode = 48%\n}%\nint p = key->GetTickFieldString(kFreq, Last(key, 2), CBoard::kPriceCode, text)%|"
  "a code the formatter takes fourth|1|tick/Planted.cpp:1: defines field 137 as kShownCode of its own|tick/Planted.cpp|constexpr int kShownCode = 137%\nFormatStockField(key, text, v, kShownCode, nullptr, FALSE)%|"
  "a constant in other arguments, in a comment, of a number the owner lacks, an offset|0|0 field-number copies|tick/Planted.cpp|constexpr int kRowHeight2 = 48%\nconstexpr int kOwnCode = 999%\nconstexpr int kLimitFieldOffset = 137%\nint h = Pick(kRowHeight2, 1) + key->GetField(kOwnCode)%\nint w = key->GetTickField(kRowHeight2, 0, kFieldLast)%\n// key->GetField(kRowHeight2)|")

set(readOwner --fields ext/symbols/Fields.h)
run_tree(failures reads "${readTable}" readTree --other readOwner readCases)

list(LENGTH cases count)
list(LENGTH fieldCases fieldCount)
list(LENGTH repeatCases repeatCount)
list(LENGTH readCases readCount)
math(EXPR count "${count} + ${fieldCount} + ${repeatCount} + ${readCount} + 1")
finish_cases("${failures}" ${count} trees)
