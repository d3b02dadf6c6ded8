#include "plugins/tradeservice/stock/TransMoney3.h"

#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {
    {"TDate", 1, 0, -1}, {"StockID", 1, 1, -1}, {"StockName", 1, 2, -1}, {"OT", 1, 3, -1}, {"TT", 1, 4, -1},
    {"OrderNo", 1, 6, -1}, {"Qty", 1, 7, -1}, {"Price", 1, 8, -1}, {"Fee", 1, 9, -1}, {"BuyAMT", 1, 10, -1},
    {"SellAMT", 1, 11, -1}, {"Tax", 1, 12, -1}, {"Interest", 1, 13, -1}, {"DBGuarantee", 1, 14, -1},
    {"CRDBAmount", 1, 15, -1}, {"DBFee", 1, 16, -1}, {"Net", 1, 17, -1}, {"DayTradeAmount", 1, 18, -1},
    {"BS", 1, -1, 0}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_TransMoney3::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  Set(engine, 5, CXMLParser::SideToCode(Raw(engine, 0)));
  return 1;
}

int CXMLParser_TransMoney3::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
