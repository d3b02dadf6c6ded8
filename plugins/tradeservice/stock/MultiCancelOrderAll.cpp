#include "plugins/tradeservice/stock/MultiCancelOrderAll.h"

#include "plugins/tradeservice/ResultOrder.h"
#include "plugins/tradeservice/stock/MultiOrderRows.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {LIST_ORDER_COLUMNS, {"CID", 1, -1, 26}, {"", 0, 0, 0}};
constexpr size_t kMinFields = 8;
constexpr size_t kMinCachedFields = 9;
constexpr size_t kSideField = 7;
}  // namespace

TSTextList CXMLParser_MultiCancelOrderAll::BuildParameterRecord(const TSTextList& setIn,
                                                                const std::vector<TSTextList>*, CTarvFmt* fmt) {
  TSTextList set = setIn;
  AddCacheEntry<CResultOrder>(fmt, set, kMinCachedFields, [&](CResultOrder& e) {
    const int echo[][2] = {{1, 0}, {5, 1}, {6, 2}, {9, 3}, {23, 4}, {13, 5}, {7, 6}, {8, 7}, {14, 8}};
    EchoSet(e, set, echo);
  });
  Need(set, kMinFields);
  set[kSideField] = SideToText(set[kSideField]);
  return set;
}

int CXMLParser_MultiCancelOrderAll::OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) {
  ListCancelRow(engine, rowIndex, [this, rowIndex](const std::string& s) -> long { return LotSize(*this, s, rowIndex); });
  return 1;
}

int CXMLParser_MultiCancelOrderAll::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows);
}
