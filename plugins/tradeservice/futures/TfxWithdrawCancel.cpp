#include "plugins/tradeservice/futures/TfxWithdrawCancel.h"

#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
const ParseField kRows[] = {
    {"Code", 1, 0, -1}, {"Msg", 1, 1, -1}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_TfxWithdrawCancel::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows);
}
