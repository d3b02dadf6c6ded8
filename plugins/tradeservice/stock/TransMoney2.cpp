#include "plugins/tradeservice/stock/TransMoney2.h"

#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {
    {"TDate", 1, 0, -1}, {"PayDate", 1, 1, -1}, {"TakeDate", 1, 2, -1}, {"BAcc", 1, 3, -1}, {"BFee", 1, 4, -1},
    {"BNet", 1, 5, -1}, {"SAcc", 1, 6, -1}, {"SFee", 1, 7, -1}, {"STax", 1, 8, -1}, {"SNet", 1, 9, -1},
    {"Gains", 1, 10, -1}, {"T", 1, 11, -1}, {"Net", 1, 12, -1}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_TransMoney2::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
