#include "plugins/tradeservice/account/BankBalance.h"

#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {{"AID", 1, 0, -1},     {"TDate", 1, 1, -1},  {"Withdraw", 1, 4, -1},
                            {"Deposit", 1, 5, -1}, {"Note", 1, 6, -1},   {"Amount", 1, 7, -1},
                            {"Remark", 1, 8, -1},  {"CreateTime", 1, -1, 0}, {"", 0, 0, 0}};
}  // namespace

int CXMLParser_BankBalance::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  TimeParts created = SplitShort(Raw(engine, 0));
  Set(engine, 2, created.date);  // both empty when the split fails
  Set(engine, 3, created.time);
  return 1;
}

int CXMLParser_BankBalance::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
