#include "plugins/tradeservice/account/BankBalance2.h"

namespace {
const ParseField kRows[] = {{"AID", 1, 0, -1}, {"Note", 1, 1, -1}, {"Amount", 1, 2, -1},
                            {"BankAccount", 1, 3, -1}, {"", 0, 0, 0}};
}  // namespace

int CXMLParser_BankBalance2::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
