#include "plugins/tradeservice/stock/UnGains.h"

#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {
    {"TDate", 1, 0, -1}, {"StockID", 1, 1, -1}, {"StockName", 1, 2, -1}, {"TT", 1, 3, -1}, {"OT", 1, 4, -1},
    {"InfoQty", 1, 6, -1}, {"Qty", 1, 7, -1}, {"WQty", 1, 8, -1}, {"avgCost", 1, 9, -1}, {"Benefit", 1, 10, -1},
    {"CustName", 1, 11, -1}, {"MachAcc", 1, 12, -1}, {"Fee", 1, 13, -1}, {"Tax", 1, 14, -1}, {"SCost", 1, 15, -1},
    {"ModifyTime", 1, 16, -1}, {"ModifyDate", 1, 17, -1}, {"ModifyTime2", 1, 18, -1}, {"ModifyCost", 1, 19, -1},
    {"Cramt", 1, 20, -1}, {"Crrate", 1, 21, -1}, {"Dnamt", 1, 22, -1}, {"Gtamt", 1, 23, -1}, {"Dnint", 1, 24, -1},
    {"Gtint", 1, 25, -1}, {"Bcost", 1, 26, -1}, {"Mrate", 1, 27, -1}, {"Amt", 1, 28, -1}, {"Price", 1, 29, -1},
    {"CmioAmt", 1, 30, -1}, {"CRSelfAmt", 1, 31, -1}, {"BS", 1, -1, 0}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_UnGains::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  Set(engine, 5, CXMLParser::SideToCode(Raw(engine, 0)));
  return 1;
}

int CXMLParser_UnGains::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
