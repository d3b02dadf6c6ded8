#include "plugins/tradeservice/stock/MultiOrder.h"

#include <memory>

#include "plugins/tradeservice/ResultOrder.h"
#include "plugins/tradeservice/stock/MultiOrderRows.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

#define LIST_ORDER_COLUMNS                                                                                      \
  {"ErrCode", 1, 1, -1}, {"ErrMsg", 1, 2, -1}, {"OrderNo", 1, 4, -1}, {"TDate", 1, 5, -1}, {"OID", 1, 6, -1},  \
      {"Mode", 1, -1, 0}, {"IsPreOrder", 1, -1, 1}, {"UpdateTime", 1, -1, 2}, {"Type", 1, -1, 3},               \
      {"CreateTime", 1, -1, 4}, {"TT", 1, -1, 5}, {"OT", 1, -1, 6}, {"Closed", 1, -1, 7}, {"BS", 1, -1, 8},     \
      {"StockID", 1, -1, 9}, {"Qoriginal", 1, -1, 10}, {"Price", 1, -1, 11}, {"PriceType", 1, -1, 12},          \
      {"Qcurrent", 1, -1, 13}, {"Qnext", 1, -1, 14}, {"Qmatched", 1, -1, 15}, {"ConfirmTime", 1, -1, 16},       \
      {"Code", 1, -1, 17}, {"CodeMsg", 1, -1, 18}, {"CanCancel", 1, -1, 19}, {"CanModify", 1, -1, 20},          \
      {"Source", 1, -1, 21}, {"PayType", 1, -1, 22}, {"AvgPrice", 1, -1, 23}, {"State", 1, -1, 24},             \
      {"StateMsg", 1, -1, 25}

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
  if (TSResultData* cache = Cache(fmt)) {
    bool kind5Text = set.size() > 2 && set[2] == "5";
    Need(set, kind5Text ? kMinKind5Fields : kMinCachedFields);
    auto e = std::make_unique<CResultOrder>();
    e->Text(1) = set[0];
    e->Text(6) = set[2];
    e->Text(9) = set[3];
    e->Text(8) = set[4];
    e->Text(7) = set[5];
    long kind = Num(set[2]);
    e->Text(12) = IsLotKind(kind) || kind == 5 ? Dec(Num(set[6]) * LotSize(*this, set[5])) : set[6];
    e->Text(10) = set[7];
    if (kind5Text) {
      e->Text(37) = set[11];
      e->Text(31) = set[12];
    }
    cache->rows.push_back(std::move(e));
  }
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
