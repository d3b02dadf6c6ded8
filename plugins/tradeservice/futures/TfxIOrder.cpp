#include "plugins/tradeservice/futures/TfxIOrder.h"

#include "plugins/tradeservice/ResultTfxIOrder.h"
#include "plugins/tradeservice/futures/TfxOrderEntry.h"

using namespace future;

namespace {
const ParseField kRows[] = {{"IOID", 1, 1, -1}, {"Date", 1, 2, -1}, {"Mode", 1, -1, 0}, {"", 1, -1, -1}};
constexpr size_t kMinFields = 20;
constexpr size_t kSideField = 4;
constexpr size_t kCondField = 9;
constexpr size_t kSide2Field = 19;
constexpr size_t kAccountIdField = 1;
}  // namespace

TSTextList CXMLParser_TfxIOrder::BuildParameterRecord(const TSTextList& setIn, const std::vector<TSTextList>* accounts,
                                                      CTarvFmt* fmt) {
  NeedAccount(accounts);
  TSTextList set = setIn;
  Need(set, kMinFields);
  AddCacheEntry<CResultTfxIOrder>(fmt, [&](CResultTfxIOrder& e) {
    e.Text(1) = accounts->front().at(kAccountIdField);
    const int echo[][2] = {{8, 2},   {9, 3},   {11, 4},  {14, 7},  {15, 8},  {16, 9},  {17, 18}, {19, 19},
                           {44, 11}, {45, 12}, {46, 13}, {47, 14}, {48, 15}, {49, 16}, {50, 17}};
    EchoSet(e, set, echo);
  });
  WireOrderLetters(set, kSideField, kCondField, kSide2Field);
  return set;
}

int CXMLParser_TfxIOrder::OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) {
  Set(engine, 0, ModeOrZero(Raw(engine, 0)));
  if (CResultTfxIOrder* e = Entry<CResultTfxIOrder>(engine, rowIndex)) {
    e->Text(39) = Raw(engine, 0);
    e->Text(21) = Field(engine, 1);
    e->Text(5) = Field(engine, 2);
  }
  return 1;
}

int CXMLParser_TfxIOrder::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
