#include "plugins/tradeservice/futures/TfxCoverCall.h"

#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
const ParseField kRows[] = {
    {"StockID", 1, 0, -1}, {"StockName", 1, 1, -1}, {"Qty", 1, 2, -1}, {"CommID", 1, 3, -1}, {"SellCall", 1, 4, -1},
    {"Cost", 1, 5, -1}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_TfxCoverCall::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
