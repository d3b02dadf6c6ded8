#include "plugins/tradeservice/stock/RtQuota.h"

#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {
    {"StockID", 1, 0, -1}, {"StockName", 1, 1, -1}, {"Qty1", 1, 2, -1}, {"Qcurrent1", 1, 3, -1},
    {"Marge1", 1, 4, -1}, {"Qty2", 1, 5, -1}, {"Qcurrent2", 1, 6, -1}, {"Marge2", 1, 7, -1}, {"lastDate", 1, 8, -1},
    {"TDate", 1, 9, -1}, {"Stop1", 1, 10, -1}, {"Stop2", 1, 11, -1}, {"DateTrade", 1, 12, -1}, {"Date1", 1, 13, -1},
    {"Date2", 1, 14, -1}, {"Reason", 1, 15, -1}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_RtQuota::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
