#include "plugins/tradeservice/underwriting/ListUnderwriting.h"

#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {
    {"StockID", 1, 0, -1}, {"StockName", 1, 1, -1}, {"StockType", 1, 2, -1}, {"Price", 1, 3, -1},
    {"Price2", 1, 4, -1}, {"Qty1", 1, 5, -1}, {"Qty2", 1, 6, -1}, {"Qty3", 1, 7, -1}, {"Date1", 1, 8, -1},
    {"Date2", 1, 9, -1}, {"Date3", 1, 10, -1}, {"Date4", 1, 11, -1}, {"Date5", 1, 12, -1}, {"Date6", 1, 13, -1},
    {"Broker", 1, 14, -1}, {"CancelQty", 1, 15, -1}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_ListUnderwriting::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows);
}
