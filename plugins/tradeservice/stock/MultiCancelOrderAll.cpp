#include "plugins/tradeservice/stock/MultiCancelOrderAll.h"

#include <memory>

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
  if (TSResultData* cache = Cache(fmt)) {
    Need(set, kMinCachedFields);
    auto e = std::make_unique<CResultOrder>();
    const int texts[9] = {1, 5, 6, 9, 23, 13, 7, 8, 14};
    for (size_t k = 0; k < 9; ++k) e->Text(texts[k]) = set[k];
    cache->rows.push_back(std::move(e));
  }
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
