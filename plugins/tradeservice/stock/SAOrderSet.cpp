#include "plugins/tradeservice/stock/SAOrderSet.h"

#include "plugins/tradeservice/ResultIOrder.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {{"SAOID", 1, 1, -1}, {"TDate", 1, 2, -1}, {"Mode", 1, -1, 0}, {"", 1, -1, -1}};
constexpr size_t kMinFields = 4;
constexpr size_t kMinCachedFields = 15;
constexpr size_t kSideField = 3;
constexpr size_t kAccountIdField = 1;
constexpr long kKindWithExtra = 5;
}  // namespace

TSTextList CXMLParser_SAOrderSet::BuildParameterRecord(const TSTextList& setIn,
                                                       const std::vector<TSTextList>* accounts, CTarvFmt* fmt) {
  NeedAccount(accounts);
  TSTextList set = setIn;
  Need(set, kMinFields);
  AddCacheEntry<CResultIOrder>(fmt, set, kMinCachedFields, [&](CResultIOrder& e) {
    e.Text(1) = accounts->front().at(kAccountIdField);
    const int echo[][2] = {{51, 0}, {8, 1}, {11, 2}, {10, 3}, {9, 4}, {12, 6}, {13, 7}, {28, 9},
                           {42, 12}, {46, 13}, {47, 14}};
    EchoSet(e, set, echo);
    long kind = Num(set[1]);
    e.Text(14) = IsLotKind(kind) ? Dec(Num(set[5]) * LotSize(*this, set[4])) : set[5];
    if (kind == kKindWithExtra) {
      e.Text(40) = set[10];
      e.Text(33) = set[11];
    }
  });
  set[kSideField] = SideToText(set[kSideField]);
  return set;
}

int CXMLParser_SAOrderSet::OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) {
  std::string mode = Or(Raw(engine, 0), "0");
  Set(engine, 0, mode);
  if (CResultIOrder* e = Entry<CResultIOrder>(engine, rowIndex)) {
    e->Text(38) = mode;
    e->Text(15) = Field(engine, 1);
    e->Text(5) = Field(engine, 2);
  }
  return 1;
}

int CXMLParser_SAOrderSet::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
