#include "plugins/tradeservice/stock/MultiCancelOrderAll.h"

#include <memory>

#include "plugins/tradeservice/ResultOrder.h"
#include "plugins/tradeservice/stock/MultiOrderRows.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {
    {"ErrCode", 1, 1, -1}, {"ErrMsg", 1, 2, -1}, {"OrderNo", 1, 4, -1}, {"TDate", 1, 5, -1}, {"OID", 1, 6, -1},
    {"Mode", 1, -1, 0}, {"IsPreOrder", 1, -1, 1}, {"UpdateTime", 1, -1, 2}, {"Type", 1, -1, 3},
    {"CreateTime", 1, -1, 4}, {"TT", 1, -1, 5}, {"OT", 1, -1, 6}, {"Closed", 1, -1, 7}, {"BS", 1, -1, 8},
    {"StockID", 1, -1, 9}, {"Qoriginal", 1, -1, 10}, {"Price", 1, -1, 11}, {"PriceType", 1, -1, 12},
    {"Qcurrent", 1, -1, 13}, {"Qnext", 1, -1, 14}, {"Qmatched", 1, -1, 15}, {"ConfirmTime", 1, -1, 16},
    {"Code", 1, -1, 17}, {"CodeMsg", 1, -1, 18}, {"CanCancel", 1, -1, 19}, {"CanModify", 1, -1, 20},
    {"Source", 1, -1, 21}, {"PayType", 1, -1, 22}, {"AvgPrice", 1, -1, 23}, {"State", 1, -1, 24},
    {"StateMsg", 1, -1, 25}, {"CID", 1, -1, 26}, {"", 0, 0, 0}};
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
