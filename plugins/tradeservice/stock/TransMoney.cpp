#include "plugins/tradeservice/stock/TransMoney.h"

#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {
    {"T", 1, 0, -1}, {"BAcc", 1, 1, -1}, {"BFee", 1, 2, -1}, {"BNet", 1, 3, -1}, {"SAcc", 1, 4, -1},
    {"SFee", 1, 5, -1}, {"STax", 1, 6, -1}, {"SNet", 1, 7, -1}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_TransMoney::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
