#include "plugins/tradeservice/stock/MultiOrder.h"

#include "plugins/tradeservice/ResultOrder.h"
#include "plugins/tradeservice/stock/MultiOrderRows.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {LIST_ORDER_COLUMNS, {"PromoteBroker", 1, -1, 26}, {"CID", 1, -1, 27}, {"", 0, 0, 0}};
constexpr int kCidSlot = 27;
constexpr size_t kMinFields = 5;
constexpr size_t kMinCachedFields = 8;
constexpr size_t kMinKind5Fields = 13;
constexpr size_t kSideField = 4;
}  // namespace

TSTextList CXMLParser_MultiOrder::BuildParameterRecord(const TSTextList& setIn, const std::vector<TSTextList>*,
                                                       CTarvFmt* fmt) {
  TSTextList set = setIn;
  AddCacheEntry<CResultOrder>(fmt, set, kMinCachedFields, [&](CResultOrder& e) {
    // A record of kind "5" also echoes its texts 11 and 12, so it must hold them.
    bool kind5Text = set[2] == "5";
    if (kind5Text) Need(set, kMinKind5Fields);
    const int echo[][2] = {{1, 0}, {6, 2}, {9, 3}, {8, 4}, {7, 5}};
    EchoSet(e, set, echo);
    long kind = Num(set[2]);
    e.Text(12) = IsLotKind(kind) || kind == 5 ? Dec(Num(set[6]) * LotSize(*this, set[5])) : set[6];
    e.Text(10) = set[7];
    if (kind5Text) {
      e.Text(37) = set[11];
      e.Text(31) = set[12];
    }
  });
  Need(set, kMinFields);
  set[kSideField] = SideToText(set[kSideField]);
  return set;
}

int CXMLParser_MultiOrder::OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) {
  ListOrderRow(engine, rowIndex, kCidSlot,
               [this, rowIndex](const std::string& s) -> long { return LotSize(*this, s, rowIndex); });
  return 1;
}

int CXMLParser_MultiOrder::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
