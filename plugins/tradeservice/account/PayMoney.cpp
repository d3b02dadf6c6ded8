#include "plugins/tradeservice/account/PayMoney.h"

namespace {
const ParseField kRows[] = {{"TDate", 1, 0, -1}, {"PayDate", 1, 1, -1}, {"NetPay", 1, 2, -1}, {"", 0, 0, 0}};
}  // namespace

int CXMLParser_PayMoney::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
