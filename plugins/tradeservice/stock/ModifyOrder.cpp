#include "plugins/tradeservice/stock/ModifyOrder.h"

#include "plugins/tradeservice/ResultOrder.h"
#include "plugins/tradeservice/stock/OrderEntry.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {{"OrderNo", 1, 1, -1}, {"TDate", 1, 2, -1}, {"OID", 1, 3, -1}, STOCK_ORDER_RAW_SLOTS,
                            {"CID", 1, -1, 26},    {"CanHigh", 1, -1, 27}, {"", 0, 0, 0}};
constexpr size_t kMinFields = 8;
constexpr size_t kMinCachedFields = 12;
constexpr size_t kSideField = 7;
constexpr size_t kTifField = 15;
constexpr long kKindInteger = 5;  // quantities given as whole numbers, no lot factor
}  // namespace

TSTextList CXMLParser_ModifyOrder::BuildParameterRecord(const TSTextList& setIn,
                                                        const std::vector<TSTextList>* accounts, CTarvFmt* fmt) {
  NeedAccount(accounts);
  TSTextList set = setIn;
  AddCacheEntry<CResultOrder>(fmt, set, kMinCachedFields, [&](CResultOrder& e) {
    e.Text(1) = accounts->front().at(1);
    const int echo[][2] = {{5, 1}, {6, 2}, {9, 3}, {23, 4}, {13, 5}, {7, 6}, {8, 7}, {14, 11}};
    EchoSet(e, set, echo);
    long kind = Num(set[2]);
    const int texts[3] = {12, 29, 15};
    long lot = IsLotKind(kind) ? LotSize(*this, set[6]) : 1;
    for (int k = 0; k < 3; ++k) {
      const std::string& q = set[8 + static_cast<size_t>(k)];
      e.Text(texts[k]) = IsLotKind(kind) ? Dec(Num(q) * lot) : kind == kKindInteger ? Dec(Num(q)) : q;
    }
  });
  Need(set, kMinFields);
  set[kSideField] = SideToText(set[kSideField]);
  if (set.size() > kTifField) set[kTifField] = CondToText(set[kTifField]);
  return set;
}

int CXMLParser_ModifyOrder::OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) {
  CResultOrder* e = Entry<CResultOrder>(engine, rowIndex);
  std::string type = Raw(engine, kRawType);
  if (type.empty()) type = e ? Or(e->Text(14), "0") : "0";
  Set(engine, 0, type);
  SetOrderStatusFields(engine);
  if (e) {
    CompleteOrderEntry(*e, engine, OrderEntrySlots{27, 26, false, false},
                       [this, rowIndex](const std::string& s) { return LotSize(*this, s, rowIndex); });
  }
  return 1;
}

int CXMLParser_ModifyOrder::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
