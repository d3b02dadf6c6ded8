/*
 * Cancels conditional orders and reads one answer row for each. The request prepares a cache entry
 * with date and id, and OnRowEnd completes the entry at the answer's row index, so order matters.
 */
#include "plugins/tradeservice/stock/IMultiCancelOrderAll.h"

#include "plugins/tradeservice/ResultIOrder.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {{"ErrCode", 1, 1, -1}, {"ErrMsg", 1, 2, -1}, {"IOID", 1, 4, -1}, {"Date", 1, 5, -1},
                            {"Mode", 1, -1, 0},    {"", 0, 0, 0}};
constexpr size_t kMinFields = 2;
constexpr size_t kMinCachedFields = 3;
constexpr size_t kMarketField = 1;
}  // namespace

TSTextList CXMLParser_IMultiCancelOrderAll::BuildParameterRecord(const TSTextList& setIn,
                                                                 const std::vector<TSTextList>*, CTarvFmt* fmt) {
  TSTextList set = setIn;
  AddCacheEntry<CResultIOrder>(fmt, set, kMinCachedFields, [&](CResultIOrder& e) {
    e.Text(5) = set[0];
    e.Text(15) = set[2];
  });
  Need(set, kMinFields);
  set[kMarketField] = KindToText(set[kMarketField]);
  return set;
}

int CXMLParser_IMultiCancelOrderAll::OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) {
  SetRowStatus(engine);
  // Field 3 shows an empty mode as "0", while text 38 below takes the mode as received.
  Set(engine, 3, Or(Raw(engine, 0), "0"));
  CResultIOrder* e = Entry<CResultIOrder>(engine, rowIndex);
  if (!e) return 1;
  e->Text(2) = Field(engine, 1);
  e->Text(3) = Field(engine, 2);
  // A refused row keeps the id and date from its request and gains only the error code and
  // message.
  if (Field(engine, 0) != "0") return 1;
  e->Text(38) = Raw(engine, 0);
  e->Text(15) = Field(engine, 4);
  e->Text(5) = Field(engine, 5);
  return 1;
}

int CXMLParser_IMultiCancelOrderAll::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows);
}
