#include "plugins/tradeservice/futures/TfxQueryMargin.h"

#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
const ParseField kRows[] = {
    {"CommID", 1, 0, -1}, {"CommName", 1, 1, -1}, {"Deposit", 1, 2, -1}, {"KeepDeposit", 1, 3, -1}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_TfxQueryMargin::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows);
}
