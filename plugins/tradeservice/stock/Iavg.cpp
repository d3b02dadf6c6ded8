/*
 * Reads the answer through two error columns, from which the row hook sets each row's status.
 */
#include "plugins/tradeservice/stock/Iavg.h"

#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {{"ErrCode", 1, 1, -1}, {"ErrMsg", 1, 2, -1}, {"", 0, 0, 0}};
}  // namespace

int CXMLParser_Iavg::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  SetRowStatus(engine);
  return 1;
}

int CXMLParser_Iavg::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
