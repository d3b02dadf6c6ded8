#include "plugins/tradeservice/futures/TfxDeposit.h"

#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
const ParseField kRows[] = {
    {"ClearDate", 1, 0, -1}, {"BrokerID", 1, 1, -1}, {"IB", 1, 2, -1}, {"ForeignNo", 1, 3, -1},
    {"ForeignAgent", 1, 4, -1}, {"StockID", 1, 5, -1}, {"StockName", 1, 6, -1}, {"DepositAMT1", 1, 7, -1},
    {"DepositAMT2", 1, 8, -1}, {"MarketValue", 1, 9, -1}, {"RefPrice", 1, 10, -1}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_TfxDeposit::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
