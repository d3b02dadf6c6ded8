#include "plugins/tradeservice/stock/Order.h"

#include "plugins/tradeservice/ResultOrder.h"
#include "plugins/tradeservice/stock/OrderEntry.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {{"OrderNo", 1, 1, -1},        {"TDate", 1, 2, -1},  {"OID", 1, 3, -1},
                            {"ROID", 1, 8, -1},           STOCK_ORDER_RAW_SLOTS, {"PromoteBroker", 1, -1, 26},
                            {"CID", 1, -1, 27},           {"CanHigh", 1, -1, 28}, {"", 0, 0, 0}};
constexpr size_t kMinFields = 4;
constexpr size_t kMinCachedFields = 10;
constexpr size_t kMinExtraFields = 11;  // kinds 5 and 6 carry field 10
constexpr size_t kSideField = 3;
constexpr size_t kTifField = 12;
}  // namespace

TSTextList CXMLParser_Order::BuildParameterRecord(const TSTextList& setIn, const std::vector<TSTextList>* accounts,
                                                  CTarvFmt* fmt) {
  NeedAccount(accounts);
  TSTextList set = setIn;
  AddCacheEntry<CResultOrder>(fmt, set, kMinCachedFields, [&](CResultOrder& e) {
    long kind = Num(set[1]);
    bool extra = kind == 5 || kind == 6;
    if (extra) Need(set, kMinExtraFields);
    e.Text(1) = accounts->front().at(1);
    const int echo[][2] = {{6, 1}, {9, 2}, {8, 3}, {7, 4}, {10, 6}, {11, 7}, {26, 9}};
    EchoSet(e, set, echo);
    e.Text(12) = IsLotKind(kind) ? Dec(Num(set[5]) * LotSize(*this, set[4])) : set[5];
    if (extra) e.Text(37) = set[10];
  });
  Need(set, kMinFields);
  set[kSideField] = SideToText(set[kSideField]);
  if (set.size() > kTifField) set[kTifField] = CondToText(set[kTifField]);
  return set;
}

int CXMLParser_Order::OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) {
  std::string type = Raw(engine, kRawType);
  if (type.empty()) type = IsY(Raw(engine, kRawIsPreOrder)) ? '1' : '0';
  Set(engine, 0, type);
  SetOrderStatusFields(engine);
  if (CResultOrder* e = Entry<CResultOrder>(engine, rowIndex)) {
    CompleteOrderEntry(*e, engine, OrderEntrySlots{28, 27, true, true},
                       [this, rowIndex](const std::string& s) { return LotSize(*this, s, rowIndex); });
  }
  return 1;
}

int CXMLParser_Order::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
