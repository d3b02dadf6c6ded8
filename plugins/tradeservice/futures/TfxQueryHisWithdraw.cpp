/*
 * Produces withdrawal history records through ParseTable. The table leaves columns 2, 3, 13 and 18
 * open, and OnRowEnd fills them from the three hidden slots. No sort direction is passed.
 */
#include "plugins/tradeservice/futures/TfxQueryHisWithdraw.h"

#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
const ParseField kRows[] = {
    {"AID", 1, 0, -1}, {"TDate", 1, 1, -1}, {"OID", 1, 4, -1}, {"WD", 1, 5, -1}, {"Amount", 1, 6, -1},
    {"Currency", 1, 7, -1}, {"BankNo", 1, 8, -1}, {"BankAccount", 1, 9, -1}, {"Status", 1, 10, -1},
    {"Type", 1, 11, -1}, {"TTime", 1, 12, -1}, {"BankName", 1, 14, -1}, {"Action", 1, 15, -1}, {"CID", 1, 16, -1},
    {"Source", 1, 17, -1}, {"Code", 1, 19, -1}, {"CodeMsg", 1, 20, -1}, {"CreateTime", 1, -1, 0},
    {"CanModify", 1, -1, 1}, {"State", 1, -1, 2}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_TfxQueryHisWithdraw::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  SetSplit(engine, SplitShort(Raw(engine, 0)), 2, 3, true);
  Set(engine, 13, YesFlag(Raw(engine, 1)));
  // The flag reads 0 for a finished withdrawal and 1 for any other state, so it marks what is
  // still not done.
  Set(engine, 18, Num(Raw(engine, 2)) == kWithdrawDone ? "0" : "1");
  return 1;
}

int CXMLParser_TfxQueryHisWithdraw::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows);
}
