#include "plugins/tradeservice/futures/TfxWithdrawAmount.h"

#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
const ParseField kRows[] = {
    {"AID", 1, 0, -1}, {"Amount", 1, 1, -1}, {"Currency", 1, 2, -1}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_TfxWithdrawAmount::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows);
}
