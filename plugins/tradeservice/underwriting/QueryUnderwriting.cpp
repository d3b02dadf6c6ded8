#include "plugins/tradeservice/underwriting/QueryUnderwriting.h"

#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {
    {"StockID", 1, 0, -1}, {"StockName", 1, 1, -1}, {"StockType", 1, 2, -1}, {"TDate", 1, 3, -1}, {"OID", 1, 4, -1},
    {"Status", 1, 5, -1}, {"Msg", 1, 6, -1}, {"Memo", 1, 7, -1}, {"CanOrder", 1, 8, -1}, {"CanCancel", 1, 9, -1},
    {"Price", 1, 10, -1}, {"Price2", 1, 11, -1}, {"Qty1", 1, 12, -1}, {"Qty2", 1, 13, -1}, {"Qty3", 1, 14, -1},
    {"Date1", 1, 15, -1}, {"Date2", 1, 16, -1}, {"Date3", 1, 17, -1}, {"Date4", 1, 18, -1}, {"Date5", 1, 19, -1},
    {"Date6", 1, 20, -1}, {"Date7", 1, 21, -1}, {"Broker", 1, 22, -1}, {"CancelQty", 1, 23, -1}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_QueryUnderwriting::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows);
}
