#include "plugins/tradeservice/futures/TfxWithdrawBankAccount.h"

#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
const ParseField kRows[] = {
    {"BankNo", 1, 0, -1}, {"BankAccount", 1, 1, -1}, {"Currency", 1, 2, -1}, {"BankName", 1, 3, -1},
    {"AID", 1, 4, -1}, {"Amount", 1, 5, -1}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_TfxWithdrawBankAccount::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows);
}
