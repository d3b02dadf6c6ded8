# Runs the field-literal check over a small tree, each case planting one file in it; checks that it passes exactly
# where every field read names its field, and names the file, line and call where one reads a field by number.
#   cmake -DCHECK_SCRIPT=<FieldLiteralCheck.cmake> -DWORK_DIR=<scratch folder> -P FieldLiteralCheckTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CaseTable.cmake)

set(tree
  "ext/symbols/FieldNumbers.h|constexpr int kFieldLast = 48%\nconstexpr int kTickFieldTime = 47%"
  "data/Quote.cpp|int Last(const CStockKey& key) { return key.GetField(kFieldLast)% }\nbool Old(int f) { return Between(f, kFieldLast, 85)% }"
  "cmake/tests/UnnamedFields.txt|# the numbers no reader has named\n85  # a price beside the last"
  "tick/Chart.cpp|int T(const CStockKey* k, int i) { return GetTickField(k, kMinute, 0, kTickFieldTime)% }")
set(apart sim plugins)

# Cases: name | expected result | texts the output must show ("&&" between them) | the file planted | its text.
set(cases
  "as laid out|pass|3 files read||"
  "a quote read by number|fail|quote/Planted.cpp:2: GetField(48) names a field by its number|quote/Planted.cpp|int a = 0%\nint b = key->GetField(48)%"
  "a text read by number, spaced|fail|trade/Planted.h:1: GetFieldString( 6 ,|trade/Planted.h|inline void R(const CStockKey& k, std::string& t) { k.GetFieldString( 6 , t, 0)% }"
  "a double read and an attribute on one line|fail|data/Planted.cpp:1: GetDoubleFieldString(381,&&data/Planted.cpp:1: SetAttr(10,|data/Planted.cpp|double d = k->GetDoubleFieldString(381, s)% item.SetAttr(10, d)%"
  "a key's tick read by number|fail|tick/Planted.cpp:1: GetTickFieldString(kTickFreqTrade, i, 48,|tick/Planted.cpp|int p = key.GetTickFieldString(kTickFreqTrade, i, 48, text)%"
  "a chart's tick read by number|fail|ta/Planted.cpp:1: GetTickField(key, m_freq, i, 48)|ta/Planted.cpp|int p = GetTickField(key, m_freq, i, 48)%"
  "a chart's tick text read by number|fail|ta/Planted.cpp:1: GetTickFieldText(key, freq, 0, 47,|ta/Planted.cpp|GetTickFieldText(key, freq, 0, 47, text, 0)%"
  "a chart's first tick by name, a row's text with its option|pass|4 files read|tick/Planted.cpp|int t = GetTickField(key, freq, 0, kTickFieldTime)% GetTickFieldText(entry, code, text, 0)%"
  "a name that ends in a digit|pass|4 files read|quote/Planted.cpp|int v = key->GetField(kBoardFieldBidPrice6)% int w = key->GetField(kFieldBookBidPrice + 1)%"
  "in a comment|pass|4 files read|quote/Planted.cpp|// reads GetField(48), the last price\nint v = 0%"
  "in a test or in a folder apart|pass|3 files read|quote/tests/PlantedTest.cpp|EXPECT_EQ(key.GetField(48), 100)%"
  "in the simulated market|pass|3 files read|sim/market/Planted.cpp|int v = key.GetField(48)%"
  "a value formatted as a field by number|fail|tick/Planted.cpp:1: FormatStockField(key, text, key->GetStockValue(), 52,|tick/Planted.cpp|FormatStockField(key, text, key->GetStockValue(), 52, nullptr, FALSE)%"
  "a tick read after a call|fail|tick/Planted.cpp:1: GetTickFieldString(Series(f), Last(key), 48,|tick/Planted.cpp|int p = key->GetTickFieldString(Series(f), Last(key), 48, text)%"
  "a number beside a field name in a list|fail|data/Planted.cpp:1: 469 stands beside field names in {kFieldLast, 469}|data/Planted.cpp|bool P(int f) { return OneOf(f, {kFieldLast, 469})% }"
  "a range's bound by number|fail|tick/Planted.cpp:1: 86 stands beside field names in Between(f, kTickFieldTime, 86)|tick/Planted.cpp|bool P(int f) { return Between(f, kTickFieldTime, 86)% }"
  "a numeric label among labels that name fields|fail|quote/Planted.cpp:4: case 49: stands among labels that name fields|quote/Planted.cpp|int P(int item) {\n  switch (item) {\n    case kFieldLast: return 1%\n    case 49: case 50: return 2%\n  }\n}"
  "lists, ranges and switches that name no field, resource ids beside a field|pass|4 files read|quote/Planted.cpp|int a[] = {2, 3, 4}%\nconst Row r = {kFieldLast, 39007}%\nbool B(int t) { return Between(t, 2, 4)% }\nint P(int type) {\n  switch (type) {\n    case 1: return 2%\n  }\n}\nint Q(int c) {\n  switch (c) {\n    case kFieldLast: return 1%\n  }\n}"
  "a list over lines|fail|tick/Planted.h:2: 469, 470 stand beside field names in a list over lines|tick/Planted.h|// The shown fields.\nconstexpr int kShown[] = {kFieldLast,\n                          469, 470}%"
  "a function body over lines, a list of numbers over lines|pass|4 files read|tick/Planted.cpp|void F() {\n  Draw(kFieldLast, 2)%\n}\nconstexpr int kTypes[] = {2,\n                          3}%"
  "a listed number the owner names|fail|UnnamedFields.txt: field 48 has a name in ext/symbols/FieldNumbers.h now&&data/Quote.cpp:2: 85 stands beside field names|cmake/tests/UnnamedFields.txt|48  # the last price"
  "a field list by its name, numbers alone|fail|tick/Planted.h:1: 48, 47 stand in the field list kShownFields|tick/Planted.h|constexpr int kShownFields[] = {48, 47}%"
  "a field list by its name over lines, an unnamed number in it|fail|tick/Planted.h:2: 48 stand in the field list kFiveFields11|tick/Planted.h|// The five fields.\nconstexpr int kFiveFields11[] = {48,\n                                 85}%"
  "a list handed to a call that reads fields|fail|market/Planted.cpp:3: 59, 56 stand in start, which FindFirstTickWithData reads as fields|market/Planted.cpp|int F(const CStockKey* key, int n, int s) {\n  std::vector<int> start%\n  start = {59, 56}%\n  return FindFirstTickWithData(*key, n, s, start)%\n}"
  "a list's data handed to a call that reads fields|fail|data/Planted.cpp:1: 117, 118 stand in fields, which GetNewTAMinTickData reads as fields|data/Planted.cpp|std::vector<int> fields = {117, 118}%\nvoid F() { key->GetNewTAMinTickData(id, 2, fields.data(), 2, freq)% }"
  "a brace list in a call's place of fields|fail|data/Planted.cpp:1: 40, 42 stand handed to GetNewTAMinTickData|data/Planted.cpp|void F() { key->GetNewTAMinTickData(id, 2, {40, 42}, 2, freq)% }"
  "a pair of series fields by number|fail|ta/Planted.cpp:1: LoadPair(key, kSeries, 72, names a field by its number&&ta/Planted.cpp:1: LoadPair(key, kSeries, 72, 74, names a field|ta/Planted.cpp|bool F() { return LoadPair(key, kSeries, 72, 74, start)% }"
  "a board item read by number|fail|tick/Planted.cpp:1: GetItemValue(key, 40, names a field by its number|tick/Planted.cpp|void F() { m_items->GetItemValue(key, 40, buy)% }"
  "field lists by name, lists that only look like them|pass|4 files read|tick/Planted.cpp|constexpr int kShownFields[] = {kFieldLast, kTickFieldTime}%\nconstexpr RECT kTitleFieldsRect = {1, 2, 3, 4}%\nstd::vector<int> codes = {2, 3}%\nvoid F() {\n  FindFirstTickWithData(*key, n, s, {kFieldLast})%\n  LoadPair(key, kSeries, kFieldLast, kTickFieldTime, start)%\n  GetItemValue(key, item, text)%\n  Pick(key, 40, codes)%\n}")

run_planted_cases("cases of the field-literal check" ${CHECK_SCRIPT} ROOT APART apart tree cases)
