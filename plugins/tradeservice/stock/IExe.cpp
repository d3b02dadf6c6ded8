/*
 * Sends the request to execute a conditional order and reads its answer. BuildParameterRecord
 * prepares a cache entry with the order's date and id, then converts the market code. ParseData
 * runs the rows through kRows, and OnRowEnd lets CompleteConditionalEntry finish that entry.
 */
#include "plugins/tradeservice/stock/IExe.h"

#include "plugins/tradeservice/ResultIOrder.h"
#include "plugins/tradeservice/stock/ConditionalEntry.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {{"IOID", 1, 1, -1}, {"Date", 1, 2, -1}, {"Mode", 1, -1, 0}, {"", 0, 0, 0}};
constexpr size_t kMinFields = 3;
// The entry reads up to set[3], one field more than the request itself needs.
constexpr size_t kMinCachedFields = 4;
constexpr size_t kMarketField = 2;
}  // namespace

TSTextList CXMLParser_IExe::BuildParameterRecord(const TSTextList& setIn, const std::vector<TSTextList>* accounts,
                                                 CTarvFmt* fmt) {
  NeedAccount(accounts);
  TSTextList set = setIn;
  AddCacheEntry<CResultIOrder>(fmt, set, kMinCachedFields, [&](CResultIOrder& e) {
    e.Text(5) = set[1];
    e.Text(15) = set[3];
  });
  Need(set, kMinFields);
  set[kMarketField] = KindToText(set[kMarketField]);
  return set;
}

int CXMLParser_IExe::OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) {
  return CompleteConditionalEntry(engine, rowIndex);
}

int CXMLParser_IExe::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
